/*
 * Drives a tree node through two bindings: the inherited one lists the children, and m_pLabelInfo
 * ties the item's own text to a field of the record. Fill asks the derived class through Describe
 * what to show and sets up both. Data changes are then sorted by their destination, and an edited
 * label is written back through the label binding, so renaming works only after a successful Fill.
 */
#include "steel/tables/ProLibLabelledListNode.h"

#include "framework/binding/QvSpreadInfo.h"
#include "framework/binding/QvTreeDestination.h"
#include "framework/binding/QvUpdateData.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecord.h"
#include "framework/records/QvRecordList.h"
#include "framework/tree/QvChangeView.h"
#include "steel/tables/ProLibProfilKjoringRec.h"

IMPLEMENT_DYNAMIC(CProLibLabelledListNode, CQmtListNode)

namespace {

// A label is written as the user types it: checked before and after.
constexpr DWORD kLabelPutFlags = QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER | QVP_USERENTRY | QVP_EDIT;

} // namespace

CProLibLabelledListNode::CProLibLabelledListNode(bool bFollowKind) : m_bFollowKind(bFollowKind) {}

CProLibLabelledListNode::~CProLibLabelledListNode() = default;

BOOL CProLibLabelledListNode::Fill(BOOL bBuild)
{
    SShown shown;
    // All checks come before any binding is touched, so a FALSE leaves an earlier filling in
    // place.
    if (!Describe(shown) || !shown.pRecord || !shown.pList)
        return FALSE;
    CProLibProfilKjoringRec* pRoot = CProLibProfilKjoringRec::OfRecord(shown.pRecord);
    if (!pRoot)
        return FALSE;
    BindLabel(pRoot, shown.pRecord, shown.nLabelField);
    SetListSource(pRoot, shown.pList);
    SetListColumn(shown.nChildField, 0);
    const CQvChangeView* pView = GetChangeView();
    // Only kind 1 is handed on: with bFollowKind set, a view of kind 2 still gives children of
    // kind 0.
    const int nKind = m_bFollowKind && pView && pView->GetViewKind() == 1 ? 1 : 0;
    FillChildren(0, bBuild, nKind, CQvChangeView::nodeLabelEditable | CQvChangeView::nodeTellViews);
    return TRUE;
}

void CProLibLabelledListNode::BindLabel(CQvDataSource* pRoot, CQvRecord* pRecord, int nFieldId)
{
    // Filling again replaces the label binding, which owns its destination. m_pLabelDestination
    // must therefore be renewed in the same call, or OnDataChanged would compare with a stale
    // pointer.
    m_pLabelInfo = std::make_unique<CQvSpreadInfo>();
    m_pLabelInfo->SetRootSource(pRoot);
    m_pLabelInfo->SetMainSource(pRecord);
    m_pLabelInfo->SetColumn(0, nFieldId);
    m_pLabelDestination = new CQvTreeDestination(this, 0, GetRow());
    m_pLabelInfo->SetColumnDestination(0, m_pLabelDestination);
}

BOOL CProLibLabelledListNode::OnDataChanged(CQvUpdateData* pData)
{
    // The call names the base class CQmtListItemNode to pass over the list node's handler, which
    // would take the change for one of the list.
    if (pData && m_pLabelDestination && pData->m_pDestination == m_pLabelDestination)
        return CQmtListItemNode::OnDataChanged(pData);
    return CQmtListNode::OnDataChanged(pData);
}

BOOL CProLibLabelledListNode::ValidateLabel(const char* pszText)
{
    CQvChangeView* pView = GetChangeView();
    // The text itself is not judged here; the put in SetLabelText asks for its validation.
    const CProLibProfilKjoringRec* pRoot = pView ? CProLibProfilKjoringRec::OfRecord(pView->GetDataSource()) : nullptr;
    // The label is the table's or group's name in the node's own binding.
    return pRoot && pRoot->IsEditingAllowed() && m_pLabelInfo;
}

void CProLibLabelledListNode::SetLabelText(const char* pszText)
{
    if (!m_pLabelInfo)
        return;
    CQvTreeDestination sender(this, 0, 0);
    m_pLabelInfo->PutCellString(pszText, kLabelPutFlags, &sender, 0, 0);
}
