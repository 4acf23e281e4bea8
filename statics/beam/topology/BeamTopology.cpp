#include "statics/beam/topology/BeamTopology.h"

#include "framework/binding/QvSpreadInfo.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordAt.h"
#include "framework/records/QvRecordList.h"
#include "platform/core/ValueScope.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/beam/loads/LasterKBList.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"
#include "statics/beam/topology/SpanSplit.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"

#include <optional>

namespace {

using Node = CKnuteOpplKBElem;
using Member = CStavQvElem;

Node* StartOf(Member* pMember)
{
    return dynamic_cast<Node*>(pMember ? pMember->GetStartNode() : nullptr);
}

Node* EndOf(Member* pMember)
{
    return dynamic_cast<Node*>(pMember ? pMember->GetEndNode() : nullptr);
}

// A link whose member keeps its length.
void Link(CQvRecord* pRecord, CQvRecord* pTarget, int nFieldId)
{
    if (pRecord)
        pRecord->SetFieldRecord(pTarget, nFieldId);
}

} // namespace

int CBeamTopology::UpdateNodePositions(CStavQvElem* pMember, DWORD dwPutFlags)
{
    CQvRecordList* pMembers = m_run.List(QVL_MEMBERS);
    const int nFirst = pMembers && pMember ? pMembers->IndexOf(pMember) : -1;
    if (nFirst < 0)
        return 1;
    CFlagScope placing(m_bPlacingNodes);
    double sum = 0.0;
    if (nFirst > 0)
        if (Node* pStart = StartOf(pMember))
            sum = pStart->GetFieldFloat(CKnuteQvElem::fldX);
    for (int i = nFirst; i < pMembers->GetCount(); ++i) {
        Member* pNext = MemberAt(i);
        if (!pNext)
            continue;
        sum += pNext->GetLength();
        if (Node* pEnd = EndOf(pNext))
            pEnd->PutFieldFloat(float(sum), dwPutFlags, nullptr, CKnuteQvElem::fldX);
    }
    return 1;
}

int CBeamTopology::OnMemberInserted(CStavQvElem* pMember, DWORD dwPutFlags)
{
    if (m_bBusy)
        return 0;
    CFlagScope busy(m_bBusy);
    CQvRecordList* pMembers = m_run.List(QVL_MEMBERS);
    CQvRecordList* pNodes = m_run.List(QVL_NODES);
    const int nIndex = pMembers && pMember ? pMembers->IndexOf(pMember) : -1;
    if (nIndex < 0 || !pNodes)
        return 0;
    Member* pFollowing = MemberAt(nIndex + 1);
    Member* pPreceding = MemberAt(nIndex - 1);

    Node* pPrev = nullptr;
    bool bCarry = false;
    int nKind = 0;
    float value6 = 0.0f;
    if (pFollowing) {
        pPrev = StartOf(pFollowing);
    } else if (pPreceding) {
        // The old end of the beam becomes an inner support; the new end
        // takes its kind.
        pPrev = EndOf(pPreceding);
        if (pPrev) {
            bCarry = true;
            nKind = pPrev->GetSupportKind();
            if (nKind == Node::kindCantilever || nKind == Node::kindFixed)
                pPrev->SetSupportKind(Node::kindSimple);
            if (!(pPrev->GetFieldFloat(Node::fldWidth) > 0.0f))
                pPrev->SetFieldFloat(Node::kDefaultWidth, Node::fldWidth);
            value6 = pPrev->GetFieldFloat(Node::fldOffset);
            pPrev->SetFieldFloat(0.0f, Node::fldOffset);
        }
    } else {
        if (pNodes->GetCount() == 0)
            pNodes->AddTail();
        pPrev = NodeAt(0);
    }
    if (!pPrev)
        return 0;

    pNodes->InsertAfterIndex(pNodes->IndexOf(pPrev), nullptr, dwPutFlags);
    Node* pNew = NodeAt(pNodes->IndexOf(pPrev) + 1);
    if (!pNew)
        return 0;
    Link(pPrev, pMember, Node::fldRightMember);
    Link(pNew, pFollowing, Node::fldRightMember);
    Link(pFollowing, pNew, CStavQvElem::fldStartNode);
    Link(pMember, pPrev, CStavQvElem::fldStartNode);
    Link(pMember, pNew, CStavQvElem::fldEndNode);
    if (bCarry) {
        pNew->SetSupportKind(nKind);
        if (nKind > 0)
            pNew->SetFieldFloat(value6, Node::fldOffset);
        else
            pNew->SetFieldFloat(0.0f, Node::fldWidth);
    }
    UpdateNodePositions(pMember, dwPutFlags);
    return 1;
}

BOOL CBeamTopology::InsertNode(CQvSpreadInfo& rNodes, int nColumn, int nRow, SplitBy splitBy, CObject* pSender)
{
    const CValueScope<SplitBy> insertion(m_splitBy, splitBy);
    return rNodes.InsertRow(nColumn, nRow, 0, pSender);
}

int CBeamTopology::OnNodeInserted(CKnuteOpplKBElem* pNode, DWORD dwPutFlags)
{
    if (m_bBusy)
        return 0;
    CFlagScope busy(m_bBusy);
    CQvRecordList* pMembers = m_run.List(QVL_MEMBERS);
    CQvRecordList* pNodes = m_run.List(QVL_NODES);
    const int b = pNodes && pNode ? pNodes->IndexOf(pNode) : -1;
    if (b < 0 || !pMembers)
        return 0;
    if (b == 0) {
        // A node before the first one starts the beam: a new first span
        // runs from it to the old first node.
        pMembers->AddHead(nullptr, dwPutFlags);
        Member* pNewMember = MemberAt(0);
        Node* pNext = NodeAt(1);
        if (!pNewMember || !pNext)
            return 0;
        Link(pNode, pNewMember, Node::fldRightMember);
        Link(pNewMember, pNode, CStavQvElem::fldStartNode);
        Link(pNewMember, pNext, CStavQvElem::fldEndNode);
        pNewMember->ComputeLength();
        return 1;
    }
    Node* pPrev = NodeAt(b - 1);
    const bool bLast = b == pNodes->GetCount() - 1;
    // A node inside a span: what the span carries stays where it acts,
    // unless the caller of InsertNode lays it once it has placed the node.
    std::optional<CSpanSplit> split;
    if (!bLast && m_splitBy == SplitBy::Insertion)
        split.emplace(m_run, MemberAt(b - 1));
    if (bLast)
        pMembers->AddTail(nullptr, dwPutFlags);
    else
        pMembers->InsertBeforeIndex(b - 1, nullptr, dwPutFlags);
    Member* pNewMember = MemberAt(bLast ? pMembers->GetCount() - 1 : b - 1);
    if (!pNewMember || !pPrev)
        return 0;
    if (bLast) {
        if (b > 1)
            pPrev->FixInteriorKind(TRUE);
        pNode->SetFieldFloat(pPrev->GetFieldFloat(Node::fldOffset), Node::fldOffset);
        pPrev->SetFieldFloat(0.0f, Node::fldOffset);
    }
    Member* pFollowing = bLast ? nullptr : MemberAt(b);
    if (Node* pNext = bLast ? nullptr : NodeAt(b + 1)) {
        // A node that does not lie between its neighbours (a new row of the
        // grid lies at 0) splits the span in the middle.
        const float xPrev = pPrev->GetFieldFloat(CKnuteQvElem::fldX);
        const float xNext = pNext->GetFieldFloat(CKnuteQvElem::fldX);
        const float x = pNode->GetFieldFloat(CKnuteQvElem::fldX);
        if (!(xPrev < x && x < xNext))
            pNode->SetFieldFloat((xPrev + xNext) / 2, CKnuteQvElem::fldX);
    }
    if (pFollowing) {
        Link(pFollowing, pNode, CStavQvElem::fldStartNode);
        Link(pNode, pFollowing, Node::fldRightMember);
    }
    Link(pPrev, pNewMember, Node::fldRightMember);
    Link(pNewMember, pPrev, CStavQvElem::fldStartNode);
    Link(pNewMember, pNode, CStavQvElem::fldEndNode);
    // The span that was split keeps its end; both parts take their lengths
    // from the node positions (the later part first), so no node moves.
    if (pFollowing)
        pFollowing->ComputeLength();
    pNewMember->ComputeLength();
    if (split) {
        // The part before the cut is a new span: it takes the standard
        // section, as a span inserted anywhere does, and the split gives
        // it the span's own layout.
        m_run.ApplyStandardGeometri(b - 1);
        split->Apply(pNewMember);
    }
    return 1;
}

int CBeamTopology::OnMemberRemoved(CStavQvElem* pMember, DWORD dwPutFlags)
{
    if (m_bBusy)
        return 0;
    CFlagScope busy(m_bBusy);
    CQvRecordList* pNodes = m_run.List(QVL_NODES);
    Node* pStart = StartOf(pMember);
    Node* pEnd = EndOf(pMember);
    Member* pFollowing = pEnd ? dynamic_cast<Member*>(pEnd->GetRightMember()) : nullptr;
    if (pEnd && pNodes)
        if (const int nIndex = pNodes->IndexOf(pEnd); nIndex >= 0)
            pNodes->RemoveAtIndex(nIndex, dwPutFlags);
    Link(pStart, pFollowing, Node::fldRightMember);
    if (pFollowing) {
        Link(pFollowing, pStart, CStavQvElem::fldStartNode);
        UpdateNodePositions(pFollowing, dwPutFlags);
    }
    // The computed self-weight of the span goes with it.
    if (auto* pLoadCases = dynamic_cast<CLasterKBList*>(m_run.List(QVL_LOADCASES)))
        pLoadCases->SetSelfWeightOfMember(pMember, FALSE);
    return 1;
}

int CBeamTopology::OnNodeRemoved(CKnuteOpplKBElem* pNode, DWORD dwPutFlags)
{
    if (m_bBusy)
        return 0;
    CFlagScope busy(m_bBusy);
    CQvRecordList* pMembers = m_run.List(QVL_MEMBERS);
    if (!pMembers || !pNode)
        return 0;
    Member* pRight = dynamic_cast<Member*>(pNode->GetRightMember());
    Member* pLeft = nullptr;
    for (int i = 0; i < pMembers->GetCount() && !pLeft; ++i)
        if (Member* pCandidate = MemberAt(i); pCandidate && EndOf(pCandidate) == pNode)
            pLeft = pCandidate;
    if (!pLeft && !pRight)
        pLeft = MemberAt(pMembers->GetCount() - 1);
    if (!pLeft && pRight) {
        // The first node goes with the first span; the next node starts
        // the beam.
        pLeft = pRight;
        pRight = nullptr;
    }
    Node* pPrev = pLeft && pLeft != pRight ? StartOf(pLeft) : nullptr;
    if (pPrev == pNode)
        pPrev = nullptr;
    if (pLeft)
        if (const int nIndex = pMembers->IndexOf(pLeft); nIndex >= 0)
            pMembers->RemoveAtIndex(nIndex, dwPutFlags);
    if (pPrev)
        Link(pPrev, pRight, Node::fldRightMember);
    if (pRight && pPrev) {
        // The two spans become one from the node before to the right span's
        // end.
        Link(pRight, pPrev, CStavQvElem::fldStartNode);
        pRight->ComputeLength();
    }
    return 1;
}

CKnuteOpplKBElem* CBeamTopology::NodeAt(int nIndex)
{
    return RecordAt<CKnuteOpplKBElem>(m_run.List(QVL_NODES), nIndex);
}

CStavQvElem* CBeamTopology::MemberAt(int nIndex)
{
    return RecordAt<CStavQvElem>(m_run.List(QVL_MEMBERS), nIndex);
}
