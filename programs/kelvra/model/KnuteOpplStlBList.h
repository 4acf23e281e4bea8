#pragma once
// CKnuteOpplStlBList: the nodes with their supports of a steel run's beam
// (list 115). In the steel model its input view is the steel program's node
// table, told of a selection.

#include "statics/beam/spans/KnuteOpplKBList.h"

class CKnuteOpplStlBList : public CKnuteOpplKBList {
    DECLARE_SERIAL(CKnuteOpplStlBList)
public:
    CQvChangeView* GetChangeView(int nKind, BOOL bQueryOnly = FALSE) override;
};
