/*
 * The navigation bar is built over a hidden placeholder once the base form is initialised, and its
 * commands run through small handlers into virtual methods that derived views override. Those
 * views share two helpers: IsObjectCommandEnabled decides from row and count whether a command
 * applies, and ShowInFrame passes a record to the surrounding splitter frame.
 */
#include "framework/forms/ListOrItemView.h"

#include "framework/frame/3WaySplitterFrame.h"
#include "framework/records/QvDataSource.h"
#include "resources/framework_resourcesIds.h"

#include <algorithm>
#include <array>

IMPLEMENT_DYNAMIC(CListOrItemView, CQmtAlfaFormView)

BEGIN_MESSAGE_MAP(CListOrItemView, CQmtAlfaFormView)
    ON_COMMAND(ID_QV_OBJECT_PREVIOUS, OnPrevious)
    ON_COMMAND(ID_QV_OBJECT_OVERVIEW, OnOverview)
    ON_COMMAND(ID_QV_OBJECT_NEW, OnNew)
    ON_COMMAND(ID_QV_OBJECT_EDIT, OnEdit)
    ON_COMMAND(ID_QV_OBJECT_DELETE, OnDelete)
    ON_COMMAND(ID_QV_OBJECT_NEXT, OnNext)
    ON_UPDATE_COMMAND_UI_RANGE(ID_QV_OBJECT_PREVIOUS, ID_QV_OBJECT_NEXT, OnUpdateObject)
END_MESSAGE_MAP()

namespace {

// The bar takes the first nCount entries, so order matters: 6 ends at ID_QV_OBJECT_NEXT and 7 adds
// ID_QV_OBJECT_USE. An entry inserted earlier would push the later ones out of the shorter bars.
constexpr std::array<UINT, 7> kNavButtons{ID_QV_OBJECT_PREVIOUS, ID_QV_OBJECT_OVERVIEW, ID_QV_OBJECT_NEW,
                                          ID_QV_OBJECT_EDIT,     ID_QV_OBJECT_DELETE,   ID_QV_OBJECT_NEXT,
                                          ID_QV_OBJECT_USE};

} // namespace

void CListOrItemView::OnInitialUpdate()
{
    CQmtAlfaFormView::OnInitialUpdate();
    RECT place{0, 0, 0, 0};
    if (CWnd* pPlace = GetDlgItem(IDC_QV_NAV_PLACE)) {
        pPlace->GetWindowRect(&place);
        RECT origin{0, 0, 0, 0};
        GetWindowRect(&origin);
        // Screen coordinates become offsets from the view's window corner: a placeholder at 310 in
        // a view at 300 ends up at 10.
        place.left -= origin.left;
        place.right -= origin.left;
        place.top -= origin.top;
        place.bottom -= origin.top;
        pPlace->ShowWindow(SW_HIDE);
    }
    // A view without buttons has no bar.
    const int nCount = std::min(GetNavButtonCount(), int(kNavButtons.size()));
    // The count is capped at the array's size, so a view answering 9 gets 7 buttons and SetButtons
    // does not read past the end.
    if (nCount <= 0 || !m_navBar.Create(this, WS_CHILD | WS_VISIBLE, IDW_QV_NAV_TOOLBAR))
        return;
    m_navBar.LoadBitmap(IDB_QV_NAVIGATION);
    m_navBar.SetButtons(kNavButtons.data(), nCount);
    const SIZE size = m_navBar.CalcFixedLayout(FALSE, TRUE);
    const int nHeight = size.cy + 6;
    // The bar keeps the placeholder's left and bottom edges but takes its own size. With bottom 40
    // and a layout height of 22, it is 28 high and starts at 12.
    m_navBar.MoveWindow(place.left, place.bottom - nHeight, size.cx, nHeight);
}

void CListOrItemView::ShowInFrame(CQvDataSource* pSource, int nViewKind)
{
    // In any other kind of frame the call does nothing.
    if (auto* pFrame = dynamic_cast<C3WaySplitterFrame*>(GetParentFrame()))
        pFrame->SelectSource(pSource, nViewKind < 0 ? GetViewKind() : nViewKind);
}

BOOL CListOrItemView::IsObjectCommandEnabled(UINT nID, int r, int n, CQvDataSource* pList, BOOL bOverview, BOOL bEdit)
{
    // With n = 5, row 4 is the last record and next is off. At r = 5, past the last record, edit,
    // delete and next are off while previous stays on; delete tests the row before it asks the
    // list.
    switch (nID) {
    case ID_QV_OBJECT_PREVIOUS:
        return r > 0;
    case ID_QV_OBJECT_OVERVIEW:
        return bOverview;
    case ID_QV_OBJECT_NEW:
        return pList->CanInsertAt(r);
    case ID_QV_OBJECT_EDIT:
        return bEdit && r < n;
    case ID_QV_OBJECT_DELETE:
        return r < n && pList->CanDeleteAt(r);
    case ID_QV_OBJECT_NEXT:
        return r < n - 1;
    default:
        return FALSE;
    }
}
