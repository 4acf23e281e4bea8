#pragma once
// CDocumentInfoDialog: the header of a document (created and last saved,
// each with its user; the program that wrote it; language; norm) and its
// comment, which the user may edit. OK stores the comment and marks the
// document modified, whether or not the comment changed; Cancel changes
// nothing.

#include "framework/dialogs/QvDialog.h"

class CDocumentInfoDialog : public CQvDialog {
    DECLARE_DYNAMIC(CDocumentInfoDialog)
public:
    explicit CDocumentInfoDialog(CQvDocument& document, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
};
