#pragma once
// CBjelkeFigure: the base figure of the diagrams along the continuous beam.
// It lays the members (spans) out as a row of rectangles of the beam
// height, from x = 0 in millimetres, with a dotted boundary at every node,
// and lets a subclass draw its diagram over each member. It follows the
// member lengths through a binding of the run's member list, and turns a
// device point into a position along the beam.

#include "drawing/graphics/QvFigure.h"

class CQvRecordList;
class CStavQvElem;

class CBjelkeFigure : public CQvFigure {
    DECLARE_DYNAMIC(CBjelkeFigure)
public:
    static constexpr float kBeamHeight = 100.0f;
    static constexpr float kViewHeight = 300.0f;
    static constexpr float kWorldHeight = 3000.0f;
    static constexpr float kWorldOriginY = 1500.0f;
    // The binding's one column: the member's length.
    static constexpr int kLengthColumn = 0;

    // The figure's band of the view is fViewWidth x 300; its world is
    // fWorldWidth x 3000 with x from -fWorldOriginX and y from -1500 to 1500.
    CBjelkeFigure(float fViewWidth, float fWorldWidth, float fWorldOriginX);

    // A member change repaints the view without erasing it.
    void OnCellChanged(CQvDataCell* pCell, CQvDataDestination* pDestination) override;
    void OnRowInserted(CQvRecordRow* pRow) override;
    void OnRowsRemoved(CQvRecordRange* pRange) override;
    // The members as rectangles, each with its diagram; nothing without
    // members.
    void Draw(CQvDrawing* pDrawing) override;
    // Scrolls the centre of the object's device rectangle to the middle of
    // the window.
    virtual void EnsureVisible(CQvDrawObject* pObject);
    // Binds the member list of the document's continuous-beam run (its
    // lengths in column 0), then BuildObjects.
    virtual void CreateSpreadInfos(CQmtDocument* pDocument);
    // The figure's draw objects; none here.
    virtual void BuildObjects() {}
    // Called for each member after its rectangle; empty here.
    virtual void DrawMemberDiagram(CQvDrawing* pDrawing, CStavQvElem* pMember, int nIndex, const CQvRect& rect) {}

    // The beam x of the device point (snapped to the grid when the view
    // snaps) and the distance into the member there: TRUE when a member
    // holds x; otherwise the distance is x less the beam's length (x itself
    // before the beam) and the answer FALSE.
    BOOL DeviceToBeamPosition(POINT point, float& rX, float& rDistance) const;
    // The member that holds beam x, its start and index; none before the
    // beam or past its end.
    CStavQvElem* FindMemberAt(float x, float& rStart, int& rIndex) const;

    CQvRecordList* GetMembers() const { return m_pMembers; }

protected:
    // Repaints the view without erasing.
    void Repaint();
    // The beam x range that the view shows; without a view (a printed
    // figure) all of it, from minus to plus infinity.
    struct SShownRange {
        float left;
        float right;
        bool Holds(float x1, float x2) const { return x2 >= left && x1 <= right; }
    };
    SShownRange GetShownRange() const;

    float m_fBeamHeight = kBeamHeight;
    CQvRecordList* m_pMembers = nullptr; // not owned
};
