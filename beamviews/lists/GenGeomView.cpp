/*
 * Describes the form of a single geometry as a table of controls and fields, from which
 * CKBFormView does the creating and binding.
 */
#include "beamviews/lists/GenGeomView.h"

#include "resources/beamlists_resourcesIds.h"
#include "statics/model/TGeomQvRec.h"

IMPLEMENT_DYNCREATE(CGenGeomView, CBasGeomView)

namespace {

constexpr int kGeometryHelpContext = 0x20014;

using G = CTGeomQvRec;

// Field ids serve directly as column numbers here, because CGenGeomInfo maps column i to field i.
constexpr CQvFormData::SBinding kControls[] = {
    {IDC_GENGEOM_NAME, G::fldName},          {IDC_GENGEOM_INERTIA, G::fldInertia},
    {IDC_GENGEOM_INERTIA_Z, G::fldInertiaZ}, {IDC_GENGEOM_AREA, G::fldArea},
    {IDC_GENGEOM_STANDARD, G::fldStandard},
};

} // namespace

const SKBForm CGenGeomView::kForm{
    .nTemplate = IDD_GENGEOM,
    .nHelpTextId = IDS_GENGEOM_HELP,
    .nHelpContextId = kGeometryHelpContext,
    .controls = kControls,
    .nDefaultNameControl = IDC_GENGEOM_NAME,
};

CGenGeomView::CGenGeomView() : CKBFormView<CBasGeomView>(kForm) {}
