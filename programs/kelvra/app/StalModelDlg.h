#pragma once
// CStalModelDlg: "Beregningsmodell", the model of a new run: the statics
// of the continuous beam or the steel beam, with the title the new run
// gets. Each radio button puts its model's title into the edit field, which
// the user may change; OK takes the selection and the text.

#include "framework/dialogs/QvDialog.h"

#include <array>

class CStalModelDlg : public CQvDialog {
    DECLARE_DYNAMIC(CStalModelDlg)
public:
    // nSelected: 0 the statics model, 1 the steel model.
    explicit CStalModelDlg(int nSelected, CWnd* pParent = nullptr);

    // After OK: the selected model (0 or 1) and the title's text.
    int GetSelectedModel() const { return m_nSelected; }
    const CString& GetTitle() const { return m_strTitle; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void OnStatics();
    void OnSteel();

    DECLARE_MESSAGE_MAP()

private:
    void ShowTitle(int nSelected);

    int m_nSelected = -1;
    std::array<CString, 2> m_titles;
    CString m_strTitle;
};
