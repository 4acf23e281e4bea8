// The application object: its identity for the documents, the start-up
// chain, the user settings at start and exit, the family settings and the
// document opened at start.
#include "framework/app/QvWinApp.h"
#include "framework/document/QvDocument.h"
#include "framework/document/QvMultiDocTemplate.h"
#include "framework/settings/AppUserFile.h"
#include "platform/core/AppProfile.h"
#include "platform/core/ScriptedResponder.h"
#include "platform/ui/ScriptedDialogResponder.h"
#include "platform/ui/commdlg/FileDialog.h"
#include "tests/support/EnvVarScope.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TempConfigRoot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The tests that read or write user settings pass this key to InitProfile before they touch a
// setting; the others start without it.
constexpr const char* kKey = "Software\\XRB\\Test\\Kelvra_32";

// Stands in for a real program. The two using lines make inherited start-up steps callable one at
// a time, and the overrides count, record or answer instead of showing anything. The constructor's
// 17 and 1 are the program type and norm id that the first test reads back through CQvAppInfo.
class CTestApp : public CQvWinApp {
public:
    CTestApp() : CQvWinApp(17, 1, kFlagControlPrompts) {}
    using CQvWinApp::InitProfile;
    using CQvWinApp::OpenStartDocument;

    BOOL InitProgram() override
    {
        ++initProgramCalls;
        return initProgramResult;
    }
    // Records the path the framework would open.
    CDocument* OpenDocumentFile(const char* lpszFileName) override
    {
        // The quotes come off here as well, so a command-line path given as "b" in quotes and one
        // given bare are recorded as the same text.
        opened.push_back(StripQuotes(lpszFileName));
        // No document is made, so the files need no valid content.
        return nullptr;
    }

    // Answers with a fixed path and no dialog, which lets a test see that the call made through
    // CQvAppInfo ends in the application's own override.
    BOOL PromptSaveFileName(CQvDocument&, CString& rPath) override
    {
        rPath = "/tmp/x.qvh";
        return TRUE;
    }

    // Has to be set before InitInstance, which calls InitProgram.
    BOOL initProgramResult = TRUE;
    int initProgramCalls = 0;
    std::vector<CString> opened;
};

class QvWinAppTest : public testing::Test {
protected:
    // Creates the file on disk at once and returns its full path. Its one-letter content does not
    // matter, only that the file exists.
    CString MakeFile(const char* name)
    {
        return CString(m_dir.Write(name, "x").c_str());
    }
    // Stores the paths from index 0 upwards, empty ones included. Callers run InitProfile first. A
    // failed ASSERT_TRUE leaves only this helper; the calling test goes on with the failure
    // recorded.
    static void WriteRecent(std::initializer_list<CString> files)
    {
        CAppUserFile settings;
        int n = 0;
        for (const CString& f : files)
            ASSERT_TRUE(settings.SetRecentFile(n++, f));
    }

    TempConfigRoot m_root;
    ScratchDir m_dir;
    // Collects the message boxes, so a count of 0 proves that a step ran without asking or
    // warning.
    CScriptedResponder m_boxes;
};

TEST_F(QvWinAppTest, DocumentsSeeTheApplicationsIdentityForItsLifetime)
{
    {
        CTestApp app;
        const CQvAppInfo& info = CQvAppInfo::Get();
        EXPECT_EQ(info.GetProgramType(), 17);
        EXPECT_EQ(info.GetNormId(), 1);
        EXPECT_EQ(info.GetFormatVersion(), 622);
        EXPECT_EQ(info.GetLanguageId(), 1043);
        EXPECT_EQ(info.GetFileExtension(TRUE), ".qvh");
        // FALSE gives the pattern with a wildcard, TRUE the one extension in full.
        EXPECT_EQ(info.GetFileExtension(FALSE), ".qv?");
        EXPECT_TRUE(info.IsOwnProgramType(17));
        EXPECT_FALSE(info.IsOwnProgramType(11));
        EXPECT_EQ(app.GetFlags(), 4);
        CQvDocument document;
        CString path;
        EXPECT_TRUE(CQvAppInfo::Get().PromptSaveFileName(document, path));
        EXPECT_EQ(path, "/tmp/x.qvh");
    }
    // The inner block has destroyed the application by now, so the type is 0 again and no longer
    // 17.
    EXPECT_EQ(CQvAppInfo::Get().GetProgramType(), 0);
}

TEST_F(QvWinAppTest, StartReadsTheRecentFilesThatStillExistWithoutGaps)
{
    CTestApp app;
    ASSERT_TRUE(app.InitProfile(kKey));
    EXPECT_EQ(CAppProfile::GetRegistryKey(), kKey);
    const CString a = MakeFile("a.qvh"), b = MakeFile("b.qvh");
    // The four entries are a path never written to disk, a, an empty one and b. The start drops
    // the first and third and closes up the rest, giving a, b and then an empty entry.
    WriteRecent({CString((m_dir / "gone.qvh").c_str()), a, "", b});
    // Written as text before InitInstance, which reads it; the check below gets it back as the
    // number 2.
    ASSERT_TRUE(CAppProfile::WriteProfileString("Oppsett", "AvbrytBeregning", "2"));

    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(app.initProgramCalls, 1);
    // A recent file that is gone is dropped without a message.
    EXPECT_EQ(m_boxes.GetCount(), 0);
    EXPECT_EQ((*app.m_pRecentFileList)[0], a);
    EXPECT_EQ((*app.m_pRecentFileList)[1], b);
    EXPECT_EQ((*app.m_pRecentFileList)[2], "");
    EXPECT_EQ(CQvAppInfo::Get().GetCancelSetting(), 2);
    EXPECT_FALSE(app.GetModuleDirectory().IsEmpty());
    EXPECT_NE(app.GetModuleDirectory().Right(1), "/");
    EXPECT_FALSE(app.GetStartDirectory().IsEmpty());
}

TEST_F(QvWinAppTest, ExitWritesTheRecentFilesBackIncludingEmptyEntries)
{
    const CString a = MakeFile("a.qvh"), b = MakeFile("b.qvh"), c = MakeFile("c.qvh");
    {
        CTestApp app;
        ASSERT_TRUE(app.InitProfile(kKey));
        // The files exist, so the start keeps all four entries, the repeated a among them.
        WriteRecent({a, b, c, a});
        ASSERT_TRUE(app.InitInstance());
        // An entry already in the list moves to the front: a, b, c, a becomes c, a, b, a, and
        // adding b then gives b, c, a, a. The second call goes through CQvAppInfo and must reach
        // the same list.
        app.AddToRecentFileList(c);
        CQvAppInfo::Get().AddToRecentFileList(b);
        EXPECT_EQ(app.ExitInstance(), 0);
    }
    // Read through a new object after the application is gone, so the values can only come from
    // what ExitInstance stored.
    CAppUserFile settings;
    const char* expected[] = {b, c, a, a};
    for (int n = 0; n < 4; ++n) {
        CString path;
        settings.GetRecentFile(n, path);
        EXPECT_EQ(path, expected[n]) << n;
    }
}

TEST_F(QvWinAppTest, InitProgramCanStopTheStart)
{
    CTestApp app;
    ASSERT_TRUE(app.InitProfile(kKey));
    app.initProgramResult = FALSE;
    EXPECT_FALSE(app.InitInstance());
    EXPECT_EQ(app.initProgramCalls, 1);
}

TEST_F(QvWinAppTest, FamilyDirectoryAndInitialsFromTheEnvironment)
{
    // A directory without a closing separator gets a slash, one that ends in a slash or backslash
    // stays as it is, and a missing one stays empty. Initials are cut to three characters, so
    // ABCDE becomes ABC.
    const struct {
        const char* dir;
        const char* user;
        const char* expectedDir;
        const char* expectedUser;
    } cases[] = {
        {"/opt/vanto", "ABCDE", "/opt/vanto/", "ABC"},
        {"/opt/vanto/", "AB", "/opt/vanto/", "AB"},
        {"C:\\Vanto\\", nullptr, "C:\\Vanto\\", ""},
        {nullptr, "X", "", "X"},
    };
    for (const auto& c : cases) {
        // Both variables must be in place before LoadFamilySettings reads them. Each row makes a
        // new application, so nothing carries over from the row before.
        EnvVarScope dir("VANTODIR", c.dir);
        EnvVarScope user("VANTOUSER", c.user);
        CTestApp app;
        ASSERT_TRUE(app.LoadFamilySettings());
        EXPECT_EQ(app.GetFamilyDirectory(), c.expectedDir);
        // With no directory this is the bare file name.
        EXPECT_EQ(app.GetHelpFile(), CString(c.expectedDir) + "VANTO.HLP");
        EXPECT_EQ(app.GetUserInitials(), c.expectedUser);
        EXPECT_EQ(CQvAppInfo::Get().GetUserInitials(), c.expectedUser);
    }
}

TEST_F(QvWinAppTest, StartOpensTheCommandLineFileElseTheMostRecentOne)
{
    const CString a = MakeFile("a.qvh"), b = MakeFile("b.qvh");
    CTestApp app;
    ASSERT_TRUE(app.InitProfile(kKey));
    ASSERT_TRUE(app.InitInstance());
    app.OpenStartDocument();
    // No recent file and no argument: nothing is opened.
    EXPECT_TRUE(app.opened.empty());

    WriteRecent({a});
    // The list was written after InitInstance had read the settings, so it has to be loaded again.
    ASSERT_TRUE(app.LoadUserSettings());
    app.OpenStartDocument();
    // The recent list still holds a, so b being opened shows that the argument goes first. The
    // three calls record a, b and b.
    app.m_args = {"\"" + b + "\""};
    app.OpenStartDocument();
    app.m_args = {b};
    app.OpenStartDocument();
    EXPECT_EQ(app.opened, (std::vector<CString>{a, b, b}));
}

// The save dialog proposes a new document's title under a name that no
// file in the start directory has (without a second extension), and a
// saved document's own file; saving over a file the user did not choose
// anew asks first.
TEST_F(QvWinAppTest, TheSaveDialogProposesAFreeNameAndAsksBeforeReplacing)
{
    // Unlike CTestApp it keeps the framework's own PromptSaveFileName, which is what is tested
    // here, and only fixes the start directory.
    class CSavingApp : public CQvWinApp {
    public:
        explicit CSavingApp(CString dir) : CQvWinApp(17, 1, kFlagControlPrompts), m_dir(std::move(dir)) {}
        BOOL QueryStartDirectory(CString& rDir) override
        {
            rDir = m_dir;
            return TRUE;
        }

    private:
        CString m_dir;
    };
    CSavingApp app(m_dir.path().c_str());
    ASSERT_TRUE(app.InitInstance());
    MakeFile("qvdok1.qvh");
    MakeFile("a.qvh");
    MakeFile("a-2.qvh");
    const CString dir = m_dir.path().c_str();
    // The file qvdok1.qvh exists, so that title gives qvdok1-2.qvh, with or without the extension
    // in the title. A document whose own file is a.qvh is offered that name although it exists.
    // Nothing is saved in the loop, so qvdok1-2.qvh stays free for the later rows.
    const struct {
        const char* title;
        const char* path; // the document's file, none for a new one
        int answer;
        const char* proposed;
        int replace; // the answer to the question before replacing, 0 when none comes
    } cases[] = {
        {"qvdok2", nullptr, IDOK, "/qvdok2.qvh", 0},
        {"qvdok1", nullptr, IDOK, "/qvdok1-2.qvh", 0},
        {"qvdok1.qvh", nullptr, IDOK, "/qvdok1-2.qvh", 0},
        {"a.qvh", "/a.qvh", IDOK, "/a.qvh", IDYES},
        {"a.qvh", "/a.qvh", IDOK, "/a.qvh", IDNO},
        {"qvdok1", nullptr, IDCANCEL, "/qvdok1-2.qvh", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.title) + " " + std::to_string(c.replace).c_str());
        CQvDocument document;
        document.SetTitle(c.title);
        document.SetPathName(c.path ? dir + c.path : CString(), FALSE);
        // Keeps the box checks at the end of the loop to this row alone.
        m_boxes.ClearRecords();
        if (c.replace)
            m_boxes.Script({c.replace});
        CScriptedDialogResponder dialogs;
        CString shown;
        dialogs.Script([&](CDialog& dialog) {
            // The cast to a reference throws if another kind of dialog comes up, which fails the
            // test.
            auto& files = dynamic_cast<CFileDialog&>(dialog);
            EXPECT_FALSE(files.IsOpenDialog());
            EXPECT_EQ(files.GetDefExt(), "qvh");
            shown = files.GetInitialDir() + files.GetFileNameField();
            return c.answer;
        });
        CString path;
        const BOOL bChosen = CQvAppInfo::Get().PromptSaveFileName(document, path);
        EXPECT_EQ(shown, dir + c.proposed);
        // Cancelling the dialog and answering No to the replacement both end without a choice, and
        // the path then stays empty.
        EXPECT_EQ(bChosen, c.answer == IDOK && c.replace != IDNO);
        EXPECT_EQ(path, bChosen ? dir + c.proposed : CString());
        if (c.replace)
            EXPECT_EQ(m_boxes.GetTexts(),
                      std::vector<CString>{dir + c.proposed + " finnes allerede.\nVil du erstatte den?"});
        else
            EXPECT_EQ(m_boxes.GetCount(), 0);
    }
    EXPECT_EQ(CQvWinApp::MakeFreeFileName(dir, "x", ".qvh"), dir + "/x.qvh");

    // A file that another open document holds is chosen without the
    // question whether to replace it: the save refuses it at once, naming
    // that document's window. Its own document is asked as any file.
    CQvMultiDocTemplate docTemplate(100, RUNTIME_CLASS(CQvDocument), nullptr, nullptr);
    CQvDocument holder;
    holder.SetPathName(dir + "/a.qvh", FALSE);
    docTemplate.AddDocument(&holder);
    CQvDocument other;
    other.SetTitle("qvdok3");
    // The first document is new and picks a file held by another, so no box comes. The second
    // picks its own file and gets the question once.
    for (CQvDocument* pDocument : {&other, &holder}) {
        m_boxes.ClearRecords();
        if (pDocument == &holder)
            m_boxes.Script({IDYES});
        CScriptedDialogResponder dialogs;
        dialogs.Script([&](CDialog& dialog) {
            // Overrides the proposed name, as if the user had picked the existing file.
            dynamic_cast<CFileDialog&>(dialog).SetFileName(dir + "/a.qvh");
            return IDOK;
        });
        CString path;
        EXPECT_TRUE(CQvAppInfo::Get().PromptSaveFileName(*pDocument, path));
        EXPECT_EQ(path, dir + "/a.qvh");
        EXPECT_EQ(m_boxes.GetCount(), pDocument == &holder ? 1 : 0);
    }
    // Both objects are locals, so the document is taken out of the template before either is
    // destroyed.
    docTemplate.RemoveDocument(&holder);
}

// Needs no application, since StripQuotes is static. Doubled quotes go completely, a quote found
// only at the end stays, and a lone quote or a null pointer gives an empty string.
TEST(QvWinAppQuotesTest, OnlyAQuotedPathLosesItsQuotes)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"\"/a b/c.qvh\"", "/a b/c.qvh"}, {"\"\"/x.qvh\"\"", "/x.qvh"}, {"/x\".qvh\"", "/x\".qvh\""},
        {"/x.qvh", "/x.qvh"},             {"\"", ""},                   {nullptr, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CQvWinApp::StripQuotes(c.in), c.out) << (c.in ? c.in : "null");
}

} // namespace
