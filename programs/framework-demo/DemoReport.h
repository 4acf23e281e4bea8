#pragma once
// The demo's report: a chapter of design data (one group of material
// values) and a chapter of its items and loads (two tables side by side
// with their notes), written into the document's print file. The values
// that the document does not keep (lengths, loads, material) are the
// demo's own.

#include "framework/records/QvRecord.h"

#include <memory>

class CDemoDocument;
class CQmtPrintFile;
class CQvPrintFile;

// The material of the design data.
class CDemoMaterial : public CQvRecord {
    DECLARE_SERIAL(CDemoMaterial)
public:
    enum : int { F_GRADE = 0, F_YIELD = 1, F_GAMMA = 2, F_MODULUS = 3 };
    void DoFieldExchange(CQvDataExchange* pDX) override;
    int m_nGrade = 2; // S355
    float m_fYield = 355.0f;
    float m_fGamma = 1.05f;
    float m_fModulus = 210000.0f;
};

// A row of the items table.
class CDemoMemberRow : public CQvRecord {
    DECLARE_SERIAL(CDemoMemberRow)
public:
    enum : int { F_NAME = 0, F_LENGTH = 1, F_UTILISATION = 2 };
    void DoFieldExchange(CQvDataExchange* pDX) override;
    CString m_name;
    float m_fLength = 0;
    float m_fUtilisation = 0;
};

// A row of the loads table.
class CDemoLoadRow : public CQvRecord {
    DECLARE_SERIAL(CDemoLoadRow)
public:
    enum : int { F_NAME = 0, F_LOAD = 1, F_FACTOR = 2 };
    void DoFieldExchange(CQvDataExchange* pDX) override;
    CString m_name;
    float m_fLoad = 0;
    float m_fFactor = 0;
};

// The document's finished print file; FALSE (after saying why) when it
// cannot be made.
BOOL WriteDemoReport(CDemoDocument& document, std::unique_ptr<CQvPrintFile>& rpFile);
