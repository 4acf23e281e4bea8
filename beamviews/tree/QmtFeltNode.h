#pragma once
// CQmtFeltNode: the tree node of the members as numbered spans: its items
// read "Feltnummer: 1", "Feltnummer: 2" ... and are numbered anew when
// spans come or go. Under a combination's result node its items show the
// span forces of that combination.

#include "framework/tree/QmtTreeNode.h"

class CQmtFeltNode : public CQmtListNode {
    DECLARE_DYNCREATE(CQmtFeltNode)
public:
    // What the steel program's nodes derived from it ask.
    static constexpr int kNodeKind = 2;
    virtual int GetNodeKind() const { return kNodeKind; }

    BOOL OnRecordInserted(CQvRecordRow* pRow) override;
    BOOL OnRecordsRemoved(CQvRecordRange* pRange) override;
    // "Feltnummer: " and the row counted from 1.
    void FormatChildText(CString& rText, int nColumn, int nRow) override;
    // A negative kind: the member's span-force record of the combination
    // that this node shows, its kind 1.
    CQvChangeView* GetChildChangeView(CQvRecord* pRecord, int nViewKind, BOOL bOnlyExisting) override;

private:
    // Every item takes the number of its row.
    void RenumberItems();
};
