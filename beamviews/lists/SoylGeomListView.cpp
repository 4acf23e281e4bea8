#include "beamviews/lists/SoylGeomListView.h"

#include "resources/beamlists_resourcesIds.h"

IMPLEMENT_DYNCREATE(CSoylGeomListView, CObjectListView)

namespace {

constexpr int kHelpContext = 0x20016;
constexpr double kNameWidth = 30.0;

constexpr SKBGridColumn kColumns[] = {
    {IDS_SOYLGEOM_NAME, 0, CSoyleGeomListInfo::colName, kNameWidth, false},
};

} // namespace

const SKBForm CSoylGeomListView::kForm{
    .nTemplate = IDD_SOYLGEOM_LIST,
    .nHelpTextId = IDS_SOYLGEOM_LIST_HELP,
    .nHelpContextId = kHelpContext,
    .columns = kColumns,
    .flagsWhen = EKBFormFlags::after,
    .nFormFlags = CQvFormData::flagStretchWidth | CQvFormData::flagStretchHeight,
};

CSoylGeomListView::CSoylGeomListView() : CKBFormView<CObjectListView>(kForm) {}
