/*
 * Supplies the behaviour of a beam member: its child lists and records, its starting content, and
 * its ties to the run. When a new member is attached it gets geometry, material, a statics record
 * and a section division; a span of the model is then also entered in the topology and in the
 * printout choices. Detaching takes back those last two entries. A change of length moves the
 * nodes and refits the segments. The remaining methods decide which views the member offers and
 * how they are set up.
 */
#include "statics/beam/spans/AppAdmKBStav.h"

#include "framework/document/QmtDocument.h"
#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "framework/tree/QmtTreeNode.h"
#include "framework/tree/QvChangeView.h"
#include "statics/beam/common/BeamChangeView.h"
#include "statics/beam/results/ForskyFeltKBRec.h"
#include "statics/beam/spans/KSnittDelKBRec.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/beam/spans/StavAvsVariabList.h"
#include "statics/beam/spans/StatikkStavKB.h"
#include "statics/beam/spans/StavAvsVariabRec.h"
#include "statics/beam/geometry/TverrGeomKBList.h"
#include "statics/beam/spans/TverrKBList.h"
#include "statics/beam/results/FeltKreftKBRec.h"
#include "statics/beam/results/QvKEndKreftRec.h"
#include "statics/engine/QvKStivhetRec.h"
#include "statics/model/GenMatQvRec.h"
#include "statics/model/BeamProgram.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TGeomQvRec.h"

IMPLEMENT_DYNCREATE(CAppAdmKBStav, CAppAdministrator)

namespace {

// A null owner leads to a null run record, so callers test the result before using it.
CBeamRunLink* BeamRunOf(CQvElemData* pOwner)
{
    return CBeamRunLink::Of(pOwner ? pOwner->GetRunRecord() : nullptr);
}

// The status bit of calculated statics.

// A span of the beam (list 111); the calculation elements share the
// strategy but not the chain.
bool IsModelSpan(CStavQvElem* pMember)
{
    CBeamRunLink* pRun = BeamRunOf(pMember);
    // The member's list is tested for null first; otherwise a member outside any list would match
    // a run that has no member list.
    return pRun && pMember->GetList() && pMember->GetList() == pRun->List(QVL_MEMBERS);
}

} // namespace

void CAppAdmKBStav::DoFieldExchange(CQvElemData* pOwner, CQvDataExchange* pDX)
{
    // A span is no longer than the positions on it (its segment ends and
    // its loads' positions) may be, whatever the user's maximum.
    ExchangeInheritedFloat(pDX, CStavQvElem::fldLength, QVF_FIXEDMIN | QVF_FIXEDMAX | QVF_USERMIN | QVF_USERMAX, 0,
                           "%.0f", 0.0f, 0.0f, 100000.0f, 0.0f, 100000.0f);
    ExchangeInheritedFloat(pDX, CStavQvElem::fldValue3, QVF_DEFAULT, 0, "%.0f", 1.0f, 0.0f, 0.0f, 0.0f, 0.0f);
}

// The sections list has a class of its own in CreateChildList but no record class here, so asking
// for a child record of it gives null.
CQvRecord* CAppAdmKBStav::CreateChildRecord(int nListId, int nKindValue)
{
    switch (nListId) {
    case QVL_SEGMENTS:
        return new CStavAvsVariabRec;
    case QVL_SECTIONDIVISION:
        return new CKSnittDelKBRec;
    case QVL_SPANDISPLACEMENTS:
        return new CForskyFeltKBRec;
    case QVL_STATICS:
        return new CStatikkStavKB;
    case QVL_SPANFORCES:
        return new CFeltKreftKBRec;
    case QVL_ENDFORCES:
        return new CQvKEndKreftRec;
    case QVL_STIFFNESS:
        return new CQvKStivhetRec;
    default:
        return nullptr;
    }
}

CQvRecordList* CAppAdmKBStav::CreateChildList(int nListId)
{
    switch (nListId) {
    case QVL_SEGMENTS:
        return new CStavAvsVariabList;
    case QVL_SECTIONS:
        return new CTverrKBList;
    case QVL_SECTIONDIVISION:
    case QVL_SPANFORCES:
    case QVL_STIFFNESS:
    case QVL_ENDFORCES:
    case QVL_SPANDISPLACEMENTS:
    case QVL_STATICS:
        return new CQvRecordList;
    default:
        return nullptr;
    }
}

void CAppAdmKBStav::OnAttach(CQvElemData* pOwner, BOOL bRestored)
{
    CAppAdministrator::OnAttach(pOwner, bRestored);
    auto* pMember = dynamic_cast<CStavQvElem*>(pOwner);
    if (!pMember)
        return;
    // A restored or replaced span brings its own content. Going on would lay defaults over it and
    // enter it a second time in the topology and the printout choices.
    if (bRestored || pMember->IsBeingReplaced()) {
        // A span of the sibling planar program is one segment.
        if (pMember->IsSiblingDocument())
            if (auto* pSegments = dynamic_cast<CStavAvsVariabList*>(pMember->GetChildListById(QVL_SEGMENTS)))
                pSegments->CollapseToOneSegment();
        return;
    }
    GiveGeometry(pMember);
    CBeamRunLink* pRun = BeamRunOf(pMember);
    if (pRun)
        pMember->SetFieldRecord(pRun->GetMaterial(), CStavQvElem::fldMaterial);
    // Only an empty list gets a record, so an existing statics record is not doubled.
    if (CQvRecordList* pStatics = pMember->GetChildListById(QVL_STATICS); pStatics && pStatics->GetCount() == 0)
        pStatics->AddTail();
    CopyDivision(pMember);
    // Calculation elements keep the content given above but stop here, since they are not part of
    // the chain of spans.
    if (pRun && IsModelSpan(pMember)) {
        // The member must already stand in its list, because its list index places the new span
        // choice.
        pRun->Topology().OnMemberInserted(pMember, 0);
        // The printout gets the span's choices.
        pRun->AddSpanChoice(pMember->GetListIndex());
    }
}

void CAppAdmKBStav::GiveGeometry(CStavQvElem* pMember)
{
    CQvRecordList* pSegments = pMember->GetChildListById(QVL_SEGMENTS);
    // Exactly one segment counts as already set up. With none or several, the list is reduced to
    // one fresh segment before a geometry is chosen.
    if (!pSegments || pSegments->GetCount() == 1)
        return;
    pSegments->RemoveAll();
    pSegments->AddTail();
    CBeamRunLink* pRun = BeamRunOf(pMember);
    if (!pRun)
        return;
    CTGeomQvRec* pGeometry = pRun->GetStandardGeometri();
    CQvRecordList* pMembers = pMember->GetList();
    // Without a standard geometry the first span lends the one at its start. An index of 0 is left
    // out because the member would then be asking itself.
    if (!pGeometry && pMembers && pMembers->IndexOf(pMember) > 0)
        if (auto* pFirst = dynamic_cast<CStavQvElem*>(pMembers->GetAt(0)))
            pGeometry = pFirst->GetAvsnittGeometri(0.0f, FALSE);
    const int nKind = pMember->GetFieldInt(CStavQvElem::fldKind);
    // The geometry has to be of the member's own kind. On a mismatch the search result replaces
    // the candidate, even when it is null, and the segment is then given no geometry.
    if (pGeometry && pGeometry->GetFieldInt(CTGeomQvRec::fldKind) != nKind)
        if (auto* pGeometries = dynamic_cast<CTverrGeomKBList*>(pRun->Record().GetChildListById(QVL_GEOMETRIES)))
            pGeometry = pGeometries->FindGeometryOfKind(nKind);
    if (pGeometry)
        pMember->SetAvsnittGeometri(pGeometry, FALSE);
}

// Makes sure the member has a division record and fills it from another span, so a new span is
// divided like its neighbours in the run.
void CAppAdmKBStav::CopyDivision(CStavQvElem* pMember)
{
    CQvRecordList* pDivision = pMember->GetChildListById(QVL_SECTIONDIVISION);
    if (!pDivision)
        return;
    if (pDivision->GetCount() == 0)
        pDivision->AddTail();
    CQvRecordList* pMembers = pMember->GetList();
    if (!pMembers || pMembers->GetCount() < 2)
        return;
    // The first span is the source, except for the first span itself, which takes from the second:
    // index 0 reads from 1, index 3 reads from 0.
    CQvRecord* pSource = pMembers->GetAt(pMembers->IndexOf(pMember) == 0 ? 1 : 0);
    CQvRecordList* pSourceDivision = pSource ? pSource->GetChildListById(QVL_SECTIONDIVISION) : nullptr;
    if (CQvRecord* pFrom = pSourceDivision ? pSourceDivision->GetAt(0) : nullptr)
        if (CQvRecord* pTo = pDivision->GetAt(0))
            pTo->CopyFieldsFrom(pFrom);
}

void CAppAdmKBStav::OnDetach(CQvElemData* pOwner, BOOL bClosingOrReplaying)
{
    auto* pMember = dynamic_cast<CStavQvElem*>(pOwner);
    // Mirrors the conditions in OnAttach, so that only spans entered there are taken out here. The
    // member must still be in its list, or IsModelSpan fails.
    if (bClosingOrReplaying || !pMember || pMember->IsBeingReplaced() || !IsModelSpan(pMember))
        return;
    if (CBeamRunLink* pRun = BeamRunOf(pMember)) {
        // Read before the topology changes, so that the choice removed is the one at the span's
        // old place.
        const int nIndex = pMember->GetListIndex();
        pRun->Topology().OnMemberRemoved(pMember, 0);
        pRun->RemoveSpanChoice(nIndex);
    }
}

int CAppAdmKBStav::ValidateFieldChange(CQvElemData* pOwner, void* pValue, DWORD dwFlags, CObject* pOrigin,
                                       int nFieldId)
{
    auto* pMember = dynamic_cast<CStavQvElem*>(pOwner);
    // Only a length change in the later pass is handled; everything else is left undecided. The
    // code below reads the length from the member instead of from pValue, so the new value has to
    // be stored by then.
    if (nFieldId != CStavQvElem::fldLength || !(dwFlags & QVP_VALIDATEAFTER) || !pMember)
        return validateUndecided;
    if (CBeamRunLink* pRun = BeamRunOf(pMember))
        pRun->Topology().UpdateNodePositions(pMember, dwFlags & ~QVP_MORE);
    // Done after the nodes have moved, so that the segments cover the new length.
    if (auto* pSegments = dynamic_cast<CStavAvsVariabList*>(pMember->GetChildListById(QVL_SEGMENTS)))
        pSegments->FitToLength(pMember->GetLength());
    return validateAccept;
}

BOOL CAppAdmKBStav::IsViewAvailable(CQvElemData* pOwner, CQvChangeView* pView)
{
    auto* pMember = dynamic_cast<CStavQvElem*>(pOwner);
    CBeamRunLink* pRun = BeamRunOf(pOwner);
    // If the view, the member or the run is missing, the kind becomes -1 and the base class
    // answers, as it does for kinds other than 0 and 1.
    switch (pView && pMember && pRun ? pView->GetViewKind() : -1) {
    case 0: // the segment table, which the one-section layout does not have
        return !pRun->Program().HasVerticalLayouts()
               && pRun->CheckInput(CBeamRunLink::checkMember, pMember->GetListIndex());
    // Offered only while the document's status has the statics results bit set; without a document
    // the answer is no.
    case 1: {
        CQmtDocument* pDocument = pMember->GetDocument();
        return pDocument && (pDocument->GetCalcStatus() & CQmtDocument::kStaticsResults) != 0;
    }
    default:
        return CAppAdministrator::IsViewAvailable(pOwner, pView);
    }
}

void CAppAdmKBStav::SetupChangeView(CQvElemData* pOwner, CQvChangeView* pView, int nKind, BOOL bNew)
{
    // A view that is not new keeps the setup it has.
    if (!bNew)
        return;
    if (nKind == 0)
        SetupBeamChangeView(pView, "CStavAvsVariabView", 0, "CStavAvsVariabFrame", kBeamGraphicFlags);
    else if (nKind == 1)
        SetupBeamChangeView(pView, "CTKombKBSnittAlfaView", 0, "CTKombKBSnittGrafFrame", kBeamGraphicFlags);
}

CQmtTreeNode* CAppAdmKBStav::CreateTreeNode(CQvElemData* pOwner, void* pArgument)
{
    // The cast from void is unchecked, so callers must pass a CQvChangeView or null. Null and
    // kinds other than 1 get the plain tree node.
    const auto* pView = static_cast<const CQvChangeView*>(pArgument);
    if (pView && pView->GetViewKind() == 1)
        return new CQmtListItemNode;
    return new CQmtTreeNode;
}
