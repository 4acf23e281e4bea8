/*
 * Turns supports, spans and beam positions into device points, sends mouse input there through
 * CUiTest, and counts what the view draws by drawing it into a recording device context. The input
 * functions process pending events before they return. Points are computed from the figure as it
 * stands at the call, so take them again after the beam changes.
 */
#include "tests/programs/kelvra/BeamEditorMouse.h"

#include "beamviews/editor/BeamFigObj.h"
#include "beamviews/editor/BeamFigure.h"
#include "beamviews/editor/LoadDrawObject.h"
#include "beamviews/editor/SupportFigObj.h"
#include "beamviews/frame/StatBjelk3WaySplitter.h"
#include "beamviews/graphics/KnuteOpplKBGrafFrame.h"
#include "beamviews/graphics/KnuteOpplKBGrafView.h"
#include "drawing/graphics/QvDrawObject.h"
#include "platform/gfx/RecordingDC.h"
#include "platform/ui/UiTest.h"
#include "programs/kelvra/frame/MainFrame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace editormouse {

CKnuteOpplKBGrafView* EditorView(CStatBjelk3WaySplitter* pFrame)
{
    // The cast gives null for another kind of graphics frame too, so the single test below covers
    // that and a null pFrame.
    auto* pEditor = pFrame ? dynamic_cast<CKnuteOpplKBGrafFrame*>(pFrame->GetGraphicsFrame()) : nullptr;
    return pEditor ? pEditor->GetEditorView() : nullptr;
}

void ClickMode(CMainFrame* pMain, UINT nID)
{
    CQvToolBar& bar = pMain->GetGraphicsBar();
    const int nIndex = bar.CommandToIndex(nID);
    // A missing button ends only this function; the caller runs on unless it checks for the fatal
    // failure.
    ASSERT_GE(nIndex, 0) << nID;
    CUiTest::ClickToolButton(&bar, nIndex);
    CUiTest::ProcessEvents();
}

void Drag(CWnd* pView, POINT from, POINT to)
{
    CUiTest::MouseMove(pView, from);
    CUiTest::MousePress(pView, from, MK_LBUTTON);
    CUiTest::MouseMove(pView, to, MK_LBUTTON);
    CUiTest::MouseRelease(pView, to);
    CUiTest::ProcessEvents();
}

void Click(CWnd* pView, POINT point)
{
    CUiTest::MouseMove(pView, point);
    CUiTest::ClickAt(pView, point);
    CUiTest::ProcessEvents();
}

POINT SupportPoint(CBeamFigure* pFigure, int nSupport)
{
    const RECT& b = pFigure->GetSupportAt(nSupport)->FindDrawObject(0)->GetBounds();
    return POINT{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
}

POINT SpanEndHandle(CBeamFigure* pFigure, int nSpan)
{
    const POINT corner = pFigure->GetSpanAt(nSpan)->FindDrawObject(0)->GetHandle(3);
    // Integer halving: a handle size of 7 gives 3, so a corner at (100, 40) becomes (103, 43).
    const int nHalf = CQvDrawObject::GetHandleSize() / 2;
    return POINT{corner.x + nHalf, corner.y + nHalf};
}

LONG DeviceX(CBeamFigure* pFigure, float x)
{
    return pFigure->FigureToDevice(CQvPoint(x, 0.0f)).x;
}

namespace {

std::vector<QvRecordedCall> CallsDrawn(CQvDrawView* pView, const char* pszOp)
{
    CRecordingDC dc;
    // Drawing directly needs no pending paint message.
    pView->OnDraw(&dc);
    return dc.CallsOf(pszOp);
}

} // namespace

int LoadLabelsDrawn(CQvDrawView* pView, float fValue)
{
    char label[64];
    // Labels are matched as text, so values that format alike are counted together.
    FormatLoadValue(fValue, label, int(sizeof(label)));
    int nCount = 0;
    for (const QvRecordedCall& call : CallsDrawn(pView, "TextOut"))
        nCount += call.text == label ? 1 : 0;
    return nCount;
}

int SelectionOutlinesDrawn(CQvDrawView* pView)
{
    // A tracker's outline is inverted over the figure.
    int nCount = 0;
    for (const QvRecordedCall& call : CallsDrawn(pView, "Rectangle"))
        nCount += call.nROP2 == R2_NOT ? 1 : 0;
    return nCount;
}

} // namespace editormouse
