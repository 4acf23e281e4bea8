#pragma once
// CProfilSketchPane: the area of an input dialog in which the section is
// drawn as typed; it paints the window colour and lets its dialog draw.

#include "platform/ui/View.h"

#include <functional>

class CClientDCDrawing;

class CProfilSketchPane : public CView {
    DECLARE_DYNAMIC(CProfilSketchPane)
public:
    using Painter = std::function<void(CClientDCDrawing&)>;
    explicit CProfilSketchPane(Painter painter) : m_painter(std::move(painter)) {}

    // Over the control nPlaceId of the dialog, inside its frame. The pane
    // deletes itself with its window.
    static CProfilSketchPane* CreateOver(CWnd* pDialog, int nPlaceId, Painter painter);

    void OnDraw(CDC* pDC) override;

protected:
    void OnUpdate(CView*, LPARAM, CObject*) override {}

private:
    Painter m_painter;
};
