#pragma once
// The load figure over the beam figure in one graphics view, as the
// editing frame stacks them, with the load case's single loads made as
// records; the editor's tools on the view.

#include "tests/beamviews/editor/EditorTestSupport.h"

#include "beamviews/editor/LoadFigure.h"
#include "statics/model/loads/EnkLastQvRec.h"

#include <vector>

class CLoadDrawObject;
class CQvRecordList;
class CQvUndoList;

class LoadEditorFixture : public EditorFixture {
protected:
    using L = CEnkLastQvRec;

    LoadEditorFixture();

    // Spans of 4000, 6000 and 2000, and a load case.
    void ThreeSpans();
    // A load case (the document may start with one); the undo list cleared.
    void EnsureCase();
    // The view gone, then the loads of case 0 and the spans, for the next
    // case of a table.
    void ClearBeam();
    CQvRecord* Case(int n = 0) const;
    CQvRecordList* Loads(int nCase = 0) const;
    L* Load(int nRow, int nCase = 0) const;
    // A load made as a record (no undo), on member nSpan (0-based).
    L* AddRecord(int nKind, int nSpan, float x1, float fExtent, float q1, float q2 = 0.0f, int nDirection = 2,
                 int nCase = 0);
    // The view (1000 x 400) with the load figure of case 0 over the beam
    // figure, everything editable, x snapping to 100; the tool on it.
    void ShowLoads(CQvDrawTool* pTool, DWORD dwFlags = 0);
    POINT At(float x, float y) const { return pLoads->FigureToDevice(CQvPoint(x, y)); }
    CLoadDrawObject* Object(int nRow) const;
    CQvUndoList* Undo() const;
    // The loads as kind, member, x1, extent, q1, q2 (rows of the case).
    std::vector<std::vector<float>> Rows(int nCase = 0) const;
    void Click(POINT point, UINT nFlags = 0);
    // Press, two moves and the release.
    void DragTo(POINT from, POINT to);
    // The middle of a handle of the object's last drawing.
    POINT HandleOf(CLoadDrawObject* pObject, int nHandle) const;

    CLoadFigure* pLoads = nullptr;
    CResourceModuleScope loadStrings;
};
