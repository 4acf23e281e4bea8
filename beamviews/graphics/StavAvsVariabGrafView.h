#pragma once
// CStavAvsVariabGrafView: the editor of the segments and hinges of the
// span of the selected member node.

#include "beamviews/graphics/BjelkeGraphicsView.h"

class CAvsnittFigure;

class CStavAvsVariabGrafView : public CBjelkeGraphicsView {
    DECLARE_DYNCREATE(CStavAvsVariabGrafView)
public:
    CStavAvsVariabGrafView();

    void OnInitialUpdate() override;
    // A member node shows its span.
    BOOL OnChangeView(CObject* pChangeView) override;
    CBjelkeGraphicsFrame* GetOwningFrame() const override { return GetParentGraphicsFrame(); }
    CAvsnittFigure* GetSegmentFigure() const { return m_pSegmentFigure; }

protected:
    // The span with its supports and dimensions stands whole at the pane's
    // bottom.
    void OnSize(UINT nType, int cx, int cy) override;

private:
    CAvsnittFigure* m_pSegmentFigure = nullptr; // owned by the view's figures
};
