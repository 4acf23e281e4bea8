#pragma once
// CStanalUtsDial: the dialog "Utskrift" where the user marks what the
// printout holds: a tree of the printable parts, each with a check box
// bound to its mark, and three buttons that set the marks of a full, a
// short or no printout. The marks are independent of each other; nothing
// is stored before OK, which stores them all as one undo action.

#include "framework/dialogs/QvDialog.h"
#include "programs/pelsto/report/StanalUtsInfo.h"

class CQvDocument;
class CTreeCtrlEx;

class CStanalUtsDial : public CQvDialog {
    DECLARE_DYNAMIC(CStanalUtsDial)
public:
    explicit CStanalUtsDial(CQvDocument* pDocument, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void InitControls();
    // The tree of the parts; none before the dialog is shown.
    CTreeCtrlEx* GetTree() const { return m_pTree; }

    void OnFullPrintout();
    void OnShortPrintout();
    void OnNoPrintout();

protected:
    // The tree of the template becomes a tree whose items are bound to the
    // marks.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    DECLARE_MESSAGE_MAP()

private:
    // Every item whose text is one of the strings gets the check mark.
    void SetMarks(std::initializer_list<UINT> ids, BOOL bCheck);

    CStanalUtsInfo m_info;
    CTreeCtrlEx* m_pTree = nullptr; // owned by the form data
};
