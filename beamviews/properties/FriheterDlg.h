#pragma once
// CFriheterDlg: "Egendefinert opplegg ", the six locked degrees of freedom
// of a user-defined support.

#include "beamviews/properties/BjelkePropDialog.h"
#include "framework/binding/QvSpreadInfo.h"

class CKBYtreFriRec;

class CFriheterDlg : public CBjelkePropDialog {
    DECLARE_DYNAMIC(CFriheterDlg)
public:
    // bOwnAction: the dialog is one undo action of its own; otherwise its
    // stores go to the action the caller holds open.
    CFriheterDlg(CKBYtreFriRec* pReleases, BOOL bOwnAction, CWnd* pParentWnd = nullptr);

    void OnOK() override;

protected:
    void InitControls() override;

private:
    CKBYtreFriRec* m_pReleases;
    CQvSpreadInfo m_info;
};
