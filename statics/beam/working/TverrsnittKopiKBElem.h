#pragma once
// CTverrsnittKopiKBElem: a cross-section point of a calculation element,
// the working copy of a point of a span (or a point that the cutting adds
// at an element end), during a calculation only.

#include "statics/model/QvTverrElem.h"

class CTverrsnittKopiKBElem : public CQvTverrElem {
    DECLARE_SERIAL(CTverrsnittKopiKBElem)
public:
    // The point of the span that this one stands for; none for a point of
    // the cutting.
    void SetModelSection(CQvTverrElem* pSection) { m_pModelSection = pSection; }
    CQvTverrElem* GetModelSection() const { return m_pModelSection; }
    CQvTverrElem* GetOriginal() const { return m_pModelSection; }

    void OnAttach(BOOL bLoadingOrReplaying) override;

private:
    CQvTverrElem* m_pModelSection = nullptr;
};
