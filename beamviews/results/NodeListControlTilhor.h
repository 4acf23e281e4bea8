#pragma once
// CNodeListControlTilhor: the base of the result lists whose cells open the
// forces that belong to the value shown: activating a cell of an extreme
// or of a combination's result opens the accompanying forces of that
// field, headed by the column's prompt. The header row and cells of other
// records do nothing.

#include "framework/grid/NodeListControlStatic.h"

class CNodeListControlTilhor : public CNodeListControlStatic {
    DECLARE_DYNAMIC(CNodeListControlTilhor)
public:
    explicit CNodeListControlTilhor(int nViewKind) : CNodeListControlStatic(nViewKind) {}

protected:
    BOOL OnGridDblClick(long nCol, long nRow) override;
    // The forces that belong to field k of the result record; none for a
    // record of another kind.
    virtual CQvRecord* GetAccompanying(CQvRecord* pResult, int nField) = 0;
    // Shows the forces in the list's dialog.
    virtual void ShowAccompanying(CQvRecord* pForces, int nPromptId) = 0;
};

// The list of the section forces: "Tilhørende snittkrefter".
class CNodeListControlSnittKreft : public CNodeListControlTilhor {
    DECLARE_DYNAMIC(CNodeListControlSnittKreft)
public:
    CNodeListControlSnittKreft() : CNodeListControlTilhor(1) {}

protected:
    CQvRecord* GetAccompanying(CQvRecord* pResult, int nField) override;
    void ShowAccompanying(CQvRecord* pForces, int nPromptId) override;
};

// The list of the support forces: "Tilhørende oppleggskrefter".
class CNodeListControlOpplKreft : public CNodeListControlTilhor {
    DECLARE_DYNAMIC(CNodeListControlOpplKreft)
public:
    CNodeListControlOpplKreft() : CNodeListControlTilhor(6) {}

protected:
    CQvRecord* GetAccompanying(CQvRecord* pResult, int nField) override;
    void ShowAccompanying(CQvRecord* pForces, int nPromptId) override;
};
