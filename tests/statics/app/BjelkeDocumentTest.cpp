// The continuous-beam document: its object tree of input and results, the
// check of the input before a calculation and what the user is told when
// a calculation ends.

#include "tests/statics/app/BeamAppTestSupport.h"

#include "framework/tree/QvChangeView.h"
#include "framework/undo/QvUndoList.h"
#include "platform/ui/ole/OleDataSource.h"
#include "resources/beamapp_resourcesIds.h"
#include "statics/beam/clipboard/BeamClipboard.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/StatikkIds.h"

#include <filesystem>
#include <memory>

class BjelkeDocumentTest : public BeamDocumentFixture {
protected:
    void SetUp() override
    {
        BeamDocumentFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        pTree = app().TreeOf(pDocument);
        ASSERT_NE(pTree, nullptr);
    }

    CBeamTestTreeView* pTree = nullptr;
};

// The input part shows the model: one item per member, geometry, load case
// and combination under its list, named by its field.
TEST_F(BjelkeDocumentTest, InputTreeShowsTheModel)
{
    CBeamBuilder beam(*pDocument);
    beam.Spans({4000.0f, 5000.0f});
    beam.LoadCase("Egenlast", 2.0f);
    beam.Combination("Brudd 1", QV_COMB_ULTIMATE, 1.2f);
    const CString path = (dir / "tre.qvh").c_str();
    ASSERT_TRUE(pDocument->OnSaveDocument(path));
    pDocument->OnCloseDocument();
    pDocument = dynamic_cast<CBjelkeDocument*>(app().OpenDocumentFile(path));
    ASSERT_NE(pDocument, nullptr);
    pTree = app().TreeOf(pDocument);
    ASSERT_NE(pTree, nullptr);
    const std::vector<std::string> expected = {
        "Statikk for kontinuerlig bjelke",
        "  Materialdata",
        "  Geometri",
        "    Hovedgeometri",
        "      ",
        "      ",
        "    Tverrsnittsgeometrier",
        "      Navn på tverrsnittsgeometri",
        "    Søylegeometrier",
        "  Laster",
        "    Lasttilfelle",
        "      Egenlast",
        "    Lastkombinasjon",
        "      Brudd 1",
    };
    EXPECT_EQ(pTree->ItemTexts(), expected);
    // The main window with the document's tree, for a person to look at.
    app().Main()->MoveWindow(0, 0, 900, 600);
    pTree->GetTreeCtrl().Expand(pTree->GetRootItem().GetHandle(), TVE_EXPAND);
    CUiTest::ProcessEvents();
    const std::string shots = QV_TEST_OUTPUT_DIR;
    std::filesystem::create_directories(shots);
    EXPECT_TRUE(CUiTest::SaveScreenshot(app().Main(), (shots + "/beam-main-window.png").c_str()));
    EXPECT_EQ(pDocument->GetTreeRoot(), pDocument->GetRun()->GetChangeView(0, TRUE))
        << "the run's change view is the root of the document's tree";
}

// The result part exists only with statics results of an ultimate or a
// serviceability combination; its support and displacement items follow
// the combinations and the status; a status of 0 takes it away with its
// change views.
TEST_F(BjelkeDocumentTest, ResultTreeFollowsStatusAndCombinations)
{
    CBeamBuilder beam(*pDocument);
    beam.Spans({4000.0f});
    beam.LoadCase("Q", 3.0f);
    struct SCase {
        const char* pszName;
        std::vector<int> types;
        DWORD dwStatus;
        std::vector<std::string> extremes; // the items under "Ekstremverdier"; none: no result part
    };
    const std::vector<std::string> none;
    const SCase cases[] = {
        {"both kinds, displacements", {QV_COMB_ULTIMATE, QV_COMB_SERVICEABILITY}, kStaticsAndDisplacements,
         {"Snittkrefter vertikalt", "Snittkrefter horisontalt", "Forskyvning", "Oppleggskrefter Bruddkombinasjoner",
          "Oppleggskrefter Brukskombinasjoner"}},
        {"serviceability only, no displacements", {QV_COMB_SERVICEABILITY}, kStatics,
         {"Snittkrefter vertikalt", "Snittkrefter horisontalt", "Oppleggskrefter Brukskombinasjoner"}},
        {"ultimate only, displacements", {QV_COMB_ULTIMATE}, kStaticsAndDisplacements,
         {"Snittkrefter vertikalt", "Snittkrefter horisontalt", "Oppleggskrefter Bruddkombinasjoner"}},
        {"displacements without statics", {QV_COMB_ULTIMATE, QV_COMB_SERVICEABILITY},
         CQmtDocument::kDisplacementResults, none},
        {"skipped combinations only", {QV_COMB_SKIPPED}, kStatics, none},
    };
    const std::string results = "  " + Text(IDS_TREE_STATICS_RESULTS);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        pDocument->SetCalcStatus(0);
        CQvRecordList* pCombinations = pDocument->GetRun()->List(QVL_COMBINATIONS);
        pCombinations->RemoveAll();
        int nName = 0;
        for (const int nType : c.types)
            beam.Combination(("K" + std::to_string(++nName)).c_str(), nType, 1.0f);
        pDocument->SetCalcStatus(c.dwStatus);
        const std::vector<std::string> texts = pTree->ItemTexts();
        const auto at = std::find(texts.begin(), texts.end(), results);
        if (c.extremes.empty()) {
            EXPECT_EQ(at, texts.end());
            EXPECT_EQ(pDocument->GetResultChangeView(), nullptr);
            continue;
        }
        ASSERT_NE(at, texts.end());
        ASSERT_NE(pDocument->GetResultChangeView(), nullptr);
        std::vector<std::string> extremes;
        for (auto it = at + 2; it != texts.end() && it->rfind("      ", 0) == 0; ++it)
            if (it->rfind("        ", 0) != 0)
                extremes.push_back(it->substr(6));
        EXPECT_EQ(extremes, c.extremes);
        EXPECT_EQ(*(at + 1), "    Ekstremverdier");
        const std::string single = "    " + Text(IDS_TREE_SINGLE_COMBINATIONS);
        const auto singleAt = std::find(at, texts.end(), single);
        ASSERT_NE(singleAt, texts.end());
        EXPECT_EQ(std::count_if(singleAt + 1, texts.end(), [](const std::string& t) { return t.rfind("      K", 0) == 0; }),
                  std::ptrdiff_t(c.types.size()));
    }
    pDocument->SetCalcStatus(0);
    EXPECT_EQ(pDocument->GetResultChangeView(), nullptr);
    EXPECT_EQ(pDocument->GetRun()->GetChangeView(2, TRUE), nullptr) << "the result change views went with the tree";
    EXPECT_EQ(pTree->ItemTexts().size(), 13u);
}

// A calculation starts only when nodes, members, geometries, load cases
// and combinations all exist.
TEST_F(BjelkeDocumentTest, InputIsCompleteWithEveryList)
{
    EXPECT_FALSE(pDocument->ValidateInput());
    CBeamBuilder beam(*pDocument);
    beam.Spans({4000.0f});
    EXPECT_FALSE(pDocument->ValidateInput());
    beam.LoadCase("Q", 1.0f);
    EXPECT_FALSE(pDocument->ValidateInput());
    beam.Combination("K", QV_COMB_ULTIMATE, 1.0f);
    EXPECT_TRUE(pDocument->ValidateInput());
    for (const int nListId : {QVL_GEOMETRIES, QVL_COMBINATIONS, QVL_LOADCASES}) {
        CQvRecordList* pList = pDocument->GetRun()->List(nListId);
        pList->RemoveAll();
        EXPECT_FALSE(pDocument->ValidateInput()) << nListId;
    }
}

// A failed run tells the user (a cancelled one does not); a run that
// succeeded opens the summary of section forces.
TEST_F(BjelkeDocumentTest, CalculationDoneTellsTheUser)
{
    pDocument->SetCalcOutcome(CQmtDocument::calcFailed);
    pDocument->OnCalculationDone(0);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{Text(IDS_CALCULATION_NOT_DONE)});
    pDocument->SetCalcOutcome(CQmtDocument::calcCancelled);
    pDocument->OnCalculationDone(0);
    EXPECT_TRUE(TakeMessages().empty());
    app().Main()->commands.clear();
    pDocument->SetCalcOutcome(CQmtDocument::calcSucceeded);
    pDocument->OnCalculationDone(int(kStatics));
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(app().Main()->commands, std::vector<UINT>{ID_SUMMARY_SECTION_FORCES});
}

// A paste of all load cases from the tree runs inside the tree's own undo
// action; when the block's last case is cut short, what the paste had
// already changed (the old cases removed, the first new one added) is taken
// back: the cases stay as they were, the user is told, and there is no
// undo step.
TEST_F(BjelkeDocumentTest, APasteFromTheTreeThatFailsHalfWayChangesNothing)
{
    CBeamBuilder beam(*pDocument);
    beam.Spans({4000.0f, 5000.0f});
    beam.LoadCase("Egenlast", 2.0f);
    beam.LoadCase("Nyttelast", 3.0f);
    CQvRecordList* pCases = pDocument->GetRun()->List(QVL_LOADCASES);
    const std::unique_ptr<COleDataSource> pCopy(pCases->CopyToClipboard());
    ASSERT_TRUE(pCopy);
    const UINT nFormat = CBeamClipboard::Format(CBeamClipboard::allLoadCases);
    std::vector<BYTE> block = *pCopy->GetBlock(nFormat);
    block.pop_back();
    COleDataSource broken;
    broken.CacheGlobalData(nFormat, block);
    broken.SetClipboard();

    beam.LoadCase("Snø", 1.0f);
    pDocument->GetUndoList()->Clear();
    pDocument->SetModifiedFlag(FALSE);
    const std::vector<std::string> before = pTree->ItemTexts();
    TakeMessages();
    pTree->OnEditPaste();
    CUiTest::ProcessEvents();

    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Dette gikk til @&* @@£$!"});
    ASSERT_EQ(pCases->GetCount(), 3);
    EXPECT_EQ(pCases->GetAt(2)->GetFieldString(CLastQvRec::fldName), "Snø");
    EXPECT_EQ(pTree->ItemTexts(), before);
    EXPECT_EQ(pDocument->GetUndoList()->GetUndoCount(), 0);
    EXPECT_FALSE(pDocument->IsModified());
}
