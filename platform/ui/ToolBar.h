#pragma once
// CToolBar: a row of command buttons over a bitmap strip (a TOOLBAR
// resource and the BITMAP of the same id). A button sends its command to
// the bar's frame; hovering shows the command's prompt on the status bar
// (its string up to the line break) and its tip (the part after it). At
// idle the buttons follow their commands' update handlers. A bar of a
// frame stays where it was made unless docking is enabled: then the user
// drags it by its handle to another side of the frame or off the frame,
// where it floats.

#include "platform/ui/ControlBar.h"

class CToolBar : public CControlBar {
    DECLARE_DYNAMIC(CToolBar)
public:
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = AFX_IDW_TOOLBAR);
    // Buttons and images of the resource; FALSE without it.
    BOOL LoadToolBar(UINT nIDResource);
    // The image strip alone, cut into images of the image size.
    BOOL LoadBitmap(UINT nIDResource);
    // The buttons, ID_SEPARATOR for a gap; images are taken in order by
    // the buttons that are not gaps.
    BOOL SetButtons(const UINT* lpIDArray, int nIDCount);
    void SetSizes(SIZE sizeButton, SIZE sizeImage);

    int GetCount() const;
    UINT GetItemID(int nIndex) const;
    int CommandToIndex(UINT nIDFind) const;
    // The size the bar needs for its buttons.
    SIZE CalcFixedLayout(BOOL bStretch, BOOL bHorz) const;

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

    // The sides of its frame (CBRS_ALIGN_*) at which the user may dock the
    // bar; with any side the bar moves and floats too. 0 fixes it.
    void EnableDocking(DWORD dwDockStyle);
    DWORD GetDockingSides() const;
    // CBRS_ALIGN_* of the side it is docked at; 0 while it floats or
    // outside a frame.
    DWORD GetDockSide() const;
    // Floats with its top left corner at the point on the screen.
    void Float(POINT ptScreen);
    // The outer rectangle: on the screen while floating, else in the frame.
    RECT GetBarRect() const;

protected:
    QvWindow* CreateWindowObject(CWnd* pParent, const CREATESTRUCT& cs) override;

private:
    SIZE m_sizeImage{16, 15};
};
