// The help window over small manuals of a program and of the family: the
// pages of keyword ids (the program's manual before the family's), the
// contents, the index with its search field worked by keys, links within and
// between the manuals, back and forward, and a manual that changed on disk
// read again.
#include "platform/core/VirtualKeys.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/help/HelpViewer.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TempConfigRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Base addresses in Qt's help scheme: the manual's namespace as the host, then the path its pages
// lie under. Each ends in a slash, so a test appends a bare file name.
const std::string kProgramPages = "qthelp://no.vanto.kelvra/doc/kelvra/";
const std::string kFamilyPages = "qthelp://no.vanto.vanto/doc/vanto/";

// QV_HELP_FIXTURE_DIR has to be a string defined by the build. Fixture("kelvra") gives that
// directory plus "/kelvra.qch".
std::string Fixture(const char* pszName)
{
    return std::string(QV_HELP_FIXTURE_DIR) + "/" + pszName + ".qch";
}

class HelpViewerTest : public testing::Test {
protected:
    // The c_str() pointers belong to temporaries that live until the end of this statement. If the
    // assertion fails, gtest skips the test body but still runs TearDown.
    void SetUp() override { ASSERT_TRUE(Viewer().SetHelpFiles(Fixture("kelvra").c_str(), Fixture("vanto").c_str())); }
    // The viewer behind Get() outlives the fixture, so its manuals and history are cleared here
    // for the next test. TearDown runs before m_root is destroyed, so the collection's folder
    // still exists.
    void TearDown() override { Viewer().Reset(); }

    static CHelpViewer& Viewer() { return CHelpViewer::Get(); }
    static std::string Url() { return static_cast<const char*>(Viewer().GetCurrentUrl()); }

    TempConfigRoot m_root; // the collection is made below it
};

TEST_F(HelpViewerTest, AKeywordIdOpensTheProgramsPageElseTheFamilysAndAnUnknownOneNothing)
{
    struct Case {
        const char* id;
        std::string page; // empty: none opens
    };
    // "felles" is in both manuals and must give the program's page, while "msg-27152" is found in
    // the family's alone.
    const Case cases[] = {
        {"hid-20005", kProgramPages + "hid-20005.html"},
        {"hid-20005-2001", kProgramPages + "hid-20005-2001.html"},
        {"felles", kProgramPages + "felles.html"}, // in both manuals
        {"msg-27152", kFamilyPages + "msg-27152.html"},
        {"hid-0", kProgramPages + "index.html"},
        {"hid-ffff", ""},
        {"", ""},
    };
    // Each round starts from the program's index page, so a page left by the round before can't
    // pass for this one's. For "hid-ffff" the call returns FALSE and that index page stays. For
    // "hid-0" the address is the index page either way, so only the return value tells that the
    // keyword was found.
    for (const Case& c : cases) {
        Viewer().ShowContents();
        const BOOL bShown = Viewer().ShowKeyword(c.id);
        EXPECT_EQ(bShown, !c.page.empty()) << c.id;
        EXPECT_EQ(Url(), c.page.empty() ? kProgramPages + "index.html" : c.page) << c.id;
        EXPECT_TRUE(Viewer().IsVisible()) << c.id;
    }
}

TEST_F(HelpViewerTest, TheContentsTheIndexAndTheFamilysManualOpenWithTheirPanes)
{
    ASSERT_TRUE(Viewer().ShowIndex("vipping"));
    CUiTest::ProcessEvents();
    EXPECT_EQ(Viewer().GetFrontPane(), CHelpViewer::paneIndex);
    EXPECT_EQ(Viewer().GetIndexText(), "vipping");
    EXPECT_TRUE(Viewer().IsIndexFieldFocused());
    EXPECT_EQ(Url(), kProgramPages + "index.html"); // a page beside the index

    ASSERT_TRUE(Viewer().ShowFamily());
    EXPECT_EQ(Url(), kFamilyPages + "index.html");
    EXPECT_EQ(Viewer().GetFrontPane(), CHelpViewer::paneContents);

    ASSERT_TRUE(Viewer().ShowContents());
    EXPECT_EQ(Url(), kProgramPages + "index.html");
    EXPECT_EQ(Viewer().GetFrontPane(), CHelpViewer::paneContents);
}

TEST_F(HelpViewerTest, AWordTypedIntoTheIndexAndReturnOpenItsPage)
{
    ASSERT_TRUE(Viewer().ShowIndex(""));
    // The index is made in the background.
    CUiTest::WaitFor([] { return Viewer().IsIndexFieldFocused(); });
    // The pause gives the background index time to fill before the letters arrive, and they go to
    // whichever window has the focus.
    CUiTest::Sleep(300);
    CUiTest::ProcessEvents();
    CUiTest::TypeToFocus("vipp");
    EXPECT_EQ(Viewer().GetIndexText(), "vipp");
    // The condition itself presses Return at each poll, because an early press may come before the
    // index can answer. Once the address matches, the polling and the pressing stop.
    EXPECT_TRUE(CUiTest::WaitFor([] {
        CUiTest::PressFocusKey(VK_RETURN);
        return Url() == kProgramPages + "hid-2001b.html";
    }, 5000)) << Url();
}

TEST_F(HelpViewerTest, LinksLeadWithinAndBetweenTheManualsAndBackAndForwardRetraceThem)
{
    ASSERT_TRUE(Viewer().ShowContents());
    EXPECT_FALSE(Viewer().GoBack());
    ASSERT_TRUE(Viewer().FollowLink("Kom i gang"));
    EXPECT_EQ(Url(), kProgramPages + "hid-kom-i-gang.html");
    ASSERT_TRUE(Viewer().FollowLink("Start"));
    EXPECT_EQ(Url(), kProgramPages + "index.html");
    ASSERT_TRUE(Viewer().FollowLink("familien"));
    EXPECT_EQ(Url(), kFamilyPages + "index.html");
    // A link that isn't on the page adds nothing to the history: the first GoBack below leads from
    // the family's index straight to the program's.
    EXPECT_FALSE(Viewer().FollowLink("ingen slik lenke"));

    ASSERT_TRUE(Viewer().GoBack());
    EXPECT_EQ(Url(), kProgramPages + "index.html");
    ASSERT_TRUE(Viewer().GoBack());
    EXPECT_EQ(Url(), kProgramPages + "hid-kom-i-gang.html");
    ASSERT_TRUE(Viewer().GoForward());
    EXPECT_EQ(Url(), kProgramPages + "index.html");
}

TEST_F(HelpViewerTest, AManualThatChangedOnDiskIsReadAgain)
{
    ScratchDir dir;
    const std::filesystem::path program = std::filesystem::path(dir.path()) / "kelvra.qch";
    // The test works on a copy, since it overwrites the manual later.
    std::filesystem::copy_file(Fixture("kelvra"), program);
    ASSERT_TRUE(Viewer().SetHelpFiles(program.c_str(), Fixture("vanto").c_str()));
    EXPECT_TRUE(Viewer().ShowKeyword("hid-20005"));
    EXPECT_FALSE(Viewer().ShowKeyword("hid-200d0"));

    // Another manual under the same name while the program runs: its
    // pages are the ones shown.
    std::filesystem::copy_file(Fixture("dunmar"), program, std::filesystem::copy_options::overwrite_existing);
    // Moves the file's time two seconds on, so that it differs from the first copy's even where
    // both copies fall within one step of the file system's clock.
    std::filesystem::last_write_time(program,
                                     std::filesystem::last_write_time(program) + std::chrono::seconds(2));
    // The path is the same as before; this second call is what brings in the new content. The two
    // keywords then swap: "hid-200d0" opens and "hid-20005" is unknown.
    ASSERT_TRUE(Viewer().SetHelpFiles(program.c_str(), Fixture("vanto").c_str()));
    EXPECT_TRUE(Viewer().ShowKeyword("hid-200d0"));
    EXPECT_EQ(Url(), "qthelp://no.vanto.dunmar/doc/dunmar/hid-200d0.html");
    EXPECT_FALSE(Viewer().ShowKeyword("hid-20005"));
}

TEST_F(HelpViewerTest, WithoutItsFilesTheViewerShowsNothing)
{
    ScratchDir dir;
    // The scratch directory is empty, so this path names no file.
    const std::string missing = dir.path() + "/kelvra.qch";
    EXPECT_FALSE(Viewer().SetHelpFiles(missing.c_str(), ""));
    EXPECT_FALSE(Viewer().HasProgramHelp());
    EXPECT_FALSE(Viewer().HasFamilyHelp());
    EXPECT_FALSE(Viewer().ShowContents());
    EXPECT_FALSE(Viewer().ShowKeyword("hid-0"));
    EXPECT_FALSE(Viewer().ShowIndex(""));
    EXPECT_FALSE(Viewer().IsVisible());

    // The family's manual alone: the family's pages, no program's.
    ASSERT_TRUE(Viewer().SetHelpFiles(missing.c_str(), Fixture("vanto").c_str()));
    EXPECT_FALSE(Viewer().HasProgramHelp());
    EXPECT_TRUE(Viewer().ShowFamily());
    EXPECT_EQ(Url(), kFamilyPages + "index.html");
}

} // namespace
