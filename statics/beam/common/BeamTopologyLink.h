#pragma once
// CBeamTopologyLink: what the records of the continuous beam tell the
// chain of its nodes and members as they go in, go or change length, and
// what they ask of it, without knowing the topology that keeps the chain
// (CBeamTopology, statics/beam/topology). A record reaches it through its
// run (CBeamRunLink::Topology).

#include "platform/core/WinTypes.h"

class CKnuteOpplKBElem;
class CObject;
class CQvSpreadInfo;
class CStavQvElem;

// Who keeps the loads of a span where they act when a node goes in inside
// it: the insertion itself, or the caller once it has placed the node
// (CSpanSplit).
enum class SplitBy { Insertion, Caller };

class CBeamTopologyLink {
public:
    // A node goes into the node list at the row of the node binding, the
    // span it lands in split as splitBy says; FALSE when the binding
    // refused the row.
    virtual BOOL InsertNode(CQvSpreadInfo& rNodes, int nColumn, int nRow, SplitBy splitBy, CObject* pSender) = 0;

    // The chain around a node or member that went in or goes, and the node
    // positions from the member on after its length changed (0 at once
    // while another change of the chain runs). A node that goes in
    // otherwise than through InsertNode splits its span as
    // SplitBy::Insertion.
    virtual int OnNodeInserted(CKnuteOpplKBElem* pNode, DWORD dwPutFlags) = 0;
    virtual int OnMemberInserted(CStavQvElem* pMember, DWORD dwPutFlags) = 0;
    virtual int OnNodeRemoved(CKnuteOpplKBElem* pNode, DWORD dwPutFlags) = 0;
    virtual int OnMemberRemoved(CStavQvElem* pMember, DWORD dwPutFlags) = 0;
    virtual int UpdateNodePositions(CStavQvElem* pMember, DWORD dwPutFlags) = 0;

    // TRUE while the node positions are being written (they leave the
    // member lengths alone).
    virtual BOOL IsPlacingNodes() const = 0;
    // TRUE while a change of the chain re-derives the node positions: what
    // the nodes tell meanwhile is not an edit.
    virtual BOOL IsRederivingNodes() const = 0;

protected:
    CBeamTopologyLink() = default;
    CBeamTopologyLink(const CBeamTopologyLink&) = default;
    CBeamTopologyLink& operator=(const CBeamTopologyLink&) = default;
    ~CBeamTopologyLink() = default;
};
