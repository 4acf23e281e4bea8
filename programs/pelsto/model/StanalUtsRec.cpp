#include "programs/pelsto/model/StanalUtsRec.h"

#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "statics/model/FormatVersion.h"

IMPLEMENT_SERIAL(CStanalUtsRec, CQvRecord, VERSIONABLE_SCHEMA | 510)

BOOL CStanalUtsRec::GetFormatFlags(DWORD& rFlags)
{
    return CQvRecord::GetFormatFlags(rFlags)
           && ApplyFileVersion(GetFileVersion(), rFlags, kFirstVersionWithKonsLast, QVFF_OPTIONALFIELDS);
}

BOOL CStanalUtsRec::IsFieldInFile(int nFieldId)
{
    const int nVersion = GetFileVersion();
    if ((nFieldId == fldSectionConstants || nFieldId == fldPlateBuckling) && nVersion < kFirstVersionWithConstants)
        return FALSE;
    if (nFieldId == fldKonsLast && nVersion < kFirstVersionWithKonsLast)
        return FALSE;
    return CQvRecord::IsFieldInFile(nFieldId);
}

void CStanalUtsRec::DoFieldExchange(CQvDataExchange* pDX)
{
    CQvRecord::DoFieldExchange(pDX);
    ExchangeInfoFlags(pDX, QVI_KEEPSTATUS);
    using U = CStanalUtsRec;
    BOOL U::*const marks[] = {&U::m_bMaterial,        &U::m_bGeometry,      &U::m_bSectionConstants,
                              &U::m_bForces,          &U::m_bResults,       &U::m_bSectionCheck,
                              &U::m_bBucklingCheck,   &U::m_bBucklingY,     &U::m_bBucklingZ,
                              &U::m_bLateralBuckling, &U::m_bPlateBuckling, &U::m_bKonsLast};
    int nFieldId = fldMaterial;
    for (BOOL U::*pMark : marks)
        ExchangeBool(pDX, pMark, nFieldId++, QVF_DEFAULT, 0, TRUE);
}
