// The beam figure of the graphic editor: built from the nodes and members,
// drawn, dragged with the mouse as one undo step, following the grids, and
// the edits of the support tools and the delete command with their
// refusals.
#include "tests/beamviews/editor/EditorTestSupport.h"
#include "tests/support/TestBeamProgram.h"

#include "beamviews/editor/BeamDrawObject.h"
#include "beamviews/editor/BeamFigObj.h"
#include "beamviews/editor/SupportDrawObjects.h"
#include "beamviews/editor/SupportFigObj.h"
#include "framework/document/QmtDocument.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "framework/undo/QvUndoActionScope.h"
#include "framework/undo/QvUndoList.h"
#include "platform/gfx/ImageDC.h"
#include "platform/ui/ScriptedDialogResponder.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "resources/beamproperties_resourcesIds.h"
#include "resources/beameditor_resourcesIds.h"
#include "resources/framework_resourcesIds.h"
#include "resources/statics_resourcesIds.h"
#include "statics/beam/common/BeamChangeView.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using Node = CKnuteOpplKBElem;

// The flags of a value typed into a grid: validated before and after, and marked as the user's
// entry.
constexpr DWORD kGridPut = QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER | QVP_USERENTRY;

} // namespace

// A test normally calls ThreeSpans and then Show, as the figure is built from the rows that exist.
// Show alone gives the empty beam. Lengths() and Node() tell what is stored, Places() and Kinds()
// what the figure holds.
class BeamFigureTest : public EditorFixture {
protected:
    // A beam of three spans with the kinds of its four supports.
    void ThreeSpans(std::vector<int> kinds = {Node::kindSimple, Node::kindSimple, Node::kindSimple, Node::kindSimple})
    {
        // Three lengths give four supports, at 0, 4000, 10000 and 12000; kinds must therefore hold
        // at least four entries.
        Spans({4000.0f, 6000.0f, 2000.0f});
        // Node(i) calls the fixture's method, while Node::kindSimple means the alias above: a name
        // before :: is looked up among types and namespaces only, so the method does not hide it
        // there.
        for (int i = 0; i < 4; ++i)
            Node(i)->SetSupportKind(kinds[std::size_t(i)]);
        // The spans and kinds are the starting point, not edits, so the undo counts in the tests
        // begin at zero.
        Document()->GetUndoList()->Clear();
    }
    CQvUndoList* Undo() const { return Document()->GetUndoList(); }
    // An edit of the figure as a tool makes it: one undo step.
    template <class Edit>
    void InOneStep(Edit edit)
    {
        // Everything the edit writes while the scope is open lands in one step. A failing ASSERT
        // inside the edit leaves only the edit's own lambda, so Commit still runs.
        CQvUndoActionScope action(Document(), IDS_ACTION_GRAPHIC_EDIT);
        edit();
        action.Commit();
    }
};

TEST_F(BeamFigureTest, ThreeSpansAreSupportSpanSupportWithTheirTexts)
{
    ThreeSpans({Node::kindFixed, Node::kindSimple, Node::kindRoller, Node::kindCantilever});
    Show();
    // Places alternates a support's position with the length of the span after it: support at 0,
    // span of 4000, support at 4000, span of 6000, and so on.
    EXPECT_EQ(Places(), (std::vector<float>{0, 4000, 4000, 6000, 10000, 2000, 12000}));
    EXPECT_EQ(Kinds(), (std::vector<int>{6, 1, 7, 0}));
    struct SCase {
        int nObject;
        const CRuntimeClass* pDrawClass;
    };
    // Even objects are supports and odd ones spans, so halving the index gives the row: object 4
    // is the third node, object 5 the third member.
    const SCase cases[] = {
        {0, RUNTIME_CLASS(CFixedSupportDrawObject)}, {1, RUNTIME_CLASS(CBeamDrawObject)},
        {2, RUNTIME_CLASS(CSimpleSupportDrawObject)}, {3, RUNTIME_CLASS(CBeamDrawObject)},
        {4, RUNTIME_CLASS(CRollerSupportDrawObject)}, {5, RUNTIME_CLASS(CBeamDrawObject)},
        {6, RUNTIME_CLASS(CNoSupportDrawObject)},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nObject);
        CQvDrawObject* pObject = pFigure->FindFigureObject(c.nObject)->FindDrawObject(0);
        ASSERT_NE(pObject, nullptr);
        EXPECT_TRUE(pObject->IsKindOf(c.pDrawClass));
        // Every object stands for its row.
        CQvRecord* pRecord = c.nObject % 2 ? static_cast<CQvRecord*>(Member(c.nObject / 2))
                                           : static_cast<CQvRecord*>(Node(c.nObject / 2));
        EXPECT_EQ(pObject->GetSourceRecord(), pRecord);
        // The link holds both ways: the object knows its row, and the row finds the same object
        // again.
        EXPECT_EQ(pFigure->FindRecordObject(pRecord), pObject);
    }

    CRecordingDC dc;
    pView->OnDraw(&dc);
    std::vector<std::string> texts;
    for (const QvRecordedCall& call : dc.CallsOf("TextOut"))
        texts.push_back(call.text);
    for (const char* pszText : {"(1)", "(2)", "(3)", "4000", "6000", "2000"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), pszText), texts.end()) << pszText;

    // The dimension values lie between the span ends, below the beam.
    for (const QvRecordedCall& call : dc.CallsOf("TextOut"))
        if (call.text == "6000") {
            // Device y grows downwards, so the greater y means the text lies lower than -150 in
            // the figure.
            EXPECT_GT(call.args[0], Device(4000, 0).x);
            EXPECT_LT(call.args[0], Device(10000, 0).x);
            EXPECT_GT(call.args[1], Device(0, -150).y);
        }

    const std::filesystem::path folder(QV_TEST_OUTPUT_DIR);
    std::filesystem::create_directories(folder);
    CImageDC image(1000, 300);
    pView->OnDraw(&image);
    EXPECT_TRUE(image.SavePng((folder / "BeamFigure.png").string().c_str()));
    // Held on screen for a look at the real window.
    if (const char* pszHold = std::getenv("QV_HOLD_FIGURE_MS"))
        for (int i = 0; i < std::atoi(pszHold) / 50; ++i) {
            // Rounds of 50 ms, so 2000 in the variable gives 40 of them and anything under 50
            // none. Handling events in between keeps the window painted while it is held.
            CUiTest::ProcessEvents();
            CUiTest::Sleep(50);
        }
}

// Every span's number and every span's dimension value is drawn once.
TEST_F(BeamFigureTest, EachLabelIsDrawnOnce)
{
    ThreeSpans();
    Show();
    // The test above only asks whether a label occurs; the count also catches one drawn twice.
    for (const char* pszText : {"(1)", "(2)", "(3)", "4000", "6000", "2000"})
        EXPECT_EQ(TextOutCount(pView, pszText), 1) << pszText;
}

TEST_F(BeamFigureTest, ASupportDraggedIsWrittenOnceAndUndoneInOneStep)
{
    ThreeSpans();
    Show();
    // At -200 the press lands on the support's symbol, below the span bodies that are hit at -75.
    // Moving the shared support by 1000 lengthens one span and shortens the other, so their sum
    // stays 10000 and the outer supports keep their places.
    Drag(Device(4000, -200), Device(5000, -200));
    EXPECT_EQ(Lengths(), (std::vector<float>{5000, 5000, 2000}));
    EXPECT_EQ(Places(), (std::vector<float>{0, 5000, 5000, 5000, 10000, 2000, 12000}));
    ASSERT_EQ(Undo()->GetUndoCount(), 1);
    EXPECT_EQ(Undo()->GetUndoName(), UINT(IDS_ACTION_GRAPHIC_EDIT));

    Undo()->Undo();
    EXPECT_EQ(Lengths(), (std::vector<float>{4000, 6000, 2000}));
    EXPECT_EQ(Places(), (std::vector<float>{0, 4000, 4000, 6000, 10000, 2000, 12000}));
}

TEST_F(BeamFigureTest, ASpanEndDraggedMovesTheLaterSupportsInOneStep)
{
    ThreeSpans();
    Show();
    // The span's body is hit inside its rectangle.
    CUiTest::MousePress(pView, Device(5000, -75), MK_LBUTTON);
    // The span's end goes to the pointer itself, not by the distance dragged: a press at 5000 and
    // a move to 10500 give 10500 - 4000 = 6500. The supports after it shift by the same 500.
    CUiTest::MouseMove(pView, Device(10500, -75), MK_LBUTTON);
    // Live: the figure moved, nothing is written yet.
    EXPECT_EQ(Places(), (std::vector<float>{0, 4000, 4000, 6500, 10500, 2000, 12500}));
    // Lengths reads the records, which keep their old values until the button is released.
    EXPECT_EQ(Lengths(), (std::vector<float>{4000, 6000, 2000}));
    CUiTest::MouseMove(pView, Device(11000, -75), MK_LBUTTON);
    CUiTest::MouseRelease(pView, Device(11000, -75));
    EXPECT_EQ(Lengths(), (std::vector<float>{4000, 7000, 2000}));
    // The release also stores the positions of the later nodes: 4000 + 7000 + 2000 = 13000.
    EXPECT_EQ(Node(3)->GetFieldFloat(CKnuteQvElem::fldX), 13000.0f);
    ASSERT_EQ(Undo()->GetUndoCount(), 1);
    Undo()->Undo();
    EXPECT_EQ(Lengths(), (std::vector<float>{4000, 6000, 2000}));
    EXPECT_EQ(Places(), (std::vector<float>{0, 4000, 4000, 6000, 10000, 2000, 12000}));
}

// A support stays strictly between the far ends of its two spans; the
// first support does not move.
TEST_F(BeamFigureTest, ADraggedSupportStaysBetweenItsNeighbours)
{
    ThreeSpans();
    Show();
    struct SCase {
        int nSupport;
        float to;
        std::vector<float> lengths;
    };
    // Positions 0 and 10000 are the far ends themselves and would leave a span of no length, so
    // the beam stays as it was; 9900 still leaves 100. The last support has no span after it and
    // may go outwards freely: 20000 - 10000 = 10000.
    const SCase cases[] = {
        {1, 0.0f, {4000, 6000, 2000}},      {1, 10000.0f, {4000, 6000, 2000}},
        {1, 9900.0f, {9900, 100, 2000}},    {0, 1000.0f, {4000, 6000, 2000}},
        {3, 20000.0f, {4000, 6000, 10000}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nSupport);
        SCOPED_TRACE(c.to);
        // The press starts from where the figure has the support now, so it hits the symbol in
        // every case.
        const float from = pFigure->GetSupportAt(c.nSupport)->GetX();
        CUiTest::MousePress(pView, Device(from, -200), MK_LBUTTON);
        CUiTest::MouseMove(pView, Device(c.to, -200), MK_LBUTTON);
        CUiTest::MouseRelease(pView, Device(c.to, -200));
        EXPECT_EQ(Lengths(), c.lengths);
        // A refused drag may have left nothing to undo and a successful one has a step, so the
        // loop runs until the list is empty and the next case starts from the same beam.
        while (Undo()->GetUndoCount() > 0)
            Undo()->Undo();
    }
}

TEST_F(BeamFigureTest, AGridEditMovesTheFigureWithoutWritingBack)
{
    ThreeSpans();
    Show();
    Member(0)->PutFieldFloat(5000.0f, kGridPut, nullptr, CStavQvElem::fldLength);
    // Unlike a dragged support, a longer first span does not take from the second: all later
    // supports shift by 1000.
    EXPECT_EQ(Places(), (std::vector<float>{0, 5000, 5000, 6000, 11000, 2000, 13000}));
    EXPECT_EQ(Lengths(), (std::vector<float>{5000, 6000, 2000}));
    // A span pending here would mean that the figure took the grid's change for a drag of its own
    // still to be written.
    EXPECT_EQ(pFigure->GetPendingSpan(), nullptr);

    // A new kind replaces the support's symbol by an object of another class, so a pointer to the
    // old symbol must not be kept across the edit.
    Node(2)->PutFieldInt(Node::kindColumns, kGridPut, nullptr, Node::fldKind);
    EXPECT_EQ(Kinds(), (std::vector<int>{1, 1, 5, 1}));
    EXPECT_TRUE(pFigure->GetSupportAt(2)->FindDrawObject(0)->IsKindOf(RUNTIME_CLASS(CColumnOUSupportDrawObject)));

    // A span added in the grid rebuilds the figure.
    CQvRecordList* pMembers = Document()->GetRun()->List(QVL_MEMBERS);
    // AddTail answers the new row's index. With 1000 after the end at 13000, the fifth support
    // stands at 14000.
    pMembers->GetRecordAt(pMembers->AddTail())->PutFieldFloat(1000.0f, kGridPut, nullptr, CStavQvElem::fldLength);
    EXPECT_EQ(pFigure->GetSpanCount(), 4);
    EXPECT_EQ(pFigure->GetSupportAt(4)->GetX(), 14000.0f);
}

// A spring has no symbol, but keeps its place for the symbol of a later
// kind.
TEST_F(BeamFigureTest, ASpringMovesWithTheBeamAndKeepsItsPlace)
{
    ThreeSpans({Node::kindSimple, Node::kindSimple, Node::kindSpring, Node::kindSimple});
    Show();
    // No symbol means no draw object, so FindDrawObject(0) has nothing to give for a spring.
    EXPECT_EQ(pFigure->GetSupportAt(2)->GetDrawObjectCount(), 0);
    // The beam moves while the spring has no symbol; only afterwards does the kind change, so the
    // new symbol must take its place from the support: 5000 + 6000 = 11000.
    Member(0)->PutFieldFloat(5000.0f, kGridPut, nullptr, CStavQvElem::fldLength);
    Node(2)->PutFieldInt(Node::kindSimple, kGridPut, nullptr, Node::fldKind);
    auto* pSymbol = dynamic_cast<CSupportDrawObject*>(pFigure->GetSupportAt(2)->FindDrawObject(0));
    ASSERT_NE(pSymbol, nullptr);
    EXPECT_EQ(pSymbol->GetAnchor().x, 11000.0f);
}

TEST_F(BeamFigureTest, AClickOnAnEmptyBeamMakesTheFirstSpan)
{
    // No spans are made first: the figure has to cope with a document without members.
    Show();
    InOneStep([&] {
        ASSERT_TRUE(pFigure->CanAddSpanAt(3000.0f, Node::kindSimple));
        pFigure->AddSpanOrSupport(3000.0f, Node::kindSimple);
    });
    // The first span runs from 0 to the click, and the clicked kind goes to its right-hand
    // support, node 1.
    EXPECT_EQ(Lengths(), std::vector<float>{3000});
    EXPECT_EQ(Places(), (std::vector<float>{0, 3000, 3000}));
    EXPECT_EQ(Node(1)->GetSupportKind(), int(Node::kindSimple));
    EXPECT_EQ(responder.GetCount(), 0);

    Undo()->Undo();
    EXPECT_TRUE(Lengths().empty());
}

TEST_F(BeamFigureTest, TooShortASpanIsRefused)
{
    Show();
    // The call is made without asking CanAddSpanAt, so the refusal and its message come from
    // AddSpanOrSupport itself.
    pFigure->AddSpanOrSupport(0.005f, Node::kindSimple);
    EXPECT_TRUE(Lengths().empty());
    EXPECT_EQ(responder.GetLast().text, Text(IDS_KB_BAD_SPAN_LENGTH));
}

// Clicks with a support tool: inside a span it splits, beyond the end it
// appends, and an end kind stops it.
TEST_F(BeamFigureTest, ClicksSplitAndAppendSpans)
{
    struct SCase {
        const char* pszName;
        int nLastKind;
        float x;
        int nKind;
        std::vector<float> lengths;
        std::vector<int> kinds;
        UINT nMessage;
    };
    // The split at 5000 cuts the span from 4000 to 10000 into 1000 and 5000, and the new support
    // takes the clicked kind. The append at 15000 adds 15000 - 12000 = 3000. A message of 0 means
    // the click is accepted; the refused ones leave lengths and kinds alone.
    const SCase cases[] = {
        {"split", 1, 5000.0f, Node::kindRoller, {4000, 1000, 5000, 2000}, {1, 1, 7, 1, 1}, 0},
        {"append", 1, 15000.0f, Node::kindSimple, {4000, 6000, 2000, 3000}, {1, 1, 1, 1, 1}, 0},
        {"beyond a fixed end", Node::kindFixed, 15000.0f, Node::kindSimple, {4000, 6000, 2000}, {1, 1, 1, 6},
         IDS_KB_NO_SPAN_BEYOND_END},
        {"a cantilever inside", 1, 5000.0f, Node::kindCantilever, {4000, 6000, 2000}, {1, 1, 1, 1},
         IDS_KB_NO_SPAN_BEYOND_END},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        ThreeSpans({1, 1, 1, c.nLastKind});
        Show();
        // Messages from setting up this case or from the case before would spoil the count below.
        responder.ClearRecords();
        InOneStep([&] {
            if (pFigure->CanAddSpanAt(c.x, c.nKind))
                pFigure->AddSpanOrSupport(c.x, c.nKind);
        });
        EXPECT_EQ(Lengths(), c.lengths);
        EXPECT_EQ(Kinds(), c.kinds);
        // The count covers the question and the edit together, so a refusal reported by both would
        // fail here.
        EXPECT_EQ(responder.GetCount(), c.nMessage ? 1 : 0);
        if (c.nMessage) {
            EXPECT_EQ(responder.GetLast().text, Text(c.nMessage));
        } else {
            EXPECT_EQ(Undo()->GetUndoCount(), 1);
            Undo()->Undo();
            EXPECT_EQ(Lengths(), (std::vector<float>{4000, 6000, 2000}));
        }
        // The view is destroyed before its document, and the pointer is cleared so that TearDown
        // does not meet a window already gone.
        pView->DestroyWindow();
        pView = nullptr;
        TearDown();
        SetUp();
    }
}

TEST_F(BeamFigureTest, AnEndKindInsideTheBeamIsRefused)
{
    ThreeSpans();
    Show();
    // A fixed support can only end the beam: support 1 has spans on both sides and keeps its kind,
    // while support 3, tried next, is the last and takes it.
    pFigure->SetSupportKind(pFigure->GetSupportAt(1), Node::kindFixed, TRUE);
    EXPECT_EQ(Kinds(), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(responder.GetLast().text, Text(IDS_SUPPORT_NOT_HERE));
    pFigure->SetSupportKind(pFigure->GetSupportAt(3), Node::kindFixed, TRUE);
    EXPECT_EQ(Node(3)->GetSupportKind(), int(Node::kindFixed));
    EXPECT_EQ(Kinds(), (std::vector<int>{1, 1, 1, 6}));
}

TEST_F(BeamFigureTest, DeletingASupportJoinsItsSpans)
{
    ThreeSpans();
    Show();
    pFigure->Select(pFigure->GetSupportAt(1)->FindDrawObject(0), FALSE, FALSE);
    EXPECT_TRUE(pFigure->HasSelection(-1));
    // The command goes through the view, which supplies the undo step and its name; the spans of
    // 4000 and 6000 become one of 10000.
    pView->OnDeleteSelection();
    EXPECT_EQ(Lengths(), (std::vector<float>{10000, 2000}));
    EXPECT_EQ(Places(), (std::vector<float>{0, 10000, 10000, 2000, 12000}));
    ASSERT_EQ(Undo()->GetUndoCount(), 1);
    EXPECT_EQ(Undo()->GetUndoName(), UINT(IDS_ACTION_DELETE_SELECTED));
    Undo()->Undo();
    EXPECT_EQ(Lengths(), (std::vector<float>{4000, 6000, 2000}));

    // The first support never goes.
    pFigure->Select(pFigure->GetSupportAt(0)->FindDrawObject(0), FALSE, FALSE);
    // The first support cannot even be selected, so the delete command finds nothing; DeleteObject
    // called directly refuses it too.
    EXPECT_FALSE(pFigure->HasSelection(-1));
    EXPECT_FALSE(pFigure->DeleteObject(pFigure->GetSupportAt(0)->FindDrawObject(0)));
    EXPECT_EQ(Lengths(), (std::vector<float>{4000, 6000, 2000}));
}

TEST_F(BeamFigureTest, AViewWithoutGeometryEditingIsNotEditable)
{
    ThreeSpans();
    Show(FALSE);
    EXPECT_FALSE(pFigure->IsEditable());
    // The figure is not rebuilt in between, so it must look up the view's flag each time it is
    // asked.
    pView->SetViewFlags(pView->GetViewFlags() | kBeamGeometryEditable);
    EXPECT_TRUE(pFigure->IsEditable());
}

// A double click on one of two selected supports opens the support
// dialog; its type goes to both, as one undo step.
TEST_F(BeamFigureTest, PropertiesOfTwoSupportsAreOneStep)
{
    ThreeSpans();
    Show();
    CScriptedDialogResponder dialogs;
    // The place in the dialog's list, counted from 0, not the kind's own value, which is 7 in the
    // figure. Home goes to item 0 and six steps down reach it; a reordered list needs a new number
    // here.
    const int itemRoller = 6;
    // The script has to be in place before the double click, as it is what answers the dialog and
    // closes it.
    dialogs.Script([&](CDialog& dialog) {
        auto* pType = dynamic_cast<CComboBox*>(dialog.GetDlgItem(IDC_OPPLPROP_TYPE));
        CUiTest::Focus(pType);
        CUiTest::PressKey(pType, VK_HOME);
        for (int i = 0; i < itemRoller; ++i)
            CUiTest::PressKey(pType, VK_DOWN);
        return IDOK;
    });
    pFigure->Select(pFigure->GetSupportAt(2)->FindDrawObject(0), FALSE, FALSE);
    // TRUE adds to the selection; with FALSE support 2 would drop out and only one support would
    // change.
    pFigure->Select(pFigure->GetSupportAt(1)->FindDrawObject(0), TRUE, FALSE);
    EXPECT_TRUE(pFigure->HasProperties());
    // The click falls on support 1, one of the two selected, and must not reduce the selection to
    // that one.
    CUiTest::MouseDoubleClick(pView, Device(4000, -200));
    CUiTest::ProcessEvents();
    EXPECT_EQ(dialogs.GetDialogs().size(), 1u);
    EXPECT_EQ(Node(1)->GetSupportKind(), int(Node::kindRoller));
    EXPECT_EQ(Node(2)->GetSupportKind(), int(Node::kindRoller));
    EXPECT_EQ(Kinds(), (std::vector<int>{1, 7, 7, 1}));
    ASSERT_EQ(Undo()->GetUndoCount(), 1);
    EXPECT_EQ(Undo()->GetUndoName(), UINT(IDS_ACTION_PROPERTIES));
    // An action left open would swallow the edits that follow into this step.
    EXPECT_EQ(Undo()->GetOpenAction(), nullptr);
    Undo()->Undo();
    EXPECT_EQ(Kinds(), (std::vector<int>{1, 1, 1, 1}));
}

// The printout's figure: the symbols of a 12 m beam are 1.2 times as wide.
TEST_F(BeamFigureTest, TheLengthScaleGrowsTheSymbolWidths)
{
    ThreeSpans();
    // This figure is in no view, so it gets its document directly and its objects are built by
    // explicit calls.
    CBeamFigure printed(TestBeamProgram(), 12000.0f, 12000.0f, 0.0f, TRUE);
    printed.SetFallbackDocument(Document());
    printed.CreateSpreadInfos();
    printed.BuildObjects();
    EXPECT_FLOAT_EQ(printed.GetSymbolScale(), 1.2f);
    auto* pSymbol = dynamic_cast<CSupportDrawObject*>(printed.GetSupportAt(1)->FindDrawObject(0));
    ASSERT_NE(pSymbol, nullptr);
    // Only the width grows: 200 times 1.2 is 240, while the height stays 200.
    EXPECT_FLOAT_EQ(pSymbol->GetSymbolSize().cx, 240.0f);
    EXPECT_FLOAT_EQ(pSymbol->GetSymbolSize().cy, 200.0f);
}

TEST_F(BeamFigureTest, LocatePointFindsTheSpanAndTheDistanceIntoIt)
{
    ThreeSpans();
    Show();
    struct SCase {
        float x;
        BOOL bInside;
        float spanX;
    };
    // Inside the beam spanX counts from the start of the span that was hit: 4500 is 500 into the
    // second. The end at 12000 still belongs to the last span. Outside, it is the distance from
    // the nearer beam end, negative before the start: 13000 gives 1000.
    const SCase cases[] = {{-500, FALSE, -500}, {0, TRUE, 0}, {4500, TRUE, 500}, {12000, TRUE, 2000},
                           {13000, FALSE, 1000}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.x);
        POINT point = Device(c.x, 0);
        // One pixel off the exact spot, yet the round value is expected back, so LocatePoint must
        // not return the raw pixel position.
        point.x += 1;
        float beamX = 0, spanX = 0;
        EXPECT_EQ(pFigure->LocatePoint(point, beamX, spanX), c.bInside);
        EXPECT_EQ(beamX, c.x);
        EXPECT_EQ(spanX, c.spanX);
    }
}
