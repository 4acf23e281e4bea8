#pragma once
// CGridWnd: a window that shows a spreadsheet grid (CGridModel). A grid of
// a dialog template is made with the template's grid description applied;
// a wrapper that takes such a control over (SubclassDlgItem) finds the
// grid through GetGrid. The grid's events come to the window that owns the
// grid at that moment as the message WM_GRIDEVENT (lparam the CGridEvent);
// CGridWnd hands it to OnGridEvent.

#include "platform/core/ResourceModule.h"
#include "platform/grid/GridModel.h"
#include "platform/ui/Wnd.h"

// A grid event for its window: lparam is the CGridEvent*, answer 1 when
// handled.
constexpr UINT WM_GRIDEVENT = WM_USER + 0x100;

class CGridWnd : public CWnd {
    DECLARE_DYNAMIC(CGridWnd)
public:
    // A grid window of its own, outside a template.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // The grid of the window; null without one.
    CGridModel* GetGrid() const { return GridOf(this); }
    static CGridModel* GridOf(const CWnd* pWnd);
    // Puts a template's grid description into a grid.
    static void ApplyDescription(CGridModel& grid, const QvGridResource& description);

protected:
    // An event of the grid; TRUE when handled. Nothing is handled here.
    virtual BOOL OnGridEvent(CGridEvent& event);
    QvWindow* CreateWindowObject(CWnd* pParent, const CREATESTRUCT& cs) override;

private:
    LRESULT OnGridEventMessage(WPARAM wParam, LPARAM lParam);
    // The text of the active cell goes to the owner, the cell staying.
    LRESULT OnFinishInput(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
