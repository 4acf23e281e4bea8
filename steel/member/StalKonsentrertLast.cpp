/*
 * Keeps a concentrated load's input and owns the list of its forces per combination. OnInitNew
 * makes the list; the child methods then tie it to its id and record type, and CopyFrom rebuilds
 * it from another load.
 */
#include "steel/member/StalKonsentrertLast.h"

#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "statics/model/TekKjoringRec.h"
#include "steel/member/StalKonsentrertKraft.h"

IMPLEMENT_SERIAL(CStalKonsentrertLast, CQvRecord, VERSIONABLE_SCHEMA | 510)

void CStalKonsentrertLast::OnInitNew()
{
    CQvRecord::OnInitNew();
    // A list that is already there is kept, so a repeated call does not replace it.
    if (!m_pForces)
        m_pForces = CTekKjoringRec::CreateOwnedList(this, kForceListId);
}

void CStalKonsentrertLast::DoFieldExchange(CQvDataExchange* pDX)
{
    using L = CStalKonsentrertLast;
    ExchangeBool(pDX, &L::m_bAtEnd, fldAtEnd, QVF_DEFAULT, 0, FALSE);
    ExchangeBool(pDX, &L::m_bBetweenStiffeners, fldBetweenStiffeners, QVF_DEFAULT, 0, FALSE);
    ExchangeBool(pDX, &L::m_bBothSides, fldBothSides, QVF_DEFAULT, 0, FALSE);
    ExchangeFloat(pDX, &L::m_fWidth, fldWidth, QVF_DEFAULT, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &L::m_fSpacing, fldSpacing, QVF_DEFAULT, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &L::m_fEndDistance, fldEndDistance, QVF_DEFAULT, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &L::m_fForce, fldForce, QVF_DEFAULT, 0, nullptr, 0, 0, 0, 0, 0);
    if (CTekKjoringRec* pRun = CTekKjoringRec::FromRecord(GetRootRecord()))
        pRun->DoChildFieldExchange(pDX, this, kRecordType);
}

CQvRecord* CStalKonsentrertLast::CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId)
{
    // Before OnInitNew the member is null, and without the first test a null list would match it.
    return pList && pList == m_pForces ? new CStalKonsentrertKraft : nullptr;
}

CQvRecordList* CStalKonsentrertLast::GetChildListById(int nListId)
{
    return nListId == kForceListId ? m_pForces : nullptr;
}

int CStalKonsentrertLast::GetChildListId(CQvRecordList* pList)
{
    return pList && pList == m_pForces ? kForceListId : 0;
}

void CStalKonsentrertLast::CopyFrom(CQvRecord* pRecord)
{
    CopyFieldsFrom(pRecord);
    auto* pOther = dynamic_cast<CStalKonsentrertLast*>(pRecord);
    // When either list is missing, the fields are still copied and the forces here stay as they
    // were.
    if (!pOther || !pOther->m_pForces || !m_pForces)
        return;
    // The source's forces replace those here: two here and three there leave three.
    m_pForces->RemoveAll();
    for (POSITION pos = pOther->m_pForces->GetHeadPosition(); pos;) {
        CQvRecord* pForce = pOther->m_pForces->GetNextRecord(pos);
        auto* pCopy = new CStalKonsentrertKraft;
        // The copy joins the list before its fields are filled, so it already has its place under
        // this load.
        m_pForces->AddTail(pCopy);
        pCopy->CopyFieldsFrom(pForce);
    }
}
