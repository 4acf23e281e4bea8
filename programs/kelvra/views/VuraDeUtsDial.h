#pragma once
// CVuraDeUtsDial: the print-content dialog of a steel run ("&Innhold
// utskrift..."): the beam's choices, then, in the steel model, the member
// checks: the largest utilisations, and per ultimate or fire combination
// the table and the curves of the utilisations, the buckling, lateral-
// torsional and plate-buckling tables and the stresses of each span.

#include "programs/kelvra/views/VuraDeUtsInfo.h"
#include "statics/app/StaBjeUtsDial.h"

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
};
