/*
 * Exchanges the corner stress record with files and lets files from before the torsion component
 * be read. DoFieldExchange ties each member to its field number, while GetFormatFlags and
 * IsFieldInFile compare the file version with the same constant and so must stay in step.
 */
#include "steel/checks/HjorneSpenning.h"

#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "statics/model/FormatVersion.h"

IMPLEMENT_SERIAL(CHjorneSpenning, CQvRecord, VERSIONABLE_SCHEMA | 510)

void CHjorneSpenning::DoFieldExchange(CQvDataExchange* pDX)
{
    ExchangeInt(pDX, &CHjorneSpenning::m_nCorner, fldCorner, 0, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &CHjorneSpenning::m_fSigmaN, fldSigmaN, 0, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &CHjorneSpenning::m_fSigmaMy, fldSigmaMy, 0, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &CHjorneSpenning::m_fSigmaMz, fldSigmaMz, 0, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &CHjorneSpenning::m_fTauVy, fldTauVy, 0, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &CHjorneSpenning::m_fTauVz, fldTauVz, 0, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &CHjorneSpenning::m_fTauT, fldTauT, 0, 0, nullptr, 0, 0, 0, 0, 0);
}

BOOL CHjorneSpenning::GetFormatFlags(DWORD& rFlags)
{
    return CQvRecord::GetFormatFlags(rFlags)
           && ApplyFileVersion(GetFileVersion(), rFlags, kFirstVersionWithTorsion, QVFF_OPTIONALFIELDS);
}

BOOL CHjorneSpenning::IsFieldInFile(int nFieldId)
{
    // In a version 615 file the torsion field is absent; from 616 on the base class decides, as
    // for the other fields.
    if (nFieldId == fldTauT && GetFileVersion() < kFirstVersionWithTorsion)
        return FALSE;
    return CQvRecord::IsFieldInFile(nFieldId);
}
