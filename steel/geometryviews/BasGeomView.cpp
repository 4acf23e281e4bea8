/*
 * Both commands look up the run's geometry list afresh and then show either its overview node or
 * the node of a geometry just added; without a run or such a list they do nothing.
 */
#include "steel/geometryviews/BasGeomView.h"

#include "framework/forms/QvFormView.h"
#include "framework/records/QvRecord.h"
#include "statics/beam/geometry/TverrGeomKBList.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/TGeomQvRec.h"

IMPLEMENT_DYNAMIC(CBasGeomView, CObjectItemView)

namespace {

// The view kind of the geometry list's overview node.
constexpr int kOverviewKind = 0;

} // namespace

CTverrGeomKBList* CBasGeomView::GetGeometryList() const
{
    CQvRecord* pRun = GetViewRootRecord(this);
    // The cast gives null for a list of another class too, so callers need one test.
    return pRun ? dynamic_cast<CTverrGeomKBList*>(pRun->GetChildListById(QVL_GEOMETRIES)) : nullptr;
}

void CBasGeomView::OnObjectOverview()
{
    if (CTverrGeomKBList* pList = GetGeometryList())
        ShowInFrame(pList, kOverviewKind);
}

void CBasGeomView::OnObjectNew()
{
    CTverrGeomKBList* pList = GetGeometryList();
    if (!pList)
        return;
    ReclaimFocus();
    if (CTGeomQvRec* pGeometry = pList->NewGeometry())
        ShowInFrame(pGeometry);
}
