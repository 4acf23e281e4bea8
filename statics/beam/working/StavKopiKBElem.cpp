/*
 * Turns a stretch of a span into a calculation element with its own nodes, length, geometry and
 * points. InitFromSpan does this in a fixed order: the nodes are linked first, the length is
 * computed next, and the points are laid out within that length. The child lists create the
 * working classes that this relies on. Hinges are no part of it and are set separately through
 * SetHinges.
 */
#include "statics/beam/working/StavKopiKBElem.h"

#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"
#include "statics/beam/spans/StavAvsPrismKBRec.h"
#include "statics/beam/working/KnuteKopiKBElem.h"
#include "statics/beam/working/TverrsnittKopiKBElem.h"
#include "statics/model/QvTverrElem.h"
#include "statics/model/results/ResultLists.h"

IMPLEMENT_SERIAL(CStavKopiKBElem, CStavQvElem, VERSIONABLE_SCHEMA | 510)

void CStavKopiKBElem::DoFieldExchange(CQvDataExchange* pDX)
{
    CStavQvElem::DoFieldExchange(pDX);
    ExchangeBool(pDX, &CStavKopiKBElem::m_bHingeV, fldHingeV, QVF_DEFAULT, 0, FALSE);
    ExchangeBool(pDX, &CStavKopiKBElem::m_bHingeH, fldHingeH, QVF_DEFAULT, 0, FALSE);
}

CQvRecord* CStavKopiKBElem::CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId)
{
    // AddPoint depends on this class: it casts the point that AddSnitt gives it to
    // CTverrsnittKopiKBElem.
    if (pList && pList == GetChildListById(QVL_SECTIONS))
        return new CTverrsnittKopiKBElem;
    if (pList && pList == GetChildListById(QVL_SEGMENTS))
        return new CStavAvsPrismKBRec;
    return CStavQvElem::CreateChildRecord(pList, nKindValue, nFieldId);
}

void CStavKopiKBElem::OnAttach(BOOL bLoadingOrReplaying)
{
    // Not the span's own attachment: the element keeps no results of the
    // model's load cases and combinations.
    CQvElemData::OnAttach(bLoadingOrReplaying);
    SetFieldInt(GetClassKind(), fldKind);
    FillResultList(GetChildListById(QVL_STIFFNESS), 1);
    FillResultList(GetChildListById(QVL_STATICS), 1);
}

void CStavKopiKBElem::SetHinges(BOOL bVertical, BOOL bHorizontal)
{
    SetFieldBool(bVertical, fldHingeV);
    SetFieldBool(bHorizontal, fldHingeH);
}

std::vector<CTverrsnittKopiKBElem*> CStavKopiKBElem::GetPoints()
{
    return RecordsOfClass<CTverrsnittKopiKBElem>(GetChildListById(QVL_SECTIONS));
}

CTverrsnittKopiKBElem* CStavKopiKBElem::AddPoint(float x, CQvTverrElem* pModelPoint, CTGeomQvRec* pGeometry)
{
    auto* pPoint = dynamic_cast<CTverrsnittKopiKBElem*>(AddSnitt(x, pGeometry));
    if (pPoint)
        pPoint->SetModelSection(pModelPoint);
    return pPoint;
}

BOOL CStavKopiKBElem::InitFromSpan(CStavQvElem* pSpan, CKnuteKopiKBElem* pStart, CKnuteKopiKBElem* pEnd, float start)
{
    m_pSpan = pSpan;
    m_fStartInSpan = start;
    if (!pSpan || !pStart || !pEnd)
        return FALSE;
    PutFieldRecord(pStart, QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER, nullptr, fldStartNode);
    PutFieldRecord(pEnd, QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER, nullptr, fldEndNode);
    pStart->SetFieldRecord(this, CKnuteOpplKBElem::fldRightMember);
    if (!ComputeLength())
        return FALSE;
    const float w = GetLength();
    // Every point bends with the element's own geometry, which its
    // stiffness uses too.
    CTGeomQvRec* pGeometry = pSpan->GetAvsnittGeometri(start, TRUE);
    // Written as a negated comparison so that a length that is no number is refused too.
    if (!(w > 0.0f) || !pGeometry)
        return FALSE;
    SetAvsnittGeometri(pGeometry, TRUE);

    // Gathers failures without stopping. AddPoint stands first in each condition below so that it
    // still runs after an earlier point has failed.
    bool bLinked = true;
    bool bFirst = true;
    float last = 0;
    for (CQvTverrElem* pModelPoint : RecordsOfClass<CQvTverrElem>(pSpan->GetChildListById(QVL_SECTIONS))) {
        const float x = pModelPoint->GetPosition();
        // Both ends count as on the element, so a span point exactly where two elements meet goes
        // on both of them.
        if (x < start || x > start + w)
            continue;
        // With span points at 0, 2500 and 5000, start 2000 and w 1000, only the one at 2500 lies
        // on the element. It is 500 from the start, so a point at 0 goes in before it and one at
        // 1000 after the loop: 0, 500, 1000.
        if (bFirst && x - start > kEndPointGap)
            bLinked = AddPoint(0.0f, nullptr, pGeometry) && bLinked;
        bFirst = false;
        bLinked = AddPoint(x - start, pModelPoint, pGeometry) && bLinked;
        // Takes the span's points to be in order of position: the first one met decides on the
        // start point, the last one on the end point.
        last = x - start;
    }
    if (bFirst)
        bLinked = AddPoint(0.0f, nullptr, pGeometry) && bLinked;
    // Testing bFirst as well gives an element without span points its end point even when it is no
    // longer than the gap.
    if (bFirst || w - last > kEndPointGap)
        bLinked = AddPoint(w, nullptr, pGeometry) && bLinked;
    return bLinked;
}
