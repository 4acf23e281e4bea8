#pragma once
// CVuraDeUtsDial: the print-content dialog of a steel run ("&Innhold
// utskrift..."): the beam's choices, then, in the steel model, the member
// checks: the largest utilisations, and per ultimate or fire combination
// the table and the curves of the utilisations, the buckling, lateral-
// torsional and plate-buckling tables and the stresses of each span. The
// items show the pictures of the program's tree; the steel items stand for
// the change views of kinds 0 (the largest utilisations), 1 (a combination)
// and 2 (its tables) of the print contents, which the dialog owns, and
// show by them whether results are there.

#include "programs/kelvra/views/VuraDeUtsInfo.h"
#include "framework/tree/QvChangeView.h"
#include "statics/app/StaBjeUtsDial.h"

#include <array>
#include <memory>

class CVuraDeUtsDial : public CStaBjeUtsDial {
    DECLARE_DYNAMIC(CVuraDeUtsDial)
public:
    explicit CVuraDeUtsDial(CQvRecord* pRunRecord, CWnd* pParentWnd = nullptr);

protected:
    void InitControls() override;
    void AddProgramItems(HTREEITEM hRoot) override;

private:
    CVuraDeUtsInfo m_steelInfo;
    CVuraDeKombUtsInfo m_steelCombinationInfo;
    // Kinds 0, 1 and 2 of the print contents' change views.
    std::array<std::unique_ptr<CQvChangeView>, 3> m_views;
};
