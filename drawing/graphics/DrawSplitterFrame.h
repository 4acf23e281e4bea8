#pragma once
// CDrawSplitterFrame: a three-way frame whose bottom pane can hold a
// graphics frame (with its ruler and status bar) instead of a view.

#include "framework/frame/3WaySplitterFrame.h"

class CDrawSplitterFrame : public C3WaySplitterFrame {
    DECLARE_DYNAMIC(CDrawSplitterFrame)

protected:
    // A graphics frame of the class with its own view class, for the
    // frame's document; none for another class.
    CFrameWnd* CreateGraphicsFramePane(const CRuntimeClass* pFrameClass) override;
    // The drawing view of the pane (or of its graphics frame) takes the
    // flags as its flags word.
    void SetGraphicPaneFlags(CWnd* pPane, DWORD dwFlags) override;
};
