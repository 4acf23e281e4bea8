// The generation of load combinations as the user works it: "Generer
// kombinasjoner" in the list of combinations opens the dialog on the load
// cases; the categories and dominant flags chosen in its grid, the
// reliability class typed and the boxes ticked give the combinations
// after NS 3490 in one undo step, with the message on a dominant
// self-weight case once; Cancel stores nothing.
#include "tests/beamviews/combinations/CombinationViewsTestSupport.h"

#include "beamviews/combinations/KombGenererDial.h"
#include "beamviews/combinations/KombKBAlfaView.h"
#include "beamviews/combinations/KombKBSpreadControl.h"
#include "beamviews/combinations/KombinasjonerKBListView.h"
#include "framework/binding/QvMessages.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/undo/QvUndoList.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ScriptedDialogResponder.h"
#include "resources/beamcombinations_resourcesIds.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/loads/EnkKombQvRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "tests/support/TreeStateImages.h"

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

using Texts = std::vector<std::string>;

// What the user sets in the dialog.
struct SChoice {
    const char* pszClass;
    bool bUltimate;
    bool bServiceability;
};

// Category and dominant flag of each of the four load cases, and the
// reliability class, as a new run holds them.
const std::vector<int> kUntouched = {0, 0, 0, 0, 0, 0, 0, 0, 3};

// The Edit menu's entry that undoes a generation.
constexpr const char* kUndoGeneration = "Angre Generer kombinasjoner\tCtrl+Z";

class KombGenererDialTest : public CombinationViewsFixture {
protected:
    void SetUp() override
    {
        CombinationViewsFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        Spans({4000.0f});
        for (const char* pszName : {"G", "Nytte", "Snø", "Vind"})
            LoadCase(pszName, 1.0f);
        Document()->GetUndoList()->Clear();
        Choose('d', "Last&kombinasjoner");
    }

    // The categories and dominant flags of the load cases in the grid (an
    // item of each row's drop-down list), the class typed, the boxes
    // ticked.
    static void Fill(CDialog& dialog, const SChoice& choice)
    {
        CSpreadControl* pGrid = static_cast<CKombGenererDial&>(dialog).GetGrid();
        struct SRow {
            int nCategory;
            int nDominant;
        };
        const SRow rows[] = {{CLastKBRec::categorySelfWeight, 1}, {CLastKBRec::categoryB, 1},
                             {CLastKBRec::categorySnow, 0}, {CLastKBRec::categoryNone, 0}};
        long nRow = 1;
        for (const SRow& row : rows) {
            ChooseItem(pGrid, 2, nRow, row.nCategory);
            ChooseItem(pGrid, 3, nRow, row.nDominant);
            ++nRow;
        }
        auto* pClass = dynamic_cast<CEdit*>(dialog.GetDlgItem(IDS_KOMBGEN_RELIABILITY));
        CUiTest::Focus(pClass);
        pClass->SetSel(0, -1);
        CUiTest::TypeText(pClass, choice.pszClass);
        if (choice.bUltimate)
            CUiTest::Click(dialog.GetDlgItem(IDC_KOMBGEN_ULTIMATE));
        if (choice.bServiceability)
            CUiTest::Click(dialog.GetDlgItem(IDC_KOMBGEN_SERVICEABILITY));
    }
    // "Generer kombinasjoner" pressed; the dialog worked by the step.
    void Generate(CScriptedDialogResponder::Step step)
    {
        auto* pList = Alfa<CKombinasjonerKBListView>();
        ASSERT_NE(pList, nullptr);
        CScriptedDialogResponder dialogs;
        // The dialog as the user sees it, then worked.
        dialogs.Script([&step](CDialog& dialog) {
            dialog.ShowWindow(SW_SHOW);
            CUiTest::ProcessEvents();
            return step(dialog);
        });
        CUiTest::Click(pList->GetDlgItem(IDC_KOMB_GENERATE));
        CUiTest::ProcessEvents();
        EXPECT_EQ(dialogs.GetDialogs(), std::vector<UINT>{IDD_KOMB_GENERER});
    }

    // Each combination: its name, then each entry's load case followed by
    // what Describe says of the entry.
    template <typename DescribeEntry>
    Texts EachCombination(DescribeEntry Describe) const
    {
        Texts combinations;
        CQvRecordList* pList = List(QVL_COMBINATIONS);
        for (int i = 0; i < pList->GetCount(); ++i) {
            CQvRecord* pCombination = pList->GetAt(i);
            std::string text = static_cast<const char*>(pCombination->GetFieldString(CKombQvRec::fldName));
            text += ":";
            CQvRecordList* pEntries = pCombination->GetChildListById(QVL_ENTRIES);
            for (int e = 0; e < pEntries->GetCount(); ++e) {
                CQvRecord* pEntry = pEntries->GetAt(e);
                text += " ";
                text += static_cast<const char*>(
                    pEntry->GetFieldRecord(CEnkKombQvRec::fldLoadCase)->GetFieldString(CLastQvRec::fldName));
                text += Describe(*pEntry);
            }
            combinations.push_back(text);
        }
        return combinations;
    }
    // Each entry's load case, largest factor and psi.
    Texts Combinations() const
    {
        return EachCombination([](CQvRecord& entry) {
            char factors[32];
            std::snprintf(factors, sizeof factors, " %.3g/%.3g",
                          double(entry.GetFieldFloat(CEnkKombQvRec::fldMaxFactor)),
                          double(entry.GetFieldFloat(CEnkKombQvRec::fldPsi)));
            return std::string(factors);
        });
    }
    // Each entry's load case and criterion.
    Texts Criteria() const
    {
        return EachCombination(
            [](CQvRecord& entry) { return "/" + std::to_string(entry.GetFieldInt(CEnkKombQvRec::fldKind)); });
    }
    // Category and dominant flag of each load case, then the class.
    std::vector<int> Stored() const
    {
        std::vector<int> values;
        for (int i = 0; i < List(QVL_LOADCASES)->GetCount(); ++i) {
            values.push_back(LoadCaseAt(i)->GetFieldInt(CLastKBRec::fldCategory));
            values.push_back(LoadCaseAt(i)->GetFieldInt(CLastKBRec::fldDominant));
        }
        values.push_back(Document()->GetRun()->GetFieldInt(CStatBjelkQvRec::fldReliabilityClass));
        return values;
    }
    // In the dialog with the ultimate limit state ticked and "B: Kontorer"
    // chosen in row 2, a cell's editor opened by Open: the first Escape
    // ends only the edit and keeps the dialog with its choices, the second
    // cancels it, and nothing is stored.
    void EscapeEndsTheEditThenCancels(const std::function<void(CSpreadControl*)>& Open)
    {
        bool bOpenAfterEscape = false;
        bool bClosedAfterSecond = false;
        Generate([&](CDialog& dialog) {
            CSpreadControl* pGrid = static_cast<CKombGenererDial&>(dialog).GetGrid();
            CUiTest::Click(dialog.GetDlgItem(IDC_KOMBGEN_ULTIMATE));
            ChooseItem(pGrid, 2, 2, CLastKBRec::categoryB);
            Open(pGrid);
            CUiTest::PressFocusKey(VK_ESCAPE);
            CUiTest::ProcessEvents();
            EXPECT_FALSE(CGridTest::HasEditor(pGrid));
            EXPECT_FALSE(CGridTest::HasOpenList());
            bOpenAfterEscape = dialog.IsWindowVisible() != FALSE;
            EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_KOMBGEN_ULTIMATE), UINT(BST_CHECKED));
            EXPECT_EQ(std::string(static_cast<const char*>(pGrid->GetCellText(2, 2))), "B: Kontorer");
            CUiTest::PressFocusKey(VK_ESCAPE);
            CUiTest::ProcessEvents();
            bClosedAfterSecond = dialog.IsWindowVisible() == FALSE;
            return bClosedAfterSecond ? 0 : IDCANCEL;
        });
        EXPECT_TRUE(bOpenAfterEscape);
        EXPECT_TRUE(bClosedAfterSecond);
        EXPECT_EQ(Stored(), kUntouched);
    }
    int SelfWeightMessages() const
    {
        int nCount = 0;
        for (const CString& text : responder.GetTexts())
            nCount += text == AfxLoadString(IDS_COMB_SELF_WEIGHT_DOMINANT) ? 1 : 0;
        return nCount;
    }
};

// A view of the document that counts the requests to refresh the tree
// that reach it outside a change bracket: each one makes the tree look at
// every item again.
class CTreeRefreshCounter : public CView {
public:
    LRESULT OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        const bool bTreeBracket = lParam == 0 || (lParam & QV_VIEWMASK_TREE) != 0;
        if (message == QVM_CALCBEGIN || (message == QVM_BEGINCHANGE && bTreeBracket))
            ++m_nOpen;
        else if ((message == QVM_CALCEND || (message == QVM_ENDCHANGE && bTreeBracket)) && m_nOpen > 0)
            --m_nOpen;
        else if (message == QVM_REFRESHTREE && wParam != 0 && m_nOpen == 0)
            ++nUnbracketed;
        return 0;
    }
    int nUnbracketed = 0;

private:
    int m_nOpen = 0;
};

TEST_F(KombGenererDialTest, TheGridShowsTheLoadCasesAndTheClassItsDefault)
{
    Texts first, categories;
    std::string shownClass;
    Generate([&](CDialog& dialog) {
        CSpreadControl* pGrid = static_cast<CKombGenererDial&>(dialog).GetGrid();
        EXPECT_EQ(pGrid->GetRowCount(), 4) << "no new line";
        EXPECT_EQ(Row(pGrid, 0, 3), (Texts{"LTnavn", "Kategori", "Dominerende"}));
        first = Row(pGrid, 1, 3);
        categories = Items(pGrid, 2);
        shownClass = static_cast<const char*>(dialog.GetDlgItem(IDS_KOMBGEN_RELIABILITY)->GetWindowText());
        SavePicture(&dialog, "beamviews_combination_generator.png");
        return IDCANCEL;
    });
    EXPECT_EQ(first, (Texts{"G", "Ikke med i generering", "Nei"}));
    ASSERT_EQ(categories.size(), 13u);
    EXPECT_EQ(categories[1], "Egenvekt");
    EXPECT_EQ(categories[7], "F: Kjøretøy < 30 kN");
    EXPECT_EQ(categories[12], "Temperaturlaster");
    EXPECT_EQ(shownClass, "3");
}

// Each choice is one undo step that the Edit menu names "Generer
// kombinasjoner" and that undoes the stored values and the combinations
// made; the dominant self-weight case is told
// once, also when both limit states are made.
TEST_F(KombGenererDialTest, OkStoresAndGeneratesInOneUndoStep)
{
    struct SCase {
        SChoice choice;
        Texts combinations;
        int nMessages;
    };
    const SCase cases[] = {
        {{"3", true, false},
         {"Ingen dominerende: G 1.35/1 Nytte 1.5/0.7 Snø 1.5/0.7",
          "Nytte er dominerende: G 1.19/1 Nytte 1.5/1 Snø 1.5/0.7"},
         1},
        {{"1", true, true},
         {"Ingen dominerende: G 1.35/1 Nytte 1.35/0.7 Snø 1.35/0.7",
          "Nytte er dominerende: G 1.19/1 Nytte 1.35/1 Snø 1.35/0.7",
          "Tilnærmet permanent: G 1/1 Nytte 1/0.3 Snø 1/0.2",
          "Nytte er dominerende. Karakteristisk: G 1/1 Nytte 1/1 Snø 1/0.7",
          "Nytte er dominerende. Ofte forekommende.: G 1/1 Nytte 1/0.5 Snø 1/0.2"},
         1},
        // Nothing generated, the values stored all the same.
        {{"1", false, false}, {}, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.choice.pszClass + std::string(c.choice.bUltimate ? " ultimate" : "") +
                     (c.choice.bServiceability ? " serviceability" : ""));
        responder.ClearRecords();
        Generate([&](CDialog& dialog) {
            Fill(dialog, c.choice);
            return IDOK;
        });
        EXPECT_EQ(Combinations(), c.combinations);
        EXPECT_EQ(SelfWeightMessages(), c.nMessages);
        const int nClass = c.choice.pszClass[0] - '0';
        EXPECT_EQ(Stored(), (std::vector<int>{1, 1, 3, 1, 10, 0, 0, 0, nClass}));
        EXPECT_EQ(Document()->GetUndoList()->GetUndoCount(), 1);
        EXPECT_EQ(MenuStates('r').front(), kUndoGeneration);
        Choose('r', kUndoGeneration);
        EXPECT_EQ(Combinations(), Texts{});
        EXPECT_EQ(Stored(), kUntouched);
        Document()->GetUndoList()->Clear();
    }
}

// A class outside 1 to 4 is refused on OK: the dialog stays open with
// nothing stored until the user cancels.
TEST_F(KombGenererDialTest, AClassOutsideItsLimitsKeepsTheDialogOpen)
{
    auto* pList = Alfa<CKombinasjonerKBListView>();
    ASSERT_NE(pList, nullptr);
    CScriptedDialogResponder dialogs;
    dialogs.Script([](CDialog& dialog) {
        dialog.ShowWindow(SW_SHOW);
        CUiTest::ProcessEvents();
        Fill(dialog, {"7", true, false});
        return IDOK;
    });
    // The offer to change the field's limits: not now.
    dialogs.Script(IDCANCEL);
    bool bStillOpen = false;
    dialogs.Script([&](CDialog& dialog) {
        bStillOpen = dialog.GetTemplateID() == IDD_KOMB_GENERER;
        return IDCANCEL;
    });
    CUiTest::Click(pList->GetDlgItem(IDC_KOMB_GENERATE));
    CUiTest::ProcessEvents();
    EXPECT_TRUE(bStillOpen);
    EXPECT_EQ(dialogs.GetPendingSteps(), 0);
    EXPECT_FALSE(responder.GetTexts().empty()) << "the limits are told";
    EXPECT_EQ(Stored(), kUntouched);
    EXPECT_EQ(Combinations(), Texts{});
    EXPECT_EQ(Document()->GetUndoList()->GetUndoCount(), 0);
}

// The keyboard leaves the grid as it leaves any field: Tab from its last
// cell goes on to "OK", Shift+Tab from its first cell back to the box
// before it, Enter in its last row is the dialog's OK; "OK" has its
// mnemonic.
TEST_F(KombGenererDialTest, TheKeysLeaveTheGrid)
{
    CWnd* pAfterTab = nullptr;
    CWnd* pAfterBacktab = nullptr;
    std::string okText;
    Generate([&](CDialog& dialog) {
        CSpreadControl* pGrid = static_cast<CKombGenererDial&>(dialog).GetGrid();
        okText = static_cast<const char*>(dialog.GetDlgItem(IDOK)->GetWindowText());
        CGridTest::ClickCell(pGrid, 3, 4);
        CUiTest::PressKey(pGrid, VK_TAB);
        CUiTest::ProcessEvents();
        pAfterTab = CWnd::GetFocus();
        CGridTest::ClickCell(pGrid, 1, 1);
        CUiTest::PressKey(pGrid, VK_TAB, FALSE, TRUE);
        CUiTest::ProcessEvents();
        pAfterBacktab = CWnd::GetFocus();
        EXPECT_EQ(pAfterTab, dialog.GetDlgItem(IDOK));
        EXPECT_EQ(pAfterBacktab, dialog.GetDlgItem(IDC_KOMBGEN_SERVICEABILITY));
        return IDCANCEL;
    });
    EXPECT_EQ(okText, "&OK");

    // Enter in the last row: the category chosen there is stored and the
    // combinations are made.
    Generate([&](CDialog& dialog) {
        CSpreadControl* pGrid = static_cast<CKombGenererDial&>(dialog).GetGrid();
        CUiTest::Click(dialog.GetDlgItem(IDC_KOMBGEN_ULTIMATE));
        ChooseItem(pGrid, 2, 4, CLastKBRec::categorySnow);
        CUiTest::PressKey(pGrid, VK_RETURN);
        CUiTest::ProcessEvents();
        return 0;
    });
    EXPECT_EQ(LoadCaseAt(3)->GetFieldInt(CLastKBRec::fldCategory), CLastKBRec::categorySnow);
    EXPECT_EQ(Combinations().size(), 1u);
}

// Escape in a cell's open list ends only the edit: the category chosen
// before and the box ticked stay, and the dialog with them; Escape with
// no editor open is the dialog's Cancel.
TEST_F(KombGenererDialTest, EscapeInTheGridEndsOnlyTheEdit)
{
    EscapeEndsTheEditThenCancels([](CSpreadControl* pGrid) {
        CGridTest::ClickCell(pGrid, 3, 1);
        CGridTest::ClickCell(pGrid, 2, 2);
        CUiTest::PressKey(pGrid, VK_F4);
        CUiTest::ProcessEvents();
        EXPECT_TRUE(CGridTest::HasOpenList());
    });
}

// Generated again, each combination keeps the load cases the user took
// span by span in its grid ("Variabel feltvis"), in both limit states; the
// factors follow the categories as chosen now, and "Angre" brings back the
// list as it was.
TEST_F(KombGenererDialTest, GeneratingAgainKeepsTheLoadCasesTakenSpanBySpan)
{
    Generate([&](CDialog& dialog) {
        Fill(dialog, {"3", true, true});
        return IDOK;
    });
    // "Nytte" (row 2) span by span in the ultimate "Ingen dominerende" and
    // the serviceability "Nytte er dominerende. Karakteristisk".
    for (const int nCombination : {0, 3}) {
        ShowNode(List(QVL_COMBINATIONS)->GetAt(nCombination), 0);
        auto* pForm = Alfa<CKombKBAlfaView>();
        ASSERT_NE(pForm, nullptr);
        ChooseItem(pForm->GetEntryGrid(), 2, 2, 1);
        CUiTest::PressKey(pForm->GetEntryGrid(), VK_RIGHT);
    }
    const Texts chosen = {"Ingen dominerende: G/0 Nytte/2 Snø/1",
                          "Nytte er dominerende: G/0 Nytte/1 Snø/1",
                          "Tilnærmet permanent: G/0 Nytte/1 Snø/1",
                          "Nytte er dominerende. Karakteristisk: G/0 Nytte/2 Snø/1",
                          "Nytte er dominerende. Ofte forekommende.: G/0 Nytte/1 Snø/1"};
    ASSERT_EQ(Criteria(), chosen);
    const Texts factors = Combinations();

    // A new load case, and the generation again with "Snø" an office load
    // and the class 1.
    LoadCase("Vind2", 1.0f);
    Choose('d', "Last&kombinasjoner");
    Document()->GetUndoList()->Clear();
    Generate([&](CDialog& dialog) {
        Fill(dialog, {"1", true, true});
        CSpreadControl* pGrid = static_cast<CKombGenererDial&>(dialog).GetGrid();
        ChooseItem(pGrid, 2, 3, CLastKBRec::categoryB);
        ChooseItem(pGrid, 2, 5, CLastKBRec::categorySnow);
        return IDOK;
    });
    EXPECT_EQ(Criteria(), (Texts{"Ingen dominerende: G/0 Nytte/2 Snø/1 Vind2/1",
                                 "Nytte er dominerende: G/0 Nytte/1 Snø/1 Vind2/1",
                                 "Tilnærmet permanent: G/0 Nytte/1 Snø/1 Vind2/1",
                                 "Nytte er dominerende. Karakteristisk: G/0 Nytte/2 Snø/1 Vind2/1",
                                 "Nytte er dominerende. Ofte forekommende.: G/0 Nytte/1 Snø/1 Vind2/1"}));
    EXPECT_EQ(Combinations(),
              (Texts{"Ingen dominerende: G 1.35/1 Nytte 1.35/0.7 Snø 1.35/0.7 Vind2 1.35/0.7",
                     "Nytte er dominerende: G 1.19/1 Nytte 1.35/1 Snø 1.35/0.7 Vind2 1.35/0.7",
                     "Tilnærmet permanent: G 1/1 Nytte 1/0.3 Snø 1/0.3 Vind2 1/0.2",
                     "Nytte er dominerende. Karakteristisk: G 1/1 Nytte 1/1 Snø 1/0.7 Vind2 1/0.7",
                     "Nytte er dominerende. Ofte forekommende.: G 1/1 Nytte 1/0.5 Snø 1/0.3 Vind2 1/0.2"}));
    EXPECT_EQ(Document()->GetUndoList()->GetUndoCount(), 1);
    Choose('r', kUndoGeneration);
    EXPECT_EQ(Criteria(), chosen);
    EXPECT_EQ(Combinations(), factors);
}

// One click on a "Kategori" or "Dominerende" cell shows it as being
// edited with its list closed, a double click opens its list: either way
// Escape ends only that edit and keeps the dialog with every choice made;
// a further Escape cancels the dialog.
TEST_F(KombGenererDialTest, EscapeAfterAClickEndsOnlyTheEdit)
{
    for (const long nCol : {2L, 3L})
        for (const bool bDoubleClick : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "column " << nCol << (bDoubleClick ? ", double click" : ", one click"));
            EscapeEndsTheEditThenCancels([&](CSpreadControl* pGrid) {
                // The dialog active again once the list has gone, as on the
                // screen.
                CUiTest::Focus(pGrid);
                if (bDoubleClick)
                    CGridTest::DoubleClickCell(pGrid, nCol, 3);
                else
                    CGridTest::ClickCell(pGrid, nCol, 3);
                CUiTest::ProcessEvents();
                EXPECT_EQ(CGridTest::HasOpenList(), bDoubleClick);
            });
        }
}

// The combinations made are named in the tree at once.
TEST_F(KombGenererDialTest, TheTreeNamesTheCombinationsMade)
{
    Generate([&](CDialog& dialog) {
        Fill(dialog, {"3", true, false});
        return IDOK;
    });
    const Texts tree = TreeTexts();
    for (const char* pszName : {"Ingen dominerende", "Nytte er dominerende"})
        EXPECT_NE(std::find_if(tree.begin(), tree.end(),
                               [&](const std::string& text) { return text.find(pszName) != std::string::npos; }),
                  tree.end())
            << pszName;
    for (const std::string& text : tree)
        EXPECT_EQ(text.find("Navn på lastkombinasjon"), std::string::npos) << text;
}

// A generation on a calculated beam takes the results of the combinations
// it replaces off every section and gives the new ones results: the tree
// catches up once, at the end, and every item shows whether its view has
// data; so it stays when the results go and when a combination is added.
TEST_F(KombGenererDialTest, TheTreeCatchesUpOnceAndShowsWhatHasData)
{
    const auto generate = [this] {
        Generate([&](CDialog& dialog) {
            Fill(dialog, {"3", true, true});
            return IDOK;
        });
    };
    generate();
    Document()->SendMessageToViews(QVM_CALCBEGIN);
    ASSERT_NE(Document()->CalculateResults(), 0);
    Document()->SendMessageToViews(QVM_CALCEND);
    ASSERT_NE(Tree()->GetResultState(), 0u);
    EXPECT_EQ(WrongStateImages(Tree()->GetRootItem()), Texts{});

    CTreeRefreshCounter counter;
    counter.SetDocument(Document());
    generate();
    counter.SetDocument(nullptr);
    EXPECT_EQ(counter.nUnbracketed, 0);
    EXPECT_EQ(Combinations().size(), 5u);
    EXPECT_EQ(WrongStateImages(Tree()->GetRootItem()), Texts{});

    // The results go with a change of the input.
    List(QVL_MEMBERS)->GetAt(0)->PutFieldFloat(5000.0f, QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER | QVP_USERENTRY,
                                                nullptr, CStavQvElem::fldLength);
    EXPECT_EQ(Tree()->GetResultState(), 0u);
    EXPECT_EQ(WrongStateImages(Tree()->GetRootItem()), Texts{});
    Choose('r', "Ny &kombinasjon");
    EXPECT_EQ(List(QVL_COMBINATIONS)->GetCount(), 6);
    EXPECT_EQ(WrongStateImages(Tree()->GetRootItem()), Texts{});
}

TEST_F(KombGenererDialTest, CancelStoresNothing)
{
    Generate([&](CDialog& dialog) {
        Fill(dialog, {"1", true, true});
        return IDCANCEL;
    });
    EXPECT_EQ(Stored(), kUntouched);
    EXPECT_EQ(Combinations(), Texts{});
    EXPECT_EQ(Document()->GetUndoList()->GetUndoCount(), 0);
    EXPECT_EQ(SelfWeightMessages(), 0);
}

} // namespace
