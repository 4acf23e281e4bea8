#pragma once
// The demo's graphics window: two figures of rectangles, one per item of
// the run, in a graphics frame with two rulers and the mouse position in its
// status bar. The upper figure shows each item's utilisation as the height
// of its bar, the lower one the items side by side; both select, and
// delete, the items they show.

#include "drawing/graphics/DrawMDIChildWnd.h"
#include "drawing/graphics/QvDrawView.h"
#include "drawing/graphics/QvFigure.h"

class CDemoDocument;

// The demo's graphic colours, in the order of its colour table.
enum { kDemoColourItems, kDemoColourUtilisation, kDemoColourCount };

class CDemoItemsFigure : public CQvFigure {
public:
    CDemoItemsFigure(CDemoDocument* pDocument, bool bUtilisation);

    void Rebuild() override;
    void Draw(CQvDrawing* pDrawing) override;
    CQvDrawObject* FindRecordObject(CQvRecord* pRecord) override;
    void RemoveObjectRecord(CQvDrawObject* pObject) override;
    void OnCellChanged(CQvDataCell* pCell, CQvDataDestination* pDestination) override;
    void OnRowInserted(CQvRecordRow* pRow) override;
    void OnRowsRemoved(CQvRecordRange* pRange) override;

private:
    CDemoDocument* m_pDocument;
    bool m_bUtilisation;
};

class CDemoGraphicsView : public CQvDrawView {
    DECLARE_DYNCREATE(CDemoGraphicsView)
public:
    CDemoGraphicsView();
    void OnInitialUpdate() override;
    // The item selected in the tree is selected in both figures.
    BOOL OnChangeView(CObject* pChangeView) override;
};

class CDemoGraphicsFrame : public CDrawMDIChildWnd {
    DECLARE_DYNCREATE(CDemoGraphicsFrame)
public:
    // The figure coordinates of the mouse in the status bar.
    void ShowRulerPosition(UINT nFlags, int x, int y) override;
    const CRuntimeClass* GetDrawViewClass() const override { return RUNTIME_CLASS(CDemoGraphicsView); }

protected:
    int OnCreate(CREATESTRUCT* lpCreateStruct) override;
};
