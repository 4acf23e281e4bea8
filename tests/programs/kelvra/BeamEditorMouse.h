#pragma once
// The editor of supports, spans and loads in the graphic pane of a steel
// beam program's document frame, worked with the mouse as the user works
// it: the edit modes on the graphic input's tool bar, presses, moves and
// releases on the figures, and what the view draws. The tests of both
// steel beam programs use it.

#include "platform/core/WinTypes.h"

class CBeamFigure;
class CKnuteOpplKBGrafView;
class CMainFrame;
class CQvDrawView;
class CStatBjelk3WaySplitter;
class CWnd;

namespace editormouse {

// The editor in the frame's graphic pane; none while another graphic shows.
CKnuteOpplKBGrafView* EditorView(CStatBjelk3WaySplitter* pFrame);
// The edit mode's button of the graphic input's tool bar, clicked.
void ClickMode(CMainFrame* pMain, UINT nID);
// The left button pressed at from, the mouse moved to to in one go with
// the button held, and released there.
void Drag(CWnd* pView, POINT from, POINT to);
// The mouse moved to the point and clicked there, its press and release
// reaching the view together as a quick click's do.
void Click(CWnd* pView, POINT point);
// The middle of the support's symbol.
POINT SupportPoint(CBeamFigure* pFigure, int nSupport);
// The middle of the handle on the right end of the span's outline, which
// stands over the symbol of the support at the span's end.
POINT SpanEndHandle(CBeamFigure* pFigure, int nSpan);
// The device x of the beam's x (mm).
LONG DeviceX(CBeamFigure* pFigure, float x);
// How often the view draws the label of a load of the value.
int LoadLabelsDrawn(CQvDrawView* pView, float fValue);
// The dotted outlines the view draws around selected objects.
int SelectionOutlinesDrawn(CQvDrawView* pView);

} // namespace editormouse
