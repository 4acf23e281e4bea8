#pragma once
// CDemoHelpInfo: the help window's picture of a demo document: a beam on
// two supports with its height and its span dimensioned; the dimension of
// what the tree has selected is highlighted.

#include "framework/help/TegneInfo.h"

class CDemoHelpInfo : public CTegneInfo {
    DECLARE_DYNAMIC(CDemoHelpInfo)
public:
    void Draw(CWnd* pWnd, CQvDrawing& rDrawing) override;
};
