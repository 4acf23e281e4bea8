/*
 * Describes the geometry list as a form table and lets CKBFormView build and bind it. This code
 * adds the type choices to the grid and the command that creates a geometry.
 */
#include "beamviews/lists/GenGeomListView.h"

#include "beamviews/lists/NodeListControlGeom.h"
#include "resources/beamlists_resourcesIds.h"
#include "statics/beam/geometry/TverrGeomKBList.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/TGeomQvRec.h"

IMPLEMENT_DYNCREATE(CGenGeomListView, CObjectListView)

namespace {

constexpr int kGeometryListHelpContext = 0x20015;
constexpr int kListFlags = CQvFormData::flagStretchWidth | CQvFormData::flagStretchHeight;

using L = CNodeListControlGeom;

// The type column has a short header and a separate prompt; the 0 in the name column makes the
// header serve as prompt too.
constexpr SKBGridColumn kGeometryColumns[] = {
    {IDS_GEOMETRY_NAME, 0, CGenGeomListInfo::colName, L::kNameWidth, false},
    {IDS_NODE_GEOMETRY_TYPE_SHORT, IDS_NODE_GEOMETRY_TYPE, CGenGeomListInfo::colKind, L::kTypeWidth, true},
};

CSpreadControl* MakeGeomGrid()
{
    return new CNodeListControlGeom;
}

} // namespace

const SKBForm CGenGeomListView::kForm{
    .nTemplate = IDD_GENGEOM_LIST,
    .nHelpTextId = IDS_GENGEOM_LIST_HELP,
    .nHelpContextId = kGeometryListHelpContext,
    .columns = kGeometryColumns,
    .pfnCreateGrid = MakeGeomGrid,
    .flagsWhen = EKBFormFlags::after,
    .nFormFlags = kListFlags,
};

CGenGeomListView::CGenGeomListView() : CKBFormView<CObjectListView>(kForm) {}

// The base call comes first because it binds the columns and makes the type column a combo column,
// which the kind items are then added to.
void CGenGeomListView::InitControls()
{
    CKBFormView<CObjectListView>::InitControls();
    CStatBjelkQvRec* pRun = CStatBjelkQvRec::ToStatBjelkRec(GetViewRootRecord(this));
    if (CSpreadControl* pGrid = GetGrid(); pGrid && pRun)
        pRun->AddGeometriKindItems(pGrid, CNodeListControlGeom::colType);
}

// NewGeometry may return null, in which case no form is opened.
void CGenGeomListView::OnObjectNew()
{
    CTverrGeomKBList* pList = m_info.GetGeometryList();
    if (!pList)
        return;
    ReclaimFocus();
    if (CTGeomQvRec* pGeometry = pList->NewGeometry())
        ShowInFrame(pGeometry);
}
