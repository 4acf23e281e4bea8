#pragma once
// CTverrsnittKopiKBElem: a cross-section point of a calculation element,
// the working copy of a point of a span (or a point that the cutting adds
// at an element end), during a calculation only. Besides the point's
// results it keeps the curvatures and deflections of each load case.

#include "statics/model/QvTverrElem.h"

class CTverrKopiForskyLastRec;

class CTverrsnittKopiKBElem : public CQvTverrElem {
    DECLARE_SERIAL(CTverrsnittKopiKBElem)
public:
    // The point of the span that this one stands for; none for a point of
    // the cutting.
    void SetModelSection(CQvTverrElem* pSection) { m_pModelSection = pSection; }
    CQvTverrElem* GetModelSection() const { return m_pModelSection; }
    CQvTverrElem* GetOriginal() const { return m_pModelSection; }

    // The curvatures and deflections of a load case (list 1265), or none.
    CTverrKopiForskyLastRec* FindLoadDisplacement(CQvRecord* pLoadCase);

    void AddLoadCase(CLastQvRec* pLoadCase, int nIndex) override;
    void RemoveLoadCase(CLastQvRec* pLoadCase, int nIndex) override;
    void ClearLoadCases() override;
    void OnInitNew() override;
    void OnAttach(BOOL bLoadingOrReplaying) override;
    CQvRecord* CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId) override;

private:
    CQvTverrElem* m_pModelSection = nullptr;
};
