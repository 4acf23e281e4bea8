#include "programs/kelvra/model/KnuteOpplStlBList.h"

#include "programs/kelvra/model/SteelListViews.h"

IMPLEMENT_SERIAL(CKnuteOpplStlBList, CKnuteOpplKBList, VERSIONABLE_SCHEMA | 510)

namespace {

// The views are told of a selection in the table.
constexpr DWORD kSelectionFlag = 2;

} // namespace

CQvChangeView* CKnuteOpplStlBList::GetChangeView(int nKind, BOOL bQueryOnly)
{
    CQvChangeView* pView = nKind == 0 ? SteelNodeTableView(this, bQueryOnly, kSelectionFlag) : nullptr;
    return pView ? pView : CKnuteOpplKBList::GetChangeView(nKind, bQueryOnly);
}
