/*
 * Lets the user or a responder choose a file to open or save. Both leave their choice in
 * m_strNameField; AcceptChoice then has ResolveNameField turn it into a full path, checks that
 * against the disk and the flags, and only then stores it in m_strPathName. A refusal returns to
 * the loop of the base class, which asks again, so the name field, folder and filter index carry
 * over from one try to the next.
 */
#include "platform/ui/commdlg/FileDialog.h"

#include "platform/core/Environment.h"
#include "platform/core/MessageResponder.h"
#include "platform/core/PathUtil.h"
#include "platform/core/StringTable.h"
#include "platform/ui/QtText_p.h"
#include "platform/ui/QvWindow_p.h"

#include <QFileDialog>

#include <filesystem>
#include <system_error>

IMPLEMENT_DYNAMIC(CFileDialog, CCommonDialog)

namespace {

bool HasWildcards(const CString& name)
{
    return name.FindOneOf("*?") >= 0;
}

enum class Kind { none, file, folder };

Kind KindOf(const CString& path)
{
    // With an error_code a missing or unreadable path does not throw; both count as none.
    std::error_code ec;
    const auto status = std::filesystem::status(std::filesystem::path(path.str()), ec);
    if (ec)
        return Kind::none;
    if (std::filesystem::is_directory(status))
        return Kind::folder;
    return std::filesystem::exists(status) ? Kind::file : Kind::none;
}

void Tell(UINT nID, const CString& path, UINT nType)
{
    CString text;
    AfxFormatString1(text, nID, path);
    AfxMessageBox(text, nType, nID);
}

// The toolkit's form of an entry: the description with the patterns in
// parentheses after it, which the dialog uses but does not show (the
// description names its patterns itself). "*.*" means every file here, as
// on the original platform.
QString ToolkitFilter(const CFileFilter& filter)
{
    QStringList patterns;
    for (const CString& pattern : filter.patterns)
        patterns << (pattern == "*.*" ? QStringLiteral("*") : ToQt(pattern));
    return ToQt(filter.description) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

} // namespace

CFileDialog::CFileDialog(BOOL bOpenFileDialog, const char* lpszDefExt, const char* lpszFileName, DWORD dwFlags,
                         const char* lpszFilter, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd),
      m_bOpen(bOpenFileDialog),
      m_strDefExt(lpszDefExt),
      m_dwFlags(dwFlags),
      m_filters(ParseFileFilter(lpszFilter)),
      m_strNameField(lpszFileName)
{
    // ".vqb" and "vqb" are taken alike, since ResolveNameField puts in the dot itself.
    m_strDefExt.TrimLeft(".");
    // A proposed path opens the dialog in its folder.
    const CString folder = PathUtil::Directory(m_strNameField);
    if (!folder.IsEmpty() && !HasWildcards(folder)) {
        m_strInitialDir = folder;
        m_strNameField = PathUtil::FileName(m_strNameField);
    }
}

CString CFileDialog::GetFileName() const
{
    return PathUtil::FileName(m_strPathName);
}

CString CFileDialog::GetFileExt() const
{
    return PathUtil::Extension(m_strPathName).Mid(1);
}

CString CFileDialog::GetFileTitle() const
{
    return PathUtil::FileTitle(m_strPathName);
}

// With the folder "/p", the default extension "vqb" and the field " a ", the name is trimmed to
// "a", becomes "/p/a" and ends as "/p/a.vqb". A name that has an extension keeps it.
CString CFileDialog::ResolveNameField() const
{
    CString name = m_strNameField;
    name.Trim();
    // A separator at the end means a folder. The empty result makes AcceptChoice refuse without a
    // message.
    if (name.IsEmpty() || HasWildcards(name) || PathUtil::IsSeparator(name[name.GetLength() - 1]))
        return CString();
    CString path = name;
    if (!PathUtil::IsSeparator(name[0])) {
        CString folder = m_strInitialDir;
        if (folder.IsEmpty())
            AfxGetCurrentDirectory(folder);
        if (!folder.IsEmpty() && !PathUtil::IsSeparator(folder[folder.GetLength() - 1]))
            folder += '/';
        path = folder + name;
    }
    // Added before the checks on the disk, so that they look at the file that will really be used.
    if (!m_strDefExt.IsEmpty() && PathUtil::Extension(path).IsEmpty())
        path += "." + m_strDefExt;
    return PathUtil::ToNative(path);
}

// m_strPathName is written only after the last check, so a refused choice never shows up in
// GetPathName.
BOOL CFileDialog::AcceptChoice()
{
    const CString path = ResolveNameField();
    if (path.IsEmpty())
        return FALSE;
    const Kind kind = KindOf(path);
    if (kind == Kind::folder)
        return FALSE;
    if (m_bOpen) {
        // Without OFN_FILEMUSTEXIST a missing file is accepted, and the caller must expect a path
        // where nothing exists yet.
        if (kind == Kind::none && (m_dwFlags & OFN_FILEMUSTEXIST)) {
            Tell(AFX_IDS_FILE_NOT_FOUND, path, MB_OK | MB_ICONWARNING);
            return FALSE;
        }
    } else {
        const CString folder = PathUtil::Directory(path);
        if (!folder.IsEmpty() && KindOf(folder) != Kind::folder) {
            Tell(AFX_IDS_FOLDER_NOT_FOUND, folder, MB_OK | MB_ICONWARNING);
            return FALSE;
        }
        // Asked last, so the question comes only for a save that nothing else stands in the way
        // of. Any answer but Yes keeps the dialog going.
        if (kind == Kind::file && (m_dwFlags & OFN_OVERWRITEPROMPT) && !ConfirmOverwrite(path))
            return FALSE;
    }
    m_strPathName = path;
    return TRUE;
}

BOOL CFileDialog::ConfirmOverwrite(const CString& strPath)
{
    CString text;
    AfxFormatString1(text, AFX_IDS_FILE_EXISTS, strPath);
    return AfxMessageBox(text, MB_YESNO | MB_ICONWARNING, AFX_IDS_FILE_EXISTS) == IDYES;
}

int CFileDialog::RunToolkitDialog(CWnd* pOwner)
{
    QWidget* owner = QvWindow::WidgetOf(pOwner);
    const CString caption = AfxLoadString(m_bOpen ? AFX_IDS_OPENFILE : AFX_IDS_SAVEFILE);
    QFileDialog dialog(owner ? owner->window() : nullptr, ToQt(caption));
    // The dialog of the toolkit itself, the same on every desktop; the
    // overwrite question is ours, asked after the choice.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    dialog.setAcceptMode(m_bOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(m_bOpen && (m_dwFlags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!m_strDefExt.IsEmpty())
        dialog.setDefaultSuffix(ToQt(m_strDefExt));
    QStringList filters;
    for (const CFileFilter& filter : m_filters)
        filters << ToolkitFilter(filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // The index counts from 1 and the list from 0; an index outside the list selects the first
        // filter.
        dialog.selectNameFilter(filters.value(m_nFilterIndex - 1, filters.front()));
    }
    CString folder = m_strInitialDir;
    if (folder.IsEmpty())
        AfxGetCurrentDirectory(folder);
    dialog.setDirectory(ToQt(PathUtil::ToNative(folder)));
    // A pattern such as "*.vqb" names no file to select.
    if (!m_strNameField.IsEmpty() && !HasWildcards(m_strNameField))
        dialog.selectFile(ToQt(m_strNameField));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return IDCANCEL;
    // The whole path goes into the name field, not into m_strPathName, because AcceptChoice has
    // yet to judge it. After a refusal the dialog opens again with this file and its folder.
    m_strNameField = FromQt(dialog.selectedFiles().front());
    // indexOf gives -1 for a filter that is not in the list, as when there are none; that makes 0
    // here, and the next step raises it to 1.
    m_nFilterIndex = int(filters.indexOf(dialog.selectedNameFilter())) + 1;
    if (m_nFilterIndex < 1)
        m_nFilterIndex = 1;
    m_strInitialDir = PathUtil::Directory(m_strNameField);
    return IDOK;
}
