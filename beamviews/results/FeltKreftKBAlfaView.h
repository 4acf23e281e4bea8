#pragma once
// CFeltKreftKBAlfaView: the summary of the span forces in the vertical
// plane, one row per span: the largest span moment and where it lies, the
// moments and shears at both ends. It shows one combination, titled by
// its name, or the extremes of the ultimate combinations (of the
// serviceability ones when the run has no ultimate combination). With a
// combination shown the navigation steps from combination to
// combination; a double-click or "Editere" opens the sections of a span.

#include "beamviews/lists/TBasKBListAlfaView.h"
#include "beamviews/results/FeltKreftKBInfo.h"

class CKombQvRec;
struct SResultShown;

class CFeltKreftKBAlfaView : public CTBasKBListAlfaView {
    DECLARE_DYNCREATE(CFeltKreftKBAlfaView)
public:
    static const SKBForm kForm;
    // The form of a summary with its columns.
    static SKBForm SummaryForm(std::span<const SKBGridColumn> columns);

    CFeltKreftKBAlfaView() : CFeltKreftKBAlfaView(kForm) {}

    CQvSpreadInfo* GetSpreadInfo() override { return &m_info; }
    CFeltKreftKBInfo& GetInfo() { return m_info; }
    // The combination shown; none for the extremes.
    CKombQvRec* GetCombination() const { return m_pCombination; }

    // Bound to the ultimate extremes until a node is selected.
    void InitControls() override;
    // A combination, or the extremes for the member list; FALSE for other
    // sources.
    BOOL OnChangeView(CQvChangeView* pChangeView) override;
    // With a combination: previous and next by the combinations, the
    // overview, and edit on a row; else the table's rule.
    void OnUpdateObjectCommand(CCmdUI* pCmdUI) override;
    // The combinations' results, while a combination is shown.
    void OnObjectOverview() override;
    // The sections of the row's span: of the combination shown (its span
    // forces) or as extremes (the member).
    void OnObjectEdit() override;
    void OnObjectPrevious() override;
    void OnObjectNext() override;

protected:
    explicit CFeltKreftKBAlfaView(const SKBForm& form);

private:
    void Show(const SResultShown& shown);
    // The combination nDelta places from the one shown, in its own node of
    // this view's kind.
    void StepCombination(int nDelta);

    CFeltKreftKBInfo m_info;
    CKombQvRec* m_pCombination = nullptr;
};
