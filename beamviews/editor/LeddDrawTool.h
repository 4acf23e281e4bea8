#pragma once
// CLeddDrawTool: a click in the segment figure puts a hinge at the segment
// boundary there (not closer than 100 to the span's start).

#include "drawing/graphics/QvDrawTool.h"

class CLeddDrawTool : public CQvDrawTool {
    DECLARE_DYNAMIC(CLeddDrawTool)
public:
    void OnLButtonDown(UINT nFlags, POINT point) override;
    BOOL OnSetCursor(POINT point) override;
};
