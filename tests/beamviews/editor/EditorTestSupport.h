#pragma once
// The beam figure in a graphics view of the test program's document, as
// the editing frame makes it, with the editor's strings; a drag tool that
// works the figure as the select tool does (a support moves, a span's end
// stretches, the lengths are written at the release).

#include "tests/beamviews/figures/FigureTestSupport.h"

#include "beamviews/editor/BeamFigure.h"
#include "drawing/graphics/QvDrawTool.h"
#include "drawing/graphics/QvDrawView.h"
#include "platform/core/StringTable.h"

#include <vector>

class CKnuteOpplKBElem;
class CStavQvElem;

class CFigureDragTool : public CQvDrawTool {
public:
    void OnLButtonDown(UINT nFlags, POINT point) override;
    void OnMouseMove(UINT nFlags, POINT point) override;
    void OnLButtonUp(UINT nFlags, POINT point) override;

private:
    CQvFigureObject* m_pDragged = nullptr;
};

// How many times the view drew the text: a text drawn twice over itself
// shows bold.
int TextOutCount(CQvDrawView* pView, const char* pszText);

class EditorFixture : public FigureFixture {
protected:
    EditorFixture();
    void TearDown() override;

    // The figure in a view of 1000 x 300, geometry editable, snapping to
    // a grid of 100 in x.
    void Show(BOOL bEditable = TRUE);
    POINT Device(float x, float y) const { return pFigure->FigureToDevice(CQvPoint(x, y)); }
    void Drag(POINT from, POINT to);
    CStavQvElem* Member(int n) const;
    CKnuteOpplKBElem* Node(int n) const;
    std::vector<float> Lengths() const;
    // The support objects' x and the spans' ends, in list order.
    std::vector<float> Places() const;
    std::vector<int> Kinds() const;

    CResourceModuleScope editorStrings;
    CQvDrawView* pView = nullptr;
    CBeamFigure* pFigure = nullptr;
    CFigureDragTool tool;
};
