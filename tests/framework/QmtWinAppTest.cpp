// The application of the document layer without windows: the start stops
// on a missing folder, registers its clipboard format, reads the colours,
// names new documents, and a saved document is opened again at the next
// start; a file that is no document of the program is not opened. Idle
// time deletes the records that kind changes left behind.
#include "TestApp.h"

#include "framework/settings/AppUserFile.h"
#include "platform/ui/ClipboardFormat.h"

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh fixture, so settings, files and recorded message boxes do not carry over
// through these members. The apps are locals of the test bodies and are destroyed before the
// members they rely on.
class QmtWinAppTest : public testing::Test {
protected:
    TempConfigRoot m_root;
    ScratchDir m_dir;
    CScriptedResponder m_boxes;
};

TEST_F(QmtWinAppTest, TheStartStopsWithAMessageWhenAFolderIsMissing)
{
    // The first row fails on the start folder although its module directory is filled in. In the
    // other two the start folder is found, and both an empty module directory and a bare "/" count
    // as missing.
    const struct {
        BOOL startFound;
        const char* moduleDirectory;
        const char* message;
    } cases[] = {
        {FALSE, "/opt/vanto/", "Finner ikke oppstart-katalogen.\nProgrammet avbrytes."},
        {TRUE, "", "Finner ikke modul-katalogen.\nProgrammet avbrytes."},
        {TRUE, "/", "Finner ikke modul-katalogen.\nProgrammet avbrytes."},
    };
    for (const auto& c : cases) {
        CTestQmtApp app;
        app.startFound = c.startFound;
        app.moduleDirectory = c.moduleDirectory;
        // The recorder is shared by all rows; without this the count of 1 below would fail from
        // the second row on.
        m_boxes.ClearRecords();
        EXPECT_FALSE(app.Start()) << c.message;
        ASSERT_EQ(m_boxes.GetCount(), 1) << c.message;
        EXPECT_EQ(m_boxes.GetLast().text, c.message);
        EXPECT_EQ(m_boxes.GetLast().GetIcon(), UINT(MB_ICONERROR));
        // The stop has to come before the program's own initialisation, not after it.
        EXPECT_EQ(app.initProgramCalls, 0);
    }
}

TEST_F(QmtWinAppTest, TheStartRegistersTheFormatReadsTheColoursAndNewDocumentsAreNumbered)
{
    CTestQmtApp app;
    ASSERT_TRUE(app.InitProfile(CTestQmtApp::kKey));
    // The colour must be stored before InitInstance, which reads it. Index 1 is the second of the
    // three colours, so only the middle value changes below and 0 and 20 stay as the defaults.
    ASSERT_TRUE(CAppUserFile().SetGraphicColour(1, 0x123456));
    app.SetColourCount(3);
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(m_boxes.GetCount(), 0);

    EXPECT_NE(app.GetDataGroupFormat(), 0u);
    // Format names are compared without regard to case, so the lower-case name yields the same id,
    // while the name read back keeps the spelling registered first.
    EXPECT_EQ(RegisterClipboardFormat("cf_qv_datagroup"), app.GetDataGroupFormat());
    CString name;
    EXPECT_TRUE(GetClipboardFormatName(app.GetDataGroupFormat(), name));
    EXPECT_EQ(name, "CF_QV_DATAGROUP");
    EXPECT_EQ(app.GetColours(), (std::vector<COLORREF>{0, 0x123456, 20})) << "settings over the program's defaults";

    for (const char* title : {"qvdok1", "qvdok2"}) {
        EXPECT_TRUE(app.OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr, nullptr));
        ASSERT_NE(app.LastDocument(), nullptr);
        EXPECT_EQ(app.LastDocument()->GetTitle(), title);
        EXPECT_FALSE(app.LastDocument()->IsModified());
    }
}

TEST_F(QmtWinAppTest, ASavedDocumentOpensAgainAtTheNextStart)
{
    const CString path = (m_dir / "bjelke.qvh").c_str();
    {
        // The inner block ends the first application before the second one starts, so only what
        // was written to disk or settings can reach it.
        CTestQmtApp app;
        ASSERT_TRUE(app.Start());
        app.OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr, nullptr);
        CProgDocument* pDocument = app.LastDocument();
        ASSERT_NE(pDocument, nullptr);
        pDocument->Entries().AddTail(new CProgEntry);
        FillEntry(static_cast<CProgEntry*>(pDocument->Entries().GetAt(0)), 3);
        // Set before the save, because a new document has no path of its own yet.
        app.savePath = path;
        EXPECT_TRUE(pDocument->OnCommand(ID_FILE_SAVE));
        EXPECT_EQ(pDocument->GetPathName(), path);
        app.CloseAllDocuments(FALSE);
        EXPECT_EQ(app.ExitInstance(), 0);
    }
    CTestQmtApp app;
    ASSERT_TRUE(app.Start());
    // No path is passed in: it has to come from what the first run left behind.
    auto* pDocument = static_cast<CProgDocument*>(app.OpenStartDocument());
    ASSERT_NE(pDocument, nullptr);
    EXPECT_EQ(pDocument->GetPathName(), path);
    EXPECT_EQ(pDocument->GetTitle(), "bjelke.qvh");
    ASSERT_EQ(pDocument->Entries().GetCount(), 1);
    // FillEntry was given 3 before the save, which shows here as -3.
    EXPECT_EQ(static_cast<CProgEntry*>(pDocument->Entries().GetAt(0))->m_int, -3);

    // A recent-file item opens its file only when the program allows it.
    pDocument->OnCloseDocument();
    app.canOpenRecentFile = FALSE;
    // The command counts as handled even when opening is refused, so only the document list tells
    // the two cases apart.
    EXPECT_TRUE(app.OnCmdMsg(ID_FILE_MRU_FILE1, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(app.Template()->GetDocuments().empty());
    app.canOpenRecentFile = TRUE;
    EXPECT_TRUE(app.OnCmdMsg(ID_FILE_MRU_FILE1, CN_COMMAND, nullptr, nullptr));
    ASSERT_EQ(app.Template()->GetDocuments().size(), 1u);
    EXPECT_EQ(app.LastDocument()->GetPathName(), path);

    // A file that is no document fails the header check: nothing is opened.
    const CString other = m_dir.Write("notes.qvh", "no document").c_str();
    m_boxes.ClearRecords();
    EXPECT_EQ(app.OpenDocumentFile("\"" + other + "\""), nullptr);
    EXPECT_EQ(m_boxes.GetCount(), 1);
    // The one document left is the one opened from the recent-file item.
    EXPECT_EQ(app.Template()->GetDocuments().size(), 1u);
}

TEST_F(QmtWinAppTest, RecordsLeftByKindChangesGoWhenTheIdleWorkIsDone)
{
    CTestQmtApp app;
    // The list of deleted records is static, so the exact counts below need it to be empty when
    // the test begins.
    CQvRecord::AddDeletedRecord(new CProgEntry);
    EXPECT_TRUE(app.OnIdle(0)) << "more idle work to do";
    EXPECT_EQ(CQvRecord::GetDeletedRecordCount(), 1);
    // The first idle call, with count 0, keeps the record and asks for another; the second deletes
    // it and returns FALSE, ending the idle work.
    EXPECT_FALSE(app.OnIdle(1));
    EXPECT_EQ(CQvRecord::GetDeletedRecordCount(), 0);
}

} // namespace
