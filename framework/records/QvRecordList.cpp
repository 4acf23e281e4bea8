/*
 * Keeps an ordered, linked list of records owned by one record, and carries each change through to
 * the undo list, the reference index, the bound views and the sink. Insertions by position or
 * index meet in Insert, and removals meet in RemoveOne, mostly by way of RemoveWalk. A cursor, a
 * position paired with its index, is shared by lookups and edits, so code that adds or takes out
 * nodes must bring both halves up to date. The reference index has to hear of a content change
 * too, through OnContentChanged or one of its narrower calls. Undo items are added before a new
 * record is attached and before a removed one is detached, and views hear of the change after
 * that.
 */
#include "framework/records/QvRecordList.h"

#include "framework/records/QvReferenceIndex.h"

#include "framework/records/QvRecordSink.h"
#include "framework/records/QvBindingNotices.h"
#include "framework/records/QvRecord.h"
#include "framework/records/QvRecordInfo.h"
#include "framework/records/QvRecordRange.h"
#include "framework/records/QvRecordRow.h"
#include "framework/records/QvSelectRange.h"
#include "framework/undo/QvUndoInsertRecord.h"
#include "framework/undo/QvUndoList.h"
#include "framework/undo/QvUndoRemoveRecord.h"
#include "framework/undo/QvUndoReplaceRecord.h"
#include "platform/core/Archive.h"
#include "platform/core/LargeStack.h"
#include "platform/core/MessageResponder.h"
#include "platform/core/ValueScope.h"
#include "resources/framework_resourcesIds.h"

#include <clocale>
#include <cstdint>
#include <cstring>
#include <utility>

IMPLEMENT_SERIAL(CQvRecordList, CQvDataSource, VERSIONABLE_SCHEMA | 510)

namespace {

// Detaching and destroying recurse through every level of a record tree,
// and a tree read from a file may be thousands of levels deep: the levels
// beyond these go on a large stack. Ordinary trees stay on the caller's
// thread, where the windows that show them live.
constexpr int kSafeLevels = 200;
// Lists detaching their records, and lists being destroyed, nested.
int s_nListsDetaching = 0;
// Both counters belong to the process and not to one list, because the depth that matters is that
// of nested calls across different lists.
int s_nListsDestroying = 0;

// fn one level deeper in the recursion that rLevel counts.
template <class F>
void OneLevelDeeper(int& rLevel, F&& fn)
{
    // The level is raised before fn runs, so a list reached from inside fn already counts one
    // deeper.
    const CValueScope<int> level(rLevel, rLevel + 1);
    CLargeStack::Continue(rLevel, kSafeLevels, std::forward<F>(fn));
}

// Gives the sign of the comparison: 2 against 5 gives -1, 5 against 2 gives 1.
template <class T>
int Compare3(const T& a, const T& b)
{
    // A difference that is neither greater nor smaller (NaN) counts as equal.
    return a < b ? -1 : (b < a ? 1 : 0);
}

// The order of two records by one field.
int CompareByField(CQvRecord* pA, CQvRecord* pB, int nFieldId)
{
    const int nType = pA->GetFieldType(nFieldId);
    // Records whose field is missing or of another type compare as equal, so a stable sort leaves
    // them in their present order.
    if (nType < 0 || pB->GetFieldType(nFieldId) != nType)
        return 0;
    switch (nType) {
    case QVT_BYTE:
        return Compare3(pA->GetFieldByte(nFieldId), pB->GetFieldByte(nFieldId));
    case QVT_FLOAT:
        return Compare3(pA->GetFieldFloat(nFieldId), pB->GetFieldFloat(nFieldId));
    case QVT_DOUBLE:
        return Compare3(pA->GetFieldDouble(nFieldId), pB->GetFieldDouble(nFieldId));
    case QVT_STRING:
        // CString::Compare promises only a sign, so its result is compared with 0 to bring it to
        // -1, 0 or 1.
        return Compare3(pA->GetFieldString(nFieldId).Compare(pB->GetFieldString(nFieldId)), 0);
    case QVT_TIME:
        return Compare3(pA->GetFieldTime(nFieldId), pB->GetFieldTime(nFieldId));
    case QVT_RECORD: {
        CQvRecord* pRefA = pA->GetFieldRecord(nFieldId);
        CQvRecord* pRefB = pB->GetFieldRecord(nFieldId);
        if (pRefA == pRefB)
            return 0;
        // Exactly one of the two is null here, and the null reference comes first in ascending
        // order.
        if (!pRefA || !pRefB)
            return pRefA ? 1 : -1;
        // References are ordered by where the referred records stand in their own list, not by
        // anything they contain.
        return Compare3(pRefA->GetListIndex(), pRefB->GetListIndex());
    }
    default:
        return Compare3(pA->GetFieldInt(nFieldId), pB->GetFieldInt(nFieldId));
    }
}

// Stable insertion sort of [first, last): each record goes before the
// first one that compares greater (ascending) or smaller (descending).
void SortRange(std::vector<CQvRecord*>& records, std::size_t first, std::size_t last, int nFieldId, BOOL bAscending)
{
    // Keys 3, 1, 3, 2 in ascending order grow as 3, then 1 3, then 1 3 3, then 1 2 3 3, with the
    // later 3 behind the earlier one. The work grows with the square of the range.
    std::vector<CQvRecord*> sorted;
    sorted.reserve(last - first);
    for (std::size_t i = first; i < last; ++i) {
        CQvRecord* pRecord = records[i];
        auto it = sorted.begin();
        for (; it != sorted.end(); ++it) {
            // The test is strict in both directions, so equal records keep their order in a
            // descending sort as well. SortMultiKey relies on this.
            const int nOrder = CompareByField(*it, pRecord, nFieldId);
            if (bAscending ? nOrder > 0 : nOrder < 0)
                break;
        }
        sorted.insert(it, pRecord);
    }
    std::copy(sorted.begin(), sorted.end(), records.begin() + std::ptrdiff_t(first));
}

} // namespace

CQvRecordList::CQvRecordList() = default;

CQvRecordList::~CQvRecordList()
{
    // The state is set before the removal starts, because RemoveWalk asks IsBeingDestroyed and
    // then gives the records no chance to refuse.
    m_nState |= stateDestroying;
    OneLevelDeeper(s_nListsDestroying, [this] { RemoveAll(0, nullptr); });
    DisconnectSpreadInfos();
    ClearFieldColumns();
    // The owner is let go only after the records are gone, since RemoveOne still hands
    // m_pOwnerRecord to the owners' validation.
    if (m_pOwnerRecord)
        m_pOwnerRecord->ForgetSubList(this);
    m_pOwnerRecord = nullptr;
}

void CQvRecordList::SetOwnerRecord(CQvRecord* pRecord)
{
    m_pOwnerRecord = pRecord;
    // The sink is a copy taken at this moment, so the record must have its own sink before it is
    // set as owner. A null owner clears the sink.
    m_pSink = pRecord ? pRecord->GetSink() : nullptr;
    OnOwnerSet(GetDocumentMode() == QV_MODE_READING);
}

void CQvRecordList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << std::int32_t(m_nMaxCount) << std::int32_t(m_bDeletedByOwner);
        ar.WriteCount(DWORD(m_records.GetCount()));
        for (POSITION pos = m_records.GetHeadPosition(); pos;)
            ar.WriteObject(m_records.GetNext(pos));
        return;
    }

    CQvDataSource::Serialize(ar);
    m_pSink = SinkOf(ar);
    const DWORD dwFlags = GetReadFormatFlags(ar);
    int nMaxCount = 0;
    // The older width is read into signed 16-bit values, so a stored -1 is still negative when it
    // is widened. Both values have to be read to keep the archive in step, though only the maximum
    // is used.
    if (dwFlags & QVFF_16BIT) {
        std::int16_t nMax = 0;
        std::int16_t nDeleted = 0;
        ar >> nMax >> nDeleted;
        nMaxCount = nMax;
    } else {
        std::int32_t nMax = 0;
        std::int32_t nDeleted = 0;
        ar >> nMax >> nDeleted;
        nMaxCount = nMax;
    }
    // A negative maximum means no limit and becomes the largest int, so CanInsertAt can make a
    // plain comparison.
    m_nMaxCount = nMaxCount < 0 ? 2147483647 : nMaxCount;

    // Remembers where the list ended before reading, so that only the records read now are given
    // this owner below. It is null when the list was empty, and the walk then starts at the head.
    const POSITION posLast = m_records.GetTailPosition();
    const DWORD nCount = ar.ReadCount();
    for (DWORD i = 0; i < nCount; ++i) {
        CQvRecord* pRecord = nullptr;
        ar >> pRecord;
        // A null entry ends the load, because the walks over the list call their records without
        // testing them.
        if (!pRecord)
            AfxThrowArchiveException(CArchiveException::badIndex,
                                     ar.GetFile() ? ar.GetFile()->GetFilePath() : CString());
        // Records go straight into the list, without Insert and so without undo items or notices.
        // Appending shifts no earlier index, so the cursor stays correct.
        m_records.AddTail(pRecord);
    }
    OnContentChanged();
    POSITION pos = posLast;
    if (pos)
        m_records.GetNext(pos);
    else
        pos = m_records.GetHeadPosition();
    while (pos)
        m_records.GetNext(pos)->SetOwnerList(this);
}

void CQvRecordList::AttachTree()
{
    // Works from the top down: the list is attached before its records, and each record then does
    // the same for its own tree.
    OnAttach(GetDocumentMode() == QV_MODE_READING);
    for (POSITION pos = m_records.GetHeadPosition(); pos;)
        m_records.GetNext(pos)->AttachTree();
}

// The cursor.

POSITION CQvRecordList::FindIndex(int nIndex)
{
    // Walks from the nearest of head, tail and cursor. With 100 records and the cursor at 40,
    // index 50 is 10 steps on from the cursor, index 90 is 9 steps back from the tail, and index
    // 10 is 10 steps on from the head. An index outside the list gives null and leaves the cursor
    // alone.
    const int nCount = m_records.GetCount();
    if (nIndex < 0 || nIndex >= nCount)
        return nullptr;
    // A null cursor means nothing is known yet, so it starts at the head, which always has index
    // 0.
    if (!m_posCursor) {
        m_posCursor = m_records.GetHeadPosition();
        m_nCursorIndex = 0;
    }
    if (nIndex == m_nCursorIndex)
        return m_posCursor;
    POSITION pos = nullptr;
    int nSteps = 0;
    bool bForward = true;
    if (nIndex > m_nCursorIndex) {
        const int nFromCursor = nIndex - m_nCursorIndex;
        const int nFromTail = nCount - 1 - nIndex;
        if (nFromCursor < nFromTail) {
            pos = m_posCursor;
            nSteps = nFromCursor;
        } else {
            pos = m_records.GetTailPosition();
            nSteps = nFromTail;
            bForward = false;
        }
    } else {
        const int nFromCursor = m_nCursorIndex - nIndex;
        if (nFromCursor < nIndex) {
            pos = m_posCursor;
            nSteps = nFromCursor;
            bForward = false;
        } else {
            pos = m_records.GetHeadPosition();
            nSteps = nIndex;
        }
    }
    m_nFindSteps += nSteps;
    for (int i = 0; i < nSteps; ++i) {
        if (bForward)
            m_records.GetNext(pos);
        else
            m_records.GetPrev(pos);
    }
    // The cursor stays on the node found, so a loop over rising or falling indexes takes at most
    // one step each time.
    m_posCursor = pos;
    m_nCursorIndex = nIndex;
    return pos;
}

int CQvRecordList::IndexOf(const CQvRecord* pRecord) const
{
    // Walks from the head and neither uses nor moves the cursor, so the cost grows with the index.
    int nIndex = 0;
    for (POSITION pos = m_records.GetHeadPosition(); pos; ++nIndex)
        if (m_records.GetNext(pos) == pRecord)
            return nIndex;
    return -1;
}

int CQvRecordList::IndexOfPos(POSITION position) const
{
    if (!position)
        return -1;
    // The cursor answers without a walk. Any other position is looked up through its record.
    if (position == m_posCursor)
        return m_nCursorIndex;
    return IndexOf(m_records.GetAt(position));
}

CQvRecord* CQvRecordList::GetAt(int nIndex)
{
    const POSITION pos = FindIndex(nIndex);
    return pos ? m_records.GetAt(pos) : nullptr;
}

// Insertion.

POSITION CQvRecordList::Insert(CQvRecord* pRecord, POSITION where, int nHow, DWORD dwFlags, CObject* pOrigin)
{
    // A null record asks for a new one, which only a list with an owner record can make. Without
    // one, nothing is inserted and the result is null.
    if (!pRecord)
        pRecord = CreateRecord(-1, -1);
    if (!pRecord)
        return nullptr;
    POSITION pos = nullptr;
    switch (nHow) {
    case CQvRecordRow::atHead:
        pos = m_records.AddHead(pRecord);
        OnContentChanged();
        // A node at the head raises every other index by one, so the cursor moves to the new node,
        // whose index is certain.
        m_posCursor = pos;
        m_nCursorIndex = 0;
        break;
    case CQvRecordRow::atTail:
        pos = m_records.AddTail(pRecord);
        // Appending moves no other record, so the index is told of the one addition instead of
        // being invalidated.
        if (m_pReferenceIndex)
            m_pReferenceIndex->OnAppended(pRecord);
        m_posCursor = pos;
        m_nCursorIndex = m_records.GetCount() - 1;
        break;
    default:
        pos = nHow == CQvRecordRow::beforePos ? m_records.InsertBefore(where, pRecord)
                                              : m_records.InsertAfter(where, pRecord);
        OnContentChanged();
        // m_nInsertIndex is the index of where if the caller came by index. Inserting before index
        // 4 puts the new record at 4, inserting after it at 5.
        if (m_nInsertIndex >= 0) {
            m_posCursor = pos;
            m_nCursorIndex = m_nInsertIndex + (nHow == CQvRecordRow::afterPos ? 1 : 0);
        } else {
            // The new index is unknown here, and the old cursor index may be off by one, so the
            // cursor returns to the head.
            m_posCursor = m_records.GetHeadPosition();
            m_nCursorIndex = 0;
        }
        break;
    }
    // The insertion is noted before the record is attached, so anything that attaching adds to the
    // undo list comes after it.
    if (CQvUndoList* pUndo = GetKeepingUndoList())
        pUndo->AddItem(new CQvUndoInsertRecord(this, IndexOfPos(pos)));
    pRecord->AttachToList(this);
    OnRecordsInserted(pRecord, pos, nHow, dwFlags, pOrigin);
    return pos;
}

POSITION CQvRecordList::AddHead(CQvRecord* pRecord, DWORD dwFlags, CObject* pOrigin)
{
    return Insert(pRecord, nullptr, CQvRecordRow::atHead, dwFlags, pOrigin);
}

POSITION CQvRecordList::AddTail(CQvRecord* pRecord, DWORD dwFlags, CObject* pOrigin)
{
    return Insert(pRecord, nullptr, CQvRecordRow::atTail, dwFlags, pOrigin);
}

POSITION CQvRecordList::InsertBefore(POSITION position, CQvRecord* pRecord, DWORD dwFlags, CObject* pOrigin)
{
    // A null position means the near end: the head for an insertion before, the tail for one
    // after.
    return position ? Insert(pRecord, position, CQvRecordRow::beforePos, dwFlags, pOrigin)
                    : AddHead(pRecord, dwFlags, pOrigin);
}

POSITION CQvRecordList::InsertAfter(POSITION position, CQvRecord* pRecord, DWORD dwFlags, CObject* pOrigin)
{
    return position ? Insert(pRecord, position, CQvRecordRow::afterPos, dwFlags, pOrigin)
                    : AddTail(pRecord, dwFlags, pOrigin);
}

// An index that names no record appends (before) or goes to the head
// (after an index below 0) or the tail, so the cursor stays exact.
POSITION CQvRecordList::InsertBeforeIndex(int nIndex, CQvRecord* pRecord, DWORD dwFlags, CObject* pOrigin)
{
    const POSITION pos = FindIndex(nIndex);
    if (!pos)
        return AddTail(pRecord, dwFlags, pOrigin);
    // The index holds only during this call. Insert reads it to place the cursor without counting.
    const CValueScope<int> insertAt(m_nInsertIndex, nIndex);
    return InsertBefore(pos, pRecord, dwFlags, pOrigin);
}

POSITION CQvRecordList::InsertAfterIndex(int nIndex, CQvRecord* pRecord, DWORD dwFlags, CObject* pOrigin)
{
    const POSITION pos = FindIndex(nIndex);
    if (!pos)
        return nIndex < 0 ? AddHead(pRecord, dwFlags, pOrigin) : AddTail(pRecord, dwFlags, pOrigin);
    const CValueScope<int> insertAt(m_nInsertIndex, nIndex);
    return InsertAfter(pos, pRecord, dwFlags, pOrigin);
}

POSITION CQvRecordList::InsertExistingAt(int nIndex, CQvRecord* pRecord, DWORD dwFlags, CObject* pOrigin)
{
    // Unlike Insert, a null record is refused and not replaced by a new one.
    if (!pRecord)
        return nullptr;
    const POSITION before = FindIndex(nIndex);
    POSITION pos = nullptr;
    int nHow = CQvRecordRow::atTail;
    // An index that names a record becomes the index of the inserted one. Any other index,
    // negative ones included, appends.
    if (before) {
        pos = m_records.InsertBefore(before, pRecord);
        OnContentChanged();
        m_posCursor = pos;
        m_nCursorIndex = nIndex;
        nHow = CQvRecordRow::beforePos;
    } else {
        pos = m_records.AddTail(pRecord);
        if (m_pReferenceIndex)
            m_pReferenceIndex->OnAppended(pRecord);
        m_posCursor = pos;
        m_nCursorIndex = m_records.GetCount() - 1;
    }
    if (CQvUndoList* pUndo = GetKeepingUndoList())
        pUndo->AddItem(new CQvUndoInsertRecord(this, m_nCursorIndex));
    pRecord->SetOwnerList(this);
    pRecord->OnAttach(GetDocumentMode() == QV_MODE_REPLAYING);
    OnRecordsInserted(pRecord, pos, nHow, dwFlags, pOrigin);
    return pos;
}

BOOL CQvRecordList::ReplaceRecord(CQvRecord* pOld, CQvRecord* pNew, int nKindValue, int nOldKindValue, int nFieldId)
{
    // FALSE comes back when nothing was replaced, but also when the replacement was made and no
    // undo list kept it. The old record is not deleted here in either case.
    POSITION pos = m_records.Find(pOld);
    if (!pos || !pNew)
        return FALSE;
    pOld->SetStateFlag(stateReplaced, true);
    pNew->SetStateFlag(stateReplaced, true);
    // The node stays and only its record changes, so positions, indexes and the cursor remain
    // valid.
    m_records.SetAt(pos, pNew);
    OnContentChanged();

    BOOL bKept = FALSE;
    if (CQvUndoList* pUndo = GetRecordingUndoList())
        bKept = pUndo->AddItem(new CQvUndoReplaceRecord(this, pOld, pNew, nKindValue, nOldKindValue, nFieldId));

    pNew->AttachToList(this);
    QvBindingNotices::MainSourceReplaced(GetDocument(), pOld, pNew, nKindValue);

    DWORD dwNoticeFlags = 0;
    // When undo is replayed and the old record still has a document, references and contents are
    // not carried over, and the field notices below are marked as replay.
    if (pOld->GetDocument() && GetDocumentMode() == QV_MODE_REPLAYING) {
        dwNoticeFlags = QVP_REPLAY;
    } else {
        pNew->RebindReferrers(pOld);
        pNew->CopyFrom(pOld);
        pNew->RelinkCopyOf(pOld);
    }

    // The views move across first, before the old record loses its owner list, its bindings and
    // what it owns.
    pOld->MoveChangeViewsTo(pNew);
    pOld->SetOwnerList(nullptr);
    pOld->DisconnectSpreadInfos();
    pOld->ClearFieldColumns();
    pOld->ReleaseOwned();

    pOld->SetStateFlag(stateReplaced, false);
    pNew->SetStateFlag(stateReplaced, false);
    // The notices come last, when the new record has its contents and neither record is marked as
    // replaced any more.
    NotifyRecordFields(pNew, pos, dwNoticeFlags, nullptr);
    return bKept;
}

// Removal.

void CQvRecordList::RemoveTemporary(int nIndex)
{
    // The record is not asked and no rows-removed notice is sent. The list's own FindIndex is
    // used, which leaves the cursor where it is.
    if (POSITION position = m_records.FindIndex(nIndex))
        RemoveOne(position, nIndex, 0, nullptr, false);
}

BOOL CQvRecordList::RemoveOne(POSITION position, int nIndex, DWORD dwFlags, CObject* pOrigin, bool bAsk)
{
    CQvRecord* pRecord = m_records.GetAt(position);
    // This is the only point of refusal, and nothing has been changed before it.
    if (bAsk && !pRecord->CanRemoveFromList(nIndex, dwFlags, pOrigin))
        return FALSE;
    // Must run while the record is still in the list, because it may query the record for its
    // effect on the calculation status.
    OnListChanged(pRecord, FALSE, dwFlags, pOrigin);
    // Read now because the record may be deleted before the flags are used at the end.
    const WORD wInfoFlags = pRecord->GetInfoFlags();

    BOOL bKept = FALSE;
    // The result decides who owns the record from here on: the undo list if it kept the item,
    // otherwise this method, which deletes it.
    if (CQvUndoList* pUndo = GetRecordingUndoList())
        bKept = pUndo->AddItem(new CQvUndoRemoveRecord(this, pRecord, nIndex));

    pRecord->Detach();
    pRecord->SetOwnerList(nullptr);

    // The node leaves before the record may go, so that no walk meets it.
    const bool bWasCursor = position == m_posCursor;
    // The index is told while the node is still linked, and learns whether it is the tail that
    // goes.
    if (m_pReferenceIndex)
        m_pReferenceIndex->OnRemoving(pRecord, position == m_records.GetTailPosition());
    m_records.RemoveAt(position);
    // The cursor must not name the node just freed, so it goes to the head, or to null in an empty
    // list. When an earlier node has gone, only the index moves: with the cursor at 7, removing
    // index 3 makes it 6. This needs nIndex to be the true index.
    if (m_records.IsEmpty()) {
        m_posCursor = nullptr;
        m_nCursorIndex = 0;
    } else if (bWasCursor) {
        m_posCursor = m_records.GetHeadPosition();
        m_nCursorIndex = 0;
    } else if (nIndex < m_nCursorIndex) {
        --m_nCursorIndex;
    }

    // A kept record lives on outside the list, so its views are dropped and fields that refer to
    // it are set to null. The referrers are copied first, so the loop does not depend on a
    // collection that clearing the fields may alter.
    if (bKept) {
        pRecord->RemoveAllChangeViews(true);
        const CQvBackReferences::Referrers referrers = pRecord->GetReferrers();
        for (const auto& [pReferrer, nFieldId] : referrers)
            if (pReferrer && pReferrer->GetFieldType(nFieldId) == QVT_RECORD)
                pReferrer->SetFieldRecord(nullptr, nFieldId);
    } else {
        delete pRecord;
    }

    if (wInfoFlags & QVI_OWNERSVALIDATE)
        CQvRecord::ValidateInOwners(m_pOwnerRecord, nullptr, dwFlags | QVP_REMOVED, pOrigin, -1);
    return TRUE;
}

void CQvRecordList::RemoveWalk(POSITION position, int nFirstIndex, int nCount, DWORD dwFlags, CObject* pOrigin,
                               bool bNotify)
{
    // Runs of adjacent removed rows, numbered as the rows stand when the
    // notices before them have been applied.
    std::vector<std::pair<int, int>> runs;
    // Each index allows for the rows already gone. Take four rows from index 2 with the third
    // refusing: the first two go as index 2 each, the third stays at 2, and the fourth goes as 2 +
    // 3 - 2 = 3. The runs are then (2, 2) and (3, 1), correct when applied in that order.
    int nRemoved = 0;
    bool bPreviousRemoved = false;
    const bool bAsk = !IsBeingDestroyed();
    for (int i = 0; position && i < nCount; ++i) {
        // The next position is taken first, because RemoveOne frees the node.
        POSITION next = position;
        m_records.GetNext(next);
        const bool bLast = i == nCount - 1 || !next;
        const int nIndex = nFirstIndex + i - nRemoved;
        // QVP_MORE marks every record but the last one visited, so receivers can tell that further
        // removals of the same walk may follow.
        if (RemoveOne(position, nIndex, bLast ? dwFlags : dwFlags | QVP_MORE, pOrigin, bAsk)) {
            if (bPreviousRemoved)
                ++runs.back().second;
            else
                runs.emplace_back(nIndex, 1);
            ++nRemoved;
            bPreviousRemoved = true;
        } else {
            bPreviousRemoved = false;
        }
        position = next;
    }
    if (bNotify)
        for (const auto& [nFirst, nRun] : runs)
            OnRowsRemovedEx(nFirst, nRun, dwFlags, pOrigin);
}

void CQvRecordList::RemoveAtPos(POSITION position, DWORD dwFlags, CObject* pOrigin)
{
    if (!position)
        return;
    // The index has to be found before the removal, since the position means nothing afterwards.
    const int nIndex = IndexOfPos(position);
    if (RemoveOne(position, nIndex, dwFlags, pOrigin, !IsBeingDestroyed()))
        OnRowsRemovedEx(nIndex, 1, dwFlags, pOrigin);
}

void CQvRecordList::RemoveAtIndex(int nIndex, DWORD dwFlags, CObject* pOrigin)
{
    // FindIndex leaves the cursor on this node, so RemoveAtPos gets its index back without a
    // second walk.
    const POSITION pos = FindIndex(nIndex);
    if (!pos)
        return;
    const CValueScope<int> insertAt(m_nInsertIndex, nIndex);
    RemoveAtPos(pos, dwFlags, pOrigin);
}

void CQvRecordList::RemoveRangeAtPos(POSITION position, int nCount, DWORD dwFlags, CObject* pOrigin)
{
    if (!position || nCount <= 0)
        return;
    if (position == m_records.GetHeadPosition() && nCount >= m_records.GetCount()) {
        RemoveAll(dwFlags, pOrigin);
        return;
    }
    if (nCount == 1) {
        RemoveAtPos(position, dwFlags, pOrigin);
        return;
    }
    // An index given by the caller saves the walk. It must belong to the same position, as
    // RemoveRangeAtIndex ensures. A count that runs past the end just stops at the tail.
    const int nFirst = m_nInsertIndex >= 0 ? m_nInsertIndex : IndexOfPos(position);
    RemoveWalk(position, nFirst, nCount, dwFlags, pOrigin, !GetSpreadInfos().empty());
}

void CQvRecordList::RemoveRangeAtIndex(int nIndex, int nCount, DWORD dwFlags, CObject* pOrigin)
{
    const POSITION pos = FindIndex(nIndex);
    if (!pos)
        return;
    const CValueScope<int> insertAt(m_nInsertIndex, nIndex);
    RemoveRangeAtPos(pos, nCount, dwFlags, pOrigin);
}

void CQvRecordList::RemoveAll(DWORD dwFlags, CObject* pOrigin)
{
    RemoveWalk(m_records.GetHeadPosition(), 0, m_records.GetCount(), dwFlags, pOrigin, true);
}

// Finding.

POSITION CQvRecordList::FindAfter(POSITION after, const std::function<bool(CQvRecord*)>& matches) const
{
    // The search begins behind the given position, so passing in the last hit finds the next one.
    // Null begins at the head.
    POSITION pos = after;
    if (pos)
        m_records.GetNext(pos);
    else
        pos = m_records.GetHeadPosition();
    while (pos) {
        const POSITION current = pos;
        if (matches(m_records.GetNext(pos)))
            return current;
    }
    return nullptr;
}

CQvRecord* CQvRecordList::RecordAt(POSITION found, POSITION& rPosition) const
{
    // On a miss rPosition keeps its old value, so callers must test the returned record and not
    // the position.
    if (!found)
        return nullptr;
    rPosition = found;
    return m_records.GetAt(found);
}

POSITION CQvRecordList::FindByIntField(int nFieldId, int nValue, POSITION after) const
{
    return FindAfter(after, [&](CQvRecord* p) { return p->GetFieldInt(nFieldId) == nValue; });
}

POSITION CQvRecordList::FindByStringField(int nFieldId, const char* pszText, POSITION after, BOOL bExact) const
{
    const char* psz = pszText ? pszText : "";
    return FindAfter(after, [&](CQvRecord* p) {
        const CString text = p->GetFieldString(nFieldId);
        // The exact search compares bytes. The other one follows the collation of the current C
        // locale, where different strings may count as equal.
        return bExact ? std::strcmp(text, psz) == 0 : std::strcoll(text, psz) == 0;
    });
}

POSITION CQvRecordList::FindByRecordField(int nFieldId, const CQvRecord* pRecord, POSITION after) const
{
    // A null record finds the records whose field refers to nothing.
    return FindAfter(after, [&](CQvRecord* p) { return p->GetFieldRecord(nFieldId) == pRecord; });
}

CQvRecord* CQvRecordList::FindRecordByIntField(int nFieldId, int nValue, POSITION& rPosition) const
{
    // rPosition is both the place to search behind and the place of the hit, so repeated calls
    // step through the matches. It must be null for the first call.
    return RecordAt(FindByIntField(nFieldId, nValue, rPosition), rPosition);
}

CQvRecord* CQvRecordList::FindRecordByStringField(int nFieldId, const char* pszText, POSITION& rPosition) const
{
    return RecordAt(FindByStringField(nFieldId, pszText, rPosition, TRUE), rPosition);
}

CQvRecord* CQvRecordList::FindRecordByRecordField(int nFieldId, const CQvRecord* pRecord, POSITION& rPosition) const
{
    return RecordAt(FindByRecordField(nFieldId, pRecord, rPosition), rPosition);
}

// Sorting.

void CQvRecordList::Sort(int nFieldId, BOOL bAscending)
{
    SortMultiKey({nFieldId}, {bAscending});
}

void CQvRecordList::SortMultiKey(const std::vector<int>& fieldIds, const std::vector<BOOL>& ascending)
{
    // Sorts a copy of the record pointers, the whole range by the first key and then ever smaller
    // runs by the later ones. For (a,2), (b,1), (a,1) the first key gives (a,2), (a,1), (b,1), and
    // the second key then swaps the two records with a.
    std::vector<CQvRecord*> records;
    for (POSITION pos = m_records.GetHeadPosition(); pos;)
        records.push_back(m_records.GetNext(pos));
    // Keys without a direction of their own sort ascending.
    const auto isAscending = [&](std::size_t k) { return k < ascending.size() ? ascending[k] : TRUE; };
    if (!fieldIds.empty())
        SortRange(records, 0, records.size(), fieldIds[0], isAscending(0));
    for (std::size_t k = 1; k < fieldIds.size(); ++k) {
        // Each run of records equal in all earlier keys is sorted by key k.
        std::size_t first = 0;
        while (first < records.size()) {
            std::size_t last = first + 1;
            const auto equalInEarlierKeys = [&](CQvRecord* pA, CQvRecord* pB) {
                for (std::size_t j = 0; j < k; ++j)
                    if (CompareByField(pA, pB, fieldIds[j]) != 0)
                        return false;
                return true;
            };
            // Comparing with the first record of the run is enough, since the earlier passes have
            // put equal records side by side.
            while (last < records.size() && equalInEarlierKeys(records[first], records[last]))
                ++last;
            SortRange(records, first, last, fieldIds[k], isAscending(k));
            first = last;
        }
    }
    std::size_t i = 0;
    // The nodes stay and the records move between them, so the cursor still matches its index,
    // while a position held by a caller may now name another record.
    for (POSITION pos = m_records.GetHeadPosition(); pos; m_records.GetNext(pos))
        m_records.SetAt(pos, records[i++]);
    OnContentChanged();
    NotifySorted();
}

CQvRecord* CQvRecordList::FindFirstReferring(const CQvRecord* pRef)
{
    // Null is turned away here, because the shared lookup would take it as a search for records
    // that refer to none.
    if (!pRef)
        return nullptr;
    return FindFirstByReference(pRef);
}

CQvRecord* CQvRecordList::FindFirstReferringToNone()
{
    return FindFirstByReference(nullptr);
}

CQvRecord* CQvRecordList::FindFirstByReference(const CQvRecord* pRef)
{
    // The index is made at the first lookup. Until then the calls that keep it current do nothing,
    // so a list that is never searched this way pays nothing for it.
    if (!m_pReferenceIndex)
        m_pReferenceIndex = std::make_unique<CQvReferenceIndex>();
    return m_pReferenceIndex->Find(*this, pRef);
}

void CQvRecordList::OnStoredReferenceChanged(CQvRecord* pRecord, const CQvRecord* pOld, const CQvRecord* pNew)
{
    if (m_pReferenceIndex)
        m_pReferenceIndex->OnReferenceChanged(*this, pRecord, pOld, pNew);
}

void CQvRecordList::OnContentChanged()
{
    // Needed after any change of content or order that the index is not told of more precisely.
    if (m_pReferenceIndex)
        m_pReferenceIndex->Invalidate();
}

void CQvRecordList::NotifySorted()
{
    QvBindingNotices::LinkedInfo(*this, reinterpret_cast<LPARAM>(this));
}

BOOL CQvRecordList::CheckUniqueName(const CQvRecord* pRecord, int nFieldId, const char* pszText) const
{
    const CString text(pszText);
    for (POSITION pos = m_records.GetHeadPosition(); pos;) {
        CQvRecord* pOther = m_records.GetNext(pos);
        // The record being named is left out, so it may keep its own name. The user is told here,
        // and the caller only has to act on FALSE.
        if (pOther != pRecord && pOther->GetFieldString(nFieldId) == text) {
            AfxMessageBox(IDS_NAME_IN_USE, MB_OK);
            return FALSE;
        }
    }
    return TRUE;
}

// Data-source operations.

BOOL CQvRecordList::CanInsertAt(int nIndex)
{
    const int nCount = m_records.GetCount();
    // Only the count matters, not the index: with a maximum of 3, a list of 3 records takes no
    // more. Insert does not check this itself.
    return nCount < m_nMaxCount && nCount < 2147483647;
}

POSITION CQvRecordList::InsertAt(int nIndex, BOOL bBefore, DWORD dwPutFlags, CObject* pOrigin)
{
    // The null record makes Insert create one through the owner record.
    return bBefore ? InsertBeforeIndex(nIndex, nullptr, dwPutFlags, pOrigin)
                   : InsertAfterIndex(nIndex, nullptr, dwPutFlags, pOrigin);
}

POSITION CQvRecordList::AddRecord(BOOL bAtTail, DWORD dwPutFlags, CObject* pOrigin)
{
    return bAtTail ? AddTail(nullptr, dwPutFlags, pOrigin) : AddHead(nullptr, dwPutFlags, pOrigin);
}

void CQvRecordList::RemoveAt(int nIndex, DWORD dwFlags, CObject* pOrigin)
{
    // The scope spans the removal and all the notices it sends to the sink.
    CQvRecordSink::CTreeChangeScope change(m_pSink, 1);
    RemoveAtIndex(nIndex, dwFlags, pOrigin);
}

void CQvRecordList::RemoveRange(int nIndex, int nCount, DWORD dwFlags, CObject* pOrigin)
{
    CQvRecordSink::CTreeChangeScope change(m_pSink, 1);
    RemoveRangeAtIndex(nIndex, nCount, dwFlags, pOrigin);
}

void CQvRecordList::NotifySelection(int nFirstRow, int nRowCount, BOOL bOption1, BOOL bOption2, BOOL bOption4,
                                    CQvSpreadInfo* pExcept)
{
    // Packs the options into bits: the first and the last together give 5.
    const WORD wOptions = WORD((bOption1 ? 1 : 0) | (bOption2 ? 2 : 0) | (bOption4 ? 4 : 0));
    CQvSelectRange range(this, nFirstRow, nRowCount, wOptions);
    QvBindingNotices::Selection(*this, range, pExcept);
}

void CQvRecordList::DetachChildren()
{
    // The records stay in the list and are only detached. The nesting is counted because a
    // record's Detach may lead to further lists below it.
    OneLevelDeeper(s_nListsDetaching, [this] {
        for (POSITION pos = m_records.GetHeadPosition(); pos;)
            m_records.GetNext(pos)->Detach();
    });
}

void CQvRecordList::RemoveChild(CQvDataSource* pChild)
{
    // The kind is tested before the cast, and a record that is not in this list is ignored.
    if (pChild && pChild->IsRecord())
        if (const POSITION pos = m_records.Find(static_cast<CQvRecord*>(pChild)))
            RemoveAtPos(pos, 0, nullptr);
}

CQvDataSource* CQvRecordList::GetOwner() const
{
    return m_pOwnerRecord;
}

// Notices.

BOOL CQvRecordList::OnRecordsInserted(CQvRecord* pRecord, POSITION position, int nHow, DWORD dwFlags, CObject* pOrigin)
{
    OnListChanged(pRecord, TRUE, dwFlags, pOrigin);
    if (AreChangeNoticesOn()) {
        if (!GetSpreadInfos().empty()) {
            // An insertion by position alone has left the cursor at the head, so the index the row
            // notice needs is counted here.
            if (m_posCursor != position) {
                m_posCursor = position;
                m_nCursorIndex = IndexOf(pRecord);
            }
            CQvRecordRow row(pRecord, position, m_nCursorIndex, nHow);
            QvBindingNotices::RowInserted(*this, row);
        }
        QvBindingNotices::ColumnsChanged(GetDocument(), this, TRUE);
        if (m_pSink)
            m_pSink->OnTreeChanged();
    }
    // Validation runs even with change notices off, and its answer becomes the result.
    if (pRecord->GetInfoFlags() & QVI_OWNERSVALIDATE)
        return CQvRecord::ValidateInOwners(m_pOwnerRecord, nullptr, dwFlags | QVP_INSERTED, pOrigin, -1);
    return TRUE;
}

// Every registered field once, in registration order.
void CQvRecordList::NotifyRecordFields(CQvRecord* pRecord, POSITION position, DWORD dwFlags, CObject* pOrigin)
{
    // The index is worked out once and sent with each field's notice.
    const int nIndex = IndexOfPos(position);
    const CQvRecordInfo* pInfo = pRecord->GetRecordInfo();
    for (int i = 0; i < pInfo->GetFieldCount(); ++i)
        pRecord->NotifyChange(pRecord, dwFlags, pOrigin, pInfo->GetFieldIdAt(i), nIndex, FALSE);
}

void CQvRecordList::OnRowsRemoved(int nFirstIndex, int nCount)
{
    if (!AreChangeNoticesOn())
        return;
    CQvRecordRange range(this, nFirstIndex, nCount);
    // The bound views hear of the rows before the columns notice and before the sink.
    QvBindingNotices::RowsRemoved(*this, range);
    QvBindingNotices::ColumnsChanged(GetDocument(), this, FALSE);
    if (m_pSink)
        m_pSink->OnTreeChanged();
}

void CQvRecordList::OnListChanged(CQvRecord* pRecord, BOOL bInserted, DWORD dwFlags, CObject* pOrigin)
{
    // With notices off nothing is marked: grids insert and remove temporary
    // records that way. A detached list (of a record that was replaced or
    // deleted, destroyed later) is no longer the document's.
    if (!AreChangeNoticesOn() || IsDetached())
        return;
    if (!m_pSink)
        return;
    m_pSink->SetSinkModified(TRUE);
    // A status that holds no bit any more stays as it is (see
    // CQvRecord::MarkFieldChanged): the record is not asked.
    if (m_pSink->GetSinkCalcStatus() != 0 && pRecord->GetInputFieldCount() > 0
        && !(pRecord->GetInfoFlags() & QVI_KEEPSTATUS)) {
        // The mask can only clear status bits, never set them: status 7 with mask 5 leaves 5.
        // Records without input fields, or with QVI_KEEPSTATUS, leave the status as it is.
        const DWORD dwMask = pRecord->QueryOwnerList(-1);
        m_pSink->SetSinkCalcStatus(m_pSink->GetSinkCalcStatus() & dwMask);
    }
}

CQvRecord* CQvRecordList::CreateRecord(int nKindValue, int nFieldId)
{
    // The owner record decides what kind of child is made. A list without an owner gives null,
    // which Insert takes as nothing to insert.
    return m_pOwnerRecord ? m_pOwnerRecord->CreateChildRecord(this, nKindValue, nFieldId) : nullptr;
}
