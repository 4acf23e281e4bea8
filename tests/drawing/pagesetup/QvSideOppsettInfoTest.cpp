// The page set-up's working copy: from the run record and back, the
// standard page layout and print templates, and the counts it refuses.
#include "drawing/pagesetup/QvSideOppsettInfo.h"
#include "framework/run/BlankeRecord.h"
#include "framework/run/SkriftRecord.h"
#include "framework/settings/ProjectIniFile.h"
#include "framework/undo/QvUndoActionScope.h"
#include "framework/undo/QvUndoList.h"
#include "tests/drawing/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

class QvSideOppsettInfoTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The document must be known before Attach, which fills the working copy from its run
        // record. If the ASSERT fails, the test body is not run.
        info.SetChangeView(report.document.get());
        ASSERT_EQ(info.Attach(nullptr, 1), 1);
    }
    std::string TemplatePath(const char* name) const { return report.program.dir.path() + "/" + name; }

    // Declared before the working copy, so the document is still there when the working copy is
    // destroyed.
    CReportDocument report;
    CQvSideOppsettInfo info;
};

// Reads the size from the run record itself, not from the working copy, so it shows what Apply has
// written. The cast is unchecked and n must be an index within the font list.
int FontSize(CKjoringRecord& run, int n)
{
    LOGFONT font;
    int nSize = 0;
    LONG nColour = 0;
    static_cast<CSkriftRecord*>(run.GetFontList().GetAt(n))->GetLogFont(font, nSize, nColour);
    return nSize;
}

TEST_F(QvSideOppsettInfoTest, OkWritesTheWorkingCopyBackAndMarksTheDocument)
{
    CKjoringRecord& run = report.Run();
    EXPECT_EQ(info.m_dwOptions, DWORD(run.m_nPageLayoutFlag));
    ASSERT_EQ(info.GetFontEntryCount(), run.GetFontList().GetCount());
    ASSERT_EQ(info.GetBlankLineTypes(), 7);
    // The run record gets one more font than the working copy holds.
    auto* pExtra = new CSkriftRecord;
    // Added after Attach, so the run record now has one font more than the working copy. Apply has
    // to go by its own entries and leave this record's 123 alone.
    run.GetFontList().AddTail(pExtra);
    pExtra->m_nSize = 123;
    // Cleared after the set-up above, so that the flag tells only of the edits and of Apply.
    report.document->SetModifiedFlag(FALSE);

    info.m_fTopMargin = 22.5f;
    // One option is switched off and one on, so that Apply is seen to carry both directions over.
    info.SetOption(0x10, FALSE);
    info.SetOption(0x8000, TRUE);
    info.m_strLastPageText = "Slutt\r\nSiste linje";
    info.m_strDocumentHeading = "Hall B";
    info.GetFontEntry(7)->nSize = 140;
    // There are seven text types, numbered from 0, so 6 is the last one.
    EXPECT_TRUE(info.SetBlankLineCount(6, 3));
    EXPECT_FALSE(report.document->IsModified()) << "nothing reaches the run before OK";
    EXPECT_EQ(info.Apply(), 1);

    EXPECT_EQ(run.m_fTopMargin, 22.5f);
    EXPECT_EQ(run.m_nPageLayoutFlag & 0x10, 0);
    EXPECT_NE(run.m_nPageLayoutFlag & 0x8000, 0);
    EXPECT_EQ(run.m_strLastPageText, "Slutt\r\nSiste linje");
    EXPECT_EQ(run.m_strDocumentHeading, "Hall B");
    EXPECT_EQ(FontSize(run, 7), 140);
    EXPECT_EQ(pExtra->m_nSize, 123) << "a record beyond the working copy stays";
    EXPECT_EQ(static_cast<CBlankeRecord*>(run.GetFormList().GetAt(6))->m_nBlankLines, 3);
    EXPECT_TRUE(report.document->IsModified());
    // Apply leaves the working copy without fonts and blank-line types, so entries must not be
    // fetched from it afterwards.
    EXPECT_EQ(info.GetFontEntryCount(), 0);
    EXPECT_EQ(info.GetBlankLineTypes(), 0);
}

TEST_F(QvSideOppsettInfoTest, UndoingAnEarlierActionKeepsThePageSetUpModified)
{
    CProgDocument& document = *report.document;
    {
        // The action is committed and its scope closed before the page set-up is applied, so the
        // Undo below takes back the insertion and nothing else.
        CQvUndoActionScope action(&document, IDS_ACTION_INSERT);
        document.Entries().AddTail(new CProgEntry);
        action.Commit();
    }
    ASSERT_TRUE(document.IsModified());
    info.m_fLeftMargin = 31.0f;
    info.Apply();
    // This undoes the only action on the list. Without the page set-up the document would then
    // have nothing left to save.
    document.GetUndoList()->Undo();
    EXPECT_TRUE(document.IsModified()) << "the page set-up is in no action and must still be saved";
    EXPECT_EQ(report.Run().m_fLeftMargin, 31.0f);
}

TEST_F(QvSideOppsettInfoTest, TemplatesSaveAndLoad)
{
    info.m_fTopMargin = 14.0f;
    info.m_fPenWidth1 = 0.35f;
    info.m_nFirstPage = 3;
    // The space at the end is part of the value and must survive the file.
    info.m_strPageNumberPrefix = "Ark ";
    info.m_dwOptions = 0x10FF;
    // The line break must come back as well, though a settings file holds one value to a line.
    info.m_strProjectFirstPage = "Kaia\r\nByggetrinn 2";
    info.m_strFooterText = "Fot";
    info.GetFontEntry(2)->nColour = 0x0000FF;
    info.SetBlankLineCount(4, 5);
    const std::string path = TemplatePath("mal.vqb");
    ASSERT_TRUE(info.SaveTemplate(path.c_str()));
    // Every key of a project file, then the shown values.
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    // The title comes from the file name, "mal.vqb" without its extension. The search takes any
    // part of the text, so "TopMargin=14" would also match 14.0.
    for (const char* key : {"[Project]", "Title=mal", "[Fonts]", "Count=12", "Font11=", "Blanks6=", "TopMargin=14"})
        EXPECT_NE(text.str().find(key), std::string::npos) << key;

    CQvSideOppsettInfo other;
    other.SetChangeView(report.document.get());
    other.Attach(nullptr, 1);
    // Set before loading, so the last check can tell a value left alone from one that was emptied.
    other.m_strDocumentHeading = "Behold meg";
    ASSERT_TRUE(other.LoadTemplate(path.c_str()));
    EXPECT_EQ(other.m_fTopMargin, 14.0f);
    // 0.35 has no exact binary form and has been through text, so it is compared with a tolerance.
    // 14.0 is exact and can be compared directly.
    EXPECT_FLOAT_EQ(other.m_fPenWidth1, 0.35f);
    EXPECT_EQ(other.m_nFirstPage, 3);
    EXPECT_EQ(other.m_strPageNumberPrefix, "Ark ");
    EXPECT_EQ(other.m_dwOptions, 0x10FFu);
    EXPECT_EQ(other.m_strProjectFirstPage, "Kaia\r\nByggetrinn 2");
    EXPECT_EQ(other.m_strFooterText, "Fot");
    EXPECT_EQ(other.GetFontEntry(2)->nColour, 0x0000FF);
    EXPECT_EQ(other.GetBlankLineCount(4), 5);
    EXPECT_EQ(other.m_strDocumentHeading, "Behold meg") << "not in a template";
}

TEST_F(QvSideOppsettInfoTest, BlankLineCountsOutsideTheirRangeAreRefused)
{
    const int before = info.GetBlankLineCount(1);
    // The values lie just outside both ends of the range, and 65535 is what -1 becomes as an
    // unsigned 16-bit number.
    for (int count : {-1, 100, 65535})
        EXPECT_FALSE(info.SetBlankLineCount(1, count)) << count;
    EXPECT_FALSE(info.SetBlankLineCount(7, 1)) << "no such text type";
    EXPECT_EQ(info.GetBlankLineCount(1), before);
    // The upper end itself is accepted. This 99 is also the value that the template below must
    // fail to replace.
    EXPECT_TRUE(info.SetBlankLineCount(1, 99));

    // A template that says -1 (the keys count from 1).
    const std::string path = TemplatePath("minus.vqb");
    {
        std::ofstream out(path);
        // Blanks2 belongs to type 1 and Blanks3 to type 2. The good value after the bad one shows
        // that a refused count does not stop the loading.
        out << "[BlankLines]\r\nCount=7\r\nBlanks2=-1\r\nBlanks3=4\r\n";
    }
    ASSERT_TRUE(info.LoadTemplate(path.c_str()));
    EXPECT_EQ(info.GetBlankLineCount(1), 99) << "-1 is refused";
    EXPECT_EQ(info.GetBlankLineCount(2), 4);
}

TEST_F(QvSideOppsettInfoTest, AMissingTemplateChangesNothingAndSaysSo)
{
    info.m_fTopMargin = 17.0f;
    const std::string path = TemplatePath("finnes-ikke.vqb");
    EXPECT_FALSE(info.LoadTemplate(path.c_str()));
    EXPECT_EQ(info.m_fTopMargin, 17.0f);
    // Exactly one message, and it must name the file that could not be found.
    ASSERT_EQ(report.program.responder.GetCount(), 1);
    EXPECT_NE(report.program.responder.GetTexts()[0].Find("finnes-ikke.vqb"), -1);
}

TEST_F(QvSideOppsettInfoTest, SettingsFillOnlyTheEntriesTheWorkingCopyHas)
{
    // A document with seven fonts; the standard layout has twelve.
    CQvSideOppsettInfo few;
    // This working copy is never attached to a document. It has only the seven entries added here
    // and no blank-line types, so the other five fonts and all blank-line counts must be passed
    // over.
    for (int n = 0; n < 7; ++n)
        few.AddFontEntry(QvFontEntry{});
    CProjectIniFile standard;
    standard.WriteDefaults();
    EXPECT_EQ(few.LoadFromProjectSettings(standard), 1);
    EXPECT_EQ(few.GetFontEntryCount(), 7);
    // An added entry starts with default values, so the 200 shows that the entries that do exist
    // were filled.
    EXPECT_EQ(few.GetFontEntry(0)->nSize, 200);
    EXPECT_EQ(few.GetBlankLineTypes(), 0);

    // The standard layout round trip.
    info.m_fBottomMargin = 8.0f;
    // Saved from one working copy and read by another that shares nothing with it, so the margin
    // can only have come through the stored standard.
    ASSERT_TRUE(info.SaveStandard());
    CQvSideOppsettInfo fresh;
    for (int n = 0; n < 12; ++n)
        fresh.AddFontEntry(QvFontEntry{});
    ASSERT_TRUE(fresh.LoadStandard());
    EXPECT_EQ(fresh.m_fBottomMargin, 8.0f);
}

} // namespace
