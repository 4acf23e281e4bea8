// The binding side of CQvDataSource: the attachment of grid bindings, field
// columns and change views that a source keeps once the first binding comes,
// the change notice to them, and the change views and tree nodes made on
// demand. The record side is framework/records/QvDataSource.cpp.
#include "framework/records/QvDataSource.h"

#include "framework/binding/QvDataCell.h"
#include "framework/binding/QvDataDestination.h"
#include "framework/binding/QvSpreadInfo.h"
#include "framework/binding/QvSpreadInfoCol.h"
#include "framework/records/QvRecord.h"
#include "framework/tree/QmtTreeNode.h"
#include "framework/tree/QvChangeView.h"

#include <algorithm>

// Made by Bindings() on the first registration, so that a source nobody shows carries just a null
// pointer. Readers must therefore allow for its absence.
struct CQvDataSource::SBindings {
    std::map<WORD, CQvSpreadInfoColList> fieldColumns;
    // The attached bindings, without duplicates because AddSpreadInfo checks first. Not owned: a
    // binding has to leave before it is destroyed.
    std::vector<CQvSpreadInfo*> spreadInfos;
    std::vector<CQvChangeView*> changeViews; // not owned; empty entries are null
};

namespace {

// Lets GetSpreadInfos return a reference even when the source has no SBindings.
const std::vector<CQvSpreadInfo*> s_noSpreadInfos;

} // namespace

CQvDataSource::CQvDataSource() = default;

CQvDataSource::~CQvDataSource()
{
    // Records and lists disconnect their bindings first; this is the last
    // guard so that no binding keeps pointing here.
    if (!m_pBindings)
        return;
    // The bindings go first, while the field columns still exist: OnSourceDestroyed calls back
    // into this source to take its registrations out.
    DisconnectSpreadInfos();
    ClearFieldColumns();
    // The views are not owned, so they are not deleted here; they just stop pointing to this
    // source.
    for (CQvChangeView* pView : m_pBindings->changeViews)
        if (pView)
            pView->SetDataSource(nullptr);
    m_pBindings->changeViews.clear();
}

CQvDataSource::SBindings& CQvDataSource::Bindings()
{
    if (!m_pBindings)
        m_pBindings = std::make_unique<SBindings>();
    return *m_pBindings;
}

const std::vector<CQvSpreadInfo*>& CQvDataSource::GetSpreadInfos() const
{
    return m_pBindings ? m_pBindings->spreadInfos : s_noSpreadInfos;
}

bool CQvDataSource::HasFieldColumnMap() const
{
    return m_pBindings && !m_pBindings->fieldColumns.empty();
}

// Counts the slots, empty ones included, so it is the bound for an index and not the number of
// views.
int CQvDataSource::GetChangeViewCount() const
{
    return m_pBindings ? int(m_pBindings->changeViews.size()) : 0;
}

void CQvDataSource::AddSpreadInfo(CQvSpreadInfo* pInfo)
{
    if (pInfo && !HasSpreadInfo(pInfo))
        Bindings().spreadInfos.push_back(pInfo);
}

void CQvDataSource::RemoveSpreadInfo(CQvSpreadInfo* pInfo)
{
    if (m_pBindings)
        std::erase(m_pBindings->spreadInfos, pInfo);
}

bool CQvDataSource::HasSpreadInfo(const CQvSpreadInfo* pInfo) const
{
    const std::vector<CQvSpreadInfo*>& infos = GetSpreadInfos();
    return std::find(infos.begin(), infos.end(), pInfo) != infos.end();
}

// Searches all fields. RemoveFieldColumns uses it to decide whether the binding still has a reason
// to stay attached.
bool CQvDataSource::HasFieldColumnsOf(const CQvSpreadInfo* pInfo) const
{
    if (!m_pBindings)
        return false;
    for (const auto& [wId, list] : m_pBindings->fieldColumns)
        for (const auto& pCol : list)
            if (pCol->m_pInfo == pInfo)
                return true;
    return false;
}

// Looks without creating anything, unlike GetFieldColumns, which makes an empty list for an
// unknown field.
CQvSpreadInfoColList* CQvDataSource::FindFieldColumns(WORD wFieldId)
{
    if (!m_pBindings)
        return nullptr;
    const auto it = m_pBindings->fieldColumns.find(wFieldId);
    return it == m_pBindings->fieldColumns.end() ? nullptr : &it->second;
}

CQvSpreadInfoColList& CQvDataSource::GetFieldColumns(WORD wFieldId)
{
    return Bindings().fieldColumns[wFieldId];
}

void CQvDataSource::AddFieldColumn(WORD wFieldId, CQvSpreadInfo* pInfo, int nColumn)
{
    // Each registration is a separate heap object, so its address stays the same when the list
    // grows. NotifyChange identifies registrations by that address.
    GetFieldColumns(wFieldId).push_back(std::make_unique<CQvSpreadInfoCol>(pInfo, nColumn));
    AddSpreadInfo(pInfo);
}

// The same field, binding and column are registered once at most through here, so repeated calls
// do not multiply the notices. AddFieldColumn makes no such check.
void CQvDataSource::AddFieldColumnOnce(WORD wFieldId, CQvSpreadInfo* pInfo, int nColumn)
{
    if (const CQvSpreadInfoColList* pList = FindFieldColumns(wFieldId)) {
        for (const auto& pCol : *pList)
            if (pCol->m_pInfo == pInfo && pCol->m_nColumn == nColumn)
                return;
    }
    AddFieldColumn(wFieldId, pInfo, nColumn);
}

// Drops every column that the binding has under this field, whatever its number. When that leaves
// the binding without a column under any field, it is detached from the source too.
void CQvDataSource::RemoveFieldColumns(WORD wFieldId, CQvSpreadInfo* pInfo)
{
    if (m_pBindings) {
        auto& columns = m_pBindings->fieldColumns;
        const auto it = columns.find(wFieldId);
        if (it != columns.end()) {
            std::erase_if(it->second, [pInfo](const auto& pCol) { return pCol->m_pInfo == pInfo; });
            // An empty list must not stay behind: HasFieldColumnMap tests whether the map has
            // entries, and NotifyChange branches on it.
            if (it->second.empty())
                columns.erase(it);
        }
    }
    if (!HasFieldColumnsOf(pInfo))
        RemoveSpreadInfo(pInfo);
}

// Takes all field registrations of the binding along to the new source, under the same field ids
// and column numbers. With a null new source they are just dropped.
void CQvDataSource::MoveSpreadInfo(CQvSpreadInfo* pInfo, CQvDataSource* pNewSource)
{
    // Collected first and added after the loop, so that the map is not changed by additions while
    // it is being walked.
    std::vector<std::pair<WORD, int>> moved;
    if (m_pBindings) {
        auto& columns = m_pBindings->fieldColumns;
        for (auto it = columns.begin(); it != columns.end();) {
            auto& list = it->second;
            for (const auto& pCol : list)
                if (pCol->m_pInfo == pInfo)
                    moved.emplace_back(it->first, pCol->m_nColumn);
            std::erase_if(list, [pInfo](const auto& pCol) { return pCol->m_pInfo == pInfo; });
            // Erasing gives the next iterator; stepping the erased one on would be invalid.
            it = list.empty() ? columns.erase(it) : std::next(it);
        }
    }
    if (pNewSource)
        for (const auto& [wId, nColumn] : moved)
            pNewSource->AddFieldColumn(wId, pInfo, nColumn);
    RemoveSpreadInfo(pInfo);
    // AddFieldColumn has already attached the binding if a column moved; this covers a binding
    // without columns, and AddSpreadInfo ignores the repeat.
    if (pNewSource)
        pNewSource->AddSpreadInfo(pInfo);
}

void CQvDataSource::DisconnectSpreadInfos()
{
    if (!m_pBindings)
        return;
    // OnSourceDestroyed removes the binding from the live list and sends a message that may remove
    // others, so the walk goes over a copy and checks each entry again.
    const std::vector<CQvSpreadInfo*> snapshot = m_pBindings->spreadInfos;
    for (CQvSpreadInfo* pInfo : snapshot)
        if (HasSpreadInfo(pInfo))
            pInfo->OnSourceDestroyed(this);
    m_pBindings->spreadInfos.clear();
}

void CQvDataSource::ClearFieldColumns()
{
    if (m_pBindings)
        m_pBindings->fieldColumns.clear();
}

// Puts the view in slot nKind; a negative nKind appends it. The list is first filled up with nulls
// if it is too short: with one slot and nKind 3 it grows to three, and the view is then pushed as
// slot 3.
void CQvDataSource::SetChangeView(CQvChangeView* pView, int nKind)
{
    if (!pView)
        return;
    // A view that already has a source keeps it. A view that is to change its source must be
    // cleared first, as MoveChangeViewsTo does.
    if (!pView->GetDataSource())
        pView->SetDataSource(this);
    std::vector<CQvChangeView*>& views = Bindings().changeViews;
    if (nKind > int(views.size()))
        views.resize(std::size_t(nKind), nullptr);
    if (nKind < 0 || nKind == int(views.size())) {
        views.push_back(pView);
        return;
    }
    CQvChangeView*& rEntry = views[std::size_t(nKind)];
    // The replaced view is not deleted. Its source is cleared only if it is this one, since the
    // slot may hold a view that belongs to another source.
    if (rEntry && rEntry != pView && rEntry->GetDataSource() == this)
        rEntry->SetDataSource(nullptr); // the view it replaces loses its owner
    rEntry = pView;
}

int CQvDataSource::GetChangeViewIndex(const CQvChangeView* pView) const
{
    if (!pView || !m_pBindings)
        return -1;
    const std::vector<CQvChangeView*>& views = m_pBindings->changeViews;
    const auto it = std::find(views.begin(), views.end(), pView);
    return it == views.end() ? -1 : int(it - views.begin());
}

CQvChangeView* CQvDataSource::GetChangeViewAt(int nKind) const
{
    return nKind >= 0 && nKind < GetChangeViewCount() ? m_pBindings->changeViews[std::size_t(nKind)] : nullptr;
}

bool CQvDataSource::RemoveChangeView(CQvChangeView* pView, bool bDelete)
{
    const int nKind = GetChangeViewIndex(pView);
    if (nKind < 0)
        return false;
    // The slot is emptied and not erased, because the position is the view's kind and the views
    // behind it would move down.
    m_pBindings->changeViews[std::size_t(nKind)] = nullptr;
    // The view is told before a possible delete, so that it no longer points to this source when
    // its destructor runs.
    pView->SetDataSource(nullptr);
    if (bDelete)
        delete pView;
    return true;
}

// Removal leaves the slots in place, so the index stays valid throughout. The call stands before
// the && so that one failure does not stop the remaining removals.
bool CQvDataSource::RemoveAllChangeViews(bool bDelete)
{
    bool bAll = true;
    for (int i = 0; i < GetChangeViewCount(); ++i)
        if (CQvChangeView* pView = m_pBindings->changeViews[std::size_t(i)])
            bAll = RemoveChangeView(pView, bDelete) && bAll;
    return bAll;
}

// Each view keeps its slot number in the other source, where it displaces a view already in that
// slot. This source keeps its slots, now null.
void CQvDataSource::MoveChangeViewsTo(CQvDataSource* pOther)
{
    if (!pOther || pOther == this)
        return;
    for (int i = 0; i < GetChangeViewCount(); ++i) {
        CQvChangeView* pView = m_pBindings->changeViews[std::size_t(i)];
        if (!pView)
            continue;
        m_pBindings->changeViews[std::size_t(i)] = nullptr;
        // Needed before SetChangeView, which gives its source only to a view that has none.
        pView->SetDataSource(nullptr);
        pOther->SetChangeView(pView, i);
    }
}

void CQvDataSource::RefreshChangeViewNodes(int nFlag)
{
    if (!m_pBindings)
        return;
    const std::vector<CQvChangeView*> snapshot = m_pBindings->changeViews;
    // A refresh may remove views; the copy keeps the walk valid, and the index test passes over a
    // view that is no longer in a slot.
    for (CQvChangeView* pView : snapshot)
        if (pView && GetChangeViewIndex(pView) >= 0)
            pView->RefreshTreeNodes();
}

// Tells the sender, then the registered columns, then the tree, and last OnFieldChanged. Without
// field columns only OnFieldChanged is reached, and a rejected change does not get that far in
// either case.
void CQvDataSource::NotifyChange(CQvDataSource* pSource, DWORD dwFlags, CObject* pOrigin, int nFieldId, int nIndex,
                                 BOOL bRejected)
{
    if (HasFieldColumnMap()) {
        CQvRecord* pRecord = pSource && pSource->IsRecord() ? static_cast<CQvRecord*>(pSource) : nullptr;
        // The cell has no record when the change comes from a source that is not a record.
        CQvDataCell cell(pRecord, nFieldId, nIndex);
        CQvDataDestination* pSender = pOrigin && pOrigin->IsKindOf(RUNTIME_CLASS(CQvDataDestination))
                                          ? static_cast<CQvDataDestination*>(pOrigin)
                                          : nullptr;
        // The sender of a user entry is told directly, and before the test for rejection, so it
        // hears of a refused entry as well. NotifyColumn later leaves out receivers with the
        // sender's target.
        if ((dwFlags & QVP_USERENTRY) && pSender)
            pSender->OnCellChanged(&cell);
        if (bRejected)
            return;
        // The registrations as they are now; one that leaves meanwhile is
        // skipped, one that is added is not visited.
        std::vector<const CQvSpreadInfoCol*> snapshot;
        // Columns registered for the field itself come before those registered for kAllFields.
        for (const WORD wId : {WORD(nFieldId), kAllFields}) {
            if (const CQvSpreadInfoColList* pList = FindFieldColumns(wId))
                for (const auto& pCol : *pList)
                    snapshot.push_back(pCol.get());
            // When the notice itself is for kAllFields, both passes would find the same list and
            // each column would be told twice.
            if (WORD(nFieldId) == kAllFields)
                break;
        }
        // Compares addresses only, since a registration in the snapshot may have been deleted by
        // an earlier receiver and must not be followed until it is found in the map.
        const auto isRegistered = [this](const CQvSpreadInfoCol* pCol) {
            if (!m_pBindings)
                return false;
            for (const auto& [wId, list] : m_pBindings->fieldColumns)
                for (const auto& pEntry : list)
                    if (pEntry.get() == pCol)
                        return true;
            return false;
        };
        for (const CQvSpreadInfoCol* pCol : snapshot) {
            if (!isRegistered(pCol))
                continue;
            // A receiver may change the cell, as CQvSpreadDestination does with the row, so each
            // gets its own copy.
            CQvDataCell copy(cell);
            pCol->m_pInfo->NotifyColumn(pCol->m_nColumn, copy, pSender);
        }
        if (IsTreeTextFromFields())
            RefreshChangeViewNodes(1);
    } else if (bRejected) {
        return;
    }
    OnFieldChanged(pSource, dwFlags, pOrigin, nFieldId, nIndex);
}

CQvChangeView* CQvDataSource::CreateChangeViewAt(int nKind)
{
    // The unique_ptr holds the view in case SetChangeView throws while the list grows. Afterwards
    // the slot and the caller have plain pointers, and the source does not delete the view.
    auto pView = std::make_unique<CQvChangeView>();
    SetChangeView(pView.get(), nKind);
    return pView.release();
}

// Makes the view on first demand unless bQueryOnly is set. A negative kind is refused here,
// because SetChangeView would append a new view on each call.
CQvChangeView* CQvDataSource::GetChangeView(int nKind, BOOL bQueryOnly)
{
    if (nKind < 0)
        return nullptr;
    if (CQvChangeView* pView = GetChangeViewAt(nKind))
        return pView;
    if (bQueryOnly)
        return nullptr;
    return CreateChangeViewAt(nKind);
}

CQmtTreeNode* CQvDataSource::CreateTreeNode(void* pArgument)
{
    // The source keeps no pointer to the node; it is the caller's to place or delete.
    return new CQmtTreeNode;
}
