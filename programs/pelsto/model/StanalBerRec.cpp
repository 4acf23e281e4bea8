#include "programs/pelsto/model/StanalBerRec.h"

#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "programs/pelsto/model/StalAnalKonsentrertLast.h"
#include "programs/pelsto/model/StalAnalStavElem.h"
#include "programs/pelsto/model/StalAnalyseQvRec.h"
#include "statics/model/FormatVersion.h"

IMPLEMENT_SERIAL(CStanalBerRec, CQvRecord, VERSIONABLE_SCHEMA | 510)

BOOL CStanalBerRec::IsKonsLastPossible()
{
    CStalAnalyseQvRec* pRun = CStalAnalyseQvRec::Of(this);
    CStalAnalKonsentrertLast* pLoad = pRun ? pRun->GetKonsLast() : nullptr;
    return pLoad && pLoad->IsPossible();
}

int CStanalBerRec::Calculate()
{
    CStalAnalyseQvRec* pRun = CStalAnalyseQvRec::Of(this);
    CStalAnalStavElem* pMember = pRun ? pRun->GetMember() : nullptr;
    if (!pMember)
        return 0;
    const int nAnswer = pMember->RunCheck(m_nKind, m_bIncrease);
    // A set whose forces give a stress that no number holds is told, and
    // its results are not computed; the other sets keep theirs.
    pMember->RefuseSetsOutOfRange();
    if (CStalAnalKonsentrertLast* pLoad = pRun->GetKonsLast()) {
        if (m_bKonsLast && IsKonsLastPossible())
            pLoad->CheckAll();
        else
            pLoad->ClearResults();
    }
    return nAnswer;
}

BOOL CStanalBerRec::GetFormatFlags(DWORD& rFlags)
{
    return CQvRecord::GetFormatFlags(rFlags)
           && ApplyFileVersion(GetFileVersion(), rFlags, kFirstVersionWithKonsLast, QVFF_OPTIONALFIELDS);
}

BOOL CStanalBerRec::IsFieldInFile(int nFieldId)
{
    if (nFieldId == fldKonsLast && GetFileVersion() < kFirstVersionWithKonsLast)
        return FALSE;
    return CQvRecord::IsFieldInFile(nFieldId);
}

void CStanalBerRec::DoFieldExchange(CQvDataExchange* pDX)
{
    CQvRecord::DoFieldExchange(pDX);
    ExchangeInfoFlags(pDX, QVI_KEEPSTATUS);
    ExchangeInt(pDX, &CStanalBerRec::m_nKind, fldKind, QVF_DEFAULT, 0, "%i", kindPlastic, 0, 0, 0, 0);
    ExchangeBool(pDX, &CStanalBerRec::m_bKonsLast, fldKonsLast, QVF_DEFAULT, 0, FALSE);
    ExchangeBool(pDX, &CStanalBerRec::m_bIncrease, fldIncrease, 0, 0, FALSE);
}
