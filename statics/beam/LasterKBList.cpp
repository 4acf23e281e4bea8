/*
 * Keeps the self-weight case of the load-case list in step with the spans and geometries, and
 * passes questions about a span's loads on to the cases. The self-weight methods find their case
 * through FindSelfWeight and return FALSE when there is none. Adding therefore puts the case into
 * the list before its loads are calculated. Adding and removing the case each run in an undo
 * action, while the recalculations open none of their own here.
 */
#include "statics/beam/LasterKBList.h"

#include "framework/document/QmtDocument.h"
#include "framework/undo/QvUndoActionScope.h"
#include "resources/framework_resourcesIds.h"
#include "resources/statics_resourcesIds.h"
#include "statics/beam/EgenLastKBRec.h"
#include "statics/beam/StatBjelkQvRec.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TekKjoringRec.h"
#include "statics/results/ResultLists.h"

IMPLEMENT_SERIAL(CLasterKBList, CQvRecordList, VERSIONABLE_SCHEMA | 510)

CEgenLastKBRec* CLasterKBList::FindSelfWeight()
{
    // The first case that calls itself self-weight ends the search; should it be of another class,
    // the result is null.
    for (int i = 0; i < GetCount(); ++i)
        if (auto* pCase = dynamic_cast<CLastKBRec*>(GetAt(i)); pCase && pCase->IsSelfWeight())
            return dynamic_cast<CEgenLastKBRec*>(pCase);
    return nullptr;
}

BOOL CLasterKBList::AddSelfWeight()
{
    // Keeps the list to one self-weight case, which the search for the first one relies on.
    if (HasSelfWeight())
        return FALSE;
    CQvUndoActionScope action(GetDocument(), IDS_ACTION_INSERT);
    auto* pCase = new CEgenLastKBRec;
    AddTail(pCase);
    pCase->SetFieldString(AfxLoadString(IDS_SELF_WEIGHT_NAME), CLastKBRec::fldName);
    if (!RecalcSelfWeight()) {
        // The action takes the case along when it is rolled back; without
        // an action of its own the case goes here.
        if (action.IsOpen())
            action.Cancel();
        else
            RemoveAtIndex(IndexOf(pCase));
        return FALSE;
    }
    action.Commit();
    return TRUE;
}

BOOL CLasterKBList::RemoveSelfWeight()
{
    CEgenLastKBRec* pCase = FindSelfWeight();
    if (!pCase)
        return FALSE;
    CQvUndoActionScope action(GetDocument(), IDS_ACTION_DELETE);
    if (CanRemoveRecord(pCase))
        RemoveAtIndex(IndexOf(pCase));
    action.Commit();
    return TRUE;
}

BOOL CLasterKBList::RecalcSelfWeight()
{
    CEgenLastKBRec* pCase = FindSelfWeight();
    if (!pCase)
        return FALSE;
    // The old loads go before the unit weight is known. Without a unit weight the case is thus
    // left empty instead of showing outdated loads.
    if (CQvRecordList* pLoads = pCase->GetChildListById(QVL_SINGLELOADS))
        pLoads->RemoveAll();
    float rho = 0;
    if (!pCase->GetUnitWeight(rho))
        return FALSE;
    CTekKjoringRec* pRun = pCase->GetRunRecord();
    BOOL bAll = TRUE;
    for (CQvRecord* pRecord : RecordsOf(pRun ? pRun->GetChildListById(QVL_MEMBERS) : nullptr))
        if (auto* pMember = dynamic_cast<CStavQvElem*>(pRecord))
            bAll = pCase->RecalcForMember(pMember, TRUE) && bAll;
    return bAll;
}

BOOL CLasterKBList::RecalcSelfWeightForGeometry(CTGeomQvRec* pGeometry)
{
    CEgenLastKBRec* pCase = FindSelfWeight();
    return pCase ? pCase->RecalcForGeometry(pGeometry) : FALSE;
}

BOOL CLasterKBList::RecalcSelfWeightForMember(CStavQvElem* pMember)
{
    CEgenLastKBRec* pCase = FindSelfWeight();
    if (!pCase)
        return FALSE;
    // The member's old loads are taken out before the new ones go in, or its weight would count
    // twice.
    pCase->RecalcForMember(pMember, FALSE);
    return pCase->RecalcForMember(pMember, TRUE);
}

BOOL CLasterKBList::SetSelfWeightOfMember(CStavQvElem* pMember, BOOL bAdd)
{
    CEgenLastKBRec* pCase = FindSelfWeight();
    return pCase ? pCase->RecalcForMember(pMember, bAdd) : FALSE;
}

BOOL CLasterKBList::RemoveMemberLoads(CStavQvElem* pMember)
{
    // Both flags live outside the loop, so that an answer given for one case can serve the next.
    // Self-weight is passed over, and a FALSE from a case ends the loop.
    BOOL bAsked = FALSE, bDelete = FALSE;
    for (CQvRecord* pRecord : RecordsOf(this))
        if (auto* pCase = dynamic_cast<CLastKBRec*>(pRecord); pCase && !pCase->IsSelfWeight())
            if (!pCase->DeleteLoadsOnSpan(pMember, bAsked, bDelete))
                return FALSE;
    return TRUE;
}

BOOL CLasterKBList::NextLoadPosition(CStavQvElem* pMember, float from, float& rBound)
{
    BOOL bFound = FALSE;
    for (CQvRecord* pRecord : RecordsOf(this))
        if (auto* pCase = dynamic_cast<CLastKBRec*>(pRecord))
            bFound = pCase->FindNextNormalForce(pMember, from, rBound) || bFound;
    return bFound;
}

BOOL CLasterKBList::HasViewData()
{
    CStatBjelkQvRec* pRun = CStatBjelkQvRec::ToStatBjelkRec(GetOwnerRecord());
    // A list whose owner is no beam run has nothing to check and counts as having no view data.
    return pRun && pRun->CheckInput(CStatBjelkQvRec::checkLoadCases, 0);
}
