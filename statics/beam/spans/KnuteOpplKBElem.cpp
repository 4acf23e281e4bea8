/*
 * Keeps a beam node's support consistent: the kind decides which releases are locked, which column
 * links stay and whether inner nodes may have it. A kind entered by the user goes through
 * ValidateFieldChange in two phases, first to be refused or prepared for, then to carry the change
 * on to columns and releases; SetSupportKind writes kind and releases without those rules.
 * Attaching and detaching report the nodes of the beam's own list to the run's topology, but not
 * while loading, closing or replaying. The stiffness and check queries read the same kind and
 * links.
 */
#include "statics/beam/spans/KnuteOpplKBElem.h"

#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "resources/statics_resourcesIds.h"
#include "statics/beam/spans/KBYtreFriRec.h"
#include "statics/beam/geometry/SoylOpplQvElem.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/beam/results/KnutForskyKBRec.h"
#include "statics/beam/results/OpplKreftKBRec.h"
#include "statics/model/FormatVersion.h"
#include "statics/model/StavQvElem.h"

#include <cmath>
#include "statics/model/results/ResultLists.h"

IMPLEMENT_SERIAL(CKnuteOpplKBElem, CKnuteOpplElem, VERSIONABLE_SCHEMA | 510)

void CKnuteOpplKBElem::DoFieldExchange(CQvDataExchange* pDX)
{
    using E = CKnuteOpplKBElem;
    // Calls CKnuteQvElem and not the direct base CKnuteOpplElem, so an exchange defined in the
    // direct base does not run for this class.
    CKnuteQvElem::DoFieldExchange(pDX);
    constexpr WORD kLimited = QVF_DEFAULT | QVF_FIXEDMIN | QVF_FIXEDMAX;
    ExchangeBool(pDX, &E::m_bFlag3, fldFlag3, QVF_DEFAULT, 0, TRUE);
    ExchangeBool(pDX, &E::m_bFlag4, fldFlag4, QVF_DEFAULT, 0, FALSE);
    ExchangeFloat(pDX, &E::m_fSpring, fldSpring, kLimited, 0, "%.0f", 0.0f, 0.0f, 1e19f, 0.0f, 1e19f);
    ExchangeFloat(pDX, &E::m_fOffset, fldOffset, kLimited, 0, "%.0f", 0.0f, -5000.0f, 5000.0f, -5000.0f, 5000.0f);
    ExchangeFloat(pDX, &E::m_fWidth, fldWidth, kLimited, 0, "%.0f", kDefaultWidth, 0.0f, 10000.0f, 0.0f, 10000.0f);
    ExchangeInt(pDX, &E::m_nKind, fldKind, QVF_DEFAULT, 0, nullptr, kindSimple, 0, 0, 0, 0);
    ExchangeRecord(pDX, &E::m_rightMember, fldRightMember, 0);
    ExchangeRecord(pDX, &E::m_columnAbove, fldColumnAbove, 0);
    ExchangeRecord(pDX, &E::m_columnBelow, fldColumnBelow, 0);
}

void CKnuteOpplKBElem::OnInitNew()
{
    CKnuteOpplElem::OnInitNew();
    AddOwnedList(QVL_RELEASES);
}

CQvRecord* CKnuteOpplKBElem::CreateDefaultChild(int nListId, int nKindValue)
{
    switch (nListId) {
    case QVL_RELEASES:
        return new CKBYtreFriRec;
    case QVL_SUPPORTLOADFORCES:
        return new COpplLKreftKBRec;
    case QVL_SUPPORTCOMBFORCES:
        return new COpplKKreftKBRec;
    case QVL_SUPPORTEXTREMES:
        return new COpplExtKreftKBRec;
    case QVL_NODELOADDISPL:
        return new CKnutLForskyKBRec;
    case QVL_NODECOMBDISPL:
        return new CKnutKForskyKBRec;
    case QVL_NODEEXTREMES:
        return new CKnutExtForskyKBRec;
    default:
        return CKnuteOpplElem::CreateDefaultChild(nListId, nKindValue);
    }
}

// The span and column links are stored as indexes. Each is looked up in the list of the run that
// it points into, so the order of members and columns in the run must match the stored indexes.
CQvRecord* CKnuteOpplKBElem::ResolvePointer(int nFieldId, int nStoredIndex)
{
    switch (nFieldId) {
    case fldRightMember:
        return ResolveInRunList(this, QVL_MEMBERS, nStoredIndex);
    case fldColumnAbove:
    case fldColumnBelow:
        return ResolveInRunList(this, QVL_COLUMNS, nStoredIndex);
    default:
        return CKnuteOpplElem::ResolvePointer(nFieldId, nStoredIndex);
    }
}

CBeamRunLink* CKnuteOpplKBElem::GetBeamRun() const
{
    return CBeamRunLink::Of(GetRunRecord());
}

void CKnuteOpplKBElem::OnAttach(BOOL bLoadingOrReplaying)
{
    CKnuteOpplElem::OnAttach(bLoadingOrReplaying);
    // A file of the sibling planar program has no releases; a new node
    // gets them here too. A node that an undo or redo puts back takes its
    // releases from the history, which holds their making as a change of
    // its own: made here as well, they would stand twice.
    if (!bLoadingOrReplaying || GetDocumentMode() == QV_MODE_READING)
        EnsureReleases();
    if (bLoadingOrReplaying)
        return;
    CQvRecordList* pNodes = GetList();
    // The first node of an empty beam has no neighbour and is not reported. Nodes outside the
    // run's node list are passed over too, as they have no place in the beam's topology.
    if (CBeamRunLink* pRun = GetBeamRun(); pRun && IsModelNode() && pNodes->GetCount() > 1)
        pRun->Topology().OnNodeInserted(this, 0);
}

void CKnuteOpplKBElem::OnDetach(BOOL bClosingOrReplaying)
{
    // Reported before the base class detaches, because IsModelNode reads the node's list and run
    // and so has to be asked while the node is still attached.
    if (!bClosingOrReplaying && IsModelNode())
        if (CBeamRunLink* pRun = GetBeamRun())
            pRun->Topology().OnNodeRemoved(this, 0);
    CKnuteOpplElem::OnDetach(bClosingOrReplaying);
}

BOOL CKnuteOpplKBElem::IsModelNode() const
{
    CBeamRunLink* pRun = GetBeamRun();
    return pRun && GetList() && GetList() == pRun->List(QVL_NODES);
}

void CKnuteOpplKBElem::EnsureReleases()
{
    // Does nothing when a record exists, so flags that were loaded or chosen by the user are not
    // overwritten by those of the kind.
    CQvRecordList* pReleases = GetChildListById(QVL_RELEASES);
    if (!pReleases || pReleases->GetCount() > 0)
        return;
    pReleases->AddTail();
    if (CKBYtreFriRec* pRecord = GetReleases())
        pRecord->SetFromSupportType(GetSupportKind(), QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER);
}

BOOL CKnuteOpplKBElem::GetFormatFlags(DWORD& rFlags)
{
    if (!CKnuteOpplElem::GetFormatFlags(rFlags))
        return FALSE;
    // A document of the sibling program gets its flags here and its file version is not consulted.
    if (IsSiblingDocument()) {
        rFlags |= 0x10;
        return TRUE;
    }
    return ApplyFileVersion(GetFileVersion(), rFlags, 0, 0);
}

BOOL CKnuteOpplKBElem::IsChildListInFile(CQvDataSource* pList)
{
    // The reader must not look for a releases list that the sibling's file does not hold; OnAttach
    // makes the record instead.
    if (IsSiblingDocument() && pList == GetChildListById(QVL_RELEASES))
        return FALSE;
    return CKnuteOpplElem::IsChildListInFile(pList);
}

// Queries.

CKBYtreFriRec* CKnuteOpplKBElem::GetReleases()
{
    CQvRecordList* pReleases = GetChildListById(QVL_RELEASES);
    return dynamic_cast<CKBYtreFriRec*>(pReleases ? pReleases->GetAt(0) : nullptr);
}

BOOL CKnuteOpplKBElem::GetReleaseFlag(int nFlag)
{
    CKBYtreFriRec* pReleases = GetReleases();
    return pReleases ? pReleases->IsLocked(nFlag) : FALSE;
}

CStavQvElem* CKnuteOpplKBElem::GetRightMember()
{
    return dynamic_cast<CStavQvElem*>(GetFieldRecord(fldRightMember));
}

CSoylOpplQvElem* CKnuteOpplKBElem::GetColumnAbove()
{
    return dynamic_cast<CSoylOpplQvElem*>(GetFieldRecord(fldColumnAbove));
}

CSoylOpplQvElem* CKnuteOpplKBElem::GetColumnBelow()
{
    return dynamic_cast<CSoylOpplQvElem*>(GetFieldRecord(fldColumnBelow));
}

double CKnuteOpplKBElem::GetStiffnessShares(double& rSpring, double& rBelow, double& rAbove)
{
    const int nKind = GetSupportKind();
    const double spring = GetFieldFloat(fldSpring);
    // A linked column counts only if the kind uses it. With kind 3, a spring of 1e9 and a lower
    // column of 3e9 the total is 4e9 and the shares are 0.25, 0.75 and 0, even if a column above
    // is still linked.
    CSoylOpplQvElem* pBelow = nKind == kindColumnBelow || nKind == kindColumns ? GetColumnBelow() : nullptr;
    CSoylOpplQvElem* pAbove = nKind == kindColumnAbove || nKind == kindColumns ? GetColumnAbove() : nullptr;
    const double below = pBelow ? pBelow->GetColumnStiffness() : 0.0;
    const double above = pAbove ? pAbove->GetColumnStiffness() : 0.0;
    const double total = spring + below + above;
    // An infinite or undefined total would make the divisions below give NaN, so it is answered
    // like a support without stiffness. The shares still add up to 1.
    if (!std::isfinite(total)) {
        rSpring = 0.0;
        rBelow = 1.0;
        rAbove = 0.0;
        return 0.0;
    }
    if (total > 0.0) {
        rSpring = spring / total;
        rBelow = below / total;
        rAbove = above / total;
    } else {
        rSpring = 0.0;
        rBelow = 1.0;
        rAbove = 0.0;
    }
    return total;
}

double CKnuteOpplKBElem::GetSpringStiffness()
{
    double spring = 0, below = 0, above = 0;
    return GetStiffnessShares(spring, below, above);
}

BOOL CKnuteOpplKBElem::IsEndNode()
{
    return IsFirstNode() || IsLastNode();
}

// The ends of the list, without walking it: the input check asks every
// node on every change.
BOOL CKnuteOpplKBElem::IsFirstNode()
{
    CQvRecordList* pNodes = GetList();
    const POSITION position = pNodes ? pNodes->GetHeadPosition() : nullptr;
    // A node without a list, or in an empty one, counts as first. IsLastNode answers the same way,
    // so such a node is not interior and the rules for inner nodes leave it alone.
    return !position || pNodes->GetRecordAt(position) == this;
}

BOOL CKnuteOpplKBElem::IsLastNode()
{
    CQvRecordList* pNodes = GetList();
    const POSITION position = pNodes ? pNodes->GetTailPosition() : nullptr;
    return !position || pNodes->GetRecordAt(position) == this;
}

BOOL CKnuteOpplKBElem::IsInterior()
{
    return !IsEndNode();
}

int CKnuteOpplKBElem::FixInteriorKind(BOOL bFix)
{
    const int nKind = GetSupportKind();
    if (!IsInterior() || (nKind != kindCantilever && nKind != kindFixed))
        return 0;
    if (!bFix)
        return 1;
    // Goes through SetSupportKind so that the releases follow: a fixed support with all six flags
    // locked becomes a simple one with flags 5 and 6 free.
    SetSupportKind(kindSimple);
    return -1;
}

void CKnuteOpplKBElem::SetSupportKind(int nKind)
{
    SetFieldInt(nKind, fldKind);
    // Both put flags are given so that the release record's own validator runs after each flag and
    // redraws its picture. For the user-defined kind the releases stay as they were.
    if (CKBYtreFriRec* pReleases = GetReleases())
        pReleases->SetFromSupportType(nKind, QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER);
}

UINT CKnuteOpplKBElem::CheckNode()
{
    const int nKind = GetSupportKind();
    // The first problem found is the one returned, as a string id, and 0 means none. The last node
    // is allowed to have no span, since nothing lies to its right.
    if (IsInterior() && (nKind == kindCantilever || nKind == kindFixed))
        return IDS_SUPPORT_NOT_HERE;
    if (!GetRightMember() && !IsLastNode())
        return IDS_CHECK_NODE_NO_SPAN;
    if (((nKind == kindColumnBelow || nKind == kindColumns) && !GetColumnBelow())
        || ((nKind == kindColumnAbove || nKind == kindColumns) && !GetColumnAbove()))
        return IDS_CHECK_COLUMN_IDS;
    return 0;
}

// The support-kind rules.

BOOL CKnuteOpplKBElem::ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId)
{
    // Only a kind that the user enters is handled here; a kind set by other code goes on to the
    // base class.
    if (nFieldId == fldKind && (dwFlags & QVP_USERENTRY) && pValue) {
        const int nNew = *static_cast<const int*>(pValue);
        // In this phase the field still holds the old kind, so GetSupportKind tells what the node
        // is changing from. Returning FALSE refuses the entry before anything else has been
        // altered.
        if (dwFlags & QVP_VALIDATEBEFORE) {
            if (IsInterior() && (nNew == kindCantilever || nNew == kindFixed)) {
                if (CBeamRunLink* pRun = GetBeamRun())
                    pRun->Record().MessageBox(IDS_SUPPORT_NOT_HERE, MB_OK);
                return FALSE;
            }
            // A cantilever end has no support, so width and offset become 0. Leaving that kind
            // brings the width back to 300, while the offset stays 0.
            if (nNew == kindCantilever) {
                PutFieldFloat(0.0f, 0, nullptr, fldWidth);
                PutFieldFloat(0.0f, 0, nullptr, fldOffset);
            } else if (GetSupportKind() == kindCantilever) {
                PutFieldFloat(kDefaultWidth, 0, nullptr, fldWidth);
            }
        }
        if (dwFlags & QVP_VALIDATEAFTER) {
            // Links that the new kind does not use are cleared. Going from 5 to 3 drops the column
            // above and keeps the one below; going to 5 keeps both, and going to 1 drops both.
            if (nNew != kindColumns) {
                if (nNew != kindColumnAbove)
                    SetFieldRecord(nullptr, fldColumnAbove);
                if (nNew != kindColumnBelow)
                    SetFieldRecord(nullptr, fldColumnBelow);
            }
            if (CKBYtreFriRec* pReleases = GetReleases())
                pReleases->SetFromSupportType(nNew, dwFlags);
        }
        return TRUE;
    }
    // While the run lays the nodes out along the beam, a new position
    // leaves the member lengths alone.
    if (nFieldId == fldX)
        if (CBeamRunLink* pRun = GetBeamRun(); pRun && pRun->Topology().IsPlacingNodes())
            return CKnuteOpplElem::ValidateFieldChange(pValue, 0, pOrigin, nFieldId);
    return CKnuteOpplElem::ValidateFieldChange(pValue, dwFlags, pOrigin, nFieldId);
}
