#pragma once
// CStalAnalTegneinfoKonsentrert: the help sketch of the concentrated-load
// form: the load between two stiffeners and the load near the end of the
// member, with Ff, Ss, c and a marked; the mark of the focused control is
// highlighted. Laid out side by side in a wide pane, else one above the
// other.

#include "framework/help/TegneInfo.h"

class CStalAnalTegneinfoKonsentrert : public CTegneInfo {
    DECLARE_DYNAMIC(CStalAnalTegneinfoKonsentrert)
public:
    void Draw(CWnd* pWnd, CQvDrawing& rDrawing) override;
    // The picture for a pane of the size.
    void DrawInPane(CQvDrawing& rDrawing, int nWidth, int nHeight);
    // The two elevations, the first at (x, y).
    void DrawSketch(CQvDrawing& rDrawing, float x, float y);
    // The forces and dimensions, each linked to the control it explains.
    void DrawLabels(CQvDrawing& rDrawing, float x, float y);
};
