/*
 * Adds a load figure to the beam view and makes loads directly as records. A test sets up spans
 * and a load case, shows both figures with the tool under test, sends clicks or drags, and reads
 * the result back through Rows or the undo list. The load case has to exist before loads are added
 * or read, because they are reached through it. A table test calls ClearBeam between its cases and
 * then builds everything again.
 */
#include "tests/beamviews/editor/LoadEditorTestSupport.h"

#include "beamviews/editor/LoadDrawObject.h"
#include "framework/records/QvRecordList.h"
#include "framework/undo/QvUndoList.h"
#include "platform/ui/WindowDefs.h"
#include "platform/ui/CreateContext.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/beam/common/BeamChangeView.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "tests/support/TestBeamProgram.h"

const CResourceModule& QvBeamLoadFigureResources();

LoadEditorFixture::LoadEditorFixture() : loadStrings(QvBeamLoadFigureResources()) {}

void LoadEditorFixture::ThreeSpans()
{
    Spans({4000.0f, 6000.0f, 2000.0f});
    EnsureCase();
}

void LoadEditorFixture::EnsureCase()
{
    CQvRecordList* pCases = Document()->GetRun()->List(QVL_LOADCASES);
    // Added only to an empty list, so repeated calls keep a single case.
    if (pCases->GetCount() == 0)
        pCases->AddTail();
    // Setting up must not count as undo steps: the tests expect exactly one after an edit.
    Document()->GetUndoList()->Clear();
}

void LoadEditorFixture::ClearBeam()
{
    // The window goes first, so no view is open on the records while they are removed.
    if (pView)
        pView->DestroyWindow();
    // Keeps TearDown from destroying the same window again.
    pView = nullptr;
    CQvRecordList* pMembers = Document()->GetRun()->List(QVL_MEMBERS);
    // Loads go before the members, since each load refers to its member. Only case 0 is emptied,
    // and the case itself stays for the next round.
    while (Loads()->GetCount() > 0)
        Loads()->RemoveAtIndex(0);
    while (pMembers->GetCount() > 0)
        pMembers->RemoveAtIndex(0);
}

CQvRecord* LoadEditorFixture::Case(int n) const
{
    return Document()->GetRun()->List(QVL_LOADCASES)->GetAt(n);
}

CQvRecordList* LoadEditorFixture::Loads(int nCase) const
{
    return Case(nCase)->GetChildListById(QVL_SINGLELOADS);
}

CEnkLastQvRec* LoadEditorFixture::Load(int nRow, int nCase) const
{
    // Null if the record is of another class.
    return dynamic_cast<L*>(Loads(nCase)->GetAt(nRow));
}

CEnkLastQvRec* LoadEditorFixture::AddRecord(int nKind, int nSpan, float x1, float fExtent, float q1, float q2,
                                            int nDirection, int nCase)
{
    L* pLoad = CLastKBRec::CreateLoadOfKind(nKind);
    // The list gives a new record its defaults.
    Loads(nCase)->AddTail(pLoad);
    // Written after the record has joined the list, or the defaults given there would replace the
    // values.
    pLoad->SetFieldInt(nKind, L::fldKind);
    pLoad->SetFieldRecord(Document()->GetRun()->List(QVL_MEMBERS)->GetAt(nSpan), L::fldMember);
    pLoad->SetFieldFloat(x1, L::fldPosition);
    pLoad->SetFieldFloat(fExtent, L::fldExtent);
    pLoad->SetFieldFloat(q1, L::fldValue);
    pLoad->SetFieldFloat(q2, L::fldValue2);
    // A normal force gets direction 1 whatever the caller passes; other kinds take nDirection.
    pLoad->SetFieldInt(nKind == L::kindNormalForce ? 1 : nDirection, L::fldDirection);
    return pLoad;
}

void LoadEditorFixture::ShowLoads(CQvDrawTool* pTool, DWORD dwFlags)
{
    pView = new CQvDrawView;
    CCreateContext context;
    context.m_pCurrentDoc = Document();
    pView->Create(nullptr, WS_OVERLAPPED | WS_VISIBLE, RECT{0, 0, 1000, 400}, nullptr, 0, &context);
    pView->MoveWindow(0, 0, 1000, 400);
    // Flags from the caller replace the whole default set and are not added to it: passing
    // kBeamLoadsEditable and kBeamLoadsShown leaves the geometry locked.
    pView->SetViewFlags(CQvDrawView::kGridX
                        | (dwFlags ? dwFlags : kBeamGeometryEditable | kBeamLoadsEditable | kBeamLoadsShown));
    pView->SetSnap(TRUE);
    pView->SetGridStep(100.0f);
    // The first figure stands on top.
    pLoads = new CLoadFigure(5000.0f, 50000.0f, 500.0f);
    pView->AddFigure(pLoads);
    pFigure = new CBeamFigure(TestBeamProgram(), 5000.0f, 50000.0f, 500.0f, FALSE);
    pView->AddFigure(pFigure);
    pFigure->CreateSpreadInfos();
    // The beam figure is told of the load figure before it builds its objects.
    pFigure->SetLoadFigure(pLoads);
    pFigure->BuildObjects();
    pLoads->CreateSpreadInfos();
    // Without a load case there is no Case(0) to hand over, and the beam is shown alone.
    if (Document()->GetRun()->List(QVL_LOADCASES)->GetCount() > 0)
        pLoads->SetLoadCase(Case(0));
    pView->OnInitialUpdate();
    pView->SetTool(pTool, FALSE);
    pView->UpdateWindow();
    CUiTest::ProcessEvents();
}

CLoadDrawObject* LoadEditorFixture::Object(int nRow) const
{
    return pLoads->GetLoadObject(nRow);
}

CQvUndoList* LoadEditorFixture::Undo() const
{
    return Document()->GetUndoList();
}

std::vector<std::vector<float>> LoadEditorFixture::Rows(int nCase) const
{
    std::vector<std::vector<float>> rows;
    CQvRecordList* pMembers = Document()->GetRun()->List(QVL_MEMBERS);
    for (int i = 0; i < Loads(nCase)->GetCount(); ++i) {
        L* pLoad = Load(i, nCase);
        // The member is given as its index, so a row compares as plain numbers: a point load of 10
        // at 2000 on the first span reads kind, 0, 2000, 0, 10, 0. The direction is not included.
        rows.push_back({float(pLoad->GetKind()), float(pMembers->IndexOf(pLoad->GetMember())),
                        pLoad->GetFieldFloat(L::fldPosition), pLoad->GetFieldFloat(L::fldExtent),
                        pLoad->GetFieldFloat(L::fldValue), pLoad->GetFieldFloat(L::fldValue2)});
    }
    return rows;
}

void LoadEditorFixture::Click(POINT point, UINT nFlags)
{
    // The extra flags go with the press only; the release carries none.
    CUiTest::MousePress(pView, point, MK_LBUTTON | nFlags);
    CUiTest::MouseRelease(pView, point);
    CUiTest::ProcessEvents();
}

void LoadEditorFixture::DragTo(POINT from, POINT to)
{
    CUiTest::MousePress(pView, from, MK_LBUTTON);
    CUiTest::MouseMove(pView, POINT{(from.x + to.x) / 2, from.y}, MK_LBUTTON);
    // Unlike Drag, events are processed after each move, so pending work is done before the next
    // message arrives.
    CUiTest::ProcessEvents();
    CUiTest::MouseMove(pView, to, MK_LBUTTON);
    CUiTest::ProcessEvents();
    CUiTest::MouseRelease(pView, to);
    CUiTest::ProcessEvents();
}

POINT LoadEditorFixture::HandleOf(CLoadDrawObject* pObject, int nHandle) const
{
    const POINT corner = pObject->GetHandle(nHandle);
    // GetHandle gives the corner, so half the size leads to the middle: with a size of 5 the half
    // is 2, and corner (100, 40) becomes (102, 42).
    const int half = CQvDrawObject::GetHandleSize() / 2;
    return POINT{corner.x + half, corner.y + half};
}
