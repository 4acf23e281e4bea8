/*
 * Builds a tree of check boxes for the contents of the printout and stores the marks on OK. The
 * tree replaces the template's control when the form asks for it; InitControls then fills it from
 * a constant table and binds the items to the cells of m_info. The three buttons change only the
 * checks in the tree. OnOK validates, saves and commits in that order, and closes the dialog only
 * when all of it has succeeded.
 */
#include "programs/pelsto/report/StanalUtsDial.h"

#include "framework/binding/QvMessages.h"
#include "framework/document/QmtDocument.h"
#include "framework/tree/QmtTreeNode.h"
#include "framework/tree/TreeCtrlEx.h"
#include "framework/tree/TreeItemRef.h"
#include "framework/undo/QvUndoActionScope.h"
#include "programs/pelsto/model/StanalUtsRec.h"
#include "resources/framework_resourcesIds.h"
#include "resources/pelsto_resourcesIds.h"

#include <memory>

IMPLEMENT_DYNAMIC(CStanalUtsDial, CQvDialog)

BEGIN_MESSAGE_MAP(CStanalUtsDial, CQvDialog)
ON_BN_CLICKED(IDC_STANAL_FULL_PRINTOUT, OnFullPrintout)
ON_BN_CLICKED(IDC_STANAL_SHORT_PRINTOUT, OnShortPrintout)
ON_BN_CLICKED(IDC_STANAL_NO_PRINTOUT, OnNoPrintout)
END_MESSAGE_MAP()

namespace {

using U = CStanalUtsRec;

// The items of the tree in the order of insertion: the text, the parent
// (an index into this table, -1 for the top), and the mark it shows (-1:
// none).
struct SItem {
    UINT nText;
    int nParent;
    int nField;
};
// A parent must stand above its children, since its handle is read while the tree is being filled.
// The parents are row numbers: 8 is the buckling check, under which y, z, lateral and plate
// buckling lie. A row put in or removed above them shifts these numbers.
constexpr SItem kItems[] = {
    {IDS_STANAL_RUN_TITLE, -1, -1},
    {IDS_STANAL_MATERIAL, 0, U::fldMaterial},
    {IDS_STANAL_GEOMETRY, 0, U::fldGeometry},
    {IDS_STANAL_SECTION_CONSTANTS, 2, U::fldSectionConstants},
    {IDS_STANAL_FORCE_SETS, 0, U::fldForces},
    {IDS_STANAL_KONSLAST_HEADING, 0, U::fldKonsLast},
    {IDS_STANAL_RESULTS, 0, U::fldResults},
    {IDS_STANAL_SECTION_CHECK, 6, U::fldSectionCheck},
    {IDS_STANAL_BUCKLING_CHECK, 6, U::fldBucklingCheck},
    {IDS_STANAL_BUCKLING_Y, 8, U::fldBucklingY},
    {IDS_STANAL_BUCKLING_Z, 8, U::fldBucklingZ},
    {IDS_STANAL_LATERAL, 8, U::fldLateralBuckling},
    {IDS_STANAL_PLATE_BUCKLING, 8, U::fldPlateBuckling},
};
constexpr int kItemCount = int(std::size(kItems));

// The parts of a full printout.
constexpr std::initializer_list<UINT> kAllParts
    = {IDS_STANAL_MATERIAL,         IDS_STANAL_GEOMETRY,   IDS_STANAL_SECTION_CONSTANTS, IDS_STANAL_FORCE_SETS,
       IDS_STANAL_KONSLAST_HEADING, IDS_STANAL_RESULTS,    IDS_STANAL_SECTION_CHECK,     IDS_STANAL_BUCKLING_CHECK,
       IDS_STANAL_BUCKLING_Y,       IDS_STANAL_BUCKLING_Z, IDS_STANAL_LATERAL,           IDS_STANAL_PLATE_BUCKLING};

constexpr DWORD kTreeStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES
    | TVS_LINESATROOT | TVS_SHOWSELALWAYS;

} // namespace

CStanalUtsDial::CStanalUtsDial(CQvDocument* pDocument, CWnd* pParent) : CQvDialog(IDD_STANAL_UTSKRIFT, FALSE, pParent)
{
    m_pDocument = pDocument;
    // Deferred storing keeps changed marks in the controls until OnOK saves them.
    m_formData.SetFlag(CQvFormData::flagStoreDeferred, TRUE);
}

LRESULT CStanalUtsDial::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Only the request to create the print tree is handled here; other messages and controls go to
    // the base class.
    if (message != QVM_CREATECONTROL || int(wParam) != IDC_STANAL_PRINT_TREE)
        return CQvDialog::WindowProc(message, wParam, lParam);
    // The template's tree only gives the place.
    CWnd* pPlace = CWnd::FromHandle(reinterpret_cast<HWND>(lParam));
    if (!pPlace)
        return 0;
    const RECT rect = CQvFormData::TakePlace(this, pPlace);
    auto pTree = std::make_unique<CTreeCtrlEx>();
    // On failure the unique_ptr deletes the tree and m_pTree stays null, which InitControls and
    // SetMarks test for.
    if (!pTree->Create(nullptr, kTreeStyle, rect, this, IDC_STANAL_PRINT_TREE))
        return 0;
    // The plain pointer is kept for use here, while release() hands the ownership over with the
    // returned value.
    m_pTree = pTree.get();
    return reinterpret_cast<LRESULT>(pTree.release());
}

BOOL CStanalUtsDial::OnInitDialog()
{
    CQvDialog::OnInitDialog();
    // The items must be bound before the form data updates its controls.
    InitControls();
    m_formData.UpdateControls();
    return TRUE;
}

void CStanalUtsDial::InitControls()
{
    // The root is set even when there is no tree, and before any item is bound to a cell of
    // m_info.
    m_info.SetRootSource(GetRootRecord());
    if (!m_pTree)
        return;
    HTREEITEM items[kItemCount] = {};
    for (int i = 0; i < kItemCount; ++i) {
        const SItem& item = kItems[i];
        // A parent of -1 puts the item at the top; otherwise the handle stored in an earlier pass
        // is used. TVI_LAST keeps siblings in table order.
        const HTREEITEM hParent = item.nParent < 0 ? TVI_ROOT : items[item.nParent];
        const CTreeItemRef ref
            = CTreeItemRef::InsertViewItem(m_pTree, AfxLoadString(item.nText), 0, 0, nullptr, hParent, TVI_LAST);
        items[i] = ref.GetHandle();
        // The field number serves as the column, in row 0, which matches how CStanalUtsInfo lays
        // out its columns. The run title has field -1 and stays unbound.
        if (item.nField >= 0 && ref.GetNode())
            ref.GetNode()->BindToCell(&m_info, item.nField, 0);
    }
    // Expanding waits until all items are in, because an item without children cannot be expanded.
    for (const HTREEITEM hItem : items)
        m_pTree->Expand(hItem, TVE_EXPAND);
}

void CStanalUtsDial::SetMarks(std::initializer_list<UINT> ids, BOOL bCheck)
{
    if (!m_pTree)
        return;
    const CTreeItemRef root(m_pTree->GetRootItem(), m_pTree);
    for (const UINT nId : ids) {
        // Items are found by their displayed text, so an id given here must load the same string
        // as the one in kItems. A text that is not found is skipped.
        const CTreeItemRef item = root.FindByText(AfxLoadString(nId));
        if (!item.IsNull())
            m_pTree->SetCheck(item.GetHandle(), bCheck);
    }
}

void CStanalUtsDial::OnFullPrintout()
{
    // The run title is not among the parts, as it has no mark of its own.
    SetMarks(kAllParts, TRUE);
}

void CStanalUtsDial::OnShortPrintout()
{
    // The two calls together cover all twelve parts, four on and eight off, so nothing remains
    // from an earlier choice.
    SetMarks({IDS_STANAL_MATERIAL, IDS_STANAL_GEOMETRY, IDS_STANAL_FORCE_SETS, IDS_STANAL_RESULTS}, TRUE);
    SetMarks({IDS_STANAL_SECTION_CONSTANTS, IDS_STANAL_KONSLAST_HEADING, IDS_STANAL_SECTION_CHECK,
              IDS_STANAL_BUCKLING_CHECK, IDS_STANAL_BUCKLING_Y, IDS_STANAL_BUCKLING_Z, IDS_STANAL_LATERAL,
              IDS_STANAL_PLATE_BUCKLING},
             FALSE);
}

void CStanalUtsDial::OnNoPrintout()
{
    SetMarks(kAllParts, FALSE);
}

void CStanalUtsDial::OnOK()
{
    // The dialog stays open when validation fails, and no undo action has been started yet.
    if (!m_formData.ValidateControls())
        return;
    // The marks are stored together, as one step the user can undo.
    CQvUndoActionScope action(dynamic_cast<CQmtDocument*>(m_pDocument), IDS_ACTION_PROPERTIES);
    // A failed save leaves the action uncommitted and the dialog open.
    if (!m_formData.SaveControls(TRUE))
        return;
    action.Commit();
    EndDialog(IDOK);
}
