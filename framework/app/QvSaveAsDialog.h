#pragma once
// CQvSaveAsDialog: the dialog of "Lagre som". A file that another open
// document holds is chosen without the question whether to replace it:
// the save refuses it at once and names that document's window
// (IDS_FILE_OPEN_IN_OTHER_WINDOW), so the question would only ask for a
// replacement that never comes.

#include "platform/ui/commdlg/FileDialog.h"

class CQvDocument;

class CQvSaveAsDialog : public CFileDialog {
public:
    CQvSaveAsDialog(const CQvDocument& document, const char* lpszDefExt, const char* lpszFileName,
                    const char* lpszFilter, CWnd* pParentWnd);

protected:
    BOOL ConfirmOverwrite(const CString& strPath) override;

private:
    const CQvDocument& m_document;
};
