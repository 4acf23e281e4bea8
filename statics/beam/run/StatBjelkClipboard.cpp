// CStatBjelkQvRec: the clipboard formats of the geometries, the geometry
// kinds a grid offers, and the run's change views.
#include "statics/beam/run/StatBjelkQvRec.h"

#include "framework/grid/SpreadControl.h"
#include "framework/tree/QvChangeView.h"
#include "platform/ui/ole/OleDataSource.h"
#include "resources/statics_resourcesIds.h"
#include "statics/beam/common/BeamChangeView.h"
#include "statics/beam/clipboard/BeamClipboard.h"

namespace {

using Clip = CBeamClipboard;

// The block of the format of all when the data offers one, else of one.
std::optional<std::vector<BYTE>> AllOrOne(COleDataObject* pData, Clip::EFormat all, Clip::EFormat one, BOOL& rbAll)
{
    rbAll = pData && pData->IsDataAvailable(Clip::Format(all));
    return Clip::Block(pData, rbAll ? all : one);
}

// The form view of the change view of each kind; the views of the
// results (kinds 2 to 4) are one.
struct SRunView {
    const char* pszView;
    const char* pszFrame;
};
constexpr SRunView kRunViews[] = {
    {"CKnuteOpplKBAlfaView", "CKnuteOpplKBGrafFrame"},
    {"CLasterKBListView", "CKnuteOpplKBGrafFrame"},
    {"CFeltKreftKBAlfaView", "CTKombKBSnittGrafFrame"},
    {"CFeltKreftKBAlfaView", "CTKombKBSnittGrafFrame"},
    {"CFeltKreftKBAlfaView", "CTKombKBSnittGrafFrame"},
};
constexpr DWORD kRunViewOption = 2;

} // namespace

UINT CStatBjelkQvRec::GetTverrGeomClipFormat()
{
    return Clip::Format(Clip::allGeometries);
}

UINT CStatBjelkQvRec::GetSoyleGeomClipFormat()
{
    return Clip::Format(Clip::allColumns);
}

void CStatBjelkQvRec::AddTverrGeomClipFormats(CQvChangeView* pView)
{
    if (pView) {
        pView->AddClipboardFormat(Clip::Format(Clip::allGeometries));
        pView->AddClipboardFormat(Clip::Format(Clip::oneGeometry));
    }
}

void CStatBjelkQvRec::AddSoyleGeomClipFormats(CQvChangeView* pView)
{
    if (pView) {
        pView->AddClipboardFormat(Clip::Format(Clip::allColumns));
        pView->AddClipboardFormat(Clip::Format(Clip::oneColumn));
    }
}

std::optional<std::vector<BYTE>> CStatBjelkQvRec::GetTverrGeomClipData(COleDataObject* pData, BOOL& rbAll)
{
    return AllOrOne(pData, Clip::allGeometries, Clip::oneGeometry, rbAll);
}

std::optional<std::vector<BYTE>> CStatBjelkQvRec::GetSoyleGeomClipData(COleDataObject* pData, BOOL& rbAll)
{
    return AllOrOne(pData, Clip::allColumns, Clip::oneColumn, rbAll);
}

void CStatBjelkQvRec::AddGeometriKindItems(CSpreadControl* pGrid, int nColumn)
{
    if (pGrid)
        pGrid->AddColumnItemResource(nColumn, 0, IDS_GEOMETRY_KIND_GENERAL);
}

CQvChangeView* CStatBjelkQvRec::GetChangeView(int nKind, BOOL bQueryOnly)
{
    CQvChangeView* pView = CTekKjoringRec::GetChangeView(nKind, TRUE);
    if (pView || bQueryOnly || nKind < 0 || nKind >= int(std::size(kRunViews)))
        return pView;
    pView = CTekKjoringRec::GetChangeView(nKind, FALSE);
    const SRunView& view = kRunViews[nKind];
    SetupBeamChangeView(pView, view.pszView, kRunViewOption, view.pszFrame, kBeamGraphicFlags);
    return pView;
}
