#pragma once
// CStavStlBList: the members (spans) of a steel run's beam (list 111). In
// the steel model its input view is the steel program's node table.

#include "statics/beam/spans/StavKBList.h"

class CStavStlBList : public CStavKBList {
    DECLARE_SERIAL(CStavStlBList)
public:
    CQvChangeView* GetChangeView(int nKind, BOOL bQueryOnly = FALSE) override;
};
