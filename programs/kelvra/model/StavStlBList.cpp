/*
 * Answers view kind 0 with the steel node table, and falls back on the base class when none comes
 * back.
 */
#include "programs/kelvra/model/StavStlBList.h"

#include "programs/kelvra/model/SteelListViews.h"

IMPLEMENT_SERIAL(CStavStlBList, CStavKBList, VERSIONABLE_SCHEMA | 510)

CQvChangeView* CStavStlBList::GetChangeView(int nKind, BOOL bQueryOnly)
{
    CQvChangeView* pView = nKind == 0 ? SteelNodeTableView(this, bQueryOnly, 0) : nullptr;
    return pView ? pView : CStavKBList::GetChangeView(nKind, bQueryOnly);
}
