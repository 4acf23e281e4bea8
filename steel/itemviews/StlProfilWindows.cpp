// The window operations of CStlProfil: its tree node, its dialogs, its
// clipboard row and its printed rows come from the shape's form.
#include "drawing/layout/QmtPrintFile.h"
#include "framework/tree/QvChangeView.h"
#include "platform/ui/ClipboardFormat.h"
#include "resources/framework_resourcesIds.h"
#include "resources/profilform_resourcesIds.h"
#include "steel/itemviews/StlProfilForm.h"
#include "steel/itemviews/StlProfilInfo.h"
#include "steel/profiles/StlProfil.h"
#include "steel/tables/ProLibProfilTabell.h"
#include "steel/tables/StalProfilShape.h"

// Describes the profile's tree node. A shape without a form still gets its image and clipboard
// format, only with no item view.
void CStlProfil::SetupChangeView(CQvChangeView* pView, int nKind)
{
    const SStlProfilForm* pForm = FindStlProfilForm(GetRuntimeClass());
    pView->SetAlfaView(pForm ? pForm->pViewClass : nullptr, 0);
    pView->SetGraphicFrame(nullptr, 0);
    pView->SetImage(GetTreeImage());
    // The node takes the profile format of its table.
    if (const CProLibProfilTabell* pTable = GetLibraryTable(FALSE)) {
        // The table's group selects the shape entry and its holder number the format name. A
        // profile outside a table registers no format, nor does one whose format name is empty.
        const CString strFormat =
            CStalProfilShapes::ByGroup(pTable->GetGroupNumber()).ProfilFormat(pTable->GetHolderNumber());
        if (!strFormat.IsEmpty())
            pView->AddClipboardFormat(RegisterClipboardFormat(strFormat));
    }
}

CQvDialog* CStlProfil::CreateGeometryDialog()
{
    return CreateStlProfilGeometryDialog(GetRuntimeClass());
}

CQvDialog* CStlProfil::CreateInputDialog()
{
    return CreateStlProfilInputDialog(GetRuntimeClass());
}

// The caller owns the returned info and must delete it; null means that the profile's shape has no
// form.
CQvSpreadInfo* CStlProfil::CreateClipboardInfo()
{
    const SStlProfilForm* pForm = FindStlProfilForm(GetRuntimeClass());
    if (!pForm)
        return nullptr;
    // Bound to this profile, so that its columns exist before a row is
    // written or read.
    std::unique_ptr<CStlProfilInfo> pInfo = pForm->pfnCreateInfo();
    pInfo->SetProfil(GetRootRecord(), this);
    return pInfo.release();
}

// Prints the profile's data as one group of rows. The captions decide which rows there are and in
// what order, while the info only supplies the column behind each, so reordering the grid columns
// leaves the printout's order unchanged.
void CStlProfil::GetPropertyRows(CQmtPrintFile* pFile, BOOL bWithName)
{
    const SStlProfilForm* pForm = FindStlProfilForm(GetRuntimeClass());
    if (!pFile || !pForm)
        return;
    const std::unique_ptr<CStlProfilInfo> pInfo = pForm->pfnCreateInfo();
    pInfo->SetProfil(GetRootRecord(), this);
    // The group refers to pInfo, which therefore has to live until PrintGroups has run.
    const int nGroup = pFile->AddGroup(pInfo.get(), 0, 0, 0, 0, 0, 0, 0);
    for (const SCaption& caption : GetCaptions()) {
        const bool bName = caption.nFieldId == fldName;
        if (bName && !bWithName)
            continue;
        // A caption whose field has no column in this shape's grid is left out of the printout.
        const int nColumn = pInfo->FindFieldColumn(caption.nFieldId);
        if (nColumn < 0)
            continue;
        const SCaptionIds ids = CaptionIds(caption.nLong);
        const UINT nUnit = bName ? UINT(IDS_PROFIL_NAME_UNIT) : ids.nUnit;
        // Only the buckling curve passes a text id as its base; the other rows pass 0.
        const UINT nTextBase = caption.nLong == IDS_PROFIL_CURVE_LONG ? UINT(IDS_PROFIL_CURVE_A0) : 0;
        pFile->AddGroupColumn(nGroup, nColumn, ids.nLong, ids.nShort, nUnit, nTextBase, nullptr);
    }
    pFile->PrintGroups();
}
