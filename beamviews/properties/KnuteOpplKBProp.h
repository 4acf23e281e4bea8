#pragma once
// CKnuteOpplKBProp: "Opplegg egenskaper", a support: its type, the columns
// below and above, the width, the deviation and, for a user-defined
// support, its six locked degrees of freedom. The controls follow the
// chosen type; opened for several supports only the type can be chosen.

#include "beamviews/properties/BjelkePropDialog.h"
#include "framework/binding/QvSpreadInfo.h"

class CKBYtreFriRec;
class CKnuteOpplKBElem;
class CSoylOpplQvElem;

class CKnuteOpplKBProp : public CBjelkePropDialog {
    DECLARE_DYNAMIC(CKnuteOpplKBProp)
public:
    enum : int {
        colType = 0, colBelow = 1, colAbove = 2, colWidth = 3, colDeviation = 4,
        colAlong = 7, colVertical = 8, colHorizontal = 9, colTorsion = 10, colRotVertical = 11, colRotHorizontal = 12,
    };

    // pMultiAction: see CBjelkePropDialog.
    explicit CKnuteOpplKBProp(CKnuteOpplKBElem* pNode, CQvUndoHeldAction* pMultiAction = nullptr,
                              CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    // Enables and shows the controls that the selected type uses.
    void UpdateTypeControls();

protected:
    void InitControls() override;

private:
    // The key of the selected type; -1 without a selection.
    int GetSelectedType();
    // The node did not take the selected type; the type list gets the
    // focus.
    BOOL IsTypeRefused();
    void FillColumns(int nComboId, CSoylOpplQvElem* pSelected);
    // The column whose name is selected; none without a selection.
    CSoylOpplQvElem* GetSelectedColumn(int nComboId);

    CKnuteOpplKBElem* m_pNode;
    CKBYtreFriRec* m_pReleases = nullptr;
    CQvSpreadInfo m_info;

    DECLARE_MESSAGE_MAP()
};
