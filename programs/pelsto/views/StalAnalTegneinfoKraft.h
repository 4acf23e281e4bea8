#pragma once
// CStalAnalTegneinfoKraft: the help sketch of the section axes and the
// section forces: an I-section with its y axis horizontal and its z axis
// vertical (the orientation of NS 3472), the member behind it, and the
// positive directions of N, My, Mz, Vy and Vz. Each force is linked to its
// column of the table of section forces, so that the column with the focus
// is highlighted. Laid out wide in a wide pane, else tall.

#include "framework/help/TegneInfo.h"

class CStalAnalTegneinfoKraft : public CTegneInfo {
    DECLARE_DYNAMIC(CStalAnalTegneinfoKraft)
public:
    void Draw(CWnd* pWnd, CQvDrawing& rDrawing) override;
    // The picture for a pane of the size.
    void DrawInPane(CQvDrawing& rDrawing, int nWidth, int nHeight);
    // The section at (x, y), the member, its axis and the section axes.
    void DrawSketch(CQvDrawing& rDrawing, float x, float y);
    // The forces, each linked to the column it explains.
    void DrawLabels(CQvDrawing& rDrawing, float x, float y);

private:
    // The member's side for the section at (x, y): its near end, its
    // length and where its dashed axis starts.
    struct SMember {
        float x, y, length, axisFrom;
    };
    static SMember MemberOf(float x, float y);
};
