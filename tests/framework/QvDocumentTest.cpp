// The document header: its bytes, the files of older and newer programs,
// of other programs of the suite and of no program at all, and the start
// of the program that wrote a file.
#include "TestProgram.h"

#include "framework/document/QvDocumentInfo.h"
#include "framework/settings/CountrySettingsScope.h"
#include "platform/core/Archive.h"
#include "platform/core/FixedIntlSource.h"
#include "platform/core/MemFile.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

std::string Le32(std::uint32_t v)
{
    return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
}

class QvDocumentTest : public testing::Test {
protected:
    // A sample written by the program of another type, norm or version.
    std::string SampleOf(const std::string& name, int nProgramType, int nNorm = 1, int nVersion = 622)
    {
        const int nType = program.app.programType;
        const int nOwnNorm = program.app.normId;
        const int nOwnVersion = program.app.version;
        program.app.programType = nProgramType;
        program.app.normId = nNorm;
        program.app.version = nVersion;
        DocumentPtr(program.MakeSample(name));
        program.app.programType = nType;
        program.app.normId = nOwnNorm;
        program.app.version = nOwnVersion;
        return program.dir / name;
    }

    CTestProgram program;
};

TEST_F(QvDocumentTest, HeaderBytes)
{
    DocumentPtr pDocument(program.MakeSample("a.qvh"));
    const Bytes bytes = ReadFileBytes(program.dir / "a.qvh");
    const std::string expected = Le32(1234567890 + 622) + "\x1A<This is a VANTO document>" + Le32(17) + Le32(1) +
                                 Le32(1043) + Le32(pDocument->GetCreatedTime().GetTime32()) + "\x03" "ABC" +
                                 Le32(pDocument->GetSavedTime().GetTime32()) + "\x03" "ABC" + "\x05Pr\xF8ve" +
                                 Le32(0); // then the calculation status word
    EXPECT_EQ(bytes.substr(0, expected.size()), expected);
}

// Saved, opened and saved again, a document gives the same bytes but for
// the time of the save.
TEST_F(QvDocumentTest, SaveOpenSaveKeepsTheBytes)
{
    DocumentPtr pDocument(program.MakeSample("a.qvh"));
    const std::string first = program.dir / "a.qvh";
    DocumentPtr pCopy(program.Open(first));
    ASSERT_TRUE(pCopy);
    const std::string second = program.dir / "b.qvh";
    ASSERT_TRUE(pCopy->OnSaveDocument(second.c_str()));

    Bytes a = ReadFileBytes(first);
    Bytes b = ReadFileBytes(second);
    ASSERT_EQ(a.size(), b.size());
    const std::size_t nSaved = 4 + 27 + 12 + 4 + 4; // number, marker, type/norm/language, created, "ABC"
    a.replace(nSaved, 4, 4, '\0');
    b.replace(nSaved, 4, 4, '\0');
    EXPECT_EQ(a, b);
    EXPECT_EQ(program.responder.GetCount(), 0);
}

// A version-0 file: 16-bit program type, norm, language, status word, bool
// and int fields, list counts and pointer indexes; fields 31 and 32 absent.
TEST_F(QvDocumentTest, AFormatZeroFileIsReadAndSavedInTheCurrentFormat)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        const auto i16 = [&](int v) { ar << std::int16_t(v); };
        ar << std::int32_t(1234567890) << CString(CQvDocument::kMarker);
        i16(17), i16(1), i16(1043);
        ar << CTime(std::time_t(1)) << CString("OLD") << CTime(std::time_t(2)) << CString("OLD") << CString("Gammel");
        i16(6); // status
        // The run: fields 13 down to 8, 7 (16-bit), 6 down to 1, 0.
        for (const char* text : {"siste", "", "bunn", "", "SIG", "Side:"})
            ar << CString(text);
        i16(3);
        for (float f : {0.2f, 0.3f, 10.0f, 11.0f, 12.0f, 13.0f})
            ar << f;
        ar << std::int32_t(99);
        i16(0); // no back references
        // Fonts (maximum count -1), forms, entries, others.
        i16(-1), i16(0), ar.WriteCount(0);
        i16(10), i16(0), ar.WriteCount(0);
        i16(-1), i16(0), ar.WriteCount(2);
        const auto entryTail = [&](int nInt) {
            // ... after the pointer: time, name, double, float, long, int (16-bit), bool (16-bit), byte
            ar << CTime(std::time_t(5)) << CString("e") << 1.0 << 2.0f << std::int32_t(3);
            i16(nInt), i16(1), ar << BYTE(4);
            i16(0);                                // no back references
            i16(-1), i16(0), ar.WriteCount(0);     // no children
        };
        // The first entry points at the second, written in full there.
        ar << WORD(0xFFFF) << WORD(510) << WORD(10);
        ar.Write("CProgEntry", 10);
        ar << WORD(0x8001); // the second entry, object 3
        ar << WORD(0), i16(-1);
        entryTail(-1);
        i16(1); // the first entry's pointer: row 1
        entryTail(5);
        ar << WORD(3); // the list's second record: object 3
        i16(-1), i16(0), ar.WriteCount(0);
        ar.Close();
    }
    const std::string path = program.dir / "old.qvh";
    WriteFileBytes(path, Bytes(file.Bytes()));

    DocumentPtr pDocument(program.Open(path));
    ASSERT_TRUE(pDocument) << program.responder.GetLast().text;
    EXPECT_EQ(pDocument->GetCalcStatus(), 6u);
    EXPECT_EQ(pDocument->GetProgramType(), 17);
    EXPECT_EQ(pDocument->GetLanguage(), 1043);
    EXPECT_EQ(pDocument->GetFileVersion(), 622); // saved again in the current format
    CProgRun* pRun = pDocument->Run();
    EXPECT_EQ(pRun->m_strLastPageText, "siste");
    EXPECT_EQ(pRun->m_nPagenoStart, 3);
    EXPECT_EQ(pRun->m_fPenWidth2, 0.2f);
    EXPECT_EQ(pRun->m_nPageLayoutFlag, 99);
    EXPECT_EQ(pRun->GetFontList().GetMaxCount(), 2147483647);
    EXPECT_EQ(pRun->GetFormList().GetMaxCount(), 10);
    ASSERT_EQ(pDocument->Entries().GetCount(), 2);
    auto* pFirst = static_cast<CProgEntry*>(pDocument->Entries().GetAt(0));
    auto* pSecond = static_cast<CProgEntry*>(pDocument->Entries().GetAt(1));
    EXPECT_EQ(pFirst->m_int, 5);
    EXPECT_EQ(pSecond->m_int, -1);
    EXPECT_EQ(pFirst->m_bool, 1);
    EXPECT_EQ(pFirst->m_long, 3);
    EXPECT_EQ(pFirst->GetFieldRecord(CProgEntry::F_REF), pSecond);
    EXPECT_EQ(pSecond->GetRefCount(), 1);

    ASSERT_TRUE(pDocument->OnSaveDocument(path.c_str()));
    const Bytes saved = ReadFileBytes(path);
    EXPECT_EQ(saved.substr(0, 4), Le32(1234567890 + 622));
    EXPECT_EQ(saved.substr(4 + 27, 12), Le32(17) + Le32(1) + Le32(1043));
}

// The file of a newer program is refused by the run record: message
// IDS_FILE_OF_NEWER_VERSION, then the report of the archive's bad schema.
TEST_F(QvDocumentTest, AFileOfANewerVersionIsRefused)
{
    const std::string path = SampleOf("new.qvh", 17, 1, 623);
    EXPECT_FALSE(program.Open(path));
    EXPECT_EQ(program.responder.GetTexts(),
              (std::vector<CString>{"Filen er laget med en nyere programversjon enn den du benytter.",
                                    kArchiveError + "Prøvde å lese et objekt med en annen versjon av klassen."}));
    EXPECT_TRUE(program.docTemplate.GetDocuments().empty());
}

TEST_F(QvDocumentTest, FilesThatAreNoDocumentShowOneMessage)
{
    const std::string marker = Le32(1234568512) + "\x1A<This is a VANTO document>";
    for (const Bytes& contents : {Bytes("Dette er bare tekst.\n"), Bytes(), Bytes("\x40\x42\x0F"),
                                  Le32(1234568512) + "\x1A<This is a vanto document>" + Bytes(40, '\0')}) {
        program.responder.ClearRecords();
        const std::string path = program.dir / "x.qvh";
        WriteFileBytes(path, contents);
        EXPECT_FALSE(program.Open(path));
        EXPECT_EQ(program.responder.GetTexts(), std::vector<CString>{"Dette er ikke en VANTO fil."});
        EXPECT_EQ(program.responder.GetLast().GetIcon(), UINT(MB_ICONERROR));
    }
}

// Another program's file: the start of that program of the suite is offered
// only when it is installed in the same folder and the file's extension is
// that program's; Yes starts it with the file as its only argument.
// Otherwise the user is told at once that no program of the suite opens the
// file, with the module named.
TEST_F(QvDocumentTest, AFileOfAnotherProgramStartsThatProgram)
{
    const std::string kNoProgram = ". Ingen av programmene i denne programpakken kan åpne filen.";
    struct Case {
        int type;
        std::string name;
        BOOL installed;
        std::string message;  // the question or the information
        const char* program;  // started after Yes, or none
    };
    const Case cases[] = {
        {11, "b.qvb", TRUE, "Denne filen er generert av Zedavereda. Vil du starte denne modulen?",
         "/opt/vanto/bin/dunmar"},
        {10, "c.QVA", TRUE, "Denne filen er generert av Vezorazadizeda. Vil du starte denne modulen?",
         "/opt/vanto/bin/pelsto"},
        {11, "d.qvh", TRUE, "Denne filen er generert av Zedavereda" + kNoProgram, nullptr},
        {5, "e.qv5", TRUE, "Denne filen er generert av modul nummer 5" + kNoProgram, nullptr},
        {11, "f.qvb", FALSE, "Denne filen er generert av Zedavereda" + kNoProgram, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = SampleOf(c.name, c.type, 2); // the norm is never asked about
        program.responder.ClearRecords();
        program.launcher.started.clear();
        program.launcher.installed = c.installed;
        if (c.program)
            program.responder.Script({IDYES});
        EXPECT_FALSE(program.Open(path));
        EXPECT_EQ(program.responder.GetTexts(), std::vector<CString>{c.message});
        EXPECT_EQ(program.responder.GetRequests()[0].GetButtons(), UINT(c.program ? MB_YESNO : MB_OK));
        if (c.program) {
            ASSERT_EQ(program.launcher.started.size(), 1u);
            EXPECT_EQ(program.launcher.started[0].first, c.program);
            EXPECT_EQ(program.launcher.started[0].second, std::vector<CString>{CString(path)});
        } else {
            EXPECT_TRUE(program.launcher.started.empty());
        }
    }
    EXPECT_EQ(program.responder.GetPendingAnswers(), 0);
    program.launcher.installed = TRUE;

    // No: nothing starts and nothing more is said.
    const std::string path = program.dir / "b.qvb";
    program.responder.ClearRecords();
    program.launcher.started.clear();
    program.responder.Script({IDNO});
    EXPECT_FALSE(program.Open(path));
    EXPECT_EQ(program.responder.GetCount(), 1);
    EXPECT_TRUE(program.launcher.started.empty());

    // A start that fails is reported.
    program.responder.ClearRecords();
    program.launcher.failure = "Ingen slik fil";
    program.responder.Script({IDYES});
    EXPECT_FALSE(program.Open(path));
    EXPECT_EQ(program.responder.GetLast().text,
              "Kan ikke starte programmet \"/opt/vanto/bin/dunmar\".\nIngen slik fil");
    EXPECT_TRUE(program.docTemplate.GetDocuments().empty());
}

// Every program of the suite checks the same norm: nothing to offer.
TEST_F(QvDocumentTest, AFileOfAnotherNormStartsNothing)
{
    const std::string path = SampleOf("n.qvh", 17, 2);
    EXPECT_FALSE(program.Open(path));
    EXPECT_EQ(program.responder.GetTexts(),
              std::vector<CString>{"Denne filen inneholder norm EU. Ingen av programmene i denne programpakken kan "
                                   "åpne filen."});
    EXPECT_EQ(program.responder.GetLast().GetButtons(), UINT(MB_OK));
    EXPECT_TRUE(program.launcher.started.empty());
}

TEST_F(QvDocumentTest, ReadHeaderOnly)
{
    const std::string own = SampleOf("a.qvh", 17);
    const std::string foreign = SampleOf("b.qvb", 11);
    {
        CProgDocument document;
        ASSERT_TRUE(document.ReadHeaderOnly(own.c_str(), TRUE));
        EXPECT_EQ(document.GetComment(), "Prøve");
        EXPECT_EQ(document.GetPath(), CString(own));
        EXPECT_EQ(document.Entries().GetCount(), 0); // the records stay in the file
        EXPECT_FALSE(document.IsHeaderOnly());
    }
    {
        // Without checks another program's header reads without a question.
        CProgDocument document;
        EXPECT_TRUE(document.ReadHeaderOnly(foreign.c_str(), FALSE));
        EXPECT_EQ(document.GetProgramType(), 11);
        EXPECT_TRUE(document.AreChecksOn());
        EXPECT_EQ(program.responder.GetCount(), 0);
        program.responder.Script({IDNO});
        EXPECT_FALSE(document.ReadHeaderOnly(foreign.c_str(), TRUE));
        EXPECT_EQ(program.responder.GetCount(), 1);
        EXPECT_FALSE(document.ReadHeaderOnly((program.dir / "missing.qvh").c_str(), TRUE));
        EXPECT_EQ(program.responder.GetLast().text, "Feil har oppstått ved fil I/O.\nFilen ble ikke funnet.");
    }
}

TEST_F(QvDocumentTest, NamesOfModulesNormsAndTimes)
{
    CProgDocument document;
    const std::pair<int, const char*> modules[] = {
        {10, "Vezorazadizeda"}, {11, "Zedavereda"}, {17, "Deveviru dezuzirer/ozever"}, {0, ""}, {28, ""}, {-1, ""}};
    for (const auto& [nType, pszName] : modules) {
        document.SetProgramType(nType);
        CString name;
        document.GetModuleName(name);
        EXPECT_EQ(name, pszName) << nType;
    }
    const char* const norms[] = {"", "NS", "EU", "DIN", "BSI", "DS", "SBN", ""};
    for (int nNorm = 0; nNorm < 8; ++nNorm) {
        program.app.normId = nNorm;
        CProgDocument stamped;
        stamped.OnNewDocument();
        CString name;
        stamped.GetNormName(name);
        EXPECT_EQ(name, norms[nNorm]) << nNorm;
    }

    // The program's own language by its name, any other by its number.
    CString language;
    document.GetLanguageText(language);
    EXPECT_EQ(language, "0");
    document.OnNewDocument();
    document.GetLanguageText(language);
    EXPECT_EQ(language, "Norsk");

    CCountrySettingsScope norwegian(CFixedIntlSource::Norwegian());
    CString text;
    CQvDocument::FormatTimeAndUser(CTime(2024, 3, 5, 14, 7, 9), "ABC", text);
    EXPECT_EQ(text, "05.03.2024 14:07:09 ABC");
    CQvDocument::FormatTimeAndUser(CTime(2024, 3, 5, 14, 7, 9), "", text);
    EXPECT_EQ(text, "05.03.2024 14:07:09");
}

TEST_F(QvDocumentTest, TheDocumentInformation)
{
    CCountrySettingsScope norwegian(CFixedIntlSource::Norwegian());
    DocumentPtr pDocument(program.MakeSample("a.qvh"));
    pDocument->SetModifiedFlag(FALSE);
    const CQvDocumentInfo info(*pDocument);
    CString created;
    CQvDocument::FormatTimeAndUser(pDocument->GetCreatedTime(), "ABC", created);
    EXPECT_EQ(info.created, created);
    EXPECT_EQ(info.module, "Deveviru dezuzirer/ozever");
    EXPECT_EQ(info.language, "Norsk");
    EXPECT_EQ(info.norm, "NS");
    EXPECT_EQ(info.comment, "Prøve");

    CQvDocumentInfo::Apply(*pDocument, "Prøve");
    EXPECT_TRUE(pDocument->IsModified());
}

} // namespace
