#pragma once
// CKnuteOpplStlBList: the nodes with their supports of a steel run's beam
// (list 115). In the steel model its input view is the steel program's node
// table, told of a selection.

#include "statics/beam/spans/KnuteOpplKBList.h"

class CKnuteOpplStlBList : public CKnuteOpplKBList {
    DECLARE_SERIAL(CKnuteOpplStlBList)
public:
    CQvChangeView* GetChangeView(int nKind, BOOL bQueryOnly = FALSE) override;

protected:
    // The printed main geometry of the steel model adds the buckling
    // length of each span.
    std::unique_ptr<CKnuteOpplKBInfo> CreateMainGeometryInfo() override;
    void AddMainGeometryColumns(CQmtPrintFile* pFile, int nTable, CStatBjelkQvRec& rRun) override;
};
