#pragma once
// CKnuteOpplVKBClipInfo: one node's support as the clipboard rows of the
// main geometry: the support type, width and deviation, the columns below
// and above (as their index in the column list, -1 for none) and the six
// release flags.

#include "statics/beam/spans/KnuteOpplVKBInfo.h"

class CKnuteOpplVKBClipInfo : public CKnuteOpplVKBInfo {
public:
    enum : int {
        colAlong = 10, colVertical, colHorizontal, colRotVertical, colRotHorizontal, colTorsion,
    };

    // Binds the info to node n of the run alone (one row); FALSE without
    // that node.
    BOOL SetNodeByIndex(CQvDataSource* pRoot, int nIndex);
    // The node's release record for the flag columns.
    CQvRecord* GetRowSource(int nColumn, CQvRecord* pRowRecord) override;
};
