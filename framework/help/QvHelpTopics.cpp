/*
 * Finds the manuals and steers requests for help to the right page of the help viewer. Install
 * hooks Show, a test for existing manuals and FormHelpContext into CHelpRequests; a request then
 * comes back as an SHelpTarget, which KeywordsOf turns into keywords to try in turn. The files are
 * looked up afresh for each display, so SetProgramName must come before the program's manual can
 * be found.
 */
#include "framework/help/QvHelpTopics.h"

#include "framework/app/QvWinApp.h"
#include "framework/forms/QvFormView.h"
#include "framework/util/FrameworkUtil.h"
#include "platform/core/PathUtil.h"
#include "platform/ui/help/HelpViewer.h"

#include <cstdio>
#include <cstring>

namespace QvHelpTopics {

namespace {

// A manual's name is a plain file stem.
bool IsPlainName(const char* pszName)
{
    // Null, empty and names over 64 characters are refused before the characters are looked at.
    if (!pszName || !*pszName || std::strlen(pszName) > 64)
        return false;
    // Dots, separators and capitals are refused, so a name can bring neither a folder nor an
    // extension of its own.
    for (const char* p = pszName; *p; ++p)
        if (!((*p >= 'a' && *p <= 'z') || (*p >= '0' && *p <= '9') || *p == '_' || *p == '-'))
            return false;
    return true;
}

CString InFolder(const CString& folder, const CString& file)
{
    // An unknown folder must give no path at all; joining it would yield "/name.qch" in the root.
    if (folder.IsEmpty())
        return {};
    const bool bSeparated = PathUtil::IsSeparator(folder[folder.GetLength() - 1]);
    return bSeparated ? folder + file : folder + "/" + file;
}

CString Keyword(const char* pszFormat, UINT nFirst, UINT nSecond = 0)
{
    char text[48];
    // Formats with one placeholder ignore the second number. The longest result, "hid-" with 8 hex
    // digits, a dash and 10 digits, takes 23 characters.
    std::snprintf(text, sizeof text, pszFormat, nFirst, nSecond);
    return text;
}

} // namespace

CString FindHelpFile(const char* pszName, const CString& familyDirectory, const CString& moduleDirectory)
{
    if (!IsPlainName(pszName))
        return {};
    const CString file = CString(pszName) + ".qch";
    // The order decides: a manual in the family directory hides one of the same name beside the
    // program.
    for (const CString& folder : {familyDirectory, moduleDirectory}) {
        const CString path = InFolder(folder, file);
        if (!path.IsEmpty() && FileExists(path))
            return path;
    }
    return {};
}

std::vector<CString> KeywordsOf(const SHelpTarget& target)
{
    std::vector<CString> keywords;
    switch (target.kind) {
    case SHelpTarget::context:
    case SHelpTarget::dialog: {
        // Dialog 130 gives 0x20000 + 130 = 0x20082, hence "hid-20082", and its control 1001
        // "hid-20082-1001".
        const UINT nId = target.kind == SHelpTarget::dialog ? kDialogBase + target.nId : target.nId;
        if (target.nControlId)
            keywords.push_back(Keyword("hid-%x-%u", nId, target.nControlId));
        keywords.push_back(Keyword("hid-%x", nId));
        break;
    }
    case SHelpTarget::message:
        // Without this test a message without a number would list "msg-0" twice.
        if (target.nId)
            keywords.push_back(Keyword("msg-%u", target.nId));
        keywords.push_back("msg-0");
        break;
    case SHelpTarget::none:
        break;
    }
    keywords.push_back("hid-0");
    return keywords;
}

namespace {

CString& TheProgramName()
{
    static CString name;
    return name;
}

const CQvWinApp* App()
{
    // Null both without an application and with one of another class.
    return dynamic_cast<const CQvWinApp*>(AfxGetApp());
}

// The help window over the manuals as they lie now; null without them.
CHelpViewer* PreparedViewer()
{
    CHelpViewer& viewer = CHelpViewer::Get();
    return viewer.SetHelpFiles(ProgramFile(), FamilyFile()) ? &viewer : nullptr;
}

UINT FormHelpContext(CWnd* pWnd)
{
    const auto* pForm = dynamic_cast<const CQvFormView*>(pWnd);
    // Zero and negative ids count as no context; a negative one would otherwise turn into a huge
    // UINT.
    return pForm && pForm->GetHelpId() > 0 ? UINT(pForm->GetHelpId()) : 0;
}

} // namespace

void SetProgramName(const char* pszName)
{
    TheProgramName() = pszName ? pszName : "";
}

CString ProgramFile()
{
    const CQvWinApp* pApp = App();
    if (!pApp || TheProgramName().IsEmpty())
        return {};
    return FindHelpFile(TheProgramName(), pApp->GetFamilyDirectory(), pApp->GetModuleDirectory());
}

CString FamilyFile()
{
    const CQvWinApp* pApp = App();
    return pApp ? FindHelpFile(kFamilyName, pApp->GetFamilyDirectory(), pApp->GetModuleDirectory()) : CString();
}

void Install()
{
    CHelpRequests::Handler handler;
    handler.show = [](const SHelpTarget& target) { Show(target); };
    handler.available = [] { return !ProgramFile().IsEmpty() || !FamilyFile().IsEmpty(); };
    handler.contextOf = FormHelpContext;
    CHelpRequests::Install(std::move(handler));
}

void Uninstall()
{
    // Requests are cut off first, so that none is sent to the viewer after its reset.
    CHelpRequests::Uninstall();
    CHelpViewer::Get().Reset();
}

void Show(const SHelpTarget& target)
{
    CHelpViewer* pViewer = PreparedViewer();
    if (!pViewer)
        return;
    for (const CString& keyword : KeywordsOf(target))
        if (pViewer->ShowKeyword(keyword))
            return;
    pViewer->ShowContents();
}

BOOL ShowContents()
{
    CHelpViewer* pViewer = PreparedViewer();
    // The viewer is also prepared when just the family's manual exists, hence the separate test
    // for the program's.
    return pViewer && pViewer->HasProgramHelp() && pViewer->ShowContents();
}

BOOL ShowIndex()
{
    CHelpViewer* pViewer = PreparedViewer();
    return pViewer && pViewer->HasProgramHelp() && pViewer->ShowIndex("");
}

BOOL ShowInstructions()
{
    CHelpViewer* pViewer = PreparedViewer();
    // A manual without the page of instructions opens at its contents instead.
    return pViewer && pViewer->HasProgramHelp() && (pViewer->ShowKeyword(kInstructions) || pViewer->ShowContents());
}

BOOL ShowFamily()
{
    CHelpViewer* pViewer = PreparedViewer();
    return pViewer && pViewer->HasFamilyHelp() && pViewer->ShowFamily();
}

} // namespace QvHelpTopics
