/*
 * Ties the steel material of a run to that run's form, clipboard, input check and printout. The
 * run is found through the root record at each call, and nothing is kept between calls. Copying,
 * pasting and printing go through a temporary CStalMatBjelInfo, which binds itself to the run's
 * material when it is given the root, so SetRootSource has to come before rows are written, read
 * or printed.
 */
#include "programs/kelvra/model/StaalMatKBRec.h"

#include "drawing/layout/QmtPrintFile.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/tree/QvRecordClipboard.h"
#include "platform/ui/ole/OleDataSource.h"
#include "programs/kelvra/model/KelvraClipboard.h"
#include "programs/kelvra/model/StalMatBjelInfo.h"
#include "resources/kelvramodel_resourcesIds.h"
#include "resources/statics_resourcesIds.h"
#include "statics/beam/common/BeamChangeViews.h"
#include "statics/beam/common/BeamPrint.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/model/TekKjoringRec.h"

IMPLEMENT_SERIAL(CStaalMatKBRec, CStaalMatQvRec, VERSIONABLE_SCHEMA | 510)

CQvChangeView* CStaalMatKBRec::GetChangeView(int nKind, BOOL bQueryOnly)
{
    const SBeamChangeView setup{"CMatVuraDeAlfaView", "CKnuteOpplKBGrafFrame", 0, 0,
                                {CKelvraClipboard::Format(CKelvraClipboard::material), 0}};
    return GetBeamChangeView(this, nKind, bQueryOnly, &setup);
}

void CStaalMatKBRec::DoFieldExchange(CQvDataExchange* pDX)
{
    // The base exchange runs first, so that the run's exchange for this record type follows on
    // fields already handled. A material whose root is no CTekKjoringRec gets the base exchange
    // alone.
    CStaalMatQvRec::DoFieldExchange(pDX);
    if (CTekKjoringRec* pRun = CTekKjoringRec::FromRecord(GetRootRecord()))
        pRun->DoChildFieldExchange(pDX, this, kRecordType);
}

COleDataSource* CStaalMatKBRec::CopyToClipboard()
{
    CStalMatBjelInfo info;
    info.SetRootSource(GetRootRecord());
    return CKelvraClipboard::Copy(CKelvraClipboard::material, [&info](CArchive& ar) { info.WriteRows(ar); });
}

void CStaalMatKBRec::PasteFromClipboard(COleDataObject* pDataObject)
{
    CStalMatBjelInfo info;
    info.SetRootSource(GetRootRecord());
    // Without a run, or without a material in it, there is no target for the rows, and the paste
    // does nothing.
    if (info.GetMainSource())
        CQvRecordClipboard::PasteRows(info, pDataObject, CKelvraClipboard::Format(CKelvraClipboard::material));
}

BOOL CStaalMatKBRec::HasViewData()
{
    CBeamRunLink* pRun = CBeamRunLink::Of(GetRootRecord());
    return pRun && pRun->CheckInput(CBeamRunLink::checkMaterials, 0);
}

BOOL CStaalMatKBRec::ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId)
{
    // The self-weight is renewed in the call flagged as after the change. That call ends here with
    // TRUE and does not reach the base, while other calls for the weight do.
    if (nFieldId == fldWeight && (dwFlags & QVP_VALIDATEAFTER)) {
        if (CBeamRunLink* pRun = CBeamRunLink::Of(GetRootRecord()))
            pRun->RecalcEgenvekt();
        return TRUE;
    }
    return CStaalMatQvRec::ValidateFieldChange(pValue, dwFlags, pOrigin, nFieldId);
}

void CStaalMatKBRec::PrintMaterial(CQmtPrintFile* pFile)
{
    if (!pFile)
        return;
    using I = CStalMatBjelInfo;
    CStalMatBjelInfo info;
    info.SetRootSource(GetRootRecord());
    // The group is given the address of info, which therefore has to live until PrintGroups below
    // has run.
    const int nGroup = pFile->AddGroup(&info, IDS_PRINT_MATERIAL, 0, 0, 0, 0, 0, 1);
    AddGroupColumns(pFile, nGroup,
                    {
                        {I::colGrade, IDS_STALMAT_GRADE, IDS_STALMAT_GRADE_SYMBOL, 0, IDS_STALMAT_GRADE_0},
                        {I::colYield, IDS_STALMAT_YIELD, IDS_STALMAT_YIELD_SYMBOL, IDS_MATERIAL_MODULUS_UNIT, 0},
                        {I::colUltimate, IDS_STALMAT_ULTIMATE, IDS_STALMAT_ULTIMATE_SYMBOL, IDS_MATERIAL_MODULUS_UNIT, 0},
                        {I::colGammaM, IDS_STALMAT_GAMMAM, IDS_STALMAT_GAMMAM_SYMBOL, 0, 0},
                        {I::colModulus, IDS_STALMAT_MODULUS, IDS_STALMAT_MODULUS_SYMBOL, IDS_MATERIAL_MODULUS_UNIT, 0},
                        {I::colShearModulus, IDS_STALMAT_SHEAR, IDS_STALMAT_SHEAR_SYMBOL, IDS_MATERIAL_MODULUS_UNIT, 0},
                        {I::colWeight, IDS_MATERIAL_WEIGHT, IDS_MATERIAL_WEIGHT_SYMBOL, IDS_MATERIAL_WEIGHT_UNIT, 0},
                    });
    pFile->PrintGroups();
}
