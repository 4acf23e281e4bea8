#pragma once
// CKnuteKopiKBElem: a calculation node, the working copy of a node of the
// beam (or a node that the cutting of a span adds), which lives in the run
// record's list 1264 during a calculation only. It keeps no results of
// the model's load cases and combinations and no extremes.

#include "statics/beam/spans/KnuteOpplKBElem.h"

class CKnuteKopiKBElem : public CKnuteOpplKBElem {
    DECLARE_SERIAL(CKnuteKopiKBElem)
public:
    // A copy of the model node: its fields and releases, without the span
    // to its right (the calculation elements set it).
    BOOL InitFromNode(CKnuteOpplKBElem* pModelNode);
    // A node of the cutting: at the model node's position plus the
    // distance, of the support kind, every degree of freedom free.
    BOOL InitAtPosition(CKnuteOpplKBElem* pModelNode, float distance, int nKind);
    // The node of the beam that this one copies; none for a node of the
    // cutting.
    CKnuteOpplKBElem* GetModelNode() const { return m_pModelNode; }

    void OnAttach(BOOL bLoadingOrReplaying) override;
    void OnDetach(BOOL bClosingOrReplaying) override;

private:
    CKnuteOpplKBElem* m_pModelNode = nullptr;
};
