#pragma once
// CBeamTopology: the chain of the continuous beam, node 0 - member 0 -
// node 1 - member 1 - ...: each member refers to its start and end node,
// each node to the member on its right, and the node positions are the
// running sums of the member lengths. It keeps the chain as nodes and
// members go in and go and as a span changes length; a node inside a span
// splits it, and what the span carries stays where it acts (CSpanSplit).
// The run owns it; it reaches the model through the run link.

#include "statics/beam/common/BeamTopologyLink.h"

class CBeamRunLink;

class CBeamTopology final : public CBeamTopologyLink {
public:
    explicit CBeamTopology(CBeamRunLink& run) : m_run(run) {}
    CBeamTopology(const CBeamTopology&) = delete;
    CBeamTopology& operator=(const CBeamTopology&) = delete;

    BOOL InsertNode(CQvSpreadInfo& rNodes, int nColumn, int nRow, SplitBy splitBy, CObject* pSender) override;
    int OnNodeInserted(CKnuteOpplKBElem* pNode, DWORD dwPutFlags) override;
    int OnMemberInserted(CStavQvElem* pMember, DWORD dwPutFlags) override;
    int OnNodeRemoved(CKnuteOpplKBElem* pNode, DWORD dwPutFlags) override;
    int OnMemberRemoved(CStavQvElem* pMember, DWORD dwPutFlags) override;
    int UpdateNodePositions(CStavQvElem* pMember, DWORD dwPutFlags) override;
    BOOL IsPlacingNodes() const override { return m_bPlacingNodes; }
    BOOL IsRederivingNodes() const override { return m_bBusy && m_bPlacingNodes; }

private:
    CKnuteOpplKBElem* NodeAt(int nIndex);
    CStavQvElem* MemberAt(int nIndex);

    CBeamRunLink& m_run;
    // A change of the chain runs; the changes it makes itself are not
    // told back to it.
    bool m_bBusy = false;
    bool m_bPlacingNodes = false;
    // Who splits the span of the node that InsertNode puts in.
    SplitBy m_splitBy = SplitBy::Insertion;
};
