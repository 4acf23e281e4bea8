/*
 * Condenses the section results along a beam span into one record of end values, extremes with
 * their positions, and a marker for an interior moment peak. Sections arrive either one at a time
 * through UpdateFromSection, after ResetResult, or all together through UpdateFromHeld, which does
 * its own reset; both run the same UpdateFrom. The sections must come in order from index 0,
 * because the previous moment, its direction and the highest peak are carried in members from one
 * call to the next. The last section fills the end values, and only then is the marker set. The
 * remaining methods register the fields and govern the result view.
 */
#include "statics/beam/results/FeltKreftKBRec.h"

#include "framework/document/QmtDocument.h"
#include "framework/tree/QmtTreeNode.h"
#include "framework/tree/QvChangeView.h"
#include "statics/beam/common/BeamChangeView.h"
#include "statics/beam/common/RunProgram.h"
#include "statics/beam/results/EnvelopeGroups.h"
#include "statics/beam/results/ResultFields.h"
#include "statics/model/BeamFieldRegistration.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/BeamProgram.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/results/TKombSnittRec.h"

#include <algorithm>

IMPLEMENT_SERIAL(CFeltKreftKBRec, CFeltKreftQvRec, VERSIONABLE_SCHEMA | 510)

namespace {

constexpr int kMarker = 7;
// The sibling planar program has the vertical values and the marker.
constexpr int kFirstSpatialSpanField = 8;
constexpr int kLastField = 14;
constexpr const char* kPeakAtEnd = "  ";
constexpr const char* kPeakInside = "**";
// The result view, and the status bit of calculated statics.
constexpr int kResultView = 1;

} // namespace

void CFeltKreftKBRec::DoFieldExchange(CQvDataExchange* pDX)
{
    CFeltKreftQvRec::DoFieldExchange(pDX);
    using R = CFeltKreftKBRec;
    struct SField {
        float R::*member;
        int nId;
        WORD wFlags;
        const char* pszFormat;
    };
    // Both flags together mark the fields that are registered as negated as well.
    constexpr WORD kSigned = QVF_DEFAULT | QVF_NEGATED;
    static const SField kFields[] = {
        {&R::m_f1, 1, QVF_DEFAULT, "%.0f"},   {&R::m_f2, 2, kSigned, "%.1f"},      {&R::m_f3, 3, kSigned, "%.1f"},
        {&R::m_f4, 4, QVF_DEFAULT, "%.1f"},   {&R::m_f5, 5, kSigned, "%.1f"},      {&R::m_f6, 6, QVF_DEFAULT, "%.1f"},
        {&R::m_f8, 8, QVF_DEFAULT, "%.1f"},   {&R::m_f9, 9, QVF_DEFAULT, "%.0f"},  {&R::m_f10, 10, QVF_DEFAULT, "%.1f"},
        {&R::m_f11, 11, QVF_DEFAULT, "%.0f"}, {&R::m_f12, 12, QVF_DEFAULT, "%.1f"}, {&R::m_f13, 13, kSigned, "%.1f"},
        {&R::m_f14, 14, kSigned, "%.1f"},
    };
    const BOOL bDunmar = FieldRegistrationProgram().HasVerticalLayouts();
    for (const SField& f : kFields) {
        // The marker is a string and so has no row in the float table; it is registered here to
        // keep the ids in ascending order. With vertical layouts it is the last field, and fields
        // 8 to 14 are never registered.
        if (f.nId == kFirstSpatialSpanField) {
            ExchangeString(pDX, &R::m_strMarker, kMarker, QVF_DEFAULT, 0, "");
            if (bDunmar)
                break;
        }
        ExchangeFloat(pDX, f.member, f.nId, f.wFlags, 0, f.pszFormat, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    }
}

BOOL CFeltKreftKBRec::GetFormatFlags(DWORD& rFlags)
{
    // The sibling format is applied only if the base class has answered TRUE.
    return CFeltKreftQvRec::GetFormatFlags(rFlags) && ApplySiblingFormat(this, rFlags);
}

BOOL CFeltKreftKBRec::IsFieldInFile(int nFieldId)
{
    // A field is in the file only when both the sibling test, which is given the range 8 to 14,
    // and the base class accept it.
    return IsInSiblingFile(this, nFieldId, kFirstSpatialSpanField, kLastField) &&
           CFeltKreftQvRec::IsFieldInFile(nFieldId);
}

void CFeltKreftKBRec::SetInteriorPeak(BOOL bInside)
{
    SetFieldString(bInside ? kPeakInside : kPeakAtEnd, kMarker);
}

int CFeltKreftKBRec::ResetResult()
{
    ResetFields(*this);
    return 1;
}

template <class Span>
void CFeltKreftKBRec::ResetFields(Span& rSpan)
{
    // A reference that is missing or is no combination gives null here, and the span is then reset
    // as for a calculated one.
    auto* pCombination = dynamic_cast<CKombQvRec*>(GetReference());
    const bool bSkipped = pCombination && pCombination->GetFieldInt(CKombQvRec::fldType) == QV_COMB_SKIPPED;
    // The smallest moment starts at the envelope start so that the first lower section value
    // replaces it. A skipped combination gets 0 instead, since UpdateFromHeld gives it no
    // sections.
    rSpan.SetFieldFloat(bSkipped ? 0.0f : kSupportEnvelopeStart, 2);
    // The running peak starts at the opposite end, so any real peak exceeds it. The direction and
    // the previous moment need no reset here, as section 0 sets both.
    if (!bSkipped)
        m_peak = -kSupportEnvelopeStart;
    for (const int nFieldId : {1, 3, 4, 5, 6})
        rSpan.SetFieldFloat(0.0f, nFieldId);
    // Fields 8 to 14 are not registered with vertical layouts, so the reset must stop before them.
    if (ProgramOfRun(*this).HasVerticalLayouts())
        return;
    rSpan.SetFieldFloat(0.0f, 9);
    rSpan.SetFieldFloat(0.0f, 11);
    // Fields that keep a smallest value (8, 12, 14) start at the positive bound and those that
    // keep a largest (10, 13) at the negative one.
    rSpan.SetFieldFloat(kSupportEnvelopeStart, 8);
    rSpan.SetFieldFloat(-kSupportEnvelopeStart, 10);
    rSpan.SetFieldFloat(kSupportEnvelopeStart, 12);
    rSpan.SetFieldFloat(-kSupportEnvelopeStart, 13);
    rSpan.SetFieldFloat(kSupportEnvelopeStart, 14);
}

int CFeltKreftKBRec::UpdateFromSection(CTKombSnittRec* pSection, int nSection, int nCount, float x, int /*nIndex*/)
{
    // A missing section answers 0 and leaves the fields and the running peak state as they were.
    if (!pSection)
        return 0;
    if (UpdateFrom(*pSection, *this, nSection, nCount, x))
        MarkPeak(*this);
    return 1;
}

int CFeltKreftKBRec::UpdateFromHeld(CKombQvRec* pCombination, std::span<const CTKombKBSnittRec::CFieldValues> sections,
                                    std::span<const float> positions)
{
    // The reset goes straight into the record here, and the marker is left alone.
    if (pCombination && pCombination->GetType() == QV_COMB_SKIPPED)
        return ResetResult();
    // The reset and every section go into the fields held apart, which are
    // written at once (the reset sets every field the sections read), the
    // marker after them.
    CHeldFields span;
    ResetFields(span);
    bool bFinished = false;
    const int nCount = int(sections.size());
    // The loop stops at the shorter of the two lists. With fewer positions than sections the last
    // section is never reached, so fields 5 and 6 keep their reset value 0 and no marker is set.
    for (int i = 0; i < nCount && std::size_t(i) < positions.size(); ++i)
        bFinished = UpdateFrom(sections[std::size_t(i)], span, i, nCount, positions[std::size_t(i)]);
    // CHeldFields carries floats only; the marker string is therefore written to the record itself
    // by MarkPeak.
    span.Store(this);
    if (bFinished)
        MarkPeak(span);
    return 1;
}

template <class Section, class Span>
bool CFeltKreftKBRec::UpdateFrom(Section& rSection, Span& rSpan, int nSection, int nCount, float x)
{
    const auto s = [&rSection](int nFieldId) { return rSection.GetFieldFloat(nFieldId); };
    // The section's largest and smallest stored moment, largest and
    // smallest shear: Dunmar's groups lead with fields 1, 4, 7 and 10.
    const bool bDunmar = ProgramOfRun(*this).HasVerticalLayouts();
    const float m = s(1);
    // The layouts store these values in different fields, so the choice has to match the record
    // the section comes from.
    const float smallest = s(bDunmar ? 4 : 2), largestV = s(bDunmar ? 7 : 3), smallestV = s(bDunmar ? 10 : 4);
    if (nSection == 0) {
        rSpan.SetFieldFloat(m, 3);
        rSpan.SetFieldFloat(largestV, 4);
        m_bRising = false;
    } else if (m_bRising && m < m_previous) {
        m_bRising = false;
        m_peak = std::max(m_peak, m_previous);
    } else if (!m_bRising && m > m_previous) {
        m_bRising = true;
    }
    m_previous = m;
    // The comparison is strict, so among equal minima the first position along the span is kept.
    if (smallest < rSpan.GetFieldFloat(2)) {
        rSpan.SetFieldFloat(smallest, 2);
        rSpan.SetFieldFloat(x, 1);
    }
    // The count test comes first, so FinishSpan runs for the last section alone. In a span of one
    // section the same values serve as start and end.
    if (bDunmar)
        return nSection + 1 == nCount && FinishSpan(rSpan, m, smallestV);
    // From here section fields 6 to 10 are folded into span fields 8, 10, 12, 13 and 14. Only the
    // two horizontal moments also store where they occur, in fields 9 and 11.
    if (s(6) < rSpan.GetFieldFloat(8))
        rSpan.SetFieldFloat(s(6), 8);
    if (s(7) > rSpan.GetFieldFloat(10)) {
        rSpan.SetFieldFloat(s(7), 10);
        rSpan.SetFieldFloat(x, 9);
    }
    if (s(8) < rSpan.GetFieldFloat(12)) {
        rSpan.SetFieldFloat(s(8), 12);
        rSpan.SetFieldFloat(x, 11);
    }
    if (s(9) > rSpan.GetFieldFloat(13))
        rSpan.SetFieldFloat(s(9), 13);
    if (s(10) < rSpan.GetFieldFloat(14))
        rSpan.SetFieldFloat(s(10), 14);
    return nSection + 1 == nCount && FinishSpan(rSpan, m, smallestV);
}

template <class Span>
bool CFeltKreftKBRec::FinishSpan(Span& rSpan, float largestM, float smallestV)
{
    // Writes the end values and answers true, which UpdateFrom hands on as the signal that the
    // marker is due.
    rSpan.SetFieldFloat(largestM, 5);
    rSpan.SetFieldFloat(smallestV, 6);
    return true;
}

template <class Span>
void CFeltKreftKBRec::MarkPeak(Span& rSpan)
{
    // The blank marker requires both end moments to be at least the recorded peak, so equality
    // counts as an end. A moment that only rises or only falls records no peak; the start value
    // then remains and the marker stays blank.
    const bool bAtEnds = rSpan.GetFieldFloat(5) >= m_peak && rSpan.GetFieldFloat(3) >= m_peak;
    SetFieldString(bAtEnds ? kPeakAtEnd : kPeakInside, kMarker);
}

CQvChangeView* CFeltKreftKBRec::GetChangeView(int nKind, BOOL bQueryOnly)
{
    // The beam's section view is set up for the result view alone; other kinds come from the base
    // class without this setup.
    const auto setup = [nKind](CQvChangeView* pView) {
        if (nKind == kResultView)
            SetupBeamChangeView(pView, "CTKombKBSnittAlfaView", 0, "CTKombKBSnittGrafFrame", kBeamGraphicFlags);
    };
    const auto get = [&](BOOL bQuery) { return CFeltKreftQvRec::GetChangeView(nKind, bQuery); };
    return BeamChangeViewOf(get, bQueryOnly, setup);
}

CQmtTreeNode* CFeltKreftKBRec::CreateTreeNode(void* pArgument)
{
    // Each call makes a new node, and the argument is not used.
    return new CQmtListItemNode;
}

BOOL CFeltKreftKBRec::IsViewAvailable(CQvChangeView* pView)
{
    if (!pView || pView->GetViewKind() != kResultView)
        return CFeltKreftQvRec::IsViewAvailable(pView);
    CQvRecord* pCombination = GetFieldRecord(0);
    // Without a combination record the type counts as skipped, which the next test refuses.
    const int nType = pCombination ? pCombination->GetFieldInt(CKombQvRec::fldType) : QV_COMB_SKIPPED;
    if (nType != QV_COMB_ULTIMATE && nType != QV_COMB_SERVICEABILITY && nType != QV_COMB_FIRE)
        return FALSE;
    CQmtDocument* pDocument = GetDocument();
    // The type alone is not enough: the document must also have its statics results bit set.
    return pDocument && (pDocument->GetCalcStatus() & CQmtDocument::kStaticsResults) != 0;
}
