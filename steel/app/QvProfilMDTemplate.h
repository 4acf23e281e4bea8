#pragma once
// CQvProfilMDTemplate: the template of the profile-table documents. It
// names new tables "Oppsve1", "Oppsve2" ..., offers the archive form
// (".spr") in the file dialogs, or the text form (".sd") while its
// text-mode flag is set, and opens a file in the form the flag says.
//
// A table read from a text file is untitled: it keeps no path and enters
// no recent list, so its first save asks for a name, and saving over an
// existing file is confirmed. (Binding it to the ".spr" of the same name
// would overwrite that file without a word.)

#include "framework/document/QvMultiDocTemplate.h"
#include "platform/core/ValueScope.h"

class CQvProfilMDTemplate : public CQvMultiDocTemplate {
    DECLARE_DYNAMIC(CQvProfilMDTemplate)
public:
    CQvProfilMDTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                        const CRuntimeClass* pViewClass);

    BOOL IsTextMode() const { return m_bTextMode; }
    // The flag, for a scope that sets it (text files are chosen, opened or
    // saved meanwhile).
    BOOL& TextModeFlag() { return m_bTextMode; }

    // The profile tables' names, filters and file type.
    BOOL GetDocString(CString& rString, int nIndex) const override;
    // The open tables enter the recent lists first (every own table with a
    // path, and the first other table with a path), then every table
    // closes.
    void CloseAllDocuments(BOOL bEndSession);

    // "Profiltabell (*.spr)|*.spr||" or the same for ".sd" by the flag.
    CString GetFileDialogFilter() const;
    // The extension without its dot, by the flag.
    CString GetDefaultExtension() const;

protected:
    // A table document of the file (text or archive by the flag), or a new
    // one named "Oppsve" and a running number; none after a failure.
    CQvDocument* OpenNewDocumentFile(const char* pszPathName, BOOL bMakeVisible) override;

private:
    BOOL m_bTextMode = FALSE;
};
