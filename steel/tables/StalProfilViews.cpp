#include "steel/tables/StalProfilViews.h"

#include "framework/tree/QvChangeView.h"
#include "platform/ui/ClipboardFormat.h"
#include "steel/tables/StalProfilKoder.h"
#include "steel/tables/StalProfilShape.h"
#include "steel/tables/StlProfilTabell.h"

namespace {

using K = CStalProfilKoder;

// The list views of the shape groups, in group order.
constexpr const char* kListViews[K::kGroupCount] = {
    "CProfil_I_ListView", "CProfil_Ror_ListView", "CProfil_HUP_ListView",  "CProfil_U_ListView",
    "CProfil_L_ListView", "CProfil_T_ListView",   "CProfil_HATT_ListView", "CProfil_GEN_ListView",
};
constexpr const char* kMonoIListView = "CProfil_Usymm_I_ListView";
constexpr const char* kDoubleAngleListView = "CProfil_DobbL_ListView";
constexpr const char* kEmptyView = "CEmptyView";

// A passive item: its selection moves on to the first table below it.
constexpr DWORD kPassive = CQvChangeView::alfaNoOwnView;

} // namespace

const CRuntimeClass* CStalProfilViews::EmptyView()
{
    return CRuntimeClass::FromName(kEmptyView);
}

const CRuntimeClass* CStalProfilViews::ListView(int nGroup, int nTable)
{
    if (nTable == K::tableMonoI)
        return CRuntimeClass::FromName(kMonoIListView);
    if (nTable == K::tableDoubleAngle)
        return CRuntimeClass::FromName(kDoubleAngleListView);
    return nGroup >= 0 && nGroup < K::kGroupCount ? CRuntimeClass::FromName(kListViews[nGroup]) : EmptyView();
}

void CStalProfilViews::ConfigureRoot(CQvChangeView* pView, int nKind, BOOL bHasTable)
{
    if (!pView)
        return;
    if (nKind == 0 && bHasTable) {
        pView->SetAlfaView(ListView(K::groupI, -1), kPassive);
        pView->SetGraphicFrame(ListView(K::groupI, -1), 0);
    } else {
        pView->SetAlfaView(EmptyView(), nKind == 0 ? kPassive : 0);
        pView->SetGraphicFrame(EmptyView(), 0);
    }
    if (nKind == 0 && pView->GetClipboardFormatCount() == 0)
        for (const CString& strFormat : CStalProfilShapes::ClipboardFormats())
            pView->AddClipboardFormat(RegisterClipboardFormat(strFormat));
}

void CStalProfilViews::ConfigureGroup(CQvChangeView* pView, int nGroup, BOOL bHasTable)
{
    if (!pView)
        return;
    const CRuntimeClass* pShown = bHasTable && nGroup == K::groupI ? ListView(K::groupI, -1) : EmptyView();
    pView->SetAlfaView(pShown, bHasTable ? kPassive : 0);
    pView->SetGraphicFrame(pShown, 0);
    pView->SetImage(K::Image(nGroup, K::imageGroup));
}

void CStalProfilViews::ConfigureTable(CQvChangeView* pView, CStlProfilTabell& rTable, int nNumber)
{
    if (!pView)
        return;
    const int nGroup = rTable.GetShape().nGroup;
    // A holder is made before its code gives its number: its own number,
    // once known, decides.
    const int nTable = rTable.GetHolderNumber() >= 0 ? rTable.GetHolderNumber() : nNumber;
    // Selecting a table shows its list, so the table is no passive item;
    // its list view follows the selection.
    pView->SetAlfaView(ListView(nGroup, nTable), 0);
    pView->SetGraphicFrame(EmptyView(), 0);
    pView->SetFlags(CQvChangeView::nodeTellViews, TRUE);
    pView->SetImage(K::Image(nGroup, K::imageTable));
    // What the table takes: its shape's formats and those of the shape's
    // table with formats of its own.
    const SStalProfilShape& shape = rTable.GetShape();
    const int nOwn = shape.nOwnFormatTable;
    if (pView->GetClipboardFormatCount() == 0)
        for (const CString& strFormat :
             {shape.TableFormat(-1), shape.ProfilFormat(-1), shape.TableFormat(nOwn), shape.ProfilFormat(nOwn)})
            if (!strFormat.IsEmpty())
                pView->AddClipboardFormat(RegisterClipboardFormat(strFormat));
}
