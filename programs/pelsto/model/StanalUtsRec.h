#pragma once
// CStanalUtsRec: the printout contents of a cross-section run (list 1012):
// twelve marks, all set by default, for the parts of the printout. Editing
// them keeps the calculation results. Files before version 612 lack the
// section constants and plate buckling marks, files before 616 the
// concentrated-load mark.

#include "framework/records/QvRecord.h"

#include <memory>

class CQmtPrintFile;

class CStanalUtsRec : public CQvRecord {
    DECLARE_SERIAL(CStanalUtsRec)
public:
    enum : int {
        fldMaterial = 0,
        fldGeometry = 1,
        fldSectionConstants = 2,
        fldForces = 3,
        fldResults = 4,
        fldSectionCheck = 5,
        fldBucklingCheck = 6,
        fldBucklingY = 7,
        fldBucklingZ = 8,
        fldLateralBuckling = 9,
        fldPlateBuckling = 10,
        fldKonsLast = 11,
    };
    static constexpr int kFirstVersionWithConstants = 612;
    static constexpr int kFirstVersionWithKonsLast = 616;

    BOOL GetFormatFlags(DWORD& rFlags) override;
    BOOL IsFieldInFile(int nFieldId) override;
    void DoFieldExchange(CQvDataExchange* pDX) override;

    // The printout of the run in a new print file, the marked parts in a
    // fixed order: material, geometry, sets of section forces, concentrated
    // load, then the result tables, or, while the results are not valid,
    // the one line that says so. A file that cannot be opened is answered
    // unwritten.
    std::unique_ptr<CQmtPrintFile> WriteReport();

protected:
    BOOL m_bMaterial = TRUE, m_bGeometry = TRUE, m_bSectionConstants = TRUE, m_bForces = TRUE, m_bResults = TRUE,
         m_bSectionCheck = TRUE, m_bBucklingCheck = TRUE, m_bBucklingY = TRUE, m_bBucklingZ = TRUE,
         m_bLateralBuckling = TRUE, m_bPlateBuckling = TRUE, m_bKonsLast = TRUE;
};
