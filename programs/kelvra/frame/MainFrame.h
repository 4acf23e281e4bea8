#pragma once
// CMainFrame: the main window of the steel beam/column program: the beam's
// main window with the tool bar of the program's commands, the tool bar of
// the graphic input, and the status bar with the key indicators. The user
// docks the tool bars at any side or lets them float; they come back where
// they were left.

#include "framework/frame/QvToolBar.h"
#include "statics/app/BjelkeMainFrame.h"

class CMainFrame : public CBjelkeMainFrame {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CQvToolBar& GetGraphicsBar() { return m_wndGraphicsBar; }

protected:
    // The beam's frame (with the help window), the two tool bars, the
    // status bar, and the placement and the bars' state of the last
    // session.
    int OnCreate(CREATESTRUCT* lpCreateStruct) override;

    CQvToolBar m_wndGraphicsBar;
};
