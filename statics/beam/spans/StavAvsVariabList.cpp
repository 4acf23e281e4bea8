/*
 * Keeps the segments of a span in order and joined, so that each end meets the next start and
 * together they cover the member. Edits, insertions and removals come in through hooks that move
 * the neighbours and then renew the self-weight. m_bBusy is the shared guard: while it is set, the
 * hooks leave the list's own changes alone, so a method that works under it must leave the ranges
 * right itself. m_bMode switches the linking on, and during undo or redo nothing is derived,
 * because the replayed steps restore it.
 */
#include "statics/beam/spans/StavAvsVariabList.h"

#include "drawing/layout/QmtPrintFile.h"
#include "framework/document/QmtDocument.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/undo/QvUndoList.h"
#include "platform/core/ValueScope.h"
#include "resources/statics_resourcesIds.h"
#include "statics/beam/common/BeamFieldRows.h"
#include "statics/beam/common/BeamPrint.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/beam/spans/StavAvsVariabRec.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TGeomQvRec.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_SERIAL(CStavAvsVariabList, CQvRecordList, VERSIONABLE_SCHEMA | 510)

namespace {

using Seg = CStavAvsVariabRec;
constexpr DWORD kDerived = QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER;

} // namespace

CStavQvElem* CStavAvsVariabList::GetMember() const
{
    return dynamic_cast<CStavQvElem*>(GetOwnerRecord());
}

CStavAvsVariabRec* CStavAvsVariabList::GetSegment(int nIndex)
{
    // An index outside the list gives nullptr, which lets the methods below ask for index - 1 and
    // index + 1 at the ends.
    return nIndex >= 0 && nIndex < GetCount() ? dynamic_cast<CStavAvsVariabRec*>(GetAt(nIndex)) : nullptr;
}

float CStavAvsVariabList::GetMemberLength() const
{
    CStavQvElem* pMember = GetMember();
    return pMember ? pMember->GetLength() : 0.0f;
}

BOOL CStavAvsVariabList::IsReplaying() const
{
    CQmtDocument* pDocument = GetDocument();
    CQvUndoList* pUndo = pDocument ? pDocument->GetUndoList() : nullptr;
    return pUndo && (pUndo->GetState() == CQvUndoList::undoing || pUndo->GetState() == CQvUndoList::redoing);
}

void CStavAvsVariabList::RecalcSelfWeight()
{
    // A replayed step brings the self-weight back with it.
    if (IsReplaying())
        return;
    CStavQvElem* pMember = GetMember();
    if (CBeamRunLink* pRun = CBeamRunLink::Of(pMember ? pMember->GetRunRecord() : nullptr))
        pRun->RecalcEgenvektForMember(pMember);
}

UINT CStavAvsVariabList::CheckGeometries()
{
    // An empty list is an error, since the span would have no geometry. Otherwise the first error
    // found is returned, and 0 means that none was found.
    if (GetCount() == 0)
        return IDS_CHECK_MEMBER_GEOMETRY;
    for (int i = 0; i < GetCount(); ++i)
        if (Seg* pSegment = GetSegment(i)) {
            if (const UINT nError = pSegment->CheckGeometry())
                return nError;
            // A segment without a place on the span has no geometry there.
            if (!std::isfinite(pSegment->GetStart()) || !std::isfinite(pSegment->GetEnd()))
                return IDS_CHECK_MEMBER_GEOMETRY;
        }
    return 0;
}

int CStavAvsVariabList::CountHinges(int nPlane)
{
    int n = 0;
    for (int i = 0; i < GetCount(); ++i)
        if (Seg* pSegment = GetSegment(i); pSegment && pSegment->HasHinge(nPlane))
            ++n;
    return n;
}

int CStavAvsVariabList::FindSegmentAt(float x)
{
    // A boundary belongs to the segment on its left: with 0 to 3 and 3 to 8, x = 3 gives index 0.
    // Beyond the last end the answer is -1.
    for (int i = 0; i < GetCount(); ++i)
        if (Seg* pSegment = GetSegment(i); pSegment && x <= pSegment->GetEnd())
            return i;
    return -1;
}

// Insertions and removals.

BOOL CStavAvsVariabList::OnRecordsInserted(CQvRecord* pRecord, POSITION position, int nHow, DWORD dwFlags,
                                           CObject* pOrigin)
{
    auto* pNew = dynamic_cast<Seg*>(pRecord);
    // The record is already in the list here, so IndexOf finds its place. Insertions under m_bBusy
    // are skipped because the calling method sets the range itself.
    if (m_bMode && !m_bBusy && pNew && !IsReplaying()) {
        const int e = IndexOf(pNew);
        // The new segment takes half of a neighbour. After a segment from 0 to 6 it gets 3 to 6;
        // placed before a first segment from 0 to 4 it gets 0 to 2. The neighbour still has its
        // old range until Relink shortens it.
        if (GetCount() > 1) {
            if (Seg* pPrev = GetSegment(e - 1)) {
                pNew->SetSegment(pPrev->GetStartGeometry(), (pPrev->GetStart() + pPrev->GetEnd()) / 2,
                                 pPrev->GetEnd(), nullptr);
            } else if (Seg* pNext = GetSegment(e + 1)) {
                pNew->SetSegment(pNext->GetStartGeometry(), 0.0f, pNext->GetEnd() / 2, nullptr);
            }
            Relink(FALSE, e);
        } else {
            // The only segment is stretched over the whole member.
            Relink(FALSE, -1);
        }
    }
    const BOOL bResult = CQvRecordList::OnRecordsInserted(pRecord, position, nHow, dwFlags, pOrigin);
    if (!(dwFlags & QVP_REPLAY) && !m_bBusy)
        RecalcSelfWeight();
    return bResult;
}

void CStavAvsVariabList::OnRowsRemovedEx(int nFirstIndex, int nCount, DWORD dwFlags, CObject* pOrigin)
{
    CQvRecordList::OnRowsRemovedEx(nFirstIndex, nCount, dwFlags, pOrigin);
    if (dwFlags & QVP_REPLAY)
        return;
    // Relinking closes the gap: if the middle one of 0 to 2, 2 to 5 and 5 to 8 goes, the first
    // then ends at 5.
    if (m_bMode)
        Relink(FALSE, -1);
    if (!m_bBusy)
        RecalcSelfWeight();
}

// Editing.

BOOL CStavAvsVariabList::ValidateSegmentChange(CStavAvsVariabRec* pSegment, void* pValue, DWORD dwFlags,
                                               CObject* pOrigin, int nFieldId)
{
    if (!m_bMode || m_bBusy || !pSegment)
        return TRUE;
    const int i = IndexOf(pSegment);
    const int nLast = GetCount() - 1;
    const bool bPosition = nFieldId == Seg::fldStart || nFieldId == Seg::fldEnd;
    // Checks the new value before it is stored; returning FALSE refuses it.
    if ((dwFlags & QVP_VALIDATEBEFORE) && bPosition && pValue) {
        const float v = *static_cast<const float*>(pValue);
        const float length = GetMemberLength();
        // The limits against the segment's own other end hold only for edits by the user or the
        // grid. Derived puts may pass through such a state while several positions are being
        // moved.
        const bool bEdit = (dwFlags & (QVP_EDIT | QVP_GRID)) != 0;
        if (!std::isfinite(v) || v > length)
            return FALSE;
        if (nFieldId == Seg::fldStart) {
            if (i == 0 && v > 0.0f)
                return FALSE;
            if (i > 0 && bEdit && v > pSegment->GetEnd())
                return FALSE;
        } else {
            // Together with the test against the length above, this leaves the member's exact
            // length as the only end the last segment accepts.
            if (i == nLast && v < length)
                return FALSE;
            if (i < nLast && bEdit && v < pSegment->GetStart())
                return FALSE;
        }
    }
    if (dwFlags & QVP_VALIDATEAFTER) {
        {
            // Moving the neighbour's boundary is itself a validated put. The busy flag stops that
            // put from moving this segment in return.
            CFlagScope busy(m_bBusy);
            if (nFieldId == Seg::fldStart && i > 0)
                if (Seg* pPrev = GetSegment(i - 1))
                    pPrev->PutFieldFloat(pSegment->GetStart(), dwFlags & ~QVP_MORE, pOrigin, Seg::fldEnd);
            if (nFieldId == Seg::fldEnd && i < nLast)
                if (Seg* pNext = GetSegment(i + 1))
                    pNext->PutFieldFloat(pSegment->GetEnd(), dwFlags & ~QVP_MORE, pOrigin, Seg::fldStart);
        }
        // Hinges do not affect the weight. QVP_MORE also holds the recalculation back, so a series
        // of changes needs a last put without it.
        if (nFieldId != Seg::fldHinge && nFieldId != Seg::fldHingeH && !(dwFlags & QVP_MORE))
            RecalcSelfWeight();
    }
    return TRUE;
}

void CStavAvsVariabList::Relink(BOOL bSort, int nIndex)
{
    if (m_bBusy || IsReplaying())
        return;
    CFlagScope busy(m_bBusy);
    // Sorting comes first, so nIndex means the place after the sort.
    if (bSort)
        Sort(Seg::fldStart, TRUE);
    const int n = GetCount();
    if (nIndex < 0) {
        // Starts are kept and ends follow from them, working back from the member's length. With
        // starts 0, 2 and 5 and length 8 the ends become 8, 5 and 2, from last to first.
        float next = GetMemberLength();
        for (int i = n - 1; i >= 0; --i) {
            Seg* pSegment = GetSegment(i);
            if (!pSegment)
                continue;
            pSegment->PutFieldFloat(next, kDerived, nullptr, Seg::fldEnd);
            next = pSegment->GetStart();
        }
        // If the first segment was removed, the new first one still starts where its predecessor
        // ended, so it is pulled back to 0.
        if (Seg* pFirst = GetSegment(0))
            pFirst->PutFieldFloat(0.0f, kDerived, nullptr, Seg::fldStart);
        return;
    }
    Seg* pSegment = GetSegment(nIndex);
    if (!pSegment)
        return;
    // With an index, that segment's range is taken as right and only the two boundaries beside it
    // move.
    if (Seg* pPrev = GetSegment(nIndex - 1))
        pPrev->PutFieldFloat(pSegment->GetStart(), kDerived, nullptr, Seg::fldEnd);
    if (Seg* pNext = GetSegment(nIndex + 1))
        pNext->PutFieldFloat(pSegment->GetEnd(), kDerived, nullptr, Seg::fldStart);
}

void CStavAvsVariabList::NormalizeSegments(CStavAvsVariabRec* pFrom)
{
    // The hooks stay silent for everything below, so none of them renews the self-weight after
    // these changes.
    CFlagScope busy(m_bBusy);
    int nFrom = pFrom ? IndexOf(pFrom) : 0;
    if (nFrom < 0)
        nFrom = 0;
    // Backwards from the segment: a short one goes, its predecessor takes
    // its range.
    for (int i = nFrom; i > 0 && i < GetCount(); --i) {
        Seg* pSegment = GetSegment(i);
        Seg* pPrev = GetSegment(i - 1);
        if (pSegment && pPrev && pSegment->GetLength() < kDissolveBelow && GetCount() > 1) {
            // The predecessor takes the end before the removal, while the short segment can still
            // be read. The loop then tests that longer predecessor.
            pPrev->PutFieldFloat(pSegment->GetEnd(), kDerived, nullptr, Seg::fldEnd);
            RemoveAtIndex(i);
        }
    }
    // Forwards: a short one goes, its successor starts at its start.
    for (int i = std::min(nFrom, GetCount() - 1); i >= 0 && i < GetCount() && GetCount() > 1;) {
        Seg* pSegment = GetSegment(i);
        if (pSegment && pSegment->GetLength() < kDissolveBelow) {
            if (Seg* pNext = GetSegment(i + 1)) {
                pNext->PutFieldFloat(pSegment->GetStart(), kDerived, nullptr, Seg::fldStart);
                // The successor has moved to index i, so the loop goes on without raising i and
                // tests it as well.
                RemoveAtIndex(i);
                continue;
            }
            // A short last segment has no successor, so its range goes to the one before. The loop
            // condition keeps at least one segment.
            if (Seg* pPrev = GetSegment(i - 1)) {
                pPrev->PutFieldFloat(pSegment->GetEnd(), kDerived, nullptr, Seg::fldEnd);
                RemoveAtIndex(i);
                continue;
            }
        }
        ++i;
    }
    const float length = GetMemberLength();
    // A gap at the beginning is filled only when it is at least kDissolveBelow long; a smaller
    // filler would itself be short enough to dissolve.
    if (Seg* pFirst = GetSegment(0); pFirst && pFirst->GetStart() >= kDissolveBelow) {
        const float x2 = pFirst->GetStart();
        CTGeomQvRec* pGeometry = pFirst->GetStartGeometry();
        AddHead();
        if (Seg* pHead = GetSegment(0))
            pHead->SetSegment(pGeometry, 0.0f, x2, nullptr);
    }
    // The same for a gap at the far end, which takes the end geometry of the last segment.
    if (Seg* pLast = GetSegment(GetCount() - 1); pLast && length - pLast->GetEnd() >= kDissolveBelow) {
        const float x1 = pLast->GetEnd();
        CTGeomQvRec* pGeometry = pLast->GetEndGeometry();
        AddTail();
        if (Seg* pTail = GetSegment(GetCount() - 1))
            pTail->SetSegment(pGeometry, x1, length, nullptr);
    }
}

void CStavAvsVariabList::FitToLength(float length)
{
    if (m_bBusy || !m_bMode)
        return;
    {
        CFlagScope busy(m_bBusy);
        Seg* pLast = GetSegment(GetCount() - 1);
        const float oldEnd = pLast ? pLast->GetEnd() : 0.0f;
        // The tiny limit keeps a zero end out of the division below.
        if (length >= 1e-19f && oldEnd > 1e-19f) {
            // Segments 0 to 2 and 2 to 5 on a new length of 10 get the scale 2 and become 0 to 4
            // and 4 to 10.
            const float scale = length / oldEnd;
            for (int i = 0; i < GetCount(); ++i)
                if (Seg* pSegment = GetSegment(i)) {
                    const float x1 = pSegment->GetStart() * scale;
                    // The last segment ends exactly at the new length.
                    const float x2 = i == GetCount() - 1 ? length : pSegment->GetEnd() * scale;
                    pSegment->PutFieldFloat(x1, kDerived, nullptr, Seg::fldStart);
                    pSegment->PutFieldFloat(x2, kDerived, nullptr, Seg::fldEnd);
                }
        } else {
            // Without a usable length there are no proportions to keep, so one segment remains, or
            // is made, from 0 to the new length.
            while (GetCount() > 1)
                RemoveAtIndex(GetCount() - 1);
            if (GetCount() == 0)
                AddTail();
            if (Seg* pFirst = GetSegment(0)) {
                pFirst->PutFieldFloat(0.0f, kDerived, nullptr, Seg::fldStart);
                pFirst->PutFieldFloat(length >= 1e-19f ? length : 0.0f, kDerived, nullptr, Seg::fldEnd);
            }
        }
    }
    // Called once after the busy block, instead of once for each boundary moved.
    RecalcSelfWeight();
}

void CStavAvsVariabList::SplitAt(float x, DWORD dwPutFlags, CObject* pOrigin, BOOL bHinge)
{
    const DWORD dwFlags = dwPutFlags | kDerived;
    for (int i = 0; i < GetCount(); ++i) {
        Seg* pSegment = GetSegment(i);
        if (!pSegment)
            continue;
        // A cut within kMinSegment of an end counts as being on that boundary, so no sliver of a
        // segment arises.
        if (std::fabs(x - pSegment->GetEnd()) <= kMinSegment) {
            // Only a hinge is put on an existing boundary: a cut there
            // leaves the hinge the boundary has.
            if (bHinge)
                pSegment->PutFieldInt(bHinge, dwFlags, pOrigin, Seg::fldHinge);
            return;
        }
        if (pSegment->GetStart() < x && x < pSegment->GetEnd()) {
            // The hinge sits at the segment's end, which after the cut belongs to the new segment.
            // It is read here, before the field is overwritten, and handed over below.
            const BOOL bOldHinge = pSegment->HasHinge(2);
            InsertAfterIndex(i, nullptr, dwPutFlags, pOrigin);
            // When the list links its segments, the insertion has already halved the old one: 0 to
            // 6 became 0 to 3 and 3 to 6. Putting the end at x = 2 makes the validation move the
            // new start too, giving 0 to 2 and 2 to 6.
            pSegment->PutFieldFloat(x, dwFlags, pOrigin, Seg::fldEnd);
            pSegment->PutFieldInt(bHinge, dwFlags, pOrigin, Seg::fldHinge);
            if (bOldHinge)
                if (Seg* pNew = GetSegment(i + 1))
                    pNew->PutFieldInt(bOldHinge, dwFlags, pOrigin, Seg::fldHinge);
            return;
        }
    }
}

std::vector<CStavAvsVariabList::SLayoutPiece> CStavAvsVariabList::GetLayout()
{
    // The pieces hold values and geometry pointers, not segments, so the layout survives RemoveAll
    // on the list it came from. The geometries themselves must outlive it.
    std::vector<SLayoutPiece> layout;
    for (int i = 0; i < GetCount(); ++i)
        if (Seg* pSegment = GetSegment(i))
            layout.push_back({pSegment->GetStart(), pSegment->GetEnd(), pSegment->GetStartGeometry(),
                              pSegment->GetEndGeometry(), pSegment->HasHinge(2), pSegment->HasHinge(3)});
    return layout;
}

void CStavAvsVariabList::TakeLayoutPart(const std::vector<SLayoutPiece>& layout, float from, float to)
{
    {
        CFlagScope busy(m_bBusy);
        RemoveAll();
        // The end of the part is placed at this length, so the member must have its new length
        // before the call.
        const float length = GetMemberLength();
        for (const SLayoutPiece& piece : layout) {
            // Clips the piece to the part asked for. Taking 3 to 8 from pieces 0 to 4 and 4 to 10
            // leaves 3 to 4 and 4 to 8, stored as 0 to 1 and 1 to the member's length.
            const float x1 = std::max(piece.x1, from), x2 = std::min(piece.x2, to);
            // Written as a negation so that pieces outside the part, empty ones and ranges with
            // NaN are all skipped.
            if (!(x1 < x2))
                continue;
            // A cut inside a piece takes the geometry of the nearer end. In a piece from 0 to 4 a
            // cut at 3 takes the end geometry, while the exact middle takes the start geometry.
            const auto nearer = [&piece](float x) {
                return x - piece.x1 > piece.x2 - x ? piece.pEndGeometry : piece.pGeometry;
            };
            // The exact comparison works because x2 is a copy of either piece.x2 or to. Only a
            // piece that keeps its own end also keeps its hinges.
            const bool bOwnEnd = x2 == piece.x2;
            Seg* pSegment = GetSegment(IndexOfPos(AddTail()));
            if (!pSegment)
                continue;
            pSegment->SetFieldRecord(x1 == piece.x1 ? piece.pGeometry : nearer(x1), Seg::fldGeometry);
            pSegment->SetFieldRecord(bOwnEnd ? piece.pEndGeometry : nearer(x2), Seg::fldEndGeometry);
            // The first segment starts at exactly 0 even if the layout begins later than from, and
            // the one reaching to ends exactly at the length, free of rounding.
            pSegment->SetFieldFloat(GetCount() == 1 ? 0.0f : x1 - from, Seg::fldStart);
            pSegment->SetFieldFloat(x2 == to ? length : x2 - from, Seg::fldEnd);
            pSegment->SetFieldBool(bOwnEnd && piece.bHinge, Seg::fldHinge);
            pSegment->SetFieldBool(bOwnEnd && piece.bHingeH, Seg::fldHingeH);
        }
        // A part that no segment reaches takes the first one's geometry.
        if (GetCount() == 0 && !layout.empty())
            if (Seg* pSegment = GetSegment(IndexOfPos(AddTail()))) {
                pSegment->SetGeometry(layout.front().pGeometry);
                pSegment->SetFieldFloat(0.0f, Seg::fldStart);
                pSegment->SetFieldFloat(length, Seg::fldEnd);
            }
    }
    RecalcSelfWeight();
}

// Files.

void CStavAvsVariabList::CollapseToOneSegment()
{
    CFlagScope busy(m_bBusy);
    Seg* pFirst = GetSegment(0);
    if (!pFirst)
        return;
    // Read before the range changes and set again at the end, so the remaining segment carries the
    // first one's start geometry over the whole member.
    CTGeomQvRec* pGeometry = pFirst->GetStartGeometry();
    // Removing from the back leaves pFirst at index 0 and valid throughout.
    while (GetCount() > 1)
        RemoveAtIndex(GetCount() - 1);
    pFirst->SetFieldFloat(0.0f, Seg::fldStart);
    pFirst->SetFieldFloat(GetMemberLength(), Seg::fldEnd);
    pFirst->SetGeometry(pGeometry);
}

// Drawing.

void CStavAvsVariabList::DrawSegments(CQvDrawing* pDrawing, float height, float scale)
{
    for (int i = 0; i < GetCount(); ++i)
        if (Seg* pSegment = GetSegment(i))
            pSegment->Draw(pDrawing, height, scale);
}

void CStavAvsVariabList::DrawDimensions(CQvDrawing* pDrawing, float y)
{
    if (GetCount() < 2)
        return;
    for (int i = 0; i < GetCount(); ++i)
        if (Seg* pSegment = GetSegment(i))
            pSegment->DrawDimension(pDrawing, y);
}

void CStavAvsVariabList::PrintSegments(CQmtPrintFile* pFile)
{
    struct SPrinted {
        int nFieldId;
        UINT nDescription, nHeader;
    };
    static constexpr SPrinted kColumns[] = {
        {CStavAvsVariabRec::fldStart, IDS_SEGMENT_START, IDS_SEGMENT_START_HEADER},
        {CStavAvsVariabRec::fldEnd, IDS_SEGMENT_END, IDS_SEGMENT_END_HEADER},
        {CStavAvsVariabRec::fldGeometry, IDS_SEGMENT_GEOMETRY, IDS_SEGMENT_GEOMETRY_HEADER},
        {CStavAvsVariabRec::fldHinge, IDS_SEGMENT_HINGE, IDS_SEGMENT_HINGE_HEADER},
        {CStavAvsVariabRec::fldHingeH, IDS_SEGMENT_HINGE_H, IDS_SEGMENT_HINGE_H_HEADER},
    };
    CStavQvElem* pMember = GetMember();
    // A span with one segment and no hinge in either plane has nothing to tell beyond the main
    // tables, so it gets no span number and no table.
    if (!pMember || (GetCount() < 2 && !CountHinges(2) && !CountHinges(3)))
        return;
    // The table refers to rows by address, so the object has to live until PrintTables below.
    CBeamFieldRows rows(this, {0, 1, 2, 3, 4, 5});
    PrintSpanNumber(pFile, pMember->GetListIndex());
    const int nTable = pFile->AddTable(&rows, 0, 0, IDS_PRINT_SEGMENT, 0, 0, 2);
    for (const SPrinted& c : kColumns)
        pFile->AddTableColumn(nTable, c.nFieldId, c.nDescription, c.nHeader, 0, 0, 0, 0, 0);
    pFile->PrintTables();
}
