/*
 * Ties the material record to its beam run: a changed specific weight has the run recalculate
 * self-weight, and a paste lands in the run's own material. The run is looked up anew from the
 * root record on each use and may be absent, so it is tested first. Copy and paste name the same
 * two fields in the same order and must stay in step.
 */
#include "statics/beam/geometry/GenMatKBRec.h"

#include "drawing/layout/QmtPrintFile.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/tree/QvRecordClipboard.h"
#include "platform/ui/ole/OleDataSource.h"
#include "resources/statics_resourcesIds.h"
#include "statics/beam/common/BeamFieldRows.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/beam/clipboard/BeamClipboard.h"
#include "statics/beam/common/BeamChangeViews.h"

IMPLEMENT_SERIAL(CGenMatKBRec, CGenMatQvRec, VERSIONABLE_SCHEMA | 510)

BOOL CGenMatKBRec::ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId)
{
    // Waits for the step after the change, so that the run does not recalculate for a value that
    // may still be refused.
    if (nFieldId == fldWeight && (dwFlags & QVP_VALIDATEAFTER))
        if (CBeamRunLink* pRun = CBeamRunLink::Of(GetRootRecord()))
            pRun->RecalcEgenvekt();
    return CGenMatQvRec::ValidateFieldChange(pValue, dwFlags, pOrigin, nFieldId);
}

COleDataSource* CGenMatKBRec::CopyToClipboard()
{
    return CBeamClipboard::Write(CBeamClipboard::material, [this](CArchive& ar) {
               CBeamClipboard::WriteRecord(ar, this, {fldModulus, fldWeight});
           })
        .release();
}

void CGenMatKBRec::PasteFromClipboard(COleDataObject* pDataObject)
{
    CBeamRunLink* pRun = CBeamRunLink::Of(GetRootRecord());
    // Inside a run the paste goes to the run's material, which need not be this record; outside
    // one it goes to this record. A run without a material leaves pFirst null, and nothing is
    // pasted.
    CGenMatQvRec* pFirst = pRun ? pRun->GetMaterial() : this;
    if (const auto block = CBeamClipboard::Block(pDataObject, CBeamClipboard::material); block && pFirst)
        CQvRecordClipboard::PasteArchive(*block, GetDocument(), [pFirst](CArchive& ar) {
            CBeamClipboard::ReadRecord(ar, pFirst, {fldModulus, fldWeight});
        });
}

void CGenMatKBRec::PrintMaterial(CQmtPrintFile* pFile)
{
    CBeamFieldRows rows(this, {fldName, fldModulus, fldWeight});
    const int nGroup = pFile->AddGroup(&rows, IDS_PRINT_MATERIAL, 0, 0, 0, 0, 0, 1);
    pFile->AddGroupColumn(nGroup, fldModulus, IDS_MATERIAL_MODULUS, IDS_MATERIAL_MODULUS_SYMBOL,
                          IDS_MATERIAL_MODULUS_UNIT, 0, nullptr);
    pFile->AddGroupColumn(nGroup, fldWeight, IDS_MATERIAL_WEIGHT, IDS_MATERIAL_WEIGHT_SYMBOL, IDS_MATERIAL_WEIGHT_UNIT,
                          0, nullptr);
    pFile->PrintGroups();
}

CQvChangeView* CGenMatKBRec::GetChangeView(int nKind, BOOL bQueryOnly)
{
    static const SBeamChangeView kMaterial{"CGenMatKBAlfaView", "CKnuteOpplKBGrafFrame", 0, 0,
                                           {CBeamClipboard::Format(CBeamClipboard::material), 0}};
    return GetBeamChangeView(this, nKind, bQueryOnly, nKind == 0 ? &kMaterial : nullptr);
}
