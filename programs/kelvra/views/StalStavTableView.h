#pragma once
// CStalStavTableView: what the member-check tables of a steel combination
// share: one row per member, titled by the combination's name; a node of a
// combination in the tree shows that combination. With a combination shown
// "Forrige" and "Neste" step to the combination before and after in the
// same table, and "Oversikt" shows the combinations; without one they move
// the grid's row. Each table keeps only its template, columns and help.

#include "beamviews/lists/TBasKBListAlfaView.h"
#include "programs/kelvra/model/results/StalStavTableInfo.h"

class CKombQvRec;

class CStalStavTableView : public CTBasKBListAlfaView {
    DECLARE_DYNAMIC(CStalStavTableView)
public:
    CQvSpreadInfo* GetSpreadInfo() override { return &m_rInfo; }
    CStalStavTableInfo& GetInfo() { return m_rInfo; }
    // None: the extremes, or nothing chosen yet.
    CKombQvRec* GetCombination() const { return m_rInfo.GetCombination(); }

    // The info with the combination shown, the grid bound and formatted.
    void InitControls() override;
    // The source of a record: the combination shown; FALSE for others.
    BOOL OnChangeView(CQvChangeView* pChangeView) override;
    void OnUpdateObjectCommand(CCmdUI* pCmdUI) override;
    // The combinations' check list, while a combination is shown.
    void OnObjectOverview() override;
    void OnObjectPrevious() override;
    void OnObjectNext() override;

protected:
    // The table: the results or one of the check tables of the
    // combination (CKombStlBjRec).
    CStalStavTableView(const SKBForm& form, CStalStavTableInfo& rInfo, int nTable);
    CStalStavTableView(FormChoice pfnChoose, CStalStavTableInfo& rInfo, int nTable);
    // The combination (none: the extremes) under the title.
    void Show(CKombQvRec* pCombination, const CString& title);
    // The rules of a shown combination; bEdit adds "Editere" on a record.
    void EnableForCombination(CCmdUI* pCmdUI, bool bEdit);

    // The view kind of the table in the combination's nodes, in the
    // program of the view's document.
    int ViewKind() const;

private:
    void StepCombination(int nDelta);

    int m_nTable;
    CStalStavTableInfo& m_rInfo;
};

// The form of a member-check table: template, help text and context,
// grid and columns; the grid made by pfnCreateGrid (none: the list's own).
SKBForm StalTableForm(UINT nTemplate, UINT nHelpTextId, int nHelpContextId, UINT nGridId,
                      std::span<const SKBGridColumn> columns, CSpreadControl* (*pfnCreateGrid)() = nullptr);
