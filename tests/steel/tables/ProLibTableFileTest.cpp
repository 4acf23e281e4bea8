// Profile tables in their files: the archive (.spr) and the text form (.sd)
// with a small shape of its own, so that the file machinery is seen apart
// from the real steel shapes. A table file comes from a user: a damaged one
// is refused with a message and changes nothing that is open.
#include "tests/steel/SteelTestSupport.h"
#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/settings/CountrySettingsScope.h"
#include "framework/undo/QvUndoList.h"
#include "platform/core/Archive.h"
#include "platform/core/FixedIntlSource.h"
#include "platform/core/MemFile.h"
#include "statics/model/TekKjoringRec.h"
#include "steel/tables/ProLibAsciiLine.h"
#include "steel/tables/ProLibProfil.h"
#include "steel/tables/ProLibProfilCopies.h"
#include "tests/support/NorwegianLocale.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

// A shape of three section values and a count, with its own table line.
class CSdShape : public CProLibProfil {
    // The serial macros tie the class to its name in the archive, so that a stored table can make
    // its CSdShape objects again on loading. Without them the shape could be written in text form
    // but not read back from a .spr.
    DECLARE_SERIAL(CSdShape)
public:
    // The ids follow the order of the values on the table line: after the seven leading pieces
    // come height, area, inertia and count. A new field needs the next id and a row value in
    // SShape, Fill and ExpectShapes.
    enum : int { fldHeight = 3, fldArea = 4, fldInertia = 5, fldCount = 6 };
    // The line is built from the exchanged fields. This override is what gives the shape a text
    // form: a plain CProLibProfil in a table is left out by the writer.
    CString WriteTableLine() override { return FormatTableLine(); }
    // Answers TRUE whatever the values are, so the shape itself refuses no line. A refusal seen in
    // the tests of this shape therefore comes from the common line reading, while the real steel
    // shapes further down also judge their values.
    BOOL ReadTableLine(const char* pszValues) override
    {
        ReadTableValues(pszValues);
        return TRUE;
    }
    // The formats given here decide the text of each value. 96 through "%.1f" is written as 96.0,
    // and 2.124e-3 through "%.3e" as 2.124e-003, with the exponent padded to three digits.
    void DoFieldExchange(CQvDataExchange* pDX) override
    {
        // The base exchanges the name, text, number and the other common fields. Without this call
        // the shape would have its section values but nothing to be found by.
        CProLibProfil::DoFieldExchange(pDX);
        ExchangeFloat(pDX, &CSdShape::m_h, fldHeight, 0x0b, 0, "%.1f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
        ExchangeFloat(pDX, &CSdShape::m_a, fldArea, 0x01, 0, "%.3e", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
        // The format has words around the number on purpose: only the number part with its width
        // may reach the line. 3.492e-6 becomes " 3.492e-006", where the width of 10 is filled
        // before the exponent gets its third digit, and 0 becomes nine blanks and a 0.
        ExchangeFloat(pDX, &CSdShape::m_i, fldInertia, 0x01, 0, "I = %10.4g m4", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
        ExchangeInt(pDX, &CSdShape::m_n, fldCount, 0, 0, "%s", 0, 0, 0, 0, 0);
    }

private:
    float m_h = 0.0f;
    float m_a = 0.0f;
    float m_i = 0.0f;
    int m_n = 0;
};
IMPLEMENT_SERIAL(CSdShape, CProLibProfil, VERSIONABLE_SCHEMA | 510)

// A table document whose tables make CSdShape profiles.
class CSdDocument : public CSteelRootDocument {
    DECLARE_DYNCREATE(CSdDocument)
public:
    CSdDocument()
    {
        Root()->bCodeGroups = TRUE;
        // Tables make new profiles of this class when AddTail is called without a record. Fill
        // casts such a profile to CSdShape without a check, so the class must be set before the
        // first table is filled.
        Root()->pProfilClass = RUNTIME_CLASS(CSdShape);
    }
};
IMPLEMENT_DYNCREATE(CSdDocument, CSteelRootDocument)

// A model's run record with its list of profile copies and a list of
// records that refer to them.
class CSdReferrer : public CQvRecord {
    DECLARE_SERIAL(CSdReferrer)
public:
    // One reference under field id 0, which is the id the copies test passes to SetFieldRecord. It
    // is this reference that keeps a profile copy from being dropped as unused.
    void DoFieldExchange(CQvDataExchange* pDX) override { ExchangeRecord(pDX, &CSdReferrer::m_profil, 0, 0); }

private:
    CQvRecordPtr m_profil;
};
IMPLEMENT_SERIAL(CSdReferrer, CQvRecord, VERSIONABLE_SCHEMA | 510)

class CSdModelRoot : public CTekKjoringRec {
    DECLARE_SERIAL(CSdModelRoot)
public:
    // Both lists are null until OnInitNew has run. They are hung under this record as sublists
    // there, and nothing in this class deletes them.
    CQvRecordList* pCopies = nullptr;
    CQvRecordList* pReferrers = nullptr;
    void OnInitNew() override
    {
        CTekKjoringRec::OnInitNew();
        // The loop goes over the addresses of the two members, so that each new list lands in the
        // member itself and not in a copy of the pointer.
        for (CQvRecordList** ppList : {&pCopies, &pReferrers}) {
            *ppList = new CQvRecordList;
            (*ppList)->SetDeletedByOwner(TRUE);
            // Being a sublist makes the list and its records part of the document's tree. A copy
            // in it can then be told from a profile in a table, and the references to it can be
            // found.
            AddSubList(*ppList);
        }
    }
};
IMPLEMENT_SERIAL(CSdModelRoot, CTekKjoringRec, VERSIONABLE_SCHEMA | 0x208)

class CSdModelDocument : public CQmtDocument {
    DECLARE_DYNCREATE(CSdModelDocument)
public:
    CSdModelDocument()
    {
        SetRootRecord(new CSdModelRoot);
        // The root must be in place before it is initialised, and the two lists exist only after
        // this call. Root() relies on both steps and on the root being a CSdModelRoot, which it
        // casts to without a check.
        GetRootRecord()->OnInitNew();
    }
    CSdModelRoot* Root() const { return static_cast<CSdModelRoot*>(GetRootRecord()); }
    // Gives a message number for the one warning that the copies test provokes, and 0 for every
    // other bit. The test then counts the messages the responder got.
    int ReportCheckWarnings(UINT nWarningBit, int nIndex) override
    {
        return nWarningBit == CProLibProfil::kWarningNotInOpenTables ? 21598 : 0;
    }
};
IMPLEMENT_DYNCREATE(CSdModelDocument, CQmtDocument)

namespace {

// The archive test reads four bytes from offset 31 of a saved table file. The sum must follow the
// file's layout: if anything in front of the program type changes its length, this changes with
// it.
constexpr std::size_t kProgramTypeOffset = 4 + 27;


// One expected profile: the code of its table, then its fields in the order of their ids. The
// strings are UTF-8, as the fields hold them, while the written text form has its letters in one
// byte each.
struct SShape {
    const char* pszCode;
    const char* pszName;
    const char* pszText;
    int nNumber;
    float h, a, i;
    int n;
};

// Two groups, three tables; names of 12 and 13 characters and letters
// outside ASCII.
const SShape kTableShapes[] = {
    {"//OPS/NOR/STL/I/HEA", "HEA 100", "bred flens", 1, 96.0f, 2.124e-3f, 3.492e-6f, 2},
    {"//OPS/NOR/STL/I/HEA", "HEA 200 æøå", "", 2, 190.0f, 5.383e-3f, 3.692e-5f, 0},
    {"//OPS/NOR/STL/I/HEB", "HEB 1000x300", "tolv tegn", 3, 1000.0f, 4.0e-2f, 6.444e-3f, 7},
    {"//OPS/NOR/STL/U/UNP", "UNP 1000x3000", "Ærlig talt", 12, 0.5f, 1.5e-4f, 0.0f, -3},
};

// A table document's state as its text form shows it, with its origin.
std::string Snapshot(CSdDocument& doc)
{
    // The writer's answer is not looked at here, so a profile without a text form would be missing
    // from the snapshot without a word. The origin stands in front of the text so that a change of
    // it shows even in a document that has no lines.
    const std::string text = ArchiveBytes([&doc](CArchive& ar) { doc.Root()->WriteAsciiFile(ar); });
    return std::to_string(doc.Root()->GetOrigin()) + "\n" + text;
}

// Adds a filled document and a field-by-field comparison to the common document test. The base
// supplies the scratch directory, the responder that collects messages, and the opening and
// saving. Tests look at the responder's count before and after a step, or clear it, to tell which
// step spoke.
class ProLibTableFileTest : public CSteelDocumentTest<CSdDocument, CProLibProfilKjoringRec::kProgramType> {
protected:
    // Opens through another template than the fixture's own; a null path gives a new document. The
    // cast is unchecked, so T must be the class that the template makes. The using-declaration
    // after it is needed because this overload would otherwise hide the base's Open functions.
    template <class T>
    DocumentPtr<T> Open(const char* pszPath, CQvMultiDocTemplate& tmpl)
    {
        return DocumentPtr<T>(static_cast<T*>(tmpl.OpenDocumentFile(pszPath)));
    }
    using CSteelDocumentTest::Open;
    // The document saved to the path and opened again, then its text form
    // read into a new document; none when a step fails.
    DocumentPtr<CSdDocument> ThroughArchiveAndText(CSdDocument& doc, const std::string& path)
    {
        // The path is overwritten on each call, so a loop may use the same file name for all its
        // cases.
        if (!doc.OnSaveDocument(path.c_str()))
            return nullptr;
        auto pOpened = Open(path.c_str());
        auto pNew = Open();
        // The order of the conditions matters: both documents are known to exist before either is
        // dereferenced. The text is written from the opened document, not from the one saved, so a
        // loss in the archive shows in the result too.
        if (!pOpened || !pNew || !ReadTableText(*pNew->Root(), WriteTableText(*pOpened->Root())))
            return nullptr;
        return pNew;
    }
    // A new document that holds kShapes.
    DocumentPtr<CSdDocument> OpenFilled()
    {
        // Gives an empty pointer when the document does not open. A failed ASSERT in Fill returns
        // only from Fill, so the caller gets the document partly filled and the test marked as
        // failed.
        auto pDocument = Open();
        if (pDocument)
            Fill(*pDocument->Root());
        return pDocument;
    }

    // The root needs no tables beforehand: looking up a valid code that is not there adds its
    // table and group. The four rows make two groups, one with HEA and HEB and one with UNP.
    static void Fill(CSteelTestRoot& root)
    {
        for (const SShape& s : kTableShapes) {
            CProLibProfilTabell* pTable = root.FindTableByCode(s.pszCode);
            ASSERT_TRUE(pTable);
            // AddTail without a record makes one of the document's profile class and gives its
            // place. The plain SetField calls that follow store the value without the checks that
            // PutFieldString makes.
            auto* pShape = static_cast<CSdShape*>(pTable->GetRecordAt(pTable->AddTail()));
            pShape->SetFieldString(s.pszName, CSdShape::fldName);
            pShape->SetFieldString(s.pszText, CSdShape::fldText);
            pShape->SetFieldInt(s.nNumber, CSdShape::fldNumber);
            pShape->SetFieldFloat(s.h, CSdShape::fldHeight);
            pShape->SetFieldFloat(s.a, CSdShape::fldArea);
            pShape->SetFieldFloat(s.i, CSdShape::fldInertia);
            pShape->SetFieldInt(s.n, CSdShape::fldCount);
        }
    }

    // Every profile of kShapes is in the root, equal in every field, in the
    // same table and order.
    static void ExpectShapes(CSteelTestRoot& root)
    {
        int nIndex = 0;
        CString strLastCode;
        for (const SShape& s : kTableShapes) {
            SCOPED_TRACE(s.pszName);
            // The index counts on while the code stays the same and starts again at 0 with a new
            // one: the four rows give 0, 1, 0, 0. Rows of one table must therefore stand together
            // in kTableShapes.
            nIndex = strLastCode == s.pszCode ? nIndex + 1 : 0;
            strLastCode = s.pszCode;
            CProLibProfilTabell* pTable = root.FindTableByCode(s.pszCode);
            ASSERT_TRUE(pTable);
            auto* pShape = dynamic_cast<CSdShape*>(pTable->GetProfil(nIndex));
            // This is the check that proves a table was really read. The look-up by code adds a
            // missing table, so a lost one would turn up here as a table without its profile.
            ASSERT_TRUE(pShape);
            EXPECT_EQ(pShape->GetFieldString(CSdShape::fldName), s.pszName);
            EXPECT_EQ(pShape->GetFieldString(CSdShape::fldText), s.pszText);
            EXPECT_EQ(pShape->GetFieldInt(CSdShape::fldNumber), s.nNumber);
            // The comparison is exact also after a trip through the text form. It holds because
            // the rows have no more digits than the field's format writes; a height of 96.25 would
            // come back as 96.2 or 96.3 and fail.
            EXPECT_EQ(pShape->GetFieldFloat(CSdShape::fldHeight), s.h);
            EXPECT_EQ(pShape->GetFieldFloat(CSdShape::fldArea), s.a);
            EXPECT_EQ(pShape->GetFieldFloat(CSdShape::fldInertia), s.i);
            EXPECT_EQ(pShape->GetFieldInt(CSdShape::fldCount), s.n);
        }
    }
};

TEST_F(ProLibTableFileTest, ArchiveKeepsEveryTableAndShapeField)
{
    auto pDocument = Open();
    ASSERT_TRUE(pDocument);
    Fill(*pDocument->Root());
    const std::string path = Save(*pDocument, "tabell.spr");
    // The length 4 must be given, since a string made from the literal alone would end at its
    // first zero byte. The expected bytes are the number 0x47 with its low byte first.
    EXPECT_EQ(ScratchDir::Read(path).substr(kProgramTypeOffset, 4), std::string("\x47\0\0\0", 4));
    EXPECT_EQ(CProLibProfilKjoringRec::FileFilterText(CProLibProfilKjoringRec::kTextExtension), "Profiltabell (*.sd)");

    auto pSame = Open(path.c_str());
    // When the file is refused, the reason is in the responder, and the failure text shows it. The
    // count is asked first because there may be no last message to fetch.
    ASSERT_TRUE(pSame) << (responder.GetCount() ? responder.GetLast().text.c_str() : "");
    ExpectShapes(*pSame->Root());
    EXPECT_EQ(pSame->Root()->GetOrigin(), CProLibProfilKjoringRec::originWelded);
    // ExpectShapes lets extra profiles at the end of a table pass. Comparing the whole text closes
    // that gap, and the origin is compared with it.
    EXPECT_EQ(Snapshot(*pSame), Snapshot(*pDocument));
}

TEST_F(ProLibTableFileTest, ArchiveCutAtAnyByteIsRefusedAndLeavesTheOpenTableAlone)
{
    auto pDocument = Open();
    ASSERT_TRUE(pDocument);
    Fill(*pDocument->Root());
    const std::string path = Save(*pDocument, "hel.spr");
    const std::string before = Snapshot(*pDocument);
    const std::string bytes = ScratchDir::Read(path);
    // Keeps the fixed cut at 40 bytes well inside the file, and makes sure that the loop over all
    // cuts has real content to go through.
    ASSERT_GT(bytes.size(), 200u);

    // Every cut fails the reader with an exception (the sanitizers watch
    // for leaks and double deletes of the half-read tree).
    const auto reads = [](const std::string& data) {
        // A new document for every attempt, so that a tree left half read by one cut cannot
        // influence the next.
        DocumentPtr<CSdDocument> pNew(new CSdDocument);
        return ReadArchiveBytes(data, [&pNew](CArchive& ar) {
            // Opening a file sets the archive's document before the records are read. Serialize is
            // called directly here, so the test must do the same itself.
            ar.m_pDocument = pNew.get();
            try {
                pNew->Serialize(ar);
            } catch (const CException&) {
                // Only a CException counts as a refusal. Any other exception is not caught here
                // and does not pass for one.
                return FALSE;
            }
            return TRUE;
        });
    };
    // The whole file must read through the same function first. If it did not, the loop would find
    // every cut refused and prove nothing.
    ASSERT_TRUE(reads(bytes));
    for (std::size_t n = 0; n < bytes.size(); ++n)
        EXPECT_FALSE(reads(bytes.substr(0, n))) << "cut at " << n << " of " << bytes.size();

    // Opened as a file, a cut table is reported and no document is left.
    const std::string cut = dir / "kuttet.spr";
    // Nothing at all, a cut in the first part, one in the middle and one that lacks only the last
    // byte. These go through the normal opening of a file, which must also report the failure and
    // clean up after it.
    for (std::size_t n : {std::size_t(0), std::size_t(40), bytes.size() / 2, bytes.size() - 1}) {
        SCOPED_TRACE(::testing::Message() << "cut at " << n);
        dir.Write("kuttet.spr", bytes.substr(0, n));
        const int nMessages = responder.GetCount();
        EXPECT_FALSE(Open(cut.c_str()));
        // Exactly one message: the failure is not silent, and it is not reported a second time by
        // an outer step.
        EXPECT_EQ(responder.GetCount(), nMessages + 1);
    }
    // The first document has been open through all the failed openings, so anything they had
    // changed in it would show here.
    EXPECT_EQ(Snapshot(*pDocument), before);
}

TEST_F(ProLibTableFileTest, TextFormWritesTheLineFormatAndReadsBackTheSameTables)
{
    // The user's decimal comma never reaches the file, neither from the
    // country settings nor from the locale.
    CCountrySettingsScope norwegian{CFixedIntlSource::Norwegian()};
    NorwegianLocaleScope locale;
    // Without the Norwegian locale in force the decimal comma could not turn up at all, and the
    // test would pass without having tested it.
    ASSERT_TRUE(locale.Active());
    auto pDocument = Open();
    ASSERT_TRUE(pDocument);
    Fill(*pDocument->Root());
    // Written while both Norwegian settings are in force, which is what makes the decimal points
    // in the expected text worth checking.
    const std::string text = WriteTableText(*pDocument->Root());

    // The lines beginning with "!" are comments that the reader passes over. The number is set in
    // four places ("   1", "  12"), lines end in CR LF, and the letters outside ASCII are single
    // bytes of code page 1252: æøå is E6 F8 E5 and not the two-byte pairs of UTF-8.
    const std::string expectedStart = "!     Dette er en automatisk generert profiltabell.\r\n"
                                      "!\r\n!     Gruppe //OPS/NOR/STL/I\r\n!\r\n"
                                      "!\r\n!     HEA\r\n!\r\n"
                                      "//OPS/NOR/STL/I/HEA;   1;\t'HEA 100';\t\t'bred flens';\t'';\t'';\t 0;"
                                      "\t96.0;\t2.124e-003;\t 3.492e-006;\t2\r\n"
                                      "//OPS/NOR/STL/I/HEA;   2;\t'HEA 200 \xE6\xF8\xE5';\t\t'';\t'';\t'';\t 0;"
                                      "\t190.0;\t5.383e-003;\t 3.692e-005;\t0\r\n";
    EXPECT_EQ(text.substr(0, expectedStart.size()), expectedStart);
    // Twelve characters: two tabs; thirteen: one.
    EXPECT_NE(text.find("\t'HEB 1000x300';\t\t'tolv tegn';"), std::string::npos);
    EXPECT_NE(text.find("//OPS/NOR/STL/U/UNP;  12;\t'UNP 1000x3000';\t'\xC6rlig talt';"), std::string::npos);
    // The UNP row shows the end of a line with awkward values: a zero inertia keeps the width of
    // its format, a negative count is written as it is, and no semicolon follows the last value.
    EXPECT_NE(text.find(";\t1.500e-004;\t         0;\t-3\r\n"), std::string::npos);

    // Read into a table that has no origin yet: the same tables and
    // profiles, and the origin of the codes.
    auto pNew = Open();
    ASSERT_TRUE(pNew);
    // The origin is blanked so that the reader must take it from the codes. The prefix OPS stands
    // for the welded origin, which is expected after the read.
    pNew->Root()->SetFieldInt(CProLibProfilKjoringRec::originUnknown, CProLibProfilKjoringRec::fldOrigin);
    ASSERT_TRUE(ReadTableText(*pNew->Root(), text));
    ExpectShapes(*pNew->Root());
    EXPECT_EQ(pNew->Root()->GetOrigin(), CProLibProfilKjoringRec::originWelded);
    // Writing what was read gives the same bytes, so no spacing, order or rounding drifts from one
    // round to the next.
    EXPECT_EQ(WriteTableText(*pNew->Root()), text);
    EXPECT_EQ(responder.GetCount(), 0);

    // A profile without a text form is left out, and the writer says so.
    pNew->Root()->FindTableByCode("//OPS/NOR/STL/U/UNP")->AddTail(new CProLibProfil);
    // The writer answers FALSE for the plain CProLibProfil that was added, yet it goes on and
    // writes all the others. The bytes are therefore the same as before it was added.
    const std::string shorter = ArchiveBytes([&pNew](CArchive& ar) { EXPECT_FALSE(pNew->Root()->WriteAsciiFile(ar)); });
    EXPECT_EQ(shorter, text);
}

TEST_F(ProLibTableFileTest, TextFromOtherEditorsReadsTheSame)
{
    // UTF-8 with a byte-order mark, bare LF, a decimal comma, short
    // exponents, no quotes, blank lines, empty and surplus values; a point
    // and a comma read alike whatever the user's locale.
    NorwegianLocaleScope locale;
    ASSERT_TRUE(locale.Active());
    // The byte-order mark tells the reader that the letters are UTF-8. The first profile line also
    // ends in a semicolon, which gives one empty piece beyond the last field.
    const std::string text = "\xEF\xBB\xBF! kommentar\n"
                             "\n"
                             "//OPS/NOR/STL/I/HEA;1;HEA 100;bred flens;;;0;96,0;2.124e-3;3.492E-06;2;\n"
                             "  \t \n"
                             "//OPS/NOR/STL/I/HEA;2;' HEA 200 æøå ';'';'';'';0;190;5,383e-003;;;9;9\r\n";
    auto pDocument = Open();
    ASSERT_TRUE(pDocument);
    ASSERT_TRUE(ReadTableText(*pDocument->Root(), text)) << responder.GetLast().text;
    CProLibProfilTabell* pTable = pDocument->Root()->FindTableByCode("//OPS/NOR/STL/I/HEA");
    ASSERT_TRUE(pTable);
    // Comment lines and lines of blanks or tabs make no profiles, so only the two lines with a
    // code count.
    ASSERT_EQ(pTable->GetCount(), 2);
    CProLibProfil* pFirst = pTable->GetProfil(0);
    EXPECT_EQ(pFirst->GetFieldString(CSdShape::fldText), "bred flens");
    EXPECT_EQ(pFirst->GetFieldFloat(CSdShape::fldHeight), 96.0f);
    EXPECT_EQ(pFirst->GetFieldFloat(CSdShape::fldInertia), 3.492e-6f);
    CProLibProfil* pSecond = pTable->GetProfil(1);
    // The apostrophes are taken off and the blanks inside them too: ' HEA 200 æøå ' gives the name
    // without either.
    EXPECT_EQ(pSecond->GetFieldString(CSdShape::fldName), "HEA 200 æøå");
    EXPECT_EQ(pSecond->GetFieldFloat(CSdShape::fldArea), 5.383e-3f);
    // An empty piece leaves its field; pieces beyond the last field go.
    EXPECT_EQ(pSecond->GetFieldFloat(CSdShape::fldInertia), 0.0f);
    // The second line carries 190, 5,383e-003, two empty pieces and two nines. The empty ones hold
    // the places of inertia and count; if they were skipped, a 9 would end up in this field.
    EXPECT_EQ(pSecond->GetFieldInt(CSdShape::fldCount), 0);
}

TEST_F(ProLibTableFileTest, ReadingMergesLinesAndRelabelsToTheHigherOrigin)
{
    auto pDocument = Open();
    ASSERT_TRUE(pDocument);
    CSteelTestRoot& root = *pDocument->Root();
    // The document starts with the standard origin, so that the STD lines change no prefix and the
    // EDI lines after them are a step up.
    root.SetFieldInt(CProLibProfilKjoringRec::originStandard, CProLibProfilKjoringRec::fldOrigin);
    // The first line fills all four values of HEA 100. The second stops after the height, which is
    // allowed: fields without a piece keep what they have.
    ASSERT_TRUE(ReadTableText(root, "//STD/NOR/STL/I/HEA;1;'HEA 100';'a';'';'';0;96.0;1.0;2.0;4\r\n"
                               "//STD/NOR/STL/I/HEA;2;'HEA 120';'';'';'';0;114.0\r\n"));
    EXPECT_EQ(root.GetOrigin(), CProLibProfilKjoringRec::originStandard);

    // An edited line overwrites what it carries; its prefix relabels every
    // code of the table.
    ASSERT_TRUE(ReadTableText(root, "//EDI/NOR/STL/I/HEA;7;'HEA 100';'b';'';'';0;97.0;;3.0\r\n"
                               "//EDI/NOR/STL/I/HEB;1;'HEB 100';'';'';'';0;100.0\r\n"));
    EXPECT_EQ(root.GetOrigin(), CProLibProfilKjoringRec::originEdited);
    // The look-up disregards the origin prefix, so the old code still leads to the same table
    // after it has been relabelled.
    EXPECT_EQ(root.FindTableByCode("//STD/NOR/STL/I/HEA"), root.FindTableByCode("//EDI/NOR/STL/I/HEA"));
    CProLibProfilTabell* pHea = root.FindTableByCode("//EDI/NOR/STL/I/HEA");
    ASSERT_TRUE(pHea);
    EXPECT_EQ(pHea->GetTableCode(), "//EDI/NOR/STL/I/HEA");
    // Two and not three: the edited HEA 100 line was merged into the profile of that name, and HEA
    // 120, which no edited line mentions, stays.
    ASSERT_EQ(pHea->GetCount(), 2);
    CProLibProfil* pMerged = pHea->GetProfil(0);
    EXPECT_EQ(pMerged->GetFieldString(CSdShape::fldText), "b");
    EXPECT_EQ(pMerged->GetFieldInt(CSdShape::fldNumber), 7);
    EXPECT_EQ(pMerged->GetFieldFloat(CSdShape::fldHeight), 97.0f);
    // The edited line carries 97.0, an empty piece and 3.0. Height and inertia are replaced, while
    // the area keeps 1.0 from the first read and the count, for which there is no piece, keeps 4.
    EXPECT_EQ(pMerged->GetFieldFloat(CSdShape::fldArea), 1.0f);
    EXPECT_EQ(pMerged->GetFieldFloat(CSdShape::fldInertia), 3.0f);
    EXPECT_EQ(pMerged->GetFieldInt(CSdShape::fldCount), 4);
    // HEA and HEB share the part of the code up to I, so the new table joined the group that was
    // there. The UNP line below makes the second group.
    EXPECT_EQ(root.GetGroupList()->GetCount(), 1);

    // A lower origin's line takes the document's prefix; the whole read is
    // one undo step.
    ASSERT_TRUE(ReadTableText(root, "//STD/NOR/STL/U/UNP;1;'UNP 80';'';'';'';0;80.0\r\n"));
    EXPECT_TRUE(root.FindTableByCode("//EDI/NOR/STL/U/UNP"));
    EXPECT_EQ(pDocument->GetUndoList()->GetUndoName(), UINT(21589));
    // Counted after the read, so that one undo must take away the group which the UNP line added.
    // If the group, the table and the profile were separate steps, one undo would not be enough.
    const int nGroups = root.GetGroupList()->GetCount();
    pDocument->GetUndoList()->Undo();
    EXPECT_EQ(root.GetGroupList()->GetCount(), nGroups - 1);
}

TEST_F(ProLibTableFileTest, DamagedTextIsRefusedWithItsLineAndChangesNothing)
{
    // This line is valid and names a profile that Fill has made. It would change the height of HEA
    // 100 from 96.0 to 50.0 and empty its text, so a read that was not undone shows in the
    // snapshot.
    const std::string good = "//OPS/NOR/STL/I/HEA;1;'HEA 100';'';'';'';0;50.0\r\n";
    struct SCase {
        const char* pszWhat;
        std::string line;
        const char* pszMessage;
    };
    // Apostrophes do not protect a semicolon. The lengths are one beyond the limits of 100
    // characters for a name, 250 for a text and 64 for a code: "//OPS/NOR/STL/I/" is 16 characters
    // and 49 more make 65. 1e39 is a valid double but more than a float can hold.
    const SCase cases[] = {
        {"too few fields", "//OPS/NOR/STL/I/HEA;1;'HEA 300';'';''", "for få felt"},
        {"semicolon in a name", "//OPS/NOR/STL/I/HEA;1;'HEA;300';'';'';'';0;1.0", "semikolon"},
        {"semicolon in a text", "//OPS/NOR/STL/I/HEA;1;'HEA 300';'a;b';'';'';0;1.0", "semikolon"},
        {"semicolon in a bare name", "//OPS/NOR/STL/I/HEA;1;HEA;300;'';'';'';0;1.0", "semikolon"},
        {"number not a number", "//OPS/NOR/STL/I/HEA;x1;'HEA 300';'';'';'';0;1.0", "heltall: x1"},
        {"number beyond int", "//OPS/NOR/STL/I/HEA;99999999999;'HEA 300';'';'';'';0", "heltall"},
        {"value not a number", "//OPS/NOR/STL/I/HEA;1;'HEA 300';'';'';'';0;1.0;abc", "gyldig tall: abc"},
        {"value beyond float", "//OPS/NOR/STL/I/HEA;1;'HEA 300';'';'';'';0;1e39", "gyldig tall: 1e39"},
        {"value nan", "//OPS/NOR/STL/I/HEA;1;'HEA 300';'';'';'';0;nan", "gyldig tall"},
        {"value inf", "//OPS/NOR/STL/I/HEA;1;'HEA 300';'';'';'';0;-inf", "gyldig tall"},
        {"decimal point and comma", "//OPS/NOR/STL/I/HEA;1;'HEA 300';'';'';'';0;1.000,5", "gyldig tall"},
        {"empty code", ";1;'HEA 300';'';'';'';0;1.0", "tabellkoden"},
        {"rejected code", "//OPS/NOR/AVVIS/X;1;'HEA 300';'';'';'';0;1.0", "tabellkoden"},
        {"name too long", "//OPS/NOR/STL/I/HEA;1;'" + Repeated("\xC3\xA6", 101) + "';'';'';'';0", "for lang"},
        {"text too long", "//OPS/NOR/STL/I/HEA;1;'HEA 300';'" + Repeated("t", 251) + "';'';'';0", "for lang"},
        {"code too long", "//OPS/NOR/STL/I/" + Repeated("H", 49) + ";1;'HEA 300';'';'';'';0", "for lang"},
        {"control character", "//OPS/NOR/STL/I/HEA;1;'HEA\x01';'';'';'';0", "ugyldige tegn"},
        {"C1 control character", "//OPS/NOR/STL/I/HEA;1;'HEA\xC2\x85';'';'';'';0", "ugyldige tegn"},
        {"far too long", "//OPS/NOR/STL/I/HEA;1;'HEA';'';'';'';0;" + std::string(5000, '1'), "for lang"},
    };
    auto pDocument = Open();
    ASSERT_TRUE(pDocument);
    CSteelTestRoot& root = *pDocument->Root();
    Fill(root);
    pDocument->SetModifiedFlag(FALSE);
    // Filling the document may leave it modified and with undo steps. Both are cleared so that the
    // checks in the loop speak only of the failed read.
    pDocument->GetUndoList()->Clear();
    const std::string before = Snapshot(*pDocument);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        // The good lines before the bad one are undone with it.
        const int nMessages = responder.GetCount();
        EXPECT_FALSE(ReadTableText(root, "! tabell\r\n" + good + good + c.line + "\r\n" + good));
        ASSERT_EQ(responder.GetCount(), nMessages + 1);
        const std::string message = responder.GetLast().text.str();
        // A search backwards from position 0 finds the text only at the very start, so this checks
        // that the message begins with it.
        EXPECT_EQ(message.rfind("Linje 4 i profiltabellen kan ikke leses: ", 0), 0u) << message;
        EXPECT_NE(message.find(c.pszMessage), std::string::npos) << message;
        EXPECT_EQ(Snapshot(*pDocument), before);
        EXPECT_FALSE(pDocument->IsModified());
        // A refused read must not leave an empty undo step behind, as the user would then undo
        // something that never happened.
        EXPECT_EQ(pDocument->GetUndoList()->GetUndoCount(), 0);
    }
}

TEST_F(ProLibTableFileTest, UnnamedProfilesAreWrittenAndEachReadsBackAsAProfileOfItsOwn)
{
    // New profiles start without a name; a name of blanks and apostrophes
    // (from an older file or a paste) is no name on the line either.
    auto pDocument = OpenFilled();
    ASSERT_TRUE(pDocument);
    CSteelTestRoot& root = *pDocument->Root();
    CProLibProfilTabell* pTable = root.FindTableByCode("//OPS/NOR/STL/I/HEA");
    for (const char* pszName : {"", "", "' '", "''"}) {
        auto* pProfil = dynamic_cast<CProLibProfil*>(pTable->GetRecordAt(pTable->AddTail()));
        ASSERT_TRUE(pProfil);
        pProfil->SetFieldString(pszName, CSdShape::fldName);
        // The table has two profiles from Fill, so the new ones get the heights 3, 4, 5 and 6.
        // With no names to go by, the height is what tells them apart after reading.
        pProfil->SetFieldFloat(float(pTable->GetCount()), CSdShape::fldHeight);
    }
    const int nCount = pTable->GetCount();
    const std::string text = WriteTableText(root);
    // The height 5.0 belongs to the third new profile, whose name is a blank between apostrophes.
    // It is written as '' just like the empty names, with the number 0 that was never set.
    EXPECT_NE(text.find("//OPS/NOR/STL/I/HEA;   0;\t'';\t\t'';\t'';\t'';\t 0;\t5.0;"), std::string::npos);

    // Into a new table: every profile, in its order, and the same text.
    auto pNew = Open();
    ASSERT_TRUE(pNew);
    ASSERT_TRUE(ReadTableText(*pNew->Root(), text));
    ExpectShapes(*pNew->Root());
    CProLibProfilTabell* pRead = pNew->Root()->FindTableByCode("//OPS/NOR/STL/I/HEA");
    ASSERT_TRUE(pRead);
    ASSERT_EQ(pRead->GetCount(), nCount);
    // The indices 2 to 5 are the unnamed profiles, and the height i + 1 shows that each kept its
    // place. If empty names were merged like others, only one of them would be left.
    for (int i = 2; i < nCount; ++i) {
        EXPECT_EQ(pRead->GetProfil(i)->GetFieldString(CSdShape::fldName), "");
        EXPECT_EQ(pRead->GetProfil(i)->GetFieldFloat(CSdShape::fldHeight), float(i + 1));
    }
    EXPECT_EQ(WriteTableText(*pNew->Root()), text);

    // Read once more: named lines merge by name, unnamed ones are added.
    ASSERT_TRUE(ReadTableText(*pNew->Root(), text));
    // The table has 6 profiles, 2 of them named. The second read merges those 2 and adds the 4
    // unnamed ones: 2 * 6 - 2 = 10.
    EXPECT_EQ(pRead->GetCount(), 2 * nCount - 2);
    EXPECT_EQ(responder.GetCount(), 0);
}

TEST_F(ProLibTableFileTest, CodesNamesAndTextsAreRefusedOnEntryWhenALineCouldNotHoldThem)
{
    // Lengths count characters, not bytes; ends that entry trims do not
    // count.
    struct SCase {
        int nFieldId;
        std::string value;
        BOOL bTaken;
    };
    // 100 times æ is 200 bytes and is still taken. The name between apostrophes is 104 characters
    // as typed, but entry trims the blank, the tab and the apostrophes, and 100 remain.
    const SCase cases[] = {
        {CSdShape::fldName, Repeated("\xC3\xA6", 100), TRUE},
        {CSdShape::fldName, " '" + Repeated("n", 100) + "'\t", TRUE},
        {CSdShape::fldName, Repeated("\xC3\xA6", 101), FALSE},
        {CSdShape::fldText, Repeated("\xC3\xB8", 250), TRUE},
        {CSdShape::fldText, Repeated("t", 251), FALSE},
    };
    auto pDocument = OpenFilled();
    ASSERT_TRUE(pDocument);
    CSteelTestRoot& root = *pDocument->Root();
    CProLibProfil* pProfil = root.FindTableByCode("//OPS/NOR/STL/I/HEA")->GetProfil(0);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.value);
        // Taken values replace the field, so the value to compare with is fetched anew for each
        // case.
        const CString strBefore = pProfil->GetFieldString(c.nFieldId);
        EXPECT_EQ(pProfil->PutFieldString(c.value.c_str(), QVP_VALIDATEBEFORE | QVP_USERENTRY, nullptr, c.nFieldId),
                  c.bTaken);
        if (!c.bTaken) {
            EXPECT_EQ(pProfil->GetFieldString(c.nFieldId), strBefore);
        }
    }

    // A code names a table only when a line can carry it.
    const int nGroups = root.GetGroupList()->GetCount();
    // 16 characters and 48 times å make 64, the longest code a line can carry, though it takes 112
    // bytes. The look-up adds the table and a new group X.
    EXPECT_TRUE(root.FindTableByCode(("//OPS/NOR/STL/X/" + Repeated("\xC3\xA5", 48)).c_str()));
    for (const std::string& code : {"//OPS/NOR/STL/X/" + Repeated("H", 49), std::string(), std::string("' '"),
                                    std::string("//OPS/NOR/STL/X/A B"), std::string(";")}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(root.FindTableByCode(code.c_str()));
    }
    // Only the valid code added a group. A refused look-up must give no table and leave nothing
    // behind.
    EXPECT_EQ(root.GetGroupList()->GetCount(), nGroups + 1);
}

TEST_F(ProLibTableFileTest, ATableFileThatTheTextFormCouldNotHoldIsRefusedWhenOpened)
{
    // What an older build or another program may have stored unchecked.
    const SUncheckedTexts cases[] = {
        {"code of blanks and apostrophes", "' '", "HEA 100", ""},
        {"empty code", "", "HEA 100", ""},
        {"code too long", "//OPS/NOR/STL/I/" + Repeated("H", 49), "HEA 100", ""},
        {"name too long", "//OPS/NOR/STL/I/HEA", Repeated("n", 101), ""},
        {"text too long", "//OPS/NOR/STL/I/HEA", "HEA 100", Repeated("t", 251)},
    };
    const std::string path = dir / "ulesbar.spr";
    for (const SUncheckedTexts& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        auto pDocument = OpenFilled();
        ASSERT_TRUE(pDocument);
        CProLibProfilTabell* pTable = pDocument->Root()->FindTableByCode("//OPS/NOR/STL/I/HEA");
        // The table is looked up before its code is spoilt, because it could not be found by the
        // old code afterwards. Setting the field directly goes past the checks that an entry by
        // the user meets.
        pTable->GetHolder()->SetFieldString(c.code.c_str(), CProLibProfilTabellHolder::fldCode);
        pTable->GetProfil(0)->SetFieldString(c.name.c_str(), CSdShape::fldName);
        pTable->GetProfil(0)->SetFieldString(c.text.c_str(), CSdShape::fldText);
        // Saving takes the texts as they are. The refusal is meant to come at the opening, so this
        // step must succeed for the test to say anything.
        ASSERT_TRUE(pDocument->OnSaveDocument(path.c_str()));
        const int nMessages = responder.GetCount();
        EXPECT_FALSE(Open(path.c_str()));
        ASSERT_EQ(responder.GetCount(), nMessages + 1);
        // The message names the table as HEA even when the code is empty, so the user can tell
        // which table is meant. One wording covers codes, names and texts.
        EXPECT_EQ(responder.GetLast().text.str().rfind("Tabellen \"HEA\" har en tabellkode", 0), 0u)
            << responder.GetLast().text;
    }

    // At the limits the table opens, and its text form reads back.
    auto pDocument = OpenFilled();
    ASSERT_TRUE(pDocument);
    const std::string code = "//OPS/NOR/STL/I/" + Repeated("\xC3\x86", 48);
    CProLibProfilTabell* pTable = pDocument->Root()->FindTableByCode("//OPS/NOR/STL/I/HEA");
    pTable->GetHolder()->SetFieldString(code.c_str(), CProLibProfilTabellHolder::fldCode);
    // The euro sign is three bytes in UTF-8, so the name is 300 bytes but 100 characters. It also
    // has a place in code page 1252, which lets it come back whole from the text form.
    pTable->GetProfil(0)->SetFieldString(Repeated("\xE2\x82\xAC", 100).c_str(), CSdShape::fldName);
    pTable->GetProfil(0)->SetFieldString(Repeated("\xC3\xB8", 250).c_str(), CSdShape::fldText);
    auto pNew = ThroughArchiveAndText(*pDocument, path);
    ASSERT_TRUE(pNew);
    CProLibProfilTabell* pRead = pNew->Root()->FindTableByCode(code.c_str());
    // The look-up would add an empty table if the code had not survived, so the count is needed to
    // show that this is the table that was read.
    ASSERT_TRUE(pRead && pRead->GetCount() == 2);
    EXPECT_EQ(pRead->GetProfil(0)->GetFieldString(CSdShape::fldName), Repeated("\xE2\x82\xAC", 100));
    EXPECT_EQ(pRead->GetProfil(0)->GetFieldString(CSdShape::fldText), Repeated("\xC3\xB8", 250));
}

TEST_F(ProLibTableFileTest, ANumberTooLongForALineKeepsEveryDigitInTheExponentForm)
{
    struct SCase {
        float value;
        const char* pszWritten;
    };
    // With one decimal, -1e20 takes 24 characters and is written plainly, while -1e21 would take
    // 25 and goes into the exponent form. That form has nine significant digits, which is what a
    // float needs to come back exactly.
    const SCase cases[] = {
        {FLT_MAX, "3.40282347e+038"},
        {-1e21f, "-1.00000002e+021"},
        {-1e20f, "-100000002004087734272.0"},
        {123456.0f, "123456.0"},
    };
    auto pDocument = OpenFilled();
    ASSERT_TRUE(pDocument);
    CProLibProfil* pShape = pDocument->Root()->FindTableByCode("//OPS/NOR/STL/I/HEA")->GetProfil(0);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWritten);
        pShape->SetFieldFloat(c.value, CSdShape::fldHeight);
        const CString strPiece = CProLibAsciiLine::FormatValue(pShape, CSdShape::fldHeight);
        EXPECT_EQ(strPiece, c.pszWritten);
        EXPECT_LE(strPiece.GetLength(), CProLibAsciiLine::kMaxValueLength);
        float back = 0.0f;
        ASSERT_EQ(CProLibAsciiLine::ParseValue(strPiece, back), CProLibAsciiLine::valueNumber);
        // Exact equality: a long number may change its form on the line, but not its value.
        EXPECT_EQ(back, c.value);
    }
}

TEST_F(ProLibTableFileTest, ValuePiecesReadAsNumbersOrNotAtAll)
{
    using Line = CProLibAsciiLine;
    struct SCase {
        const char* pszPiece;
        Line::ValueKind kind;
        float value;
    };
    // 3.403e+038 is what FLT_MAX becomes with four digits. It lies just above the largest float,
    // so the reader brings it back to FLT_MAX, with either sign, instead of refusing its own
    // output. 3.41e+038 is too far beyond for that and is bad. Hexadecimal and unfinished numbers
    // are bad as well.
    const SCase cases[] = {
        {"1.5", Line::valueNumber, 1.5f},
        {" \t1,5 ", Line::valueNumber, 1.5f},
        {"1,234e+005", Line::valueNumber, 123400.0f},
        {"-2.5E-3", Line::valueNumber, -2.5e-3f},
        {"3.403e+038", Line::valueNumber, FLT_MAX},
        {"-3.403e+038", Line::valueNumber, -FLT_MAX},
        {"", Line::valueEmpty, 0.0f},
        {" \t", Line::valueEmpty, 0.0f},
        {"3.41e+038", Line::valueBad, 0.0f},
        {"0x10", Line::valueBad, 0.0f},
        {"1.2.3", Line::valueBad, 0.0f},
        {"1e", Line::valueBad, 0.0f},
        {"-", Line::valueBad, 0.0f},
        {"1 2", Line::valueBad, 0.0f},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszPiece);
        float value = 0.0f;
        EXPECT_EQ(Line::ParseValue(c.pszPiece, value), c.kind);
        // The value is compared only for a number. For an empty or bad piece only the kind is
        // checked, and callers should go by that.
        if (c.kind == Line::valueNumber) {
            EXPECT_EQ(value, c.value);
        }
    }
    // The exponent is filled to three digits whatever the platform's printf gives. A text with
    // three digits or without an exponent is left as it is, and the letter keeps its case.
    EXPECT_EQ(Line::PadExponent("1.5e+05"), "1.5e+005");
    EXPECT_EQ(Line::PadExponent("1.5E-5"), "1.5E-005");
    EXPECT_EQ(Line::PadExponent("1.5e+123"), "1.5e+123");
    EXPECT_EQ(Line::PadExponent("150.25"), "150.25");

    // The plain split of a line that lacks fields: empty texts and zeros.
    CString strCode, strName, strText, strValues;
    // Both start at -1, so that the 0 expected for the missing flag must have been set by the
    // split and cannot be a leftover.
    int nNumber = -1, nFlag = -1;
    EXPECT_EQ(Line::SplitAsciiProfilLine("//X;\t 12;\t' A '", strCode, strName, strText, strValues, nNumber, nFlag), 0);
    EXPECT_EQ(strCode, "//X");
    EXPECT_EQ(nNumber, 12);
    EXPECT_EQ(strName, "A");
    EXPECT_EQ(strText, "");
    EXPECT_EQ(nFlag, 0);
    // The answer is the number of value pieces after the flag. An empty piece between two
    // semicolons counts, so "1;;3" gives 3.
    EXPECT_EQ(Line::SplitAsciiProfilLine("//X;1;a;b;;;0;1;;3", strCode, strName, strText, strValues, nNumber, nFlag), 3);
    EXPECT_EQ(strValues, "1;;3");
}

TEST_F(ProLibTableFileTest, ANonZeroValueIsNeverWrittenAsZero)
{
    // A zero reads back as "not given" and is computed anew; a value below
    // its format's resolution goes into the exponent form instead.
    struct SCase {
        int nFieldId;
        float value;
        const char* pszWritten;
    };
    // 0.04 with one decimal would be "0.0" and goes into the exponent form, while 0.06 gives "0.1"
    // and keeps the field's own format, rounded as it is. 1e-40 is below the smallest normal float
    // and must still come through. The inertia keeps the width of 10 with its short number.
    const SCase cases[] = {
        {CSdShape::fldHeight, 0.04f, "4.000e-002"},
        {CSdShape::fldHeight, -0.04f, "-4.000e-002"},
        {CSdShape::fldHeight, 1e-30f, "1.000e-030"},
        {CSdShape::fldHeight, 0.06f, "0.1"},
        {CSdShape::fldHeight, 0.0f, "0.0"},
        {CSdShape::fldArea, 1e-40f, "1.000e-040"},
        {CSdShape::fldInertia, 2e-7f, "     2e-007"},
    };
    auto pDocument = Open();
    ASSERT_TRUE(pDocument);
    CSteelTestRoot& root = *pDocument->Root();
    Fill(root);
    auto* pShape = static_cast<CSdShape*>(root.FindTableByCode("//OPS/NOR/STL/I/HEA")->GetProfil(0));
    for (const SCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "field " << c.nFieldId << " value " << c.value);
        pShape->SetFieldFloat(c.value, c.nFieldId);
        const CString strPiece = CProLibAsciiLine::FormatValue(pShape, c.nFieldId);
        EXPECT_EQ(strPiece, c.pszWritten);
        float back = 0.0f;
        ASSERT_EQ(CProLibAsciiLine::ParseValue(strPiece, back), CProLibAsciiLine::valueNumber);
        // Only zero or not zero is compared, since a value may be rounded on the way: 0.06 comes
        // back as 0.1.
        EXPECT_EQ(back == 0.0f, c.value == 0.0f);
    }

    // Through the whole file: the value is back.
    pShape->SetFieldFloat(0.04f, CSdShape::fldHeight);
    const std::string text = WriteTableText(root);
    auto pNew = Open();
    ASSERT_TRUE(pNew);
    ASSERT_TRUE(ReadTableText(*pNew->Root(), text));
    // A small difference is allowed, because the exponent form used here writes four digits and
    // not all that a float has.
    EXPECT_NEAR(pNew->Root()->FindTableByCode("//OPS/NOR/STL/I/HEA")->GetProfil(0)->GetFieldFloat(CSdShape::fldHeight),
                0.04f, 1e-6f);
}

TEST_F(ProLibTableFileTest, NamesRefuseSemicolonsAndTheWriterCleansOldOnes)
{
    auto pDocument = Open();
    ASSERT_TRUE(pDocument);
    CSteelTestRoot& root = *pDocument->Root();
    Fill(root);
    CProLibProfil* pProfil = root.FindTableByCode("//OPS/NOR/STL/I/HEA")->GetProfil(0);
    for (const char* pszBad : {"HEA;100", "HEA\r\n100", "HEA\n"}) {
        // The name is tried as a user's entry, and the text in the next call without that flag.
        // Both are refused, so the check does not depend on who sets the value.
        EXPECT_FALSE(pProfil->PutFieldString(pszBad, QVP_VALIDATEBEFORE | QVP_USERENTRY, nullptr, CSdShape::fldName));
        EXPECT_FALSE(pProfil->PutFieldString(pszBad, QVP_VALIDATEBEFORE, nullptr, CSdShape::fldText));
    }
    EXPECT_EQ(pProfil->GetFieldString(CSdShape::fldName), "HEA 100");
    // Blanks, tabs and apostrophes at the ends are trimmed, not refused, since they are no part of
    // the name.
    EXPECT_TRUE(pProfil->PutFieldString(" 'HEA 110'\t", QVP_VALIDATEBEFORE | QVP_USERENTRY, nullptr, CSdShape::fldName));
    EXPECT_EQ(pProfil->GetFieldString(CSdShape::fldName), "HEA 110");

    // Names that came in unchecked (an old archive, a paste) are written so
    // that the line still reads.
    pProfil->SetFieldString("HEA;1\r\n10", CSdShape::fldName);
    pProfil->SetFieldString("a;b", CSdShape::fldText);
    const CString strLine = pProfil->WriteTableLine();
    // The semicolon becomes one blank, and CR and LF one each, so "HEA;1\r\n10" is written as "HEA
    // 1  10". Left in place, the semicolon would shift every piece after it, and the line break
    // would split the profile in two.
    EXPECT_GE(strLine.Find(";\t'HEA 1  10';\t\t'a b';"), 0) << strLine;
    CProLibAsciiLine line;
    CString strDetail;
    EXPECT_EQ(line.Parse(strLine, strDetail), 0u);
    EXPECT_EQ(line.m_strName, "HEA 1  10");
}

TEST_F(ProLibTableFileTest, ControlCharactersAreRefusedOnEntryAndNeverReachTheTextForm)
{
    // C0 controls but the tab, DEL and the C1 controls; what the writer
    // makes of them in a name.
    struct SCase {
        const char* pszWhat;
        const char* pszBad;
        const char* pszWritten;
    };
    // Each control character becomes a blank of its own: "HEA\x01 100" gets two blanks. A blank at
    // the end is trimmed when the line is read, so "HEA\x7F" comes back as "HEA". Some literals
    // are split because a hex escape would otherwise take the digits after it as its own.
    const SCase cases[] = {
        {"start of heading", "HEA\x01 100", "HEA  100"},
        {"escape sequence", "HEA\x1B[1m", "HEA [1m"},
        {"vertical tab and form feed", "HEA\x0B\x0C" "1", "HEA  1"},
        {"carriage return", "HEA\r100", "HEA 100"},
        {"delete", "HEA\x7F", "HEA"},
        // Outside the code page of the table file: it keeps a "?".
        {"next line (C1)", "HEA\xC2\x85" "100", "HEA?100"},
        {"unassigned in 1252 (C1)", "HEA\xC2\x81", "HEA"},
    };
    auto pDocument = Open();
    ASSERT_TRUE(pDocument);
    CSteelTestRoot& root = *pDocument->Root();
    Fill(root);
    CProLibProfilTabell* pTable = root.FindTableByCode("//OPS/NOR/STL/I/HEA");
    CProLibProfil* pProfil = pTable->GetProfil(0);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        EXPECT_FALSE(pProfil->PutFieldString(c.pszBad, QVP_VALIDATEBEFORE | QVP_USERENTRY, nullptr, CSdShape::fldName));
        EXPECT_FALSE(pProfil->PutFieldString(c.pszBad, QVP_VALIDATEBEFORE, nullptr, CSdShape::fldText));
    }
    // None of the refused entries has touched the name. This must be checked before the next step,
    // which sets a new one.
    EXPECT_EQ(pProfil->GetFieldString(CSdShape::fldName), "HEA 100");
    EXPECT_TRUE(pProfil->PutFieldString("HEA\t100", QVP_VALIDATEBEFORE | QVP_USERENTRY, nullptr, CSdShape::fldName));

    // Unchecked texts (an older table file, a paste of another program)
    // open, and the table's text form reads back: the writer puts a blank
    // where a name or text had a control character and drops it from a
    // code.
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        pProfil->SetFieldString(c.pszBad, CSdShape::fldName);
        pProfil->SetFieldString(c.pszBad, CSdShape::fldText);
        // The table was looked up before the loop and is used by pointer from then on, as its code
        // changes with every case.
        pTable->GetHolder()->SetFieldString(CString("//OPS/NOR/STL/I/") + c.pszBad,
                                            CProLibProfilTabellHolder::fldCode);
        auto pNew = ThroughArchiveAndText(*pDocument, dir / "styretegn.spr");
        ASSERT_TRUE(pNew) << (responder.GetCount() ? responder.GetLast().text.c_str() : "");
        CString strCode = CString("//OPS/NOR/STL/I/") + c.pszWritten;
        // A code has no blanks, so those that the name got are taken out of the expected code:
        // "HEA  100" corresponds to "HEA100".
        strCode.Remove(' ');
        CProLibProfilTabell* pRead = pNew->Root()->FindTableByCode(strCode);
        // A wrong code would give a new, empty table and no error. The two profiles from Fill show
        // that the table is the right one.
        ASSERT_TRUE(pRead && pRead->GetCount() == 2) << strCode;
        EXPECT_EQ(pRead->GetProfil(0)->GetFieldString(CSdShape::fldName), c.pszWritten);
        EXPECT_EQ(pRead->GetProfil(0)->GetFieldString(CSdShape::fldText), c.pszWritten);
    }
}

TEST_F(ProLibTableFileTest, SectionValuesAreStoredInComputedTablesAndComparedWithinTheTolerance)
{
    constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    struct SCase {
        int nOrigin;
        BOOL bEditing;
        float stored;
        double computed;
        double tolerance;
        BOOL bAnswer;
        float after;
    };
    // The tolerance is a percentage of the stored value: with 100 stored and 1 % the bounds are 99
    // and 101, and 98.999 is outside. 1e39 is a finite double but overflows a float, so it is
    // turned down like infinity. In the last case the edited table is compared as a standard one,
    // and 150 is too far from 100.
    const SCase cases[] = {
        // A standard table keeps its value; 1 % either way is within.
        {0, FALSE, 100.0f, 101.0, 1.0, TRUE, 100.0f},
        {0, FALSE, 100.0f, 99.0, 1.0, TRUE, 100.0f},
        {0, FALSE, 100.0f, 101.001, 1.0, FALSE, 100.0f},
        {0, FALSE, 100.0f, 98.999, 1.0, FALSE, 100.0f},
        {0, FALSE, -100.0f, -101.0, 1.0, TRUE, -100.0f},
        {0, FALSE, -100.0f, -101.5, 1.0, FALSE, -100.0f},
        {0, FALSE, 2.0e-6f, 2.01e-6, 1.0, TRUE, 2.0e-6f},
        // Never compared: a stored 0, "not computed", a tolerance of 0.
        {0, FALSE, 0.0f, 5.0, 1.0, TRUE, 0.0f},
        {0, FALSE, FLT_MAX, 5.0, 1.0, TRUE, FLT_MAX},
        {0, FALSE, 100.0f, 500.0, 0.0, TRUE, 100.0f},
        // Not a number is never taken.
        {0, FALSE, 100.0f, kNan, 1.0, FALSE, 100.0f},
        {1, FALSE, 100.0f, kNan, 1.0, FALSE, 100.0f},
        {1, FALSE, 100.0f, kInf, 1.0, FALSE, 100.0f},
        {1, FALSE, 100.0f, 1e39, 1.0, FALSE, 100.0f},
        // Own and edited tables while editing is off store the value.
        {1, FALSE, 100.0f, 150.0, 1.0, TRUE, 150.0f},
        {2, FALSE, 0.0f, 5.0, 0.0, TRUE, 5.0f},
        // An edited table open for editing keeps the user's values.
        {2, TRUE, 100.0f, 150.0, 1.0, FALSE, 100.0f},
    };
    auto pDocument = Open();
    ASSERT_TRUE(pDocument);
    CSteelTestRoot& root = *pDocument->Root();
    Fill(root);
    CProLibProfil* pProfil = root.FindTableByCode("//OPS/NOR/STL/I/HEA")->GetProfil(0);
    for (const SCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "origin " << c.nOrigin << " stored " << c.stored << " computed "
                                          << c.computed);
        root.SetFieldInt(c.nOrigin, CProLibProfilKjoringRec::fldOrigin);
        root.SetEditingAllowed(c.bEditing);
        // Set again for every case, because a computed table may have stored the value of the case
        // before.
        pProfil->SetFieldFloat(c.stored, CSdShape::fldArea);
        EXPECT_EQ(pProfil->IsComputedTable(), c.nOrigin > 0 && !c.bEditing);
        // The answer TRUE means either that the value was stored or that there was nothing to
        // object to. The field is read afterwards to tell these apart.
        EXPECT_EQ(pProfil->CheckAgainstTable("HEA 100", 0, c.computed, CSdShape::fldArea, c.tolerance), c.bAnswer);
        EXPECT_EQ(pProfil->GetFieldFloat(CSdShape::fldArea), c.after);
    }
    // A difference is only answered, not reported, so the caller decides whether the user hears of
    // it.
    EXPECT_EQ(responder.GetCount(), 0);
    // A profile outside any table has no origin to ask for. It counts as not computed, and the
    // question must not fail.
    CSdShape loose;
    EXPECT_FALSE(loose.IsComputedTable());
}

TEST_F(ProLibTableFileTest, ModelCopiesAreSharedFoundInOpenTablesAndDroppedWhenUnused)
{
    // Declared before the document it makes, so that it is destroyed after it. The test uses
    // neither frame nor view, hence the null classes.
    CQvMultiDocTemplate modelTemplate{101, RUNTIME_CLASS(CSdModelDocument), nullptr, nullptr};
    auto pModel = Open<CSdModelDocument>(nullptr, modelTemplate);
    auto pTables = Open();
    ASSERT_TRUE(pModel && pTables);
    Fill(*pTables->Root());
    CProLibProfil* pHea100 = pTables->Root()->FindTableByCode("//OPS/NOR/STL/I/HEA")->GetProfil(0);
    CProLibProfil* pHea200 = pTables->Root()->FindTableByCode("//OPS/NOR/STL/I/HEA")->GetProfil(1);
    CQvRecordList& copies = *pModel->Root()->pCopies;

    CProLibProfil* pCopy = CProLibProfilCopies::FindOrAddProfilCopy(&copies, pHea100);
    ASSERT_TRUE(pCopy);
    EXPECT_EQ(pCopy->GetRuntimeClass(), RUNTIME_CLASS(CSdShape));
    EXPECT_TRUE(pCopy->IsEqualProfil(pHea100));
    // Asking again for an equal profile gives the copy that is already there. Many records of a
    // model can thus share one copy, and the list does not grow with them.
    EXPECT_EQ(CProLibProfilCopies::FindOrAddProfilCopy(&copies, pHea100), pCopy);
    CProLibProfil* pOther = CProLibProfilCopies::FindOrAddProfilCopy(&copies, pHea200);
    EXPECT_NE(pOther, pCopy);
    EXPECT_EQ(copies.GetCount(), 2);
    EXPECT_EQ(CProLibProfilCopies::FindOrAddProfilCopy(&copies, nullptr), nullptr);

    // A copy finds its table through the open tables; without them the
    // model is warned once.
    EXPECT_TRUE(pCopy->IsModelCopy());
    EXPECT_FALSE(pHea100->IsModelCopy());
    EXPECT_EQ(pCopy->GetLibraryTable(TRUE), nullptr);
    // A finder that finds nothing stands for a model whose tables are closed.
    CProLibProfil::SetOpenTablesFinder([](CProLibProfil* pProfil) -> CProLibProfil* { return nullptr; });
    EXPECT_EQ(pCopy->GetLibraryTable(FALSE), nullptr);
    EXPECT_EQ(pCopy->GetLibraryTable(FALSE), nullptr);
    // Several look-ups have failed by now, but there is one message: a model that asks for its
    // profiles again and again must not repeat the warning.
    EXPECT_EQ(responder.GetCount(), 1);
    // The finder is a lambda without captures, so it cannot hold a local pointer. A static
    // variable can be named in it without being captured.
    static CSteelTestRoot* s_pRoot = nullptr;
    s_pRoot = pTables->Root();
    CProLibProfil::SetOpenTablesFinder([](CProLibProfil* pProfil) { return s_pRoot->FindEqualProfil(pProfil); });
    // The finder leads from the copy to the equal profile in the open document, and the answer is
    // that profile's table.
    EXPECT_EQ(pCopy->GetLibraryTable(FALSE), pHea100->GetLibraryTable());
    EXPECT_EQ(pHea100->GetLibraryTable(FALSE), pHea100->GetLibraryTable());
    // The finder is shared by all profiles and not tied to this document. Left set, it would let
    // later tests reach a root that no longer exists.
    CProLibProfil::SetOpenTablesFinder(nullptr);

    // Only the referred copy stays, and the calculation status with it.
    auto* pReferrer = new CSdReferrer;
    pModel->Root()->pReferrers->AddTail(pReferrer);
    pReferrer->SetFieldRecord(pOther, 0);
    pModel->SetCalcStatus(CQmtDocument::kStaticsResults | CQmtDocument::kDisplacementResults);
    // pOther has a reference and stays; pCopy has none and is the one removed, so pCopy must not
    // be used from here on.
    EXPECT_EQ(CProLibProfilCopies::RemoveUnreferencedCopies(&copies), 1);
    ASSERT_EQ(copies.GetCount(), 1);
    EXPECT_EQ(copies.GetAt(0), pOther);
    // Removing a copy that nothing uses changes no input of the calculation, so results that were
    // valid stay valid.
    EXPECT_EQ(pModel->GetCalcStatus(), CQmtDocument::kStaticsResults | CQmtDocument::kDisplacementResults);
}

class SteelTableTextTest : public CSteelDocumentTest<CStalTableDocument, CProLibProfilKjoringRec::kProgramType> {
};

// The line of HEA 100 in the standard table, value k (field 3 + k) given as
// the text, or as it stands for k < 0.
std::string Hea100Line(int k, const std::string& value)
{
    // The index is k, so the entry k belongs to the field 3 + k, here 17 values for the fields 3
    // to 19. k is not checked against this, and a case must keep within 0 to 16 or be negative.
    std::string values[] = {"0.5614",    "2.120e-003", "4.000e-004", "16.70",     "0.096",     "0.100",
                            "0.0080",    "0.0120",     "0.0050",     "3.492e-006", "1.338e-006", "7.276e-005",
                            "2.676e-005", "8.301e-005", "4.114e-005", "5.240e-008", "2.580e-009"};
    if (k >= 0)
        values[k] = value;
    std::string line = "//STD/NOR/STL/I/HEA;   1;\t'HEA 100';\t\t'';\t'';\t'';\t 0";
    for (const std::string& piece : values)
        line += ";\t" + piece;
    return line + "\r\n";
}

// Values a section cannot have are refused with their line, whatever the
// values the others would give in their place: a negative surface, mass,
// area or modulus (0 stands for "not given"), walls and dimensions that are
// not positive.
TEST_F(SteelTableTextTest, ImpossibleSectionValuesAreRefusedWithTheirLine)
{
    struct SCase {
        const char* pszWhat;
        int k;
        const char* pszValue;
        const char* pszShown; // in the message; none: the line reads
    };
    // The message shows the value in the format of its field, so the flange given as "0" appears
    // as "tf = 0.0000". A zero wall is refused, while a zero radius is a real shape without
    // rounding and zeros in area, surface and moduli mean that no value was given.
    const SCase cases[] = {
        {"negative surface", 0, "-0.0132", "Flate = -0.0132"},
        {"negative mass", 3, "-16.70", "G = -16.70"},
        {"negative shear area", 2, "-4.000e-004", "Aliv = -4.000e-004"},
        {"negative area", 1, "-2.120e-003", "Atot = -2.120e-003"},
        {"negative elastic modulus", 11, "-7.276e-005", "Wy = -7.276e-005"},
        {"negative plastic modulus", 14, "-4.114e-005", "Wpz = -4.114e-005"},
        {"zero flange", 6, "0", "tf = 0.0000"},
        {"negative web", 8, "-0.0050", "tw = -0.0050"},
        {"negative height", 4, "-0.096", "h = -0.096"},
        {"negative radius", 7, "-0.0120", "Rd = -0.0120"},
        {"no radius", 7, "0", nullptr},
        {"an area not given", 1, "0", nullptr},
        {"a surface not given", 0, "0", nullptr},
        {"a plastic modulus not given", 13, "0", nullptr},
        {"as written", -1, "", nullptr},
    };
    auto pDocument = Open();
    ASSERT_TRUE(pDocument);
    CProLibProfilKjoringRec& root = *pDocument->Root();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        // A new target for each case, since a line that is accepted fills the table and would
        // change what the next case starts from.
        auto pTarget = Open();
        ASSERT_TRUE(pTarget);
        const std::string before = WriteTableText(*pTarget->Root());
        responder.ClearRecords();
        const std::string text = "! tabell\r\n" + Hea100Line(c.k, c.pszValue);
        const BOOL bRead = ReadTableText(*pTarget->Root(), text);
        if (!c.pszShown) {
            EXPECT_TRUE(bRead);
            EXPECT_EQ(responder.GetCount(), 0);
            // Written and read again, nothing moves.
            const std::string written = WriteTableText(*pTarget->Root());
            auto pAgain = Open();
            ASSERT_TRUE(ReadTableText(*pAgain->Root(), written));
            // Zeros in the line may be filled in on reading, so the text is compared from the
            // first writing on and not with the line that was given.
            EXPECT_EQ(WriteTableText(*pAgain->Root()), written);
            continue;
        }
        EXPECT_FALSE(bRead);
        ASSERT_EQ(responder.GetCount(), 1);
        const std::string message = responder.GetLast().text.str();
        EXPECT_EQ(message.rfind("Linje 2 i profiltabellen kan ikke leses: et tverrsnitt kan ikke ha denne verdien: ", 0),
                  0u)
            << message;
        EXPECT_NE(message.find(c.pszShown), std::string::npos) << message;
        // A refused line must also leave no empty table or group behind in the text.
        EXPECT_EQ(WriteTableText(*pTarget->Root()), before);
    }
    // The angles of the standard table give no plastic moduli.
    const std::string angle = "//STD/NOR/STL/L/LEQ;   1;\t'L 20x20x3';\t\t'';\t'';\t'';\t 0;\t0.0785;\t1.120e-004;\t"
                              "0.88;\t0.020;\t0.020;\t0.0030;\t0.0060;\t0.0060;\t3.920e-009;\t3.920e-009;\t2.790e-007;\t"
                              "2.790e-007;\t6.180e-009;\t1.650e-009;\t0.0035;\t0.0141;\t0.0085;\t1.000;\t3.800e-010;\t"
                              "1.200e-014;\t6.555e-007;\t6.555e-007;\t0.000e+000;\t0.000e+000;\t4.370e-007;\t1.951e-007;\t"
                              "0.000e+000;\t0.000e+000;\t5.600e-005\r\n";
    // The last refused case has left its message in the responder, which would otherwise be
    // counted against the angle.
    responder.ClearRecords();
    EXPECT_TRUE(ReadTableText(root, angle));
    EXPECT_EQ(responder.GetCount(), 0);
}

} // namespace
