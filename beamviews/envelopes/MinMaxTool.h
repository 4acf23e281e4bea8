#pragma once
// CMinMaxTool: the tool of the result diagrams. A click on a min/max
// figure opens the values at the calculation section nearest to the
// click; the diagrams themselves are never edited.

#include "drawing/graphics/QvDrawTool.h"

class CMinMaxTool : public CQvDrawTool {
    DECLARE_DYNAMIC(CMinMaxTool)
public:
    void OnLButtonDown(UINT nFlags, POINT point) override;
};
