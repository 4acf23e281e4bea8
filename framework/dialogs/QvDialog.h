#pragma once
// CQvDialog: the base of every dialog of the programs. It knows the
// document whose records it edits (set by derived constructors) and the
// template it was made from, and centres itself on its owner when it
// opens.

#include "platform/ui/Dialog.h"

class CQvDocument;
class CQvRecord;

class CQvDialog : public CDialog {
    DECLARE_DYNAMIC(CQvDialog)
public:
    // bFlag: the grid option that the form's grids are created with.
    explicit CQvDialog(UINT nIDTemplate, BOOL bFlag = FALSE, CWnd* pParentWnd = nullptr);

    CQvDocument* GetDocument() const { return m_pDocument; }
    // The root record of the dialog's document; none without a document.
    CQvRecord* GetRootRecord() const;
    int GetHelpSubId() const { return m_nHelpSubId; }
    BOOL GetGridOption() const { return m_bGridOption; }

    // Centres the dialog on its owner, else its parent, else the main
    // window, else the screen.
    void CenterOnParent();

    BOOL OnInitDialog() override;

protected:
    CQvDocument* m_pDocument = nullptr; // not owned
    int m_nHelpSubId = 0;

private:
    BOOL m_bGridOption;
};
