// The window operations of CStlProfil: its dialogs, its clipboard row and
// its printed rows come from the shape's form.
#include "drawing/layout/QmtPrintFile.h"
#include "resources/framework_resourcesIds.h"
#include "resources/profilform_resourcesIds.h"
#include "steel/itemviews/StlProfilForm.h"
#include "steel/itemviews/StlProfilInfo.h"
#include "steel/profiles/StlProfil.h"

CQvDialog* CStlProfil::CreateGeometryDialog()
{
    return CreateStlProfilGeometryDialog(GetRuntimeClass());
}

CQvDialog* CStlProfil::CreateInputDialog()
{
    return CreateStlProfilInputDialog(GetRuntimeClass());
}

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

void CStlProfil::GetPropertyRows(CQmtPrintFile* pFile, BOOL bWithName)
{
    const SStlProfilForm* pForm = FindStlProfilForm(GetRuntimeClass());
    if (!pFile || !pForm)
        return;
    const std::unique_ptr<CStlProfilInfo> pInfo = pForm->pfnCreateInfo();
    pInfo->SetProfil(GetRootRecord(), this);
    const int nGroup = pFile->AddGroup(pInfo.get(), 0, 0, 0, 0, 0, 0, 0);
    for (const SCaption& caption : GetCaptions()) {
        const bool bName = caption.nFieldId == fldName;
        if (bName && !bWithName)
            continue;
        const int nColumn = pInfo->FindFieldColumn(caption.nFieldId);
        if (nColumn < 0)
            continue;
        const SCaptionIds ids = CaptionIds(caption.nLong);
        const UINT nUnit = bName ? UINT(IDS_PROFIL_NAME_UNIT) : ids.nUnit;
        const UINT nTextBase = caption.nLong == IDS_PROFIL_CURVE_LONG ? UINT(IDS_PROFIL_CURVE_A0) : 0;
        pFile->AddGroupColumn(nGroup, nColumn, ids.nLong, ids.nShort, nUnit, nTextBase, nullptr);
    }
    pFile->PrintGroups();
}
