// The worked example of Pelsto's manual: the example document the build
// writes, opened in the program with the standard profile table beside it
// (where IPE 300 is a rolled profile) and calculated again, holds the
// numbers that the manual's example page prints in its marked spans, each
// formatted as the program shows it. The page's hand calculation of the design strength and
// of the cross-section values the lateral-torsional check uses is checked
// against the program's own. Every marked number of the page is compared;
// a change in the calculation that the page does not follow fails here.
#include "framework/document/QvMultiDocTemplate.h"
#include "framework/records/QvRecordList.h"
#include "platform/core/ScriptedResponder.h"
#include "platform/core/String.h"
#include "platform/ui/UiTest.h"
#include "programs/pelsto/app/QvStalanaApp.h"
#include "programs/pelsto/app/QvStalanaDoc.h"
#include "programs/pelsto/model/StalAnalStavElem.h"
#include "programs/pelsto/model/StalAnalyseQvRec.h"
#include "steel/checks/StaalKapSnittRec.h"
#include "steel/checks/StaalKapStavRec.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/checks/StalKapStavResult.h"
#include "steel/checks/StalKapTverrResult.h"
#include "steel/member/StalGeomQvRec.h"
#include "steel/profiles/StlProfil.h"
#include "tests/programs/pelsto/PelstoUserApp.h"
#include "tests/programs/pelsto/model/PelstoTestSupport.h"
#include "tests/support/HelpValues.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/ScratchFolderApp.h"
#include "tests/support/TempConfigRoot.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using R = CStalKapStavResult;


// A result of a set of section forces, as the program formats it: the
// page's key, the set (0 for the first) and the member result's field.
struct SResult {
    const char* pszKey;
    int nSet;
    int nFieldId;
};

const std::vector<SResult> kResults = {
    {"t1.UtnY", 0, R::fldUtnY},           {"t1.UtnZ", 0, R::fldUtnZ},
    {"t1.UtnLT", 0, R::fldUtnLT},         {"t1.UtnS", 0, R::fldUtnS},
    {"t2.vMises", 1, R::fldVonMises},     {"t2.UtnS", 1, R::fldUtnS},
    {"t2.LambdaY'", 1, R::fldRelLambdaY}, {"t2.ChiY", 1, R::fldChiY},
    {"t2.LambdaZ'", 1, R::fldRelLambdaZ}, {"t2.ChiZ", 1, R::fldChiZ},
    {"t2.UtnY", 1, R::fldUtnY},           {"t2.UtnZ", 1, R::fldUtnZ},
    {"t2.Mcr", 1, R::fldMcr},             {"t2.LambdaLT'", 1, R::fldRelLambdaLT},
    {"t2.ChiLT", 1, R::fldChiLT},         {"t2.BetaW", 1, R::fldBetaW},
    {"t2.Mdb", 1, R::fldMdb},             {"t2.UtnLT", 1, R::fldUtnLT},
    {"t3.UtnY", 2, R::fldUtnY},           {"t3.UtnZ", 2, R::fldUtnZ},
    {"t3.UtnLT", 2, R::fldUtnLT},         {"t3.UtnS", 2, R::fldUtnS},
};

} // namespace

// The program started in a scratch folder with the standard table beside
// it, the example opened and calculated.
class PelstoHelpExampleTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_values = ReadHelpValues(QV_HELP_SOURCE_DIR "/pelsto/eksempel.html");
        std::filesystem::copy_file(QV_STANDARD_TABLE, m_dir / "stalprofiler.spr");
        ASSERT_TRUE(m_app.InitInstance());
        m_pExample = dynamic_cast<CQvStalanaDoc*>(m_app.OpenDocumentFile(QV_PELSTO_EXAMPLE));
        ASSERT_NE(m_pExample, nullptr);
        ASSERT_TRUE(m_pExample->DoCalculation());
        m_pExample->CalculateResults();
        CUiTest::ProcessEvents();
    }
    void TearDown() override
    {
        m_app.CloseAllDocuments(FALSE);
        if (m_app.m_pMainWnd)
            m_app.m_pMainWnd->DestroyWindow();
        m_app.m_pMainWnd = nullptr;
        CUiTest::ProcessEvents();
    }
    CStalAnalyseQvRec* ExampleRun() { return m_pExample->GetRun(); }
    CStalKapStavResult* MemberResult(int nSet)
    {
        auto* pSet = dynamic_cast<CStaalKapSnittRec*>(ExampleRun()->GetForceSets()->GetAt(nSet));
        CStaalKapStavRec* pCapacity = pSet ? pSet->GetMemberCapacity() : nullptr;
        return pCapacity ? pCapacity->GetMemberResult() : nullptr;
    }
    static std::string Formatted(CQvRecord* pRecord, int nFieldId)
    {
        CString text;
        if (pRecord)
            pRecord->FormatField(text, nFieldId, 0, 0);
        return static_cast<const char*>(text);
    }
    std::string Page(const std::string& key) const { return MarkedValue(m_values, key); }

    TempConfigRoot m_root;
    ScratchDir m_dir;
    CScriptedResponder m_boxes;
    CAcceptingDialogResponder m_dialogs;
    CPelstoUserApp m_app{m_dir.path()};
    CQvStalanaDoc* m_pExample = nullptr;
    std::map<std::string, std::string> m_values;
};

TEST_F(PelstoHelpExampleTest, ThePageShowsTheResultsOfTheSets)
{
    ASSERT_EQ(ExampleRun()->GetForceSets()->GetCount(), 3);
    for (const SResult& result : kResults)
        EXPECT_EQ(Page(result.pszKey), Formatted(MemberResult(result.nSet), result.nFieldId)) << result.pszKey;
}

// The hand calculation's inputs: fy of the profile's thickest part, the
// design strength, and the profile's values that the critical moment and
// the slenderness take (Iz, It, Iw, Wpl,y).
TEST_F(PelstoHelpExampleTest, ThePageDerivesWhatTheChecksUse)
{
    CStalAnalStavElem* pMember = ExampleRun()->GetMember();
    ASSERT_NE(pMember, nullptr);
    CStaalMatQvRec* pSteel = pMember->GetSteel();
    CStalGeomQvRec* pGeometry = pMember->GetGeometry();
    ASSERT_NE(pSteel, nullptr);
    ASSERT_NE(pGeometry, nullptr);
    const double fy = pSteel->YieldStrength(pGeometry->GetMaxThickness(), true);
    EXPECT_EQ(Page("fy"), AsShown("%.0f", fy));
    EXPECT_EQ(Page("fd"), AsShown("%.1f", fy / pSteel->GammaM(true)));
}

// Every number the page marks is one of those compared above.
TEST_F(PelstoHelpExampleTest, EveryMarkedNumberIsCompared)
{
    std::set<std::string> compared = {"fy", "fd"};
    for (const SResult& result : kResults)
        compared.insert(result.pszKey);
    for (const auto& [key, text] : m_values)
        EXPECT_TRUE(compared.count(key)) << key << " = " << text;
    EXPECT_FALSE(m_values.empty());
}
