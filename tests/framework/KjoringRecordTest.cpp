// The run record: the defaults of a new run from the project settings, the
// files before version 605, and the fonts of the printout.
#include "TestProgram.h"
#include "tests/framework/FieldLimitsTestSupport.h"

#include "framework/run/BlankeRecord.h"
#include "framework/run/SkriftRecord.h"
#include "framework/settings/ProjectIniFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

namespace {

class KjoringRecordTest : public testing::Test {
protected:
    CTestProgram program;
};

std::vector<int> BlankLines(CKjoringRecord* pRun)
{
    std::vector<int> lines;
    for (POSITION pos = pRun->GetFormList().GetHeadPosition(); pos;)
        lines.push_back(static_cast<CBlankeRecord*>(pRun->GetFormList().GetNextRecord(pos))->m_nBlankLines);
    return lines;
}

TEST_F(KjoringRecordTest, ANewRunTakesTheProjectSettings)
{
    {
        CProjectIniFile project;
        project.SetTopMargin(12.5f);
        project.SetPenWidth1(0.35f);
        project.SetFooterText("Bunntekst");
        project.SetInitials("PRJ");
    }
    DocumentPtr pDocument(program.NewDocument());
    CProgRun* pRun = pDocument->Run();
    EXPECT_EQ(pRun->m_nPageLayoutFlag, CProjectIniFile::kDefaultFlag);
    EXPECT_EQ(pRun->m_fTopMargin, 12.5f);
    EXPECT_EQ(pRun->m_fPenWidth1, 0.35f);
    EXPECT_EQ(pRun->m_fPenWidth2, 0.35f);
    EXPECT_EQ(pRun->m_strPagenoPrefix, "Side:  ");
    EXPECT_EQ(pRun->m_strFooterText, "Bunntekst");
    EXPECT_EQ(pRun->m_strSignature, "ABC"); // the user's initials come first
    // No font entries in the settings: twelve fonts, each the default of its text type.
    ASSERT_EQ(pRun->GetFontList().GetCount(), CProjectIniFile::kFontTypes);
    for (int i = 0; i < CProjectIniFile::kFontTypes; ++i) {
        LOGFONT font, expected;
        int nSize = 0, nExpectedSize = 0;
        LONG nColour = 0, nExpectedColour = 0;
        static_cast<CSkriftRecord*>(pRun->GetFontList().GetAt(i))->GetLogFont(font, nSize, nColour);
        CProjectIniFile::GetDefaultFont(i, expected, nExpectedSize, nExpectedColour);
        EXPECT_EQ(font.lfHeight, expected.lfHeight) << i;
        EXPECT_STREQ(font.lfFaceName, expected.lfFaceName) << i;
        EXPECT_EQ(nSize, nExpectedSize) << i;
    }
    EXPECT_EQ(BlankLines(pRun).size(), 7u);
    EXPECT_FALSE(pDocument->IsModified());

    program.app.initials = "";
    DocumentPtr pAnonymous(program.NewDocument());
    EXPECT_EQ(pAnonymous->Run()->m_strSignature, "PRJ");
}

// Three stored blank-line entries and the program's defaults for the rest:
// seven forms in all.
TEST_F(KjoringRecordTest, BlankLinesFromTheSettingsThenTheDefaults)
{
    {
        CProjectIniFile project;
        project.SetBlankLinesCount(3);
        for (int i = 0; i < 3; ++i)
            project.SetBlankLines(i, 5 + i);
    }
    DocumentPtr pDocument(program.NewDocument());
    std::vector<int> expected{5, 6, 7};
    for (int i = 3; i < 7; ++i)
        expected.push_back(CProjectIniFile::GetDefaultBlankLines(i));
    EXPECT_EQ(BlankLines(pDocument->Run()), expected);
}

// A file of version 604 lacks fields 31 and 32; they keep their defaults,
// and the file is saved again in the current format with them.
TEST_F(KjoringRecordTest, AFileBeforeVersion605LacksTheProjectTexts)
{
    const std::string path = program.dir / "old.qvh";
    {
        DocumentPtr pOld(program.NewDocument());
        pOld->SetRootRecord(new COldRun);
        pOld->GetRootRecord()->OnInitNew();
        auto* pRun = static_cast<COldRun*>(pOld->GetRootRecord());
        pRun->m_strFooterText = "bunn";
        pRun->m_nPagenoStart = 4;
        pRun->m_entries.AddTail(new CProgEntry);
        pOld->SetFileVersion(604);
        ASSERT_TRUE(pOld->OnSaveDocument(path.c_str()));
    }
    DocumentPtr pDocument(program.Open(path));
    ASSERT_TRUE(pDocument) << program.responder.GetLast().text;
    CProgRun* pRun = pDocument->Run();
    EXPECT_EQ(pRun->m_strFooterText, "bunn");
    EXPECT_EQ(pRun->m_nPagenoStart, 4);
    EXPECT_EQ(pRun->m_strProjectHeading, "");
    EXPECT_EQ(pRun->m_strProjectFirstPage, "");
    EXPECT_EQ(pDocument->Entries().GetCount(), 1);

    pRun->m_strProjectHeading = "Prosjekt";
    ASSERT_TRUE(pDocument->OnSaveDocument(path.c_str()));
    pDocument.reset(); // an open file would only be given back
    DocumentPtr pAgain(program.Open(path));
    ASSERT_TRUE(pAgain);
    EXPECT_EQ(pAgain->Run()->m_strProjectHeading, "Prosjekt");
}

TEST_F(KjoringRecordTest, ADeletedRunLeavesNoRootReference)
{
    CProgDocument document;
    delete document.GetRootRecord();
    EXPECT_EQ(document.GetRootRecord(), nullptr);
}

TEST_F(KjoringRecordTest, FontsRoundTripAndCutTheFaceName)
{
    CSkriftRecord font;
    LOGFONT in;
    in.lfHeight = -13;
    in.lfWeight = 700;
    in.lfItalic = 1;
    in.lfPitchAndFamily = 34;
    std::snprintf(in.lfFaceName, sizeof in.lfFaceName, "%s", "Times New Roman");
    font.SetLogFont(in, 110, 0x00FF00);
    LOGFONT out;
    int nSize = 0;
    LONG nColour = 0;
    font.GetLogFont(out, nSize, nColour);
    EXPECT_EQ(std::memcmp(&in, &out, sizeof in), 0);
    EXPECT_EQ(nSize, 110);
    EXPECT_EQ(nColour, 0x00FF00);

    font.m_strFaceName = CString('x', 40);
    font.GetLogFont(out, nSize, nColour);
    EXPECT_EQ(std::strlen(out.lfFaceName), 31u);
}

// A font whose numbers lie outside what a font dialog gives (a damaged
// file, a size of 65114) is refused when read, naming the field, and a save
// refuses it with the same words; the fonts that the settings or a dialog
// hand in are brought into the limits, so that no saved file holds such a
// number.
TEST_F(KjoringRecordTest, AFontOutsideItsLimitsIsRefusedByName)
{
    using Damage = void (*)(CSkriftRecord&);
    const struct {
        int nField;
        Damage damage;
    } cases[] = {
        {CSkriftRecord::F_SIZE, [](CSkriftRecord& f) { f.m_nSize = 65114; }},
        {CSkriftRecord::F_SIZE, [](CSkriftRecord& f) { f.m_nSize = 0; }},
        {CSkriftRecord::F_HEIGHT, [](CSkriftRecord& f) { f.m_nHeight = -70000; }},
        {CSkriftRecord::F_WIDTH, [](CSkriftRecord& f) { f.m_nWidth = 16381; }},
        {CSkriftRecord::F_ESCAPEMENT, [](CSkriftRecord& f) { f.m_nEscapement = 3601; }},
        {CSkriftRecord::F_ORIENTATION, [](CSkriftRecord& f) { f.m_nOrientation = -3601; }},
        {CSkriftRecord::F_WEIGHT, [](CSkriftRecord& f) { f.m_nWeight = 1001; }},
        {CSkriftRecord::F_OUTPRECISION, [](CSkriftRecord& f) { f.m_nOutPrecision = 11; }},
        {CSkriftRecord::F_QUALITY, [](CSkriftRecord& f) { f.m_nQuality = 7; }},
        {CSkriftRecord::F_PITCHANDFAMILY, [](CSkriftRecord& f) { f.m_nPitchAndFamily = 0x60; }},
        {CSkriftRecord::F_COLOUR, [](CSkriftRecord& f) { f.m_nColour = 0x1000000; }},
        {CSkriftRecord::F_COLOUR, [](CSkriftRecord& f) { f.m_nColour = -1; }},
    };
    const std::string path = program.dir / "skrift.qvh";
    for (const auto& c : cases) {
        std::vector<CString> refused;
        {
            // The save refuses it as the reader does; written past the
            // save's check, the reader refuses it.
            DocumentPtr pDocument(program.NewDocument());
            c.damage(*static_cast<CSkriftRecord*>(pDocument->Run()->GetFontList().GetAt(1)));
            program.responder.ClearRecords();
            EXPECT_FALSE(pDocument->OnSaveDocument(path.c_str())) << c.nField;
            refused = program.responder.GetTexts();
            ASSERT_TRUE(WriteUnchecked(*pDocument, path.c_str()));
        }
        program.responder.ClearRecords();
        EXPECT_FALSE(DocumentPtr(program.Open(path))) << c.nField;
        ASSERT_EQ(program.responder.GetCount(), 1) << c.nField;
        const std::string named = "Felt " + std::to_string(c.nField) + " i CSkriftRecord ";
        EXPECT_NE(std::string(program.responder.GetLast().text).find(named), std::string::npos)
            << program.responder.GetLast().text;
        EXPECT_EQ(refused, program.responder.GetTexts()) << c.nField;
    }

    CSkriftRecord font;
    LOGFONT outside{};
    outside.lfHeight = -70000;
    outside.lfEscapement = 99999;
    outside.lfWeight = 5000;
    outside.lfQuality = 200;
    font.SetLogFont(outside, 65114, -1);
    EXPECT_EQ(font.m_nHeight, -16380);
    EXPECT_EQ(font.m_nEscapement, 3600);
    EXPECT_EQ(font.m_nWeight, 1000);
    EXPECT_EQ(font.m_nQuality, 6);
    EXPECT_EQ(font.m_nSize, 16380);
    EXPECT_EQ(font.m_nColour, 0);
}

} // namespace
