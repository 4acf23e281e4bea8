/*
 * Describes a one-column list form as constant data and hands it to the form base; the view itself
 * adds just the spread info that supplies the rows.
 */
#include "beamviews/lists/SoylGeomListView.h"

#include "resources/beamlists_resourcesIds.h"

IMPLEMENT_DYNCREATE(CSoylGeomListView, CObjectListView)

namespace {

constexpr int kColumnListHelpContext = 0x20016;
constexpr double kColumnNameWidth = 30.0;

// The column index must be one that CSoyleGeomListInfo::SetRootSource maps to a field.
constexpr SKBGridColumn kColumnGeometryColumns[] = {
    {IDS_SOYLGEOM_NAME, 0, CSoyleGeomListInfo::colName, kColumnNameWidth, false},
};

} // namespace

const SKBForm CSoylGeomListView::kForm{
    .nTemplate = IDD_SOYLGEOM_LIST,
    .nHelpTextId = IDS_SOYLGEOM_LIST_HELP,
    .nHelpContextId = kColumnListHelpContext,
    .columns = kColumnGeometryColumns,
    .flagsWhen = EKBFormFlags::after,
    .nFormFlags = CQvFormData::flagStretchWidth | CQvFormData::flagStretchHeight,
};

CSoylGeomListView::CSoylGeomListView() : CKBFormView<CObjectListView>(kForm) {}
