#include "programs/pelsto/model/StaalMatAnalRec.h"

#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "programs/pelsto/model/StalAnalyseQvRec.h"
#include "programs/pelsto/model/StalMatAnalInfo.h"
#include "programs/pelsto/model/StanalClipboard.h"
#include "programs/pelsto/model/StanalFieldSettings.h"

IMPLEMENT_SERIAL(CStaalMatAnalRec, CStaalMatQvRec, VERSIONABLE_SCHEMA | 510)

COleDataSource* CStaalMatAnalRec::CopyToClipboard()
{
    CStalMatAnalInfo info;
    info.SetRootSource(GetRootRecord());
    return CStanalClipboard::CopyParts({{&info, true}}, CStanalClipboard::formatMaterial);
}

void CStaalMatAnalRec::PasteFromClipboard(COleDataObject* pDataObject)
{
    CStalMatAnalInfo info;
    info.SetRootSource(GetRootRecord());
    CStanalClipboard::PasteParts({{&info, true}}, pDataObject, CStanalClipboard::formatMaterial);
}

BOOL CStaalMatAnalRec::IsViewAvailable(CQvChangeView* /*pView*/)
{
    CStalAnalyseQvRec* pRun = CStalAnalyseQvRec::Of(this);
    return pRun && pRun->CheckInput(CStalAnalyseQvRec::checkMaterial);
}

void CStaalMatAnalRec::LendFireData()
{
    if (m_bFire)
        SetFireMode(m_fTemperature);
    else
        ClearFireMode();
}

void CStaalMatAnalRec::ResetFireData()
{
    ClearFireMode();
}

BOOL CStaalMatAnalRec::GetFormatFlags(DWORD& rFlags)
{
    if (!CStaalMatQvRec::GetFormatFlags(rFlags))
        return FALSE;
    if (GetFileVersion() <= kLastVersionWithOptionalFields)
        rFlags |= QVFF_OPTIONALFIELDS;
    return TRUE;
}

BOOL CStaalMatAnalRec::IsFieldInFile(int nFieldId)
{
    if ((nFieldId == fldFire || nFieldId == fldTemperature) && GetFileVersion() < kFirstVersionWithFire)
        return FALSE;
    return CStaalMatQvRec::IsFieldInFile(nFieldId);
}

void CStaalMatAnalRec::DoFieldExchange(CQvDataExchange* pDX)
{
    CStaalMatQvRec::DoFieldExchange(pDX);
    CStanalFieldSettings::Apply(pDX, CStanalFieldSettings::typeMaterial);
    ExchangeBool(pDX, &CStaalMatAnalRec::m_bFire, fldFire, QVF_DEFAULT, 0, FALSE);
    ExchangeFloat(pDX, &CStaalMatAnalRec::m_fTemperature, fldTemperature, QVF_DEFAULT, 0, "%.0f", 20.0f, 0, 0, 0, 0);
    CStanalFieldSettings::Apply(pDX, CStanalFieldSettings::typeProgramMaterial);
}
