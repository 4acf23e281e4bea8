#pragma once
// CFileDialog: the open and save dialogs of files. The filter string is the
// class library's ("a|b||", see FileFilter.h), the default extension has no
// dot ("vqb") and is added to a typed name without one. Flags: a file to
// open must exist (OFN_FILEMUSTEXIST); saving over a file asks first
// (OFN_OVERWRITEPROMPT); a file to save needs an existing folder. A name
// with wildcards, an empty name or a folder chooses nothing.

#include "platform/ui/commdlg/CommonDialog.h"
#include "platform/ui/commdlg/FileFilter.h"

#include <vector>

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;

class CFileDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CFileDialog)
public:
    // The flags of an open dialog for a file that must be there: no
    // read-only box, the file must exist.
    static constexpr DWORD kOpenExistingFlags = OFN_HIDEREADONLY | OFN_FILEMUSTEXIST;

    // lpszFileName: the name the dialog proposes (a name, a path, or a
    // pattern such as "*.vqb" that only filters).
    explicit CFileDialog(BOOL bOpenFileDialog, const char* lpszDefExt = nullptr, const char* lpszFileName = nullptr,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* lpszFilter = nullptr,
                         CWnd* pParentWnd = nullptr);

    BOOL IsOpenDialog() const { return m_bOpen; }
    DWORD GetFlags() const { return m_dwFlags; }
    const CString& GetDefExt() const { return m_strDefExt; }
    const std::vector<CFileFilter>& GetFilters() const { return m_filters; }
    // 1-based, as the class library counts filters.
    int GetFilterIndex() const { return m_nFilterIndex; }
    void SetFilterIndex(int nIndex) { m_nFilterIndex = nIndex; }
    // The folder the dialog shows first; the current folder when empty.
    void SetInitialDir(const char* pszDir) { m_strInitialDir = pszDir ? pszDir : ""; }
    const CString& GetInitialDir() const { return m_strInitialDir; }

    // The name field, as the user types it: a name in the dialog's folder
    // or a whole path.
    void SetFileName(const char* pszName) { m_strNameField = pszName ? pszName : ""; }
    const CString& GetFileNameField() const { return m_strNameField; }

    // The chosen file after OK: the whole path, its name, its extension
    // (no dot) and its name without the extension.
    const CString& GetPathName() const { return m_strPathName; }
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;

protected:
    int RunToolkitDialog(CWnd* pOwner) override;
    BOOL AcceptChoice() override;
    // Whether a save dialog with OFN_OVERWRITEPROMPT may choose the existing
    // file: the question AFX_IDS_FILE_EXISTS, Yes.
    virtual BOOL ConfirmOverwrite(const CString& strPath);

private:
    // The path the name field stands for, with the default extension; empty
    // when it names no file.
    CString ResolveNameField() const;

    BOOL m_bOpen;
    CString m_strDefExt;
    DWORD m_dwFlags;
    std::vector<CFileFilter> m_filters;
    int m_nFilterIndex = 1;
    CString m_strInitialDir;
    CString m_strNameField;
    CString m_strPathName;
};
