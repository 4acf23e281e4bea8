/*
 * Registers a support's name and its six flags as numbered fields, and answers for one flag by its
 * number.
 */
#include "statics/model/YtreFriRec.h"

#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"

IMPLEMENT_SERIAL(CYtreFriRec, CQvRecord, VERSIONABLE_SCHEMA | 510)

void CYtreFriRec::DoFieldExchange(CQvDataExchange* pDX)
{
    using R = CYtreFriRec;
    ExchangeString(pDX, &R::m_strName, fldName, QVF_DEFAULT, 0, "");
    ExchangeBool(pDX, &R::m_bAlong, fldAlong, QVF_DEFAULT, 0, FALSE);
    ExchangeBool(pDX, &R::m_bVertical, fldVertical, QVF_DEFAULT, 0, FALSE);
    ExchangeBool(pDX, &R::m_bHorizontal, fldHorizontal, QVF_DEFAULT, 0, FALSE);
    ExchangeBool(pDX, &R::m_bTorsion, fldTorsion, QVF_DEFAULT, 0, FALSE);
    ExchangeBool(pDX, &R::m_bRotHorizontal, fldRotHorizontal, QVF_DEFAULT, 0, FALSE);
    ExchangeBool(pDX, &R::m_bRotVertical, fldRotVertical, QVF_DEFAULT, 0, FALSE);
}

BOOL CYtreFriRec::IsLocked(int nFlag)
{
    // The range test relies on the flag fields being numbered 1 to 6 without a gap; 0 is the name
    // and 7 is no field, so both give FALSE unread.
    return nFlag >= fldAlong && nFlag <= fldRotVertical ? GetFieldInt(nFlag) != 0 : FALSE;
}
