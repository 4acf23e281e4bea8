#pragma once
// CQvProLibBasisDoc: the model document of the programs that design with
// library profiles. It offers a new welded profile (in the user's own
// table) and the opening of the most recent own table, and answers whether
// the profiles the model uses are in the open tables.

#include "statics/app/BjelkeDocument.h"

class CQvProLibBasisDoc : public CBjelkeDocument {
    DECLARE_DYNCREATE(CQvProLibBasisDoc)
public:
    // The model's own check; a model without library profiles has all.
    virtual BOOL AreProfilesInOpenTables() { return TRUE; }

protected:
    void OnNewWeldedProfil();
    void OnOpenOwnTables();
    void OnUpdateNewWeldedProfil(CCmdUI* pCmdUI);
    // Enabled when there is a recent own table and no own table is open.
    void OnUpdateOpenOwnTables(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()
};
