#pragma once
// CFeltKreftKBRec: the span forces of a continuous-beam span for one
// combination or limit state (list 124), from its section records in
// order: 1/2 position and value of the smallest vertical moment, 3/4 the
// largest vertical moment and shear at the span start, 5/6 the largest
// vertical moment and smallest shear at the span end, 7 "**" when the
// largest moment lies inside the span, 8 the smallest axial force, 9-12
// positions and values of the largest and smallest horizontal moment, 13/14
// the largest and smallest horizontal shear. Dunmar's record holds fields
// 1 to 7.

#include "statics/beam/results/TKombKBSnittRec.h"
#include "statics/model/results/FeltKreftQvRec.h"

#include <span>

class CKombQvRec;

class CFeltKreftKBRec final : public CFeltKreftQvRec {
    DECLARE_SERIAL(CFeltKreftKBRec)
public:
    int ResetResult() override;
    int UpdateFromSection(CTKombSnittRec* pSection, int nSection, int nCount, float x, int nIndex) override;
    // The span forces of the combination from the fields of its section
    // records held apart, the sections at the positions, as
    // CStavQvElem::UpdateFeltKreft takes them from the records: the reset,
    // then (but for a skipped combination) each section in turn.
    int UpdateFromHeld(CKombQvRec* pCombination, std::span<const CTKombKBSnittRec::CFieldValues> sections,
                       std::span<const float> positions);
    // Field 7 for a calculated span: the largest moment inside the span or
    // at an end.
    void SetInteriorPeak(BOOL bInside);

    // The result view (kind 1): the section forces of the combination,
    // shown in a grid node, for a calculated combination of the ultimate,
    // serviceability or fire limit state.
    CQvChangeView* GetChangeView(int nKind, BOOL bQueryOnly = FALSE) override;
    CQmtTreeNode* CreateTreeNode(void* pArgument) override;
    BOOL IsViewAvailable(CQvChangeView* pView) override;

    void DoFieldExchange(CQvDataExchange* pDX) override;
    BOOL GetFormatFlags(DWORD& rFlags) override;
    BOOL IsFieldInFile(int nFieldId) override;

private:
    // ResetResult's fields into anything that writes fields as a record
    // does.
    template <class Span>
    void ResetFields(Span& rSpan);
    // UpdateFromSection on anything that reads fields as a record does,
    // into the record's fields or fields held for it: true at the last
    // section, whose marker (MarkPeak) is then due.
    template <class Section, class Span>
    bool UpdateFrom(Section& rSection, Span& rSpan, int nSection, int nCount, float x);
    // At the last section: fields 5 and 6.
    template <class Span>
    bool FinishSpan(Span& rSpan, float largestM, float smallestV);
    // The marker from fields 3 and 5 as the last section left them.
    template <class Span>
    void MarkPeak(Span& rSpan);

    float m_f1 = 0, m_f2 = 0, m_f3 = 0, m_f4 = 0, m_f5 = 0, m_f6 = 0;
    CString m_strMarker;
    float m_f8 = 0, m_f9 = 0, m_f10 = 0, m_f11 = 0, m_f12 = 0, m_f13 = 0, m_f14 = 0;
    // The largest interior peak of the vertical moment, the previous
    // section's moment and whether the moment rises.
    float m_peak = 0, m_previous = 0;
    bool m_bRising = false;
};
