/*
 * Connects the columns of a grid to the fields of records. A binding has a main source that
 * supplies the rows, and a set of columns, each naming a field of the row's record or of a record
 * linked to it. Columns are registered with the sources they show; a change comes back through
 * NotifyColumn and goes to the column's destination, while notices about rows and selection go to
 * the binding's own. Tables shared by all bindings let document-wide changes, dying windows and
 * checks for life reach them without a source.
 */
#include "framework/binding/QvSpreadInfo.h"

#include "framework/binding/QvDataCell.h"
#include "framework/binding/QvDataDestination.h"
#include "framework/binding/QvDisconnectSourceData.h"
#include "framework/binding/QvMessages.h"
#include "framework/binding/QvReplaceMainSourceData.h"
#include "framework/binding/QvSpreadInfoCell.h"
#include "framework/records/QvRecord.h"
#include "platform/ui/ControlBar.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/View.h"
#include "platform/ui/Wnd.h"

#include <algorithm>
#include <tuple>
#include <unordered_set>

// The column registration that a source keeps for each field it shows.
IMPLEMENT_DYNAMIC(CQvSpreadInfoCol, CObject)
IMPLEMENT_DYNAMIC(CQvSpreadInfoCell, CQvSpreadInfoCol)

namespace {

// The bindings alive, by the number each got when it was made: a walk goes
// in the order they were made over the numbers it found at its start, so
// that a binding destroyed during the walk is not visited, nor one made
// since, even at the address of one destroyed.
using BindingMap = std::map<std::uint64_t, CQvSpreadInfo*>;

struct SBindings {
    BindingMap all;
    BindingMap columnListeners;
    // Those with a window: the tree's bindings have none.
    BindingMap windowed;
    // Answers IsAlive by address alone, so a pointer that may be dead can be asked about without
    // being followed.
    std::unordered_set<const CQvSpreadInfo*> alive;
    // Only counts up, so a number is not given out twice and the order of the maps is the order in
    // which bindings were made.
    std::uint64_t nNextKey = 0;
};

SBindings& Bindings()
{
    // Made on first use, so it is ready for a binding created during static initialisation and
    // outlives such a binding.
    static SBindings s_bindings;
    return s_bindings;
}

// Takes the live map by reference and looks each number up again just before the visit. With keys
// 3, 5 and 8, if the visit to 3 destroys 5, the lookup of 5 fails and 8 comes next.
template <typename Visit>
void WalkBindings(const BindingMap& bindings, Visit visit)
{
    std::vector<std::uint64_t> keys;
    keys.reserve(bindings.size());
    for (const auto& entry : bindings)
        keys.push_back(entry.first);
    for (const std::uint64_t nKey : keys)
        if (const auto it = bindings.find(nKey); it != bindings.end())
            visit(it->second);
}

constexpr unsigned kBuckets = 17;

// Sixteen neighbouring columns share a bucket, and the buckets repeat after 17 groups: columns 0
// to 15 give 0, column 16 gives 1, and column 272 gives 272 / 16 = 17, so 0 again. The mask keeps
// the low 16 bits, so -1 becomes 65535 and gives 4095 % 17 = 15.
unsigned BucketOf(int nColumn)
{
    return (unsigned(nColumn) & 0xFFFFu) / 16u % kBuckets;
}

} // namespace

CQvSpreadInfo::CQvSpreadInfo()
{
    SBindings& bindings = Bindings();
    m_nKey = bindings.nNextKey++;
    bindings.all.emplace(m_nKey, this);
    bindings.alive.insert(this);
}

// Leaves the shared tables first, so that neither a walk nor IsAlive finds the binding while it is
// taken apart. With the window cleared, SendToWindow sends nothing during Reset.
CQvSpreadInfo::~CQvSpreadInfo()
{
    SBindings& bindings = Bindings();
    bindings.all.erase(m_nKey);
    bindings.columnListeners.erase(m_nKey);
    bindings.windowed.erase(m_nKey);
    bindings.alive.erase(this);
    m_pWnd = nullptr;
    Reset();
}

// A copy of the pointers in the order of creation. A caller that may destroy bindings on the way
// has to ask IsAlive before using the next one.
std::vector<CQvSpreadInfo*> CQvSpreadInfo::GetAll()
{
    std::vector<CQvSpreadInfo*> all;
    all.reserve(Bindings().all.size());
    for (const auto& entry : Bindings().all)
        all.push_back(entry.second);
    return all;
}

bool CQvSpreadInfo::IsAlive(const CQvSpreadInfo* pInfo)
{
    return Bindings().alive.contains(pInfo);
}

std::size_t CQvSpreadInfo::CountColumnListeners()
{
    return Bindings().columnListeners.size();
}

// Only bindings that have called this are visited by ColumnsChangedInAll. A second call changes
// nothing, and the entry stays until the binding is destroyed.
void CQvSpreadInfo::HearColumnChanges()
{
    Bindings().columnListeners.emplace(m_nKey, this);
}

CQvDataSource* CQvSpreadInfo::SetRootSource(CQvDataSource* pSource)
{
    m_pRootSource = pSource;
    return pSource;
}

CQmtDocument* CQvSpreadInfo::GetDocument() const
{
    const CQvDataSource* pRoot = GetRootSource();
    return pRoot ? pRoot->GetDocument() : nullptr;
}

// ReplaceMainSourceInAll comes here when the window answered the message with 0 and the binding
// still exists. Here the kind value has no influence.
void CQvSpreadInfo::ReplaceMainSource(CQvRecord* pNewSource, int nKindValue)
{
    SetMainSource(pNewSource);
}

LRESULT CQvSpreadInfo::DisconnectSource(CQvDataSource* pSource)
{
    // Can live on the stack because SendMessage returns only after the window has handled the
    // message. The handler must not keep the pointer.
    CQvDisconnectSourceData data(this, pSource);
    return SendToWindow(QVM_SOURCEDISCONNECTED, 0, reinterpret_cast<LPARAM>(&data));
}

// The answer without a window is 0, which callers cannot tell from a window that answers 0;
// ReplaceMainSourceInAll takes both as not handled.
LRESULT CQvSpreadInfo::SendToWindow(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_pWnd ? m_pWnd->SendMessage(message, wParam, lParam) : 0;
}

BOOL CQvSpreadInfo::CanInsertRow(int nRow)
{
    return m_pMainSource && m_pMainSource->CanInsertAt(nRow);
}

BOOL CQvSpreadInfo::CanRemoveRow(int nRow)
{
    return m_pMainSource && m_pMainSource->CanRemoveAt(nRow);
}

// Returns a row, not a column. The record's index in its list is only a guess at the row, and
// counts if the column really shows this record there: index 4 gives 4 when GetRecordAt(nColumn,
// 4) is the record, otherwise -1.
int CQvSpreadInfo::FindColumn(CQvRecord* pRecord, int nColumn)
{
    if (!pRecord)
        return -1;
    const int nRow = pRecord->GetListIndex();
    return nRow >= 0 && GetRecordAt(nColumn, nRow) == pRecord ? nRow : -1;
}

BOOL CQvSpreadInfo::InsertRow(int nColumn, int nRow, DWORD dwPutFlags, CObject* pSender)
{
    if (!m_pMainSource)
        return FALSE;
    // A row at or past the end appends. With five records, row 4 goes to InsertAt and row 5 to
    // AddRecord. The TRUE below means that there was a main source to ask.
    if (nRow < m_pMainSource->GetCount())
        m_pMainSource->InsertAt(nRow, TRUE, dwPutFlags, pSender);
    else
        m_pMainSource->AddRecord(TRUE, dwPutFlags, pSender);
    return TRUE;
}

// Goes to the binding's own destination, not to those of the columns, as the forwarded row and
// selection notices do.
void CQvSpreadInfo::NotifyLinkedInfo(LPARAM value)
{
    if (m_pDestination)
        m_pDestination->OnLinkedInfo(value);
}

// Messages go to the form around the control when its parent is a view, dialog, control bar or
// frame window, and otherwise to the control itself. The windowed table must follow m_pWnd, since
// ForgetWindowInAll searches nothing else.
void CQvSpreadInfo::SetWindow(CWnd* pControl)
{
    CWnd* pParent = pControl ? pControl->GetParent() : nullptr;
    const bool bForm = pParent
                       && (pParent->IsKindOf(RUNTIME_CLASS(CView)) || pParent->IsKindOf(RUNTIME_CLASS(CDialog))
                           || pParent->IsKindOf(RUNTIME_CLASS(CControlBar)) || pParent->IsFrameWnd());
    m_pWnd = bForm ? pParent : pControl;
    if (m_pWnd)
        Bindings().windowed.emplace(m_nKey, this);
    else
        Bindings().windowed.erase(m_nKey);
}

// Called for a target that is going away, so the pointer is compared and not followed. The entry
// goes together with the window, which keeps the table to bindings that have one.
void CQvSpreadInfo::ForgetWindowInAll(const void* pTarget)
{
    BindingMap& windowed = Bindings().windowed;
    for (auto it = windowed.begin(); it != windowed.end();) {
        if (it->second->m_pWnd == pTarget) {
            it->second->m_pWnd = nullptr;
            it = windowed.erase(it);
        } else {
            ++it;
        }
    }
}

// Moving from one source to another carries the field registrations along. Coming from no source
// attaches the binding alone: columns defined earlier still need RegisterColumn. The column
// definitions survive in every case, even with a null source.
void CQvSpreadInfo::SetMainSource(CQvDataSource* pSource)
{
    if (pSource == m_pMainSource)
        return;
    if (m_pMainSource)
        m_pMainSource->MoveSpreadInfo(this, pSource);
    else if (pSource)
        pSource->AddSpreadInfo(this);
    m_pMainSource = pSource;
}

CQvSpreadInfo::Column* CQvSpreadInfo::FindColumnData(int nColumn)
{
    const auto it = m_columns.find(nColumn);
    return it == m_columns.end() ? nullptr : &it->second;
}

const CQvSpreadInfo::Column* CQvSpreadInfo::FindColumnData(int nColumn) const
{
    const auto it = m_columns.find(nColumn);
    return it == m_columns.end() ? nullptr : &it->second;
}

// A column that is set again keeps its sequence number, and with it its place in GetColumnWalk;
// only a new one takes the next number.
CQvSpreadInfo::Column& CQvSpreadInfo::MakeColumn(int nColumn)
{
    const auto [it, bNew] = m_columns.try_emplace(nColumn);
    if (bNew)
        it->second.nSequence = m_nNextSequence++;
    return it->second;
}

// With a negative nLinkedField the column shows nRowField of the row's record. Otherwise it shows
// nLinkedField of another record, which is pFixedSource, or is picked by the pointer in nRowField,
// or comes from GetRowSource. Nothing is registered here; SetColumnDestination or RegisterColumn
// does that from these values.
void CQvSpreadInfo::SetColumn(int nColumn, int nRowField, int nLinkedField, CQvDataSource* pFixedSource)
{
    Column& column = MakeColumn(nColumn);
    column.nRowField = nRowField;
    column.nLinkedField = nLinkedField;
    column.pFixedSource = pFixedSource;
}

// Without a row field every row that exists shows the same field of pRecord.
void CQvSpreadInfo::SetColumnField(int nColumn, int nFieldId, CQvRecord* pRecord)
{
    SetColumn(nColumn, -1, nFieldId, pRecord);
}

std::vector<int> CQvSpreadInfo::GetColumnWalk() const
{
    std::vector<std::pair<int, const Column*>> columns;
    for (const auto& [nColumn, column] : m_columns)
        columns.emplace_back(nColumn, &column);
    // Sorts by bucket and within a bucket by falling sequence, as the two sequence numbers are
    // swapped between the sides. Columns 0, 1 and 16, made in this order, are walked as 1, 0, 16.
    std::sort(columns.begin(), columns.end(), [](const auto& a, const auto& b) {
        return std::make_tuple(BucketOf(a.first), b.second->nSequence)
               < std::make_tuple(BucketOf(b.first), a.second->nSequence);
    });
    std::vector<int> walk;
    for (const auto& entry : columns)
        walk.push_back(entry.first);
    return walk;
}

// With bOnce an existing registration is not doubled, and the pointer field of a linked column is
// left out; only the field shown is registered.
void CQvSpreadInfo::Register(int nColumn, const Column& column, bool bOnce)
{
    const auto add = [&](CQvDataSource* pSource, int nFieldId) {
        if (bOnce)
            pSource->AddFieldColumnOnce(WORD(nFieldId), this, nColumn);
        else
            pSource->AddFieldColumn(WORD(nFieldId), this, nColumn);
    };
    // The column shows the row's own record, so its field is registered on the main source and the
    // fixed source plays no part.
    if (column.nLinkedField < 0) {
        if (m_pMainSource && column.nRowField >= 0)
            add(m_pMainSource, column.nRowField);
        return;
    }
    if (column.pFixedSource)
        add(column.pFixedSource, column.nLinkedField);
    // The pointer field that selects the linked record, on the main source.
    if (!bOnce && column.nRowField >= 0 && m_pMainSource && m_pMainSource != column.pFixedSource)
        add(m_pMainSource, column.nRowField);
}

// Takes ownership of the destination and deletes the one before it. The fields must have been set
// by SetColumn already, because Register reads them. Each call adds a registration, whereas
// RegisterColumn adds only a missing one.
void CQvSpreadInfo::SetColumnDestination(int nColumn, CQvDataDestination* pDestination)
{
    Column& column = MakeColumn(nColumn);
    column.pDestination.reset(pDestination);
    if (pDestination)
        pDestination->SetHolder(this);
    Register(nColumn, column, false);
}

void CQvSpreadInfo::RegisterColumn(int nColumn)
{
    if (const Column* pColumn = FindColumnData(nColumn))
        Register(nColumn, *pColumn, true);
}

// The counterpart of Register; a registration that was not made is simply not found. The source
// may detach the whole binding when its last field column goes.
void CQvSpreadInfo::Unregister(int nColumn, const Column& column)
{
    if (column.nLinkedField < 0) {
        if (m_pMainSource && column.nRowField >= 0)
            m_pMainSource->RemoveFieldColumns(WORD(column.nRowField), this);
        return;
    }
    if (column.pFixedSource)
        column.pFixedSource->RemoveFieldColumns(WORD(column.nLinkedField), this);
    if (column.nRowField >= 0 && m_pMainSource)
        m_pMainSource->RemoveFieldColumns(WORD(column.nRowField), this);
}

void CQvSpreadInfo::RemoveColumn(int nColumn)
{
    const auto it = m_columns.find(nColumn);
    if (it == m_columns.end())
        return;
    // Has to come before the erase, since it reads the fields from the column. The erase then
    // deletes the destination, which leaves the table of held ones by itself.
    Unregister(nColumn, it->second);
    m_columns.erase(it);
}

// The field whose value the column shows: the linked one if there is one, otherwise the row's.
// With row field 3 and linked field 7 it is 7.
int CQvSpreadInfo::GetColumnFieldId(int nColumn) const
{
    const Column* pColumn = FindColumnData(nColumn);
    if (!pColumn)
        return -1;
    return pColumn->nLinkedField >= 0 ? pColumn->nLinkedField : pColumn->nRowField;
}

CQvDataSource* CQvSpreadInfo::GetColumnList(int nColumn) const
{
    const Column* pColumn = FindColumnData(nColumn);
    return pColumn ? pColumn->pFixedSource : nullptr;
}

// Other negative values, such as the -1 of an ordinary column, do not count. Elsewhere in the
// binding -2 is treated like any negative linked field.
BOOL CQvSpreadInfo::IsListColumn(int nColumn) const
{
    const Column* pColumn = FindColumnData(nColumn);
    return pColumn && pColumn->nLinkedField == -2;
}

// Only a linked column can be lazy. Without a row field it is lazy when no fixed source is set;
// with one, the row's record decides about its pointer field, and a row without a record gives
// FALSE.
BOOL CQvSpreadInfo::IsLazyColumn(int nColumn, int nRow)
{
    const Column* pColumn = FindColumnData(nColumn);
    if (!pColumn || pColumn->nLinkedField < 0)
        return FALSE;
    if (pColumn->nRowField < 0)
        return pColumn->pFixedSource == nullptr;
    CQvRecord* pRowRecord = m_pMainSource ? m_pMainSource->GetAt(nRow) : nullptr;
    return pRowRecord && pRowRecord->IsLazyPointer(pColumn->nRowField);
}

CQvDataDestination* CQvSpreadInfo::GetColumnDestination(int nColumn) const
{
    const Column* pColumn = FindColumnData(nColumn);
    return pColumn ? pColumn->pDestination.get() : nullptr;
}

void CQvSpreadInfo::SetDestination(CQvDataDestination* pDestination)
{
    m_pDestination.reset(pDestination);
    if (pDestination)
        pDestination->SetHolder(this);
}

// Clearing the holder first takes the destination out of the table of held ones.
// RemoveTargetDestinations relies on this to end its loop, which searches that table again after
// each release.
void CQvSpreadInfo::ReleaseDestination(CQvDataDestination* pDestination)
{
    pDestination->SetHolder(nullptr);
    if (m_pDestination.get() == pDestination) {
        m_pDestination.reset();
        return;
    }
    for (auto& [nColumn, column] : m_columns) {
        if (column.pDestination.get() == pDestination) {
            // The column and its registrations stay; NotifyColumn then finds no receiver and drops
            // the notice.
            column.pDestination.reset();
            return;
        }
    }
}

void CQvSpreadInfo::Reset()
{
    m_pDestination.reset();
    // Drops all registrations on the main source in one pass, so that the removal of the columns
    // below has only the fixed sources left to deal with.
    SetMainSource(nullptr);
    while (!m_columns.empty())
        RemoveColumn(m_columns.begin()->first);
}

// Finds the record and field that a cell shows. The row must have a record even if the column
// shows a fixed one, so a row past the end gives null. The field id can be set although the result
// is null, namely when a linked column finds no record.
CQvRecord* CQvSpreadInfo::GetRecordAndField(int nColumn, int nRow, int& rFieldId)
{
    rFieldId = -1;
    const Column* pColumn = FindColumnData(nColumn);
    if (!m_pMainSource || !pColumn)
        return nullptr;
    CQvRecord* pRowRecord = m_pMainSource->GetAt(nRow);
    if (!pRowRecord)
        return nullptr;
    rFieldId = pColumn->nLinkedField >= 0 ? pColumn->nLinkedField : pColumn->nRowField;
    if (pColumn->nLinkedField < 0)
        return pRowRecord;
    // A fixed source that is a record is the answer for every row. If it is not a record, the
    // row's pointer field selects the linked one; a null pointer falls through to GetRowSource.
    if (pColumn->pFixedSource) {
        if (pColumn->pFixedSource->IsRecord())
            return static_cast<CQvRecord*>(pColumn->pFixedSource);
        if (pColumn->nRowField != -1 && pRowRecord->IsPointerField(pColumn->nRowField))
            if (CQvRecord* pLinked = pRowRecord->GetFieldRecord(pColumn->nRowField))
                return pLinked;
    }
    CQvRecord* pRecord = GetRowSource(nColumn, pRowRecord);
    // Remembers that at least one record came from GetRowSource; it is not cleared here when a
    // later cell finds its record another way.
    if (pRecord)
        m_bRowSource = TRUE;
    return pRecord;
}

CQvRecord* CQvSpreadInfo::GetRecordAt(int nColumn, int nRow)
{
    int nFieldId = -1;
    return GetRecordAndField(nColumn, nRow, nFieldId);
}

// Gives the row's own field even for a linked column. With row field 3 and linked field 7 this is
// field 3 of the row's record, the pointer itself, where GetRecordAndField gives field 7 of the
// linked record.
CQvRecord* CQvSpreadInfo::GetRowRecordAndField(int nColumn, int nRow, int& rFieldId)
{
    rFieldId = -1;
    const Column* pColumn = FindColumnData(nColumn);
    if (!m_pMainSource || !pColumn)
        return nullptr;
    rFieldId = pColumn->nRowField;
    return rFieldId < 0 ? nullptr : m_pMainSource->GetAt(nRow);
}

CQvDataCell CQvSpreadInfo::GetDataCell(int nColumn, int nRow)
{
    int nFieldId = -1;
    CQvRecord* pRecord = GetRecordAndField(nColumn, nRow, nFieldId);
    // The cell carries the grid row, so GetRecordIndex does not replace it with the index that a
    // linked record has in its own list.
    return CQvDataCell(pRecord, nFieldId, nRow);
}

CQvDataCell CQvSpreadInfo::GetRowDataCell(int nColumn, int nRow)
{
    int nFieldId = -1;
    CQvRecord* pRecord = GetRowRecordAndField(nColumn, nRow, nFieldId);
    return CQvDataCell(pRecord, nFieldId, nRow);
}

// Looks for a cell that can stand for the whole column. Row 0 is tried first; if it shows no
// record, the first row whose pointer is set is used. With null pointers in rows 0 and 1 and a set
// one in row 2, the cell of row 2 is returned.
CQvDataCell CQvSpreadInfo::GetFixedDataCell(int nColumn)
{
    CQvDataCell cell = GetDataCell(nColumn, 0);
    if (cell.GetRecord())
        return cell;
    const Column* pColumn = FindColumnData(nColumn);
    CQvRecord* pFirst = m_pMainSource ? m_pMainSource->GetAt(0) : nullptr;
    // Only a pointer field is worth the search, and the first record is asked on behalf of all
    // rows before the loop starts.
    if (!pColumn || !pFirst || pColumn->nRowField < 0 || !pFirst->IsPointerField(pColumn->nRowField))
        return CQvDataCell();
    const int nCount = m_pMainSource->GetCount();
    for (int nRow = 0; nRow < nCount; ++nRow) {
        CQvRecord* pRowRecord = m_pMainSource->GetAt(nRow);
        if (pRowRecord && pRowRecord->IsPointerField(pColumn->nRowField)
            && pRowRecord->GetFieldRecord(pColumn->nRowField))
            return GetDataCell(nColumn, nRow);
    }
    return CQvDataCell();
}

BOOL CQvSpreadInfo::FormatCell(CString& rText, int nColumn, int nRow, DWORD dwFormatFlags, UINT nStringBase)
{
    // Emptied before the lookup, so that a FALSE result does not leave the text of an earlier
    // cell.
    rText.Empty();
    int nFieldId = -1;
    CQvRecord* pRecord = GetRecordAndField(nColumn, nRow, nFieldId);
    if (!pRecord)
        return FALSE;
    pRecord->FormatField(rText, nFieldId, dwFormatFlags, nStringBase);
    return TRUE;
}

BOOL CQvSpreadInfo::NotifySelection(int nFirstRow, int nRowCount, BOOL bOption1, BOOL bOption2, BOOL bOption4)
{
    if (!m_pMainSource)
        return FALSE;
    m_pMainSource->NotifySelection(nFirstRow, nRowCount, bOption1, bOption2, bOption4, this);
    return TRUE;
}

void CQvSpreadInfo::NotifyColumn(int nColumn, CQvDataCell& cell, CObject* pOrigin)
{
    // A binding of one record hears of another record only through a
    // column that shows that record.
    if (m_pMainSource && m_pMainSource->IsRecord() && HasColumn(nColumn)) {
        // A main source that is a single record has just row 0. If the column shows no record
        // there, the notice is let through.
        CQvRecord* pShown = GetRecordAt(nColumn, 0);
        if (pShown && pShown != cell.GetRecord())
            return;
    }
    // The binding's own destination receives cells only while there are no columns. Once there
    // are, a column that is unknown or has no destination drops the notice.
    CQvDataDestination* pReceiver = m_pDestination.get();
    if (!m_columns.empty()) {
        const Column* pColumn = FindColumnData(nColumn);
        pReceiver = pColumn ? pColumn->pDestination.get() : nullptr;
    }
    if (!pReceiver)
        return;
    // Targets are compared and not the destinations, so another destination of the sending window
    // or figure is left out as well.
    if (pOrigin && pOrigin->IsKindOf(RUNTIME_CLASS(CQvDataDestination))
        && static_cast<CQvDataDestination*>(pOrigin)->GetTarget() == pReceiver->GetTarget())
        return;
    pReceiver->OnCellChanged(&cell);
}

void CQvSpreadInfo::ForwardRowInserted(CQvRecordRow* pRow)
{
    if (m_pDestination)
        m_pDestination->OnRowInserted(pRow);
}

void CQvSpreadInfo::ForwardRowsRemoved(CQvRecordRange* pRange)
{
    if (m_pDestination)
        m_pDestination->OnRowsRemoved(pRange);
}

void CQvSpreadInfo::ForwardSelection(CQvSelectRange* pRange)
{
    if (m_pDestination)
        m_pDestination->OnSelection(pRange);
}

// Cuts each tie to the source: as main source, as fixed source of a column, and in its list of
// bindings. The columns stay defined, with a null fixed source.
void CQvSpreadInfo::OnSourceDestroyed(CQvDataSource* pSource)
{
    if (pSource == m_pMainSource)
        SetMainSource(nullptr);
    for (auto& [nColumn, column] : m_columns) {
        if (column.pFixedSource == pSource) {
            pSource->RemoveFieldColumns(WORD(column.nLinkedField), this);
            column.pFixedSource = nullptr;
        }
    }
    pSource->RemoveSpreadInfo(this);
    // Sent last, so that the window finds the binding already without the source, and nothing here
    // uses the binding after the handler has run.
    DisconnectSource(pSource);
}

// Moves the bindings with columns in this document from pOld to pNew. Both records must exist, as
// their classes are compared. With the same class the field ids still fit and the registrations
// just move; otherwise the window is asked first.
void CQvSpreadInfo::ReplaceMainSourceInAll(CQmtDocument* pDocument, CQvRecord* pOld, CQvRecord* pNew, int nKindValue)
{
    const bool bSameClass = pOld->GetRuntimeClass() == pNew->GetRuntimeClass();
    WalkBindings(Bindings().all, [&](CQvSpreadInfo* pInfo) {
        if (pInfo->m_pMainSource != pOld || pInfo->m_columns.empty() || pInfo->GetDocument() != pDocument)
            return;
        if (bSameClass) {
            pInfo->SetMainSource(pNew);
            return;
        }
        // Copied before the message, because the handler may destroy the binding. The number is
        // then looked up without touching the object, and unlike an address it cannot belong to a
        // newer binding.
        const std::uint64_t nKey = pInfo->m_nKey;
        CQvReplaceMainSourceData data(pInfo, pNew, nKindValue);
        if (pInfo->SendToWindow(QVM_MAINSOURCEREPLACED, 0, reinterpret_cast<LPARAM>(&data)) == 0
            && Bindings().all.contains(nKey))
            pInfo->ReplaceMainSource(pNew, nKindValue);
    });
}

void CQvSpreadInfo::ColumnsChangedInAll(CQmtDocument* pDocument, CQvRecordList* pList, BOOL bInserted)
{
    // The listeners are filtered again here, since a binding stays in the table after it has lost
    // its source or its columns.
    WalkBindings(Bindings().columnListeners, [&](CQvSpreadInfo* pInfo) {
        if (pInfo->m_pMainSource && !pInfo->m_columns.empty() && pInfo->GetDocument() == pDocument)
            pInfo->OnColumnsChanged(pList, bInserted);
    });
}
