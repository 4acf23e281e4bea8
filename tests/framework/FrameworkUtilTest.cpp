// The framework's helpers: how exceptions and messages reach the user, rounding
// and unit conversions, temporary files and the search for a frame of a kind.
#include "framework/util/FrameworkUtil.h"

#include "platform/core/CodePage.h"
#include "platform/core/ScreenMetrics.h"
#include "platform/core/ScriptedResponder.h"
#include "platform/core/StringTable.h"
#include "platform/ui/FrameWnd.h"
#include "resources/framework_resourcesIds.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/EnvVarScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// Stand-ins for the frame classes of the layers above. FindFrameOfKind knows
// a frame by the names along its run-time class chain only, so a stand-in
// carries the name of the class it stands for (and is not that class: the
// real ones may be linked into this program too).
const CRuntimeClass kMainFrameClass = {"CQvMDIFrameWnd", NO_SCHEMA, nullptr, &CFrameWnd::classCFrameWnd};
const CRuntimeClass kChildFrameClass = {"CQvMDIChildWnd", NO_SCHEMA, nullptr, &CFrameWnd::classCFrameWnd};
// Its base is the child frame's record, so a walk up from a three-way frame meets "CQvMDIChildWnd"
// before CFrameWnd. Kind 4 finds it in FindFrameTest through this link.
const CRuntimeClass kThreeWayFrameClass = {"C3WaySplitterFrame", NO_SCHEMA, nullptr, &kChildFrameClass};
// Hangs directly under CFrameWnd, so it is no framework child frame: a search for kind 4 from
// inside it goes on to the three-way frame.
const CRuntimeClass kGraphicsFrameClass = {"CDrawMDIChildWnd", NO_SCHEMA, nullptr, &CFrameWnd::classCFrameWnd};
// A program's main frame is a subclass of the framework's.
const CRuntimeClass kProgramMainFrameClass = {"CTestMainFrame", NO_SCHEMA, nullptr, &kMainFrameClass};

// A frame whose reported class is the record given as template argument. In C++ each one derives
// from CFrameWnd alone; the chain that a search by name follows is the one in the record.
template <const CRuntimeClass* pClass>
class CStandInFrame : public CFrameWnd {
public:
    const CRuntimeClass* GetRuntimeClass() const override { return pClass; }
};

// An exception class that the report does not know.
class CTestOtherException : public CException {
    DECLARE_DYNAMIC(CTestOtherException)
};
IMPLEMENT_DYNAMIC(CTestOtherException, CException)

namespace {

// The framework's texts and a responder in place of the user.
class FrameworkUtilTest : public testing::Test {
protected:
    CResourceModuleScope m_strings{QvFrameworkResources()};
    CScriptedResponder m_responder;
};

TEST_F(FrameworkUtilTest, ReportExceptionNamesTheKindOfFailure)
{
    struct Case {
        const char* name;
        void (*raise)();
        const char* text;
    };
    // For file and archive exceptions a second line names the cause. A class the report does not
    // know still brings up one message box, with an empty text.
    const Case cases[] = {
        {"memory", [] { AfxThrowMemoryException(); }, "Ikke nok minne."},
        {"not supported", [] { AfxThrowNotSupportedException(); }, "Funksjon ikke supportert."},
        {"resource", [] { AfxThrowResourceException(); }, "Ressurs ikke funnet eller ikke allokert."},
        {"file, generic", [] { AfxThrowFileException(CFileException::genericException); },
         "Feil har oppstått ved fil I/O.\nUspesifisert feil."},
        {"file, disk full", [] { AfxThrowFileException(CFileException::diskFull); },
         "Feil har oppstått ved fil I/O.\nDisken er full."},
        {"archive, bad schema", [] { AfxThrowArchiveException(CArchiveException::badSchema); },
         "Feil har oppstått ved serialisering.\nPrøvde å lese et objekt med en annen versjon av klassen."},
        {"other", [] { throw CTestOtherException(); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the count below would include the boxes of earlier cases.
        m_responder.ClearRecords();
        try {
            c.raise();
        } catch (const CException& e) {
            ReportException(e);
        }
        ASSERT_EQ(m_responder.GetCount(), 1);
        EXPECT_EQ(m_responder.GetLast().text, c.text);
        EXPECT_EQ(m_responder.GetLast().type, MB_OK | MB_ICONERROR);
    }
}

TEST_F(FrameworkUtilTest, ReportExceptionIsSilentForTheUserException)
{
    // This exception means that the user has already been told, so a report would be a second
    // message.
    try {
        AfxThrowUserException();
    } catch (const CException& e) {
        ReportException(e);
    }
    EXPECT_EQ(m_responder.GetCount(), 0);
}

// Every cause has its own text; causes the class library does not have get
// the generic one.
TEST_F(FrameworkUtilTest, ReportExceptionCauseTexts)
{
    // The part after the first line break, which is the cause's text. With no break Find gives -1
    // and Mid(0) returns the whole text.
    const auto detail = [&] {
        const CString text = m_responder.GetLast().text;
        return text.Mid(text.Find('\n') + 1);
    };
    // Runs one below and two above the known causes 0 to 14. The text IDs must lie in the order of
    // the causes: cause 3 expects IDS_FILE_CAUSE_NONE + 3, while -1, 15 and 16 expect the generic
    // text.
    for (int cause = -1; cause <= 16; ++cause) {
        SCOPED_TRACE(cause);
        ReportException(CFileException(cause));
        const UINT id = cause >= 0 && cause <= 14 ? IDS_FILE_CAUSE_NONE + UINT(cause) : IDS_FILE_CAUSE_GENERIC;
        EXPECT_EQ(detail(), AfxLoadString(id));
        // A text missing from the table could make both sides of the comparison above empty.
        EXPECT_FALSE(detail().IsEmpty());
    }
    // Archive causes run from 0 to 7, so -1, 8 and 9 take the generic text.
    for (int cause = -1; cause <= 9; ++cause) {
        SCOPED_TRACE(cause);
        ReportException(CArchiveException(cause));
        const UINT id = cause >= 0 && cause <= 7 ? IDS_ARCHIVE_CAUSE_NONE + UINT(cause) : IDS_ARCHIVE_CAUSE_GENERIC;
        EXPECT_EQ(detail(), AfxLoadString(id));
        EXPECT_FALSE(detail().IsEmpty());
    }
    // The loops compare with whatever the table holds under an ID. These fixed texts also catch
    // entries whose texts have been swapped or moved.
    ReportException(CFileException(CFileException::endOfFile));
    EXPECT_EQ(detail(), "Slutt på filen.");
    ReportException(CArchiveException(CArchiveException::none));
    EXPECT_EQ(detail(), "Ingen feil.");
}

TEST_F(FrameworkUtilTest, MessageFunctions)
{
    struct Case {
        void (*show)();
        const char* text;
        UINT type;
    };
    // The first argument of the other functions selects the icon, TRUE for error and FALSE for
    // information; ShowFormattedMessage has no such argument and both its rows expect the error
    // icon. A detail follows after a line break. Where it is absent, empty or has ID 0, no break
    // is added.
    const Case cases[] = {
        {[] { ShowMessage(FALSE, "Ferdig."); }, "Ferdig.", MB_OK | MB_ICONINFORMATION},
        {[] { ShowMessage(TRUE, "Feil.", ""); }, "Feil.", MB_OK | MB_ICONERROR},
        {[] { ShowMessage(TRUE, "Feil.", "Mer."); }, "Feil.\nMer.", MB_OK | MB_ICONERROR},
        {[] { ShowMessageWithDetailId(TRUE, "Feil.", IDS_PARSE_EMPTY); }, "Feil.\nTom tekst.", MB_OK | MB_ICONERROR},
        {[] { ShowMessageWithDetailId(FALSE, "Feil.", 0); }, "Feil.", MB_OK | MB_ICONINFORMATION},
        {[] { ShowResourceMessage(TRUE, IDS_NOT_VANTO_FILE); }, "Dette er ikke en VANTO fil.", MB_OK | MB_ICONERROR},
        {[] { ShowResourceMessage(FALSE, IDS_CONVERSION_ERROR, IDS_PARSE_TOO_LARGE); },
         "Feil ved konvertering\nTallet er for stort.", MB_OK | MB_ICONINFORMATION},
        {[] { ShowFormattedMessage(IDS_CANNOT_CONVERT, IDS_PARSE_BAD_CHARACTER, "1,2x", "heltall"); },
         "Kan ikke konvertere \"1,2x\" til heltall.\nUlovlig tegn.", MB_OK | MB_ICONERROR},
        {[] { ShowFormattedMessage(IDS_MODULE_NUMBER, 0, 17); }, "Modul nummer 17", MB_OK | MB_ICONERROR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        m_responder.ClearRecords();
        c.show();
        ASSERT_EQ(m_responder.GetCount(), 1);
        EXPECT_EQ(m_responder.GetLast().text, c.text);
        EXPECT_EQ(m_responder.GetLast().type, c.type);
    }
}

// The formatted text is cut to 255 characters, never inside one; the detail
// comes after the cut.
TEST_F(FrameworkUtilTest, ShowFormattedMessageCutsTo255Characters)
{
    // 300 letters of two bytes each. The text before the path is 21 characters but 22 bytes, so a
    // cut at 255 bytes would leave 233 for the path and split a letter. A cut at 255 characters
    // keeps 234 letters, 490 bytes in all.
    std::string path;
    for (int i = 0; i < 300; ++i)
        path += "\xC3\xA5"; // å
    ShowFormattedMessage(IDS_CANNOT_OPEN_FILE, IDS_PARSE_OK, path.c_str());
    const CString text = m_responder.GetLast().text;
    // The path holds no line break, so the first one is where the detail begins.
    const int lineBreak = text.Find('\n');
    ASSERT_GT(lineBreak, 0);
    const CString formatted = text.Left(lineBreak);
    EXPECT_EQ(formatted.GetCharCount(), 255);
    EXPECT_TRUE(CodePage::IsValidUtf8(formatted.view()));
    EXPECT_EQ(formatted.LeftChars(21), "Kan ikke åpne filen \"");
    EXPECT_EQ(text.Mid(lineBreak + 1), "Ok.");
}

TEST(FrameworkUtilFunctionsTest, RoundHalfUp)
{
    // Halves go upwards, also below zero: 2.5 gives 3 and -2.5 gives -2. For 0.49999999999999994
    // the sum with 0.5 rounds to 1.0 in double arithmetic, so a plain floor(x + 0.5) would give 1
    // in place of 0. Values outside int stop at its limits, and NaN gives 0.
    const std::pair<double, int> cases[] = {
        {0.0, 0}, {0.49999, 0}, {0.49999999999999994, 0}, {0.5, 1}, {1.5, 2}, {2.5, 3}, {2.4999, 2},
        {-0.5, 0}, {-0.50001, -1}, {-1.5, -1}, {-2.5, -2}, {-2.6, -3}, {7.0, 7}, {-7.0, -7},
        {1e300, std::numeric_limits<int>::max()}, {-1e300, std::numeric_limits<int>::min()},
        {std::nan(""), 0},
    };
    for (const auto& [x, expected] : cases)
        EXPECT_EQ(RoundHalfUp(x), expected) << x;
}

// Restores the screen resolution that a test changed.
class ScreenLogPixelsScope {
public:
    // The old value is read in the initialiser, before the body changes the resolution.
    explicit ScreenLogPixelsScope(int n) : m_old(AfxGetScreenLogPixelsY()) { AfxSetScreenLogPixelsY(n); }
    ~ScreenLogPixelsScope() { AfxSetScreenLogPixelsY(m_old); }
    ScreenLogPixelsScope(const ScreenLogPixelsScope&) = delete;
    ScreenLogPixelsScope& operator=(const ScreenLogPixelsScope&) = delete;

private:
    int m_old;
};

TEST(FrameworkUtilFunctionsTest, PointsToPixels)
{
    // The figures below hold for 96 pixels per inch: 10 points are 10 * 96 / 72 = 13.33 pixels.
    EXPECT_EQ(AfxGetScreenLogPixelsY(), 96);
    EXPECT_EQ(PointsToPixels(72), 96);
    EXPECT_EQ(PointsToPixels(10), 13);  // 13.33
    EXPECT_EQ(PointsToPixels(8), 11);   // 10.67
    EXPECT_EQ(PointsToPixels(-10), -13);
    EXPECT_EQ(PointsToPixels(0), 0);
    {
        // At 96 a whole number of points never lands on a half pixel. At 108 one point is 108 / 72
        // = 1.5, which shows how ties go: -1 gives -2, where RoundHalfUp would turn -1.5 into -1.
        ScreenLogPixelsScope dpi(108);
        EXPECT_EQ(PointsToPixels(1), 2);   // 1.5 rounds away from zero
        EXPECT_EQ(PointsToPixels(-1), -2);
        EXPECT_EQ(PointsToPixels(10), 15);
        AfxSetScreenLogPixelsY(0); // ignored
        EXPECT_EQ(AfxGetScreenLogPixelsY(), 108);
    }
    // The scope's destructor has put the first value back.
    EXPECT_EQ(AfxGetScreenLogPixelsY(), 96);
}

TEST(FrameworkUtilFunctionsTest, AppendBackslash)
{
    // A path that already ends in either kind of slash stays as it is. The empty path becomes a
    // lone backslash.
    const std::pair<const char*, const char*> cases[] = {
        {"", "\\"}, {"C:", "C:\\"}, {"C:\\", "C:\\"}, {"/tmp/", "/tmp/"}, {"data/qv", "data/qv\\"}, {"\\", "\\"},
    };
    for (const auto& [path, expected] : cases) {
        CString s = path;
        AppendBackslash(s);
        EXPECT_EQ(s, expected) << path;
    }
}

TEST(FrameworkUtilFunctionsTest, MakeProgramExtension)
{
    // The type is written as one digit in base 36: 0 to 9 as themselves, then a to z. 17 is 7 past
    // 'a', which gives 'h'. Numbers outside 0 to 35 have no such digit, and the extension stays
    // ".qv".
    const std::pair<int, const char*> cases[] = {
        {0, ".qv0"}, {9, ".qv9"}, {10, ".qva"}, {11, ".qvb"}, {17, ".qvh"}, {35, ".qvz"},
        {36, ".qv"}, {-1, ".qv"}, {1000, ".qv"},
    };
    for (const auto& [type, expected] : cases) {
        CString ext = "old";
        const CString& result = MakeProgramExtension(ext, type);
        EXPECT_EQ(ext, expected) << type;
        // The result is the caller's own string, not a copy, so the call can be used within an
        // expression.
        EXPECT_EQ(&result, &ext);
    }
}

TEST(FrameworkUtilFunctionsTest, DefaultFont)
{
    CString face;
    GetDefaultFaceName(face);
    EXPECT_EQ(face, "Arial");

    LOGFONT lf;
    std::memset(static_cast<void*>(&lf), 0xA5, sizeof lf); // every field must be set
    InitDefaultLogFont(lf);
    EXPECT_EQ(lf.lfHeight, 0);
    EXPECT_EQ(lf.lfWidth, 0);
    EXPECT_EQ(lf.lfEscapement, 0);
    EXPECT_EQ(lf.lfOrientation, 0);
    EXPECT_EQ(lf.lfWeight, 400);
    EXPECT_EQ(lf.lfItalic, 0);
    EXPECT_EQ(lf.lfUnderline, 0);
    EXPECT_EQ(lf.lfStrikeOut, 0);
    EXPECT_EQ(lf.lfCharSet, 0);
    EXPECT_EQ(lf.lfOutPrecision, 0);
    EXPECT_EQ(lf.lfClipPrecision, 0);
    EXPECT_EQ(lf.lfQuality, 2);
    EXPECT_EQ(lf.lfPitchAndFamily, 34);
    EXPECT_STREQ(lf.lfFaceName, "Arial");
    // The end of the buffer must be cleared as well: copying only "Arial" and its terminator would
    // leave the 0xA5 filling here.
    EXPECT_EQ(lf.lfFaceName[LF_FACESIZE - 1], '\0');
}

// A fresh directory under the build's temporary folder, removed with its
// files at the end.
class TempDirFixture : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X's in place, so pattern holds the real name afterwards. m_dir is
        // set only when the directory exists.
        std::string pattern = testing::TempDir() + "qvutil-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    // rmdir removes only an empty directory, so a test must list its files in m_created or delete
    // them itself.
    void TearDown() override
    {
        for (const CString& name : m_created)
            ::unlink(name);
        ::chmod(m_dir.c_str(), 0700);
        ::rmdir(m_dir.c_str());
    }
    std::string m_dir;
    std::vector<CString> m_created;
};

using TempFileTest = TempDirFixture;

TEST_F(TempFileTest, TempDirectoryFollowsTmpdirWhenItIsADirectory)
{
    // TMPDIR counts only when it is an absolute path to an existing directory; otherwise the
    // answer is /tmp/. The result ends in exactly one slash, whether or not the variable had one.
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {m_dir, m_dir + "/"},
        {m_dir + "/", m_dir + "/"},
        {std::nullopt, "/tmp/"},
        {std::string(""), "/tmp/"},
        {m_dir + "/missing", "/tmp/"},
        {std::string("relative/dir"), "/tmp/"},
    };
    for (const auto& [env, expected] : cases) {
        // nullptr stands for a variable that is not set, a case apart from the empty string.
        EnvVarScope tmpdir("TMPDIR", env ? env->c_str() : nullptr);
        CString dir;
        GetTempDirectory(dir);
        EXPECT_EQ(dir, expected.c_str()) << env.value_or("(unset)");
    }
}

TEST_F(TempFileTest, MakeTempFileNameCreatesPrivateUniqueFiles)
{
    EnvVarScope tmpdir("TMPDIR", m_dir.c_str());
    std::set<std::string> names;
    // The files stay in place until TearDown, so each call has to avoid the names of all the
    // earlier ones.
    for (int i = 0; i < 20; ++i) {
        CString name;
        ASSERT_TRUE(MakeTempFileName(name));
        // Listed before the checks, so that the file is removed even if an assertion ends the
        // test.
        m_created.push_back(name);
        // The 4 is the length of "/~qv".
        EXPECT_EQ(name.Left(int(m_dir.size()) + 4), (m_dir + "/~qv").c_str());
        struct stat st {};
        // The call has to create the file and not just choose a name. It must be empty, and open
        // to its owner alone.
        ASSERT_EQ(::stat(name, &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        EXPECT_EQ(st.st_size, 0);
        names.insert(name.str());
    }
    // The set drops duplicates, so 20 entries mean 20 different names.
    EXPECT_EQ(names.size(), 20u);
}

TEST_F(TempFileTest, MakeTempFileNameFailsCleanly)
{
    // As an ordinary user, for whom permissions hold (root writes anywhere).
    EXPECT_TRUE(ChildProcess::RunAsOrdinaryUser(
        [&] {
            // A temporary folder the user cannot write to is passed over.
            ASSERT_EQ(::chmod(m_dir.c_str(), 0500), 0);
            // Mode 0500 lets the owner list and enter the folder but not create files in it.
            EnvVarScope tmpdir("TMPDIR", m_dir.c_str());
            CString name;
            ASSERT_TRUE(MakeTempFileName(name));
            EXPECT_EQ(name.Left(8), "/tmp/~qv");
            ::unlink(name);

            // A folder whose path leaves no room for the file's name.
            ASSERT_EQ(::chmod(m_dir.c_str(), 0700), 0);
            // Nested directories are added until the path has PATH_MAX - 8 or PATH_MAX - 7 bytes.
            // That is still short enough for mkdir, but leaves at most 8 bytes, of which "/~qv"
            // takes 4 and the terminating zero 1.
            std::string deep = m_dir;
            while (deep.size() < PATH_MAX - 8) {
                // 200 keeps each name below the usual limit of 255 bytes for one component. The
                // last one is shortened to what remains.
                deep += "/" + std::string(std::min<std::size_t>(200, PATH_MAX - 8 - deep.size()), 'd');
                ASSERT_EQ(::mkdir(deep.c_str(), 0700), 0) << deep.size();
            }
            tmpdir.Set(deep);
            // An old value, so that the emptying on failure can be seen.
            name = "old";
            EXPECT_FALSE(MakeTempFileName(name));
            EXPECT_TRUE(name.IsEmpty());
            // The top level has the full 200 letters, and removing it takes the whole chain along.
            // TearDown's rmdir would fail if it were left.
            std::filesystem::remove_all(m_dir + "/" + std::string(200, 'd'));
        },
        {m_dir}));
}

TEST_F(TempFileTest, FileExists)
{
    EnvVarScope tmpdir("TMPDIR", m_dir.c_str());
    CString name;
    ASSERT_TRUE(MakeTempFileName(name));
    m_created.push_back(name);

    CString backslashed = name;
    // Backslashes must work as separators too, so both spellings name the same file.
    backslashed.Replace('/', '\\');
    EXPECT_TRUE(FileExists(name));
    EXPECT_TRUE(FileExists(backslashed));
    // A directory counts as existing.
    EXPECT_TRUE(FileExists(m_dir.c_str()));
    EXPECT_FALSE(FileExists((m_dir + "/missing").c_str()));
    EXPECT_FALSE(FileExists(""));
    EXPECT_FALSE(FileExists(nullptr));
}

// main frame > three-way frame > graphics frame > view > control, and a
// window outside any frame.
class FindFrameTest : public testing::Test {
protected:
    // SetParent builds the chain that FindFrameOfKind climbs, from the control up to the main
    // frame. m_loose gets no parent.
    FindFrameTest()
    {
        m_threeWay.SetParent(&m_main);
        m_graphics.SetParent(&m_threeWay);
        m_view.SetParent(&m_graphics);
        m_control.SetParent(&m_view);
    }
    // Members are destroyed in reverse order, so each child goes before its parent. This one
    // carries a program's own class name and is recognised as a main frame only through the base
    // of its record.
    CStandInFrame<&kProgramMainFrameClass> m_main;
    CStandInFrame<&kThreeWayFrameClass> m_threeWay;
    CStandInFrame<&kGraphicsFrameClass> m_graphics;
    CWnd m_view;
    CWnd m_control;
    CWnd m_loose;
};

TEST_F(FindFrameTest, FindsTheNearestFrameOfTheKind)
{
    // The search begins with the window itself, so m_graphics is its own answer for kind 2. From
    // m_control, kind 3 passes the view and the graphics frame before it meets m_threeWay. Kind 0
    // returns the window given. Kind 1 returns m_loose although it is no frame, while kind 5 finds
    // nothing there. An unknown kind and a null window give null.
    const struct {
        CWnd* pWnd;
        int kind;
        CWnd* pExpected;
    } cases[] = {
        {&m_control, 0, &m_control},
        {&m_control, 1, &m_main},
        {&m_control, 2, &m_graphics},
        {&m_control, 3, &m_threeWay},
        {&m_control, 4, &m_threeWay}, // a three-way frame is a framework child frame
        {&m_control, 5, &m_main},
        {&m_control, 6, nullptr},
        {&m_graphics, 2, &m_graphics},
        {&m_graphics, 1, &m_main},
        {&m_main, 1, &m_main},
        {&m_main, 4, nullptr},
        {&m_loose, 0, &m_loose},
        {&m_loose, 1, &m_loose},
        {&m_loose, 5, nullptr},
        {nullptr, 1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.pWnd ? c.pWnd->GetRuntimeClass()->m_lpszClassName : "null") << " kind "
                                        << c.kind);
        EXPECT_EQ(FindFrameOfKind(c.pWnd, c.kind), c.pExpected);
    }
}

TEST_F(FindFrameTest, AFrameThatGoesAwayUnlinksItsChildren)
{
    {
        // A second graphics frame, nearer to leaf than m_graphics, so kind 2 must stop here while
        // kind 3 climbs on through m_control to m_threeWay.
        CStandInFrame<&kGraphicsFrameClass> inner;
        inner.SetParent(&m_control);
        CWnd leaf;
        leaf.SetParent(&inner);
        EXPECT_EQ(FindFrameOfKind(&leaf, 3), &m_threeWay);
        EXPECT_EQ(FindFrameOfKind(&leaf, 2), &inner);
        // With the link cut, the climb from leaf ends at inner and no three-way frame is in reach.
        inner.SetParent(nullptr);
        EXPECT_EQ(FindFrameOfKind(&leaf, 3), nullptr);
        // Linked again so that inner is still a child when the block ends. Its destruction must
        // leave m_control's own parent untouched, as checked below.
        inner.SetParent(&m_control);
    }
    EXPECT_EQ(m_control.GetParent(), &m_view);
    // Declared outside the block so that it outlives its parent frame.
    CWnd orphan;
    {
        CFrameWnd frame;
        orphan.SetParent(&frame);
        EXPECT_EQ(orphan.GetParentFrame(), &frame);
    }
    // The destroyed frame must have cleared this pointer; otherwise the search below would follow
    // it into a dead object.
    EXPECT_EQ(orphan.GetParent(), nullptr);
    EXPECT_EQ(FindFrameOfKind(&orphan, 1), &orphan);
}

} // namespace
