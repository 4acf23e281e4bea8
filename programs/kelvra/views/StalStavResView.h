#pragma once
// CStalStavResView: the member results of a steel run, one row per member:
// of a combination (its node of the member results), or the extremes over
// the ultimate combinations (the run's node of the checks), titled
// "Ekstremverdier fra alle bruddkombinasjoner". "Editere", or activating
// a row, opens the stresses of the row's member.

#include "programs/kelvra/model/results/StalStavResInfo.h"
#include "programs/kelvra/views/StalStavTableView.h"

class CStalStavResView : public CStalStavTableView {
    DECLARE_DYNCREATE(CStalStavResView)
public:
    static const SKBForm kForm;
    // Dunmar's table: without the flexural buckling columns.
    static const SKBForm kDunmarForm;
    // The form of the program: Dunmar's where it checks no flexural
    // buckling.
    static const SKBForm& FormOf(const CBeamProgram& program);

    CStalStavResView();

    // A combination's node of the member results, or the run's node of
    // the extremes; FALSE for other nodes.
    BOOL OnChangeView(CQvChangeView* pChangeView) override;
    // As the tables, with "Editere" on a row while a combination is shown,
    // and never without one.
    void OnUpdateObjectCommand(CCmdUI* pCmdUI) override;
    // The stresses of the active row's member: of the combination shown,
    // else the member's own.
    void OnObjectEdit() override;

protected:
    // The note under the table, while spans of the table are left out of
    // the lateral-torsional check by their slenderness, or the table has a
    // critical temperature that is not computed.
    CString GridNoteText() override;

private:
    CStalStavResInfo m_info;
};
