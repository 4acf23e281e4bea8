#pragma once
// CViewExSplitWnd: the splitter of the three-way frame. Its active pane is
// the frame's active view wherever that lies (the panes are spread over
// two splitters), else the window with the focus.

#include "platform/ui/SplitterWnd.h"

class CViewExSplitWnd : public CSplitterWnd {
    DECLARE_DYNAMIC(CViewExSplitWnd)
public:
    CWnd* GetActivePane(int* pRow = nullptr, int* pCol = nullptr) override;
};
