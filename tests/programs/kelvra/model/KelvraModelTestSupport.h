#pragma once
// Steel beam/column documents for the model tests: the program's run record
// as the root, the steel model (program kind 4) or the statics model, a
// beam built through the record API on IPE profiles of a rolled table, and
// its calculation with the member checks on.

#include "framework/document/QmtDocument.h"
#include "framework/records/QvCalcProgressWindow.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "resources/kelvramodel_resourcesIds.h"
#include "tests/steel/SteelTestSupport.h"

#include <functional>
#include <string>
#include <vector>

class CLastKBRec;
class CStalGeomKBRec;
class CStalKapStavResult;
class CStalTverrsnitt;
class CStlProfil;
class CVuraDeelkStavElem;

class CKelvraTestDocument : public CQmtDocument {
    DECLARE_DYNCREATE(CKelvraTestDocument)
public:
    CKelvraTestDocument();
    CStaalBjelkeQvRec* Run() const { return ToStaalBjelkeQvRec(GetRootRecord()); }
    CQvRecordList* List(int nListId) const { return Run()->GetChildListById(nListId); }
    int ReportCheckWarnings(UINT nWarningBit, int nIndex) override;

    // The model of the kind; the steel model gets steel of the grade
    // (S355: 3) after NS 3472.
    void StartSteel(int nGrade);
    // A geometry of the profile's shape linked to the run's copy of it.
    CStalGeomKBRec* AddProfileGeometry(CStlProfil* pLibrary);
    // A span of the length appended at the end of the beam, of the geometry.
    CStavQvElem* AppendSpan(float length, CTGeomQvRec* pGeometry);
    CVuraDeelkStavElem* SteelSpan(int nIndex) const;
    // A load case of a downward uniform load (kN/m) on every span.
    CLastKBRec* AddUniformLoadCase(const char* pszName, float q);
    // A combination of the type and name; entries added with AddEntry.
    CKombQvRec* AddCombination(int nType, const char* pszName);
    static void AddEntry(CKombQvRec* pCombination, CLastKBRec* pCase, int nKind, float maxFactor, float minFactor);
};

// The framework's, the statics', the steel geometry's and the program's
// strings, scripted message boxes, a rolled profile table open with the IPE
// profiles the test adds, and documents of the program.
class KelvraModelTest : public CSteelDocumentTest<CKelvraTestDocument, 17> {
protected:
    KelvraModelTest();
    // An IPE of the standard table at the end of the open table.
    CStlProfil* AddIpe(const char* pszName);
    // An HEA (200, 220 or 240) of the standard table at the end of the open
    // table.
    CStlProfil* AddHea(const char* pszName);
    // A new steel document (S355) of equal spans of the length, each of the
    // profile (none: IPE 300).
    DocumentPtr<CKelvraTestDocument> SteelBeam(int nSpans, float length, CStlProfil* pProfil = nullptr);
    // A geometry of IPE 160, in a table that runs on to IPE 270, and nSpans
    // spans of the length on it, held against lateral-torsional buckling:
    // the design cycle with the increase grows it.
    CStalGeomKBRec* AddGrowingSpans(CKelvraTestDocument& doc, int nSpans, float length);
    // The calculation with the member checks on (method 0 elastic, 1
    // plastic) and the run's answer.
    static int RunChecked(CKelvraTestDocument& doc, BOOL bCheckOn = TRUE, int nMethod = 0, BOOL bIncrease = FALSE);

    CResourceModuleScope staticsStrings;
    CResourceModuleScope geometryStrings;
    CResourceModuleScope programStrings;
    CSteelTableDocument table{CProLibProfilKjoringRec::originStandard, true, false};
    COpenTableScope openTable{table.Table()};
};

// The member's points in order.
std::vector<CStalTverrsnitt*> SteelPointsOf(CStavQvElem* pMember);

// A progress window that tells the test each text holding the filter.
class CWatchingWindow : public CQvCalcProgressWindow {
public:
    CWatchingWindow(std::string filter, std::function<void(const std::string&)> watch)
        : m_filter(std::move(filter)), m_watch(std::move(watch))
    {
    }
    void PumpMessage() override {}
    void ShowText(const char* pszText) override
    {
        const std::string text(pszText);
        if (text.find(m_filter) != std::string::npos)
            m_watch(text);
    }

private:
    std::string m_filter;
    std::function<void(const std::string&)> m_watch;
};

// The window shows the calculation's progress while the scope lives.
class CProgressScope {
public:
    explicit CProgressScope(CQvCalcProgressWindow* pWindow) { CQvRecord::SetCalcProgressWindow(pWindow); }
    ~CProgressScope() { CQvRecord::SetCalcProgressWindow(nullptr); }
    CProgressScope(const CProgressScope&) = delete;
    CProgressScope& operator=(const CProgressScope&) = delete;
};
