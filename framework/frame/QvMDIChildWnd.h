#pragma once
// CQvMDIChildWnd: the base of the framework's document frames. The
// application sees each activation first and may change how the frame
// shows. (Cascading the frames moves them and keeps their sizes.)

#include "platform/ui/MDIChildWnd.h"

class CQvMDIChildWnd : public CMDIChildWnd {
    DECLARE_DYNCREATE(CQvMDIChildWnd)
public:
    void ActivateFrame(int nCmdShow = -1) override;
};
