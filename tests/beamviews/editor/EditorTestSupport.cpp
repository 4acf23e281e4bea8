/*
 * Puts a beam figure into a view window on the test document and works it with simulated mouse
 * input. Show builds view, figure and tool; Drag sends its messages to the view, whose tool
 * changes the figure live and has it commit at the release. Results are read from two sides:
 * Lengths from the document's records, Places and Kinds from the figure's objects, which lets a
 * test tell a live change from a written one. Show must come before any call that uses the view or
 * the figure.
 */
#include "tests/beamviews/editor/EditorTestSupport.h"

#include "beamviews/editor/BeamFigObj.h"
#include "beamviews/editor/SupportFigObj.h"
#include "drawing/graphics/QvDrawObject.h"
#include "framework/records/QvRecordList.h"
#include "platform/ui/CreateContext.h"
#include "statics/beam/common/BeamChangeView.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "tests/support/TestBeamProgram.h"

const CResourceModule& QvBeamEditorResources();

void CFigureDragTool::OnLButtonDown(UINT nFlags, POINT point)
{
    CQvDrawTool::OnLButtonDown(nFlags, point);
    // The hit is a drawn part; what gets dragged is the figure object it belongs to. A press on
    // nothing leaves null, and the moves that follow then change nothing.
    CQvDrawObject* pHit = GetView()->HitTest(point);
    m_pDragged = pHit ? pHit->GetFigureObject() : nullptr;
}

void CFigureDragTool::OnMouseMove(UINT nFlags, POINT point)
{
    CQvDrawTool::OnMouseMove(nFlags, point);
    auto* pFigure = dynamic_cast<CBeamFigure*>(GetView()->GetCurrentFigure());
    if (!m_pDragged || !pFigure)
        return;
    // Snapped after the conversion, since the grid step is in figure units, not pixels.
    const float x = GetView()->SnapPoint(pFigure->DeviceToFigure(point)).x;
    // A span takes x as the place of its end, not as its length.
    if (auto* pSpan = dynamic_cast<CBeamFigObj*>(m_pDragged))
        pFigure->SetSpanEnd(pSpan, x, FALSE);
    else if (pFigure->CanMove(m_pDragged))
        pFigure->MoveSupport(m_pDragged, x);
}

void CFigureDragTool::OnLButtonUp(UINT nFlags, POINT point)
{
    // The moves changed only the figure; the lengths reach the records here.
    if (auto* pFigure = dynamic_cast<CBeamFigure*>(GetView()->GetCurrentFigure()))
        pFigure->CommitPendingEdit();
    m_pDragged = nullptr;
    CQvDrawTool::OnLButtonUp(nFlags, point);
}

EditorFixture::EditorFixture() : editorStrings(QvBeamEditorResources()) {}

void EditorFixture::TearDown()
{
    // Null when the test showed no view or has already cleared it.
    if (pView)
        pView->DestroyWindow();
    FigureFixture::TearDown();
}

void EditorFixture::Show(BOOL bEditable)
{
    pView = new CQvDrawView;
    CCreateContext context;
    // The view gets its document through the context, so this is set before Create.
    context.m_pCurrentDoc = Document();
    pView->Create(nullptr, WS_OVERLAPPED | WS_VISIBLE, RECT{0, 0, 1000, 300}, nullptr, 0, &context);
    pView->MoveWindow(0, 0, 1000, 300);
    pView->SetViewFlags(CQvDrawView::kGridX | (bEditable ? kBeamGeometryEditable : 0));
    pView->SetSnap(TRUE);
    pView->SetGridStep(100.0f);
    pFigure = new CBeamFigure(TestBeamProgram(), 5000.0f, 50000.0f, 500.0f, FALSE);
    pView->AddFigure(pFigure);
    pFigure->CreateSpreadInfos();
    pFigure->BuildObjects();
    pView->OnInitialUpdate();
    pView->SetCurrentFigure(pFigure);
    pView->SetTool(&tool, FALSE);
    tool.SetView(pView);
    // Drawn once before the first mouse message, as handles are taken from the last drawing.
    pView->UpdateWindow();
    CUiTest::ProcessEvents();
}

void EditorFixture::Drag(POINT from, POINT to)
{
    CUiTest::MousePress(pView, from, MK_LBUTTON);
    // Half-way in x at the starting height: from (100, 50) to (300, 90) passes (200, 50).
    CUiTest::MouseMove(pView, POINT{(from.x + to.x) / 2, from.y}, MK_LBUTTON);
    CUiTest::MouseMove(pView, to, MK_LBUTTON);
    CUiTest::MouseRelease(pView, to);
    CUiTest::ProcessEvents();
}

CStavQvElem* EditorFixture::Member(int n) const
{
    return dynamic_cast<CStavQvElem*>(Document()->GetRun()->List(QVL_MEMBERS)->GetAt(n));
}

CKnuteOpplKBElem* EditorFixture::Node(int n) const
{
    return dynamic_cast<CKnuteOpplKBElem*>(Document()->GetRun()->List(QVL_NODES)->GetAt(n));
}

std::vector<float> EditorFixture::Lengths() const
{
    std::vector<float> lengths;
    // Read from the records, so during a drag these are still the old lengths.
    CQvRecordList* pMembers = Document()->GetRun()->List(QVL_MEMBERS);
    for (int i = 0; i < pMembers->GetCount(); ++i)
        lengths.push_back(Member(i)->GetLength());
    return lengths;
}

std::vector<float> EditorFixture::Places() const
{
    std::vector<float> places;
    for (int i = 0; i < pFigure->GetFigureObjectCount(); ++i) {
        CQvFigureObject* pObject = pFigure->FindFigureObject(i);
        if (auto* pSupport = dynamic_cast<CSupportFigObj*>(pObject))
            places.push_back(pSupport->GetX());
        else if (auto* pSpan = dynamic_cast<CBeamFigObj*>(pObject))
            places.push_back(pSpan->GetEndX() - pSpan->GetStartX());
    }
    return places;
}

std::vector<int> EditorFixture::Kinds() const
{
    std::vector<int> kinds;
    for (int i = 0; i < pFigure->GetSupportCount(); ++i)
        kinds.push_back(pFigure->GetSupportAt(i)->GetKind());
    return kinds;
}

int TextOutCount(CQvDrawView* pView, const char* pszText)
{
    CRecordingDC dc;
    pView->OnDraw(&dc);
    int nCount = 0;
    for (const QvRecordedCall& call : dc.CallsOf("TextOut"))
        nCount += call.text == pszText ? 1 : 0;
    return nCount;
}
