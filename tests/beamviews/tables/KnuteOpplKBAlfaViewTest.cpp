// The main geometry as the user works it: the supports and the spans side
// by side, scrolled together; the span the user moves to reaches the beam
// graphic; spans come by the new line; the releases of a user-defined
// support open from its picture and when the type is chosen.
#include "tests/beamviews/lists/BeamListsTestSupport.h"

#include "beamviews/tables/KnuteOpplKBAlfaView.h"
#include "beamviews/tables/KnuteOpplKBSpreadControl.h"
#include "beamviews/segments/StavAvsVariabView.h"
#include "beamviews/tables/StavKBSpreadControl.h"
#include "framework/binding/QvMessages.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "framework/undo/QvUndoList.h"
#include "platform/grid/GridTest.h"
#include "resources/framework_resourcesIds.h"
#include "platform/ui/ScriptedDialogResponder.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/View.h"
#include "platform/ui/Dialog.h"
#include "resources/beamproperties_resourcesIds.h"
#include "resources/beamtables_resourcesIds.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/beam/spans/KBYtreFriRec.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/SectionChangedHint.h"
#include "statics/model/TGeomQvRec.h"
#include "tests/support/FormSteps.h"

#include <filesystem>
#include <vector>

// The beam graphic of the tests: it notes the records it is told to select.
class CSelectionRecorderView : public CView {
    DECLARE_DYNCREATE(CSelectionRecorderView)
public:
    static std::vector<std::pair<CQvRecord*, LPARAM>>& Seen()
    {
        static std::vector<std::pair<CQvRecord*, LPARAM>> s_seen;
        return s_seen;
    }
    LRESULT OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == QVM_SELECTRECORD)
            Seen().emplace_back(reinterpret_cast<CQvRecord*>(wParam), lParam);
        return CView::OnQvMessage(message, wParam, lParam);
    }
};

IMPLEMENT_DYNCREATE(CSelectionRecorderView, CView)

namespace {

using Node = CKnuteOpplKBElem;
constexpr DWORD kUser = QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER | QVP_USERENTRY;

class KnuteOpplKBAlfaViewTest : public BeamListsFixture {
protected:
    void ShowMainGeometry()
    {
        Choose('d', "&Hovedgeometri");
        ASSERT_TRUE(View());
        ASSERT_TRUE(Supports());
        ASSERT_TRUE(SpanGrid());
    }
    CKnuteOpplKBAlfaView* View() const { return FormAs<CKnuteOpplKBAlfaView>(); }
    CKnuteOpplKBSpreadControl* Supports() const { return View() ? View()->GetSupportGrid() : nullptr; }
    CStavKBSpreadControl* SpanGrid() const { return View() ? View()->GetSpanGrid() : nullptr; }
    static std::string CellOf(CSpreadControl* pGrid, long nCol, long nRow)
    {
        return static_cast<const char*>(pGrid->GetCellText(nCol, nRow));
    }
    static std::vector<std::string> Row(CSpreadControl* pGrid, long nRow)
    {
        std::vector<std::string> cells;
        for (long nCol = 1; nCol <= pGrid->GetColCount(); ++nCol)
            cells.push_back(CellOf(pGrid, nCol, nRow));
        return cells;
    }
    CStatBjelkQvRec* Run() const { return Document()->GetRun(); }
    Node* NodeAt(int i) const { return dynamic_cast<Node*>(Run()->List(QVL_NODES)->GetAt(i)); }
};

TEST_F(KnuteOpplKBAlfaViewTest, TheSupportsAndTheSpansStandSideBySide)
{
    Spans({4000.0f, 5000.0f});
    NodeAt(0)->PutFieldInt(Node::kindFixed, kUser, nullptr, Node::fldKind);
    ShowMainGeometry();
    EXPECT_EQ(Row(Supports(), 0), (std::vector<std::string>{"X(mm)", "Oppl.type", "FxFzFyRxRzRy", "idU", "idO"}));
    EXPECT_EQ(CellOf(Supports(), 0, 0), "Oppl.");
    EXPECT_EQ(Row(SpanGrid(), 0), (std::vector<std::string>{"L(mm)", "S(mm)", "id", "Ttype"}));
    EXPECT_EQ(CellOf(SpanGrid(), 0, 0), "Felt");
    EXPECT_EQ(Row(Supports(), 1), (std::vector<std::string>{"0", "Innspent", "X  X  X  X  X  X", "", ""}));
    EXPECT_EQ(Row(Supports(), 3), (std::vector<std::string>{"9000", "Fri", "X  X  X  X  _  _", "", ""}));
    // The pictures of the releases are shown whole, the grids below the
    // navigation bar.
    EXPECT_TRUE(CGridTest::CellFits(Supports(), CKnuteOpplKBSpreadControl::colReleases, 1));
    for (long nCol = 1; nCol <= 4; ++nCol)
        EXPECT_TRUE(CGridTest::HeaderFits(SpanGrid(), nCol)) << "span column " << nCol;
    CWnd* pBar = View()->GetDlgItem(IDW_QV_NAV_TOOLBAR);
    ASSERT_NE(pBar, nullptr);
    RECT bar{}, grid{};
    pBar->GetWindowRect(&bar);
    for (CWnd* pGrid : {static_cast<CWnd*>(Supports()), static_cast<CWnd*>(SpanGrid())}) {
        pGrid->GetWindowRect(&grid);
        EXPECT_LE(bar.bottom, grid.top);
    }
    EXPECT_EQ(CellOf(SpanGrid(), 1, 2), "5000");
    EXPECT_EQ(CellOf(SpanGrid(), 2, 2), "0");
    EXPECT_EQ(CellOf(SpanGrid(), 4, 2), "Generell");
    // The user on the type of the first support.
    CGridTest::ClickCell(Supports(), CKnuteOpplKBSpreadControl::colType, 1);
    CUiTest::ProcessEvents();
    std::filesystem::create_directories(QV_TEST_OUTPUT_DIR);
    EXPECT_TRUE(CUiTest::SaveScreenshot(app->Main(), QV_TEST_OUTPUT_DIR "/main-geometry.png"));
}

// A scroll of either grid scrolls the other to the same top row.
TEST_F(KnuteOpplKBAlfaViewTest, TheGridsScrollTogether)
{
    std::vector<float> lengths(40, 1000.0f);
    for (const float length : lengths)
        Spans({length});
    ShowMainGeometry();
    ASSERT_EQ(Supports()->GetProperty129(), 1);
    CGridTest::ClickCell(Supports(), 1, 1);
    CUiTest::PressKey(Supports(), VK_NEXT);
    CUiTest::PressKey(Supports(), VK_NEXT);
    CUiTest::ProcessEvents();
    const long nTop = Supports()->GetProperty129();
    EXPECT_GT(nTop, 1);
    EXPECT_EQ(SpanGrid()->GetProperty129(), nTop);

    CGridTest::ClickCell(SpanGrid(), 1, SpanGrid()->GetProperty129());
    CUiTest::PressKey(SpanGrid(), VK_NEXT);
    CUiTest::PressKey(SpanGrid(), VK_NEXT);
    CUiTest::ProcessEvents();
    EXPECT_GT(SpanGrid()->GetProperty129(), nTop);
    EXPECT_EQ(Supports()->GetProperty129(), SpanGrid()->GetProperty129());

    CUiTest::PressKey(SpanGrid(), VK_HOME, TRUE);
    CUiTest::ProcessEvents();
    EXPECT_EQ(SpanGrid()->GetProperty129(), 1);
    EXPECT_EQ(Supports()->GetProperty129(), 1);
}

// Moving through the span grid with the arrow keys tells the beam graphic
// each span in turn, as the span, whatever the column.
TEST_F(KnuteOpplKBAlfaViewTest, TheSpanUnderTheCursorReachesTheGraphic)
{
    Spans({4000.0f, 5000.0f, 3000.0f});
    ShowMainGeometry();
    ASSERT_TRUE(Frame()->ReplaceGraphicView(RUNTIME_CLASS(CSelectionRecorderView), 0, TRUE));
    CGridTest::ClickCell(SpanGrid(), CStavKBSpreadControl::kNameColumn, 1);
    CUiTest::ProcessEvents();
    CSelectionRecorderView::Seen().clear();
    CUiTest::PressKey(SpanGrid(), VK_DOWN);
    CUiTest::PressKey(SpanGrid(), VK_DOWN);
    CUiTest::PressKey(SpanGrid(), VK_UP);
    CUiTest::ProcessEvents();
    CQvRecordList* pSpans = Run()->List(QVL_MEMBERS);
    const std::vector<std::pair<CQvRecord*, LPARAM>> expected = {
        {pSpans->GetAt(1), LPARAM(IDC_HOVEDGEOMETRI_SPANS)},
        {pSpans->GetAt(2), LPARAM(IDC_HOVEDGEOMETRI_SPANS)},
        {pSpans->GetAt(1), LPARAM(IDC_HOVEDGEOMETRI_SPANS)},
    };
    EXPECT_EQ(CSelectionRecorderView::Seen(), expected);
    // A node the graphic selects is selected in the support grid.
    EXPECT_EQ(View()->SendMessage(QVM_SELECTRECORD, reinterpret_cast<WPARAM>(NodeAt(2)), 0), 1);
    EXPECT_EQ(Supports()->GetActiveRow(), 3);
}

// A length typed into the new line appends a span with the standard
// geometry; a double click on the new line appends one and shows its node.
TEST_F(KnuteOpplKBAlfaViewTest, TheNewLineAppendsASpan)
{
    Spans({4000.0f});
    ShowMainGeometry();
    CGridTest::DoubleClickCell(SpanGrid(), 1, 2);
    CUiTest::ProcessEvents();
    // The new span's node shows its segments; its length is typed in the
    // main geometry.
    ASSERT_EQ(Run()->List(QVL_MEMBERS)->GetCount(), 2);
    EXPECT_EQ(Tree()->GetSelectedChangeView(), Run()->List(QVL_MEMBERS)->GetAt(1)->GetChangeView(0, TRUE));
    EXPECT_TRUE(FormAs<CStavAvsVariabView>());
    ShowMainGeometry();
    CGridTest::ClickCell(SpanGrid(), 1, 2);
    CGridTest::TypeChar(SpanGrid(), '2');
    CGridTest::TypeChar(SpanGrid(), '5');
    CGridTest::TypeChar(SpanGrid(), '0');
    CGridTest::TypeChar(SpanGrid(), '0');
    CUiTest::PressKey(SpanGrid(), VK_RETURN);
    CUiTest::ProcessEvents();
    ASSERT_EQ(Run()->List(QVL_MEMBERS)->GetCount(), 2);
    EXPECT_EQ(Run()->List(QVL_NODES)->GetCount(), 3);
    EXPECT_EQ(NodeAt(2)->GetFieldFloat(CKnuteQvElem::fldX), 6500.0f);
    EXPECT_EQ(CellOf(Supports(), 1, 3), "6500");
}

// A cross-section chosen by its name in the "id" column is the span's,
// for a span without one yet and for a span the new line makes.
TEST_F(KnuteOpplKBAlfaViewTest, ACrossSectionChosenByItsNameIsTheSpans)
{
    Spans({4000.0f});
    CQvRecordList* pGeometries = Run()->List(QVL_GEOMETRIES);
    pGeometries->GetRecordAt(pGeometries->AddTail())->SetFieldString("IPE 240", CTGeomQvRec::fldName);
    const int nItem = pGeometries->GetCount() - 1;
    // The span as a user who types the spans first has it: no profile.
    auto* pSpan = dynamic_cast<CStavQvElem*>(Run()->List(QVL_MEMBERS)->GetAt(0));
    pSpan->GetChildListById(QVL_SEGMENTS)->RemoveAll();
    ASSERT_EQ(pSpan->GetAvsnittGeometri(0.0f, FALSE), nullptr);
    ShowMainGeometry();
    for (const long nRow : {1L, 2L}) {
        SCOPED_TRACE(nRow);
        CGridTest::ClickCell(SpanGrid(), CStavKBSpreadControl::kNameColumn, nRow);
        CUiTest::PressKey(SpanGrid(), VK_F4);
        CGridTest::ChooseEditorItem(SpanGrid(), nItem);
        CUiTest::PressKey(SpanGrid(), VK_RETURN);
        CUiTest::ProcessEvents();
        ASSERT_EQ(Run()->List(QVL_MEMBERS)->GetCount(), int(nRow));
        auto* pMember = dynamic_cast<CStavQvElem*>(Run()->List(QVL_MEMBERS)->GetAt(int(nRow) - 1));
        CTGeomQvRec* pGeometry = pMember->GetAvsnittGeometri(0.0f, FALSE);
        ASSERT_NE(pGeometry, nullptr);
        EXPECT_EQ(std::string(pGeometry->GetFieldString(CTGeomQvRec::fldName)), "IPE 240");
        EXPECT_EQ(CellOf(SpanGrid(), CStavKBSpreadControl::kNameColumn, nRow), "IPE 240");
    }
}

// A name typed into the "id" column whose first letter begins no
// cross-section's name leaves the span as it was and tells the user, once,
// where cross-sections are made: in a new run, which has none, and beside
// others; the first letter of one chooses it without a word.
TEST_F(KnuteOpplKBAlfaViewTest, ATypedNameOfNoCrossSectionSaysWhereTheyAreMade)
{
    Spans({4000.0f});
    auto* pSpan = dynamic_cast<CStavQvElem*>(Run()->List(QVL_MEMBERS)->GetAt(0));
    pSpan->GetChildListById(QVL_SEGMENTS)->RemoveAll();
    CTGeomQvRec* pBefore = pSpan->GetAvsnittGeometri(0.0f, FALSE);
    CQvRecordList* pGeometries = Run()->List(QVL_GEOMETRIES);
    const auto tell = [](const char* pszLetter) {
        return "Ingen tverrsnitt har et navn som begynner med \"" + std::string(pszLetter)
               + "\".\nNye tverrsnitt lages med \"Nytt tverrsnitt\" i menyen Rediger og ligger under "
                 "\"Tverrsnittsgeometrier\" i treet.";
    };
    const auto type = [this](const char* pszText) {
        responder.ClearRecords();
        formsteps::TypeIntoCell(SpanGrid(), CStavKBSpreadControl::kNameColumn, 1, pszText);
        std::vector<std::string> texts;
        for (const CString& text : responder.GetTexts())
            texts.emplace_back(static_cast<const char*>(text));
        return texts;
    };
    pGeometries->RemoveAll();
    ShowMainGeometry();
    EXPECT_EQ(type("IPE"), (std::vector<std::string>{tell("I")}));
    EXPECT_EQ(type("Øvre"), (std::vector<std::string>{tell("Ø")}));
    EXPECT_EQ(pSpan->GetAvsnittGeometri(0.0f, FALSE), pBefore);

    pGeometries->GetRecordAt(pGeometries->AddTail())->SetFieldString("IPE 240", CTGeomQvRec::fldName);
    Document()->UpdateAllViews(nullptr, kSectionChangedHint);
    CUiTest::ProcessEvents();
    EXPECT_EQ(type("HEA"), (std::vector<std::string>{tell("H")}));
    EXPECT_EQ(pSpan->GetAvsnittGeometri(0.0f, FALSE), pBefore);
    EXPECT_TRUE(type("IPE").empty());
    ASSERT_NE(pSpan->GetAvsnittGeometri(0.0f, FALSE), nullptr);
    EXPECT_EQ(std::string(pSpan->GetAvsnittGeometri(0.0f, FALSE)->GetFieldString(CTGeomQvRec::fldName)), "IPE 240");
}

// Letters typed into the "id" cell do the same however the cell was
// reached and whether its list is open: reached with the keys, with a
// click, its list opened by a click on its arrow or with F4, "id" tells
// once where cross-sections are made and leaves the span as it was; the
// first letter of a name in the open list chooses that cross-section.
TEST_F(KnuteOpplKBAlfaViewTest, LettersInTheNameCellDoTheSameByMouseAndByKeys)
{
    Spans({4000.0f});
    auto* pSpan = dynamic_cast<CStavQvElem*>(Run()->List(QVL_MEMBERS)->GetAt(0));
    pSpan->GetChildListById(QVL_SEGMENTS)->RemoveAll();
    CTGeomQvRec* pBefore = pSpan->GetAvsnittGeometri(0.0f, FALSE);
    CQvRecordList* pGeometries = Run()->List(QVL_GEOMETRIES);
    pGeometries->RemoveAll();
    pGeometries->GetRecordAt(pGeometries->AddTail())->SetFieldString("HEA 200", CTGeomQvRec::fldName);
    ShowMainGeometry();
    constexpr long kName = CStavKBSpreadControl::kNameColumn;
    const struct {
        const char* pszWay;
        void (*reach)(CStavKBSpreadControl*);
    } kWays[] = {
        {"the keys",
         [](CStavKBSpreadControl* pGrid) {
             CUiTest::PressKey(pGrid, VK_RIGHT);
             CUiTest::PressKey(pGrid, VK_RIGHT);
         }},
        {"a click", [](CStavKBSpreadControl* pGrid) { CGridTest::ClickCell(pGrid, kName, 1); }},
        {"a click on its arrow",
         [](CStavKBSpreadControl* pGrid) {
             CGridTest::ClickCell(pGrid, kName, 1);
             CGridTest::ClickCellArrow(pGrid, kName, 1);
         }},
        {"F4",
         [](CStavKBSpreadControl* pGrid) {
             CGridTest::ClickCell(pGrid, kName, 1);
             CUiTest::PressKey(pGrid, VK_F4);
         }},
    };
    const std::vector<std::string> told = {
        "Ingen tverrsnitt har et navn som begynner med \"i\".\nNye tverrsnitt lages med \"Nytt tverrsnitt\" i "
        "menyen Rediger og ligger under \"Tverrsnittsgeometrier\" i treet."};
    for (const auto& way : kWays) {
        SCOPED_TRACE(way.pszWay);
        CGridTest::ClickCell(SpanGrid(), 1, 1);
        way.reach(SpanGrid());
        CUiTest::ProcessEvents();
        ASSERT_EQ(SpanGrid()->GetActiveCol(), kName);
        responder.ClearRecords();
        CUiTest::TypeToFocus("id");
        std::vector<std::string> texts;
        for (const CString& text : responder.GetTexts())
            texts.emplace_back(static_cast<const char*>(text));
        EXPECT_EQ(texts, told);
        EXPECT_FALSE(CGridTest::HasOpenList());
        CUiTest::PressFocusKey(VK_RETURN);
        CUiTest::ProcessEvents();
        EXPECT_EQ(pSpan->GetAvsnittGeometri(0.0f, FALSE), pBefore);
    }

    CGridTest::ClickCell(SpanGrid(), 1, 1);
    CGridTest::ClickCell(SpanGrid(), kName, 1);
    CGridTest::ClickCellArrow(SpanGrid(), kName, 1);
    CUiTest::ProcessEvents();
    responder.ClearRecords();
    CUiTest::TypeToFocus("h");
    CUiTest::PressFocusKey(VK_RETURN);
    CUiTest::ProcessEvents();
    EXPECT_EQ(responder.GetCount(), 0);
    ASSERT_NE(pSpan->GetAvsnittGeometri(0.0f, FALSE), nullptr);
    EXPECT_EQ(std::string(pSpan->GetAvsnittGeometri(0.0f, FALSE)->GetFieldString(CTGeomQvRec::fldName)), "HEA 200");
}

// A double click on the picture of a user-defined support opens its
// releases; of any other support nothing opens.
TEST_F(KnuteOpplKBAlfaViewTest, ThePictureOfAUserDefinedSupportOpensItsReleases)
{
    Spans({4000.0f, 5000.0f});
    NodeAt(1)->PutFieldInt(Node::kindUser, kUser, nullptr, Node::fldKind);
    ShowMainGeometry();
    CScriptedDialogResponder dialogs;
    CGridTest::DoubleClickCell(Supports(), CKnuteOpplKBSpreadControl::colReleases, 1);
    CUiTest::ProcessEvents();
    EXPECT_TRUE(dialogs.GetDialogs().empty());

    dialogs.Script([](CDialog& dialog) {
        CUiTest::Click(dialog.GetDlgItem(IDC_FRIHET_VERTICAL));
        return IDOK;
    });
    CGridTest::DoubleClickCell(Supports(), CKnuteOpplKBSpreadControl::colReleases, 2);
    CUiTest::ProcessEvents();
    EXPECT_EQ(dialogs.GetDialogs(), std::vector<UINT>{IDD_FRIHETER});
    EXPECT_EQ(CellOf(Supports(), CKnuteOpplKBSpreadControl::colReleases, 2), "X  _  X  X  _  _");
}

// "Egendefinert" chosen in the grid asks for the releases after the edit,
// and the type and the releases are one undo step; a support chosen below
// a column takes the column by its name.
TEST_F(KnuteOpplKBAlfaViewTest, ChoosingAUserDefinedSupportAsksForItsReleases)
{
    Spans({4000.0f, 5000.0f});
    CQvRecordList* pColumns = Run()->List(QVL_COLUMNS);
    pColumns->GetRecordAt(pColumns->AddTail())->SetFieldString("S1", 0);
    pColumns->GetRecordAt(pColumns->AddTail())->SetFieldString("S2", 0);
    ShowMainGeometry();
    const int nUndo = Document()->GetUndoList()->GetUndoCount();

    CScriptedDialogResponder dialogs;
    dialogs.Script([](CDialog& dialog) {
        CUiTest::Click(dialog.GetDlgItem(IDC_FRIHET_ALONG));
        return IDOK;
    });
    constexpr int kUserItem = 8; // the ninth of the types offered
    CGridTest::ClickCell(Supports(), CKnuteOpplKBSpreadControl::colType, 2);
    CUiTest::PressKey(Supports(), VK_F4);
    CGridTest::ChooseEditorItem(Supports(), kUserItem);
    CUiTest::PressKey(Supports(), VK_LEFT);
    CUiTest::ProcessEvents();
    EXPECT_EQ(dialogs.GetDialogs(), std::vector<UINT>{IDD_FRIHETER});
    EXPECT_EQ(NodeAt(1)->GetSupportKind(), Node::kindUser);
    EXPECT_EQ(CellOf(Supports(), CKnuteOpplKBSpreadControl::colType, 2), "Egendefinert");
    EXPECT_EQ(CellOf(Supports(), CKnuteOpplKBSpreadControl::colReleases, 2), "_  X  X  X  _  _");
    EXPECT_EQ(Document()->GetUndoList()->GetUndoCount(), nUndo + 1);
    Document()->GetUndoList()->Undo();
    CUiTest::ProcessEvents();
    EXPECT_EQ(NodeAt(1)->GetSupportKind(), Node::kindSimple);
    EXPECT_EQ(std::string(NodeAt(1)->GetReleases()->GetPicture()), "X  X  X  X  _  _");

    // A column under the last support, chosen by its name.
    NodeAt(2)->PutFieldInt(Node::kindColumnBelow, kUser, nullptr, Node::fldKind);
    CGridTest::ClickCell(Supports(), CKnuteOpplKBSpreadControl::colBelow, 3);
    CUiTest::PressKey(Supports(), VK_F4);
    CGridTest::ChooseEditorItem(Supports(), 1);
    CUiTest::PressKey(Supports(), VK_LEFT);
    CUiTest::ProcessEvents();
    EXPECT_EQ(NodeAt(2)->GetFieldRecord(Node::fldColumnBelow), pColumns->GetAt(1));
    EXPECT_EQ(CellOf(Supports(), CKnuteOpplKBSpreadControl::colBelow, 3), "S2");
    EXPECT_EQ(dialogs.GetDialogs().size(), 1u);
}

} // namespace
