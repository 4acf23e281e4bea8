#pragma once
// CKombinDimensKBList: the load combinations of a steel run (list 119):
// the beam's combination list with the steel run's clipboard formats, the
// view of the combinations' member checks and its tree node. "Alle
// stålkombinasjoner" holds the count and every combination with its moment
// factors; pasting it replaces the list in one undo action, and a block
// that does not read leaves the list as it was and is told.

#include "statics/beam/combinations/KombinasjonerKBList.h"

class CKombinDimensKBList : public CKombinasjonerKBList {
    DECLARE_SERIAL(CKombinDimensKBList)
public:
    // The view kind of the combinations' member checks.
    static constexpr int kResultsKind = 2;

    CQvChangeView* GetChangeView(int nKind, BOOL bQueryOnly = FALSE) override;
    CQmtTreeNode* CreateTreeNode(void* pArgument) override;
    COleDataSource* CopyToClipboard() override;
    void PasteFromClipboard(COleDataObject* pDataObject) override;

    // Appends one steel combination read from the block; FALSE (nothing
    // changed, the user told) when it does not read.
    BOOL PasteOne(const std::vector<BYTE>& block);

private:
    BOOL ReadSteelBlock(const std::vector<BYTE>& block, BOOL bAll);
};
