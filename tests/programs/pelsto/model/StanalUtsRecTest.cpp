// The report of a cross-section run: its parts in the fixed order of the
// printout, each only when marked, the headings "Resultater" and
// "Knekkingskontroll" once before the first table under them, a check that
// was not made told in one line, and no results at all while they are not
// valid.
#include "tests/programs/pelsto/model/PelstoTestSupport.h"
#include "tests/drawing/ReportReplay.h"

#include "drawing/layout/QmtPrintFile.h"
#include "framework/records/QvRecordList.h"
#include "framework/run/BlankeRecord.h"
#include "framework/settings/CountrySettingsScope.h"
#include "platform/core/FixedIntlSource.h"
#include "programs/pelsto/model/StaalMatAnalRec.h"
#include "programs/pelsto/model/StalAnalStavElem.h"
#include "programs/pelsto/model/StanalUtsRec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using U = CStanalUtsRec;

// The titles of the parts, as the printout numbers them.
const char* const kTitles[] = {"Materialdata",
                               "Geometri",
                               "Lastvirkninger",
                               "Konsentrerte laster",
                               "Resultater",
                               "Tverrsnittskontroll",
                               "Knekkingskontroll",
                               "Knekking om horisontal akse",
                               "Knekking om vertikal akse",
                               "Vipping",
                               "Plateknekking"};

} // namespace

class StanalUtsRecTest : public PelstoModelTest {
protected:
    void SetUp() override
    {
        UseHea();
        AddSet({-200, 0, 40});
        AddSet({-300});
        AddSet({0, 10, 60, 0, 20});
    }
    CStanalUtsRec* Contents()
    {
        return static_cast<CStanalUtsRec*>(Run()->GetChildListById(CStalAnalyseQvRec::listPrintout)->GetAt(0));
    }
    void Calculate()
    {
        ASSERT_TRUE(doc->DoCalculation());
        ASSERT_EQ(doc->CalculateResults(), 1);
    }
    void Mark(std::initializer_list<int> fields)
    {
        for (int nFieldId = U::fldMaterial; nFieldId <= U::fldKonsLast; ++nFieldId)
            Contents()->SetFieldBool(std::find(fields.begin(), fields.end(), nFieldId) != fields.end(), nFieldId);
    }
    // Every text of the report, as a printer gets it.
    std::vector<std::string> Report()
    {
        std::unique_ptr<CQmtPrintFile> pFile = Contents()->WriteReport();
        EXPECT_TRUE(pFile && pFile->GetFile());
        if (!pFile || !pFile->GetFile())
            return {};
        return CReportReplay(*pFile).Texts();
    }
    // The titles of the report's parts, without their numbers; a title
    // that a new page repeats counts once, and the list of contents at the
    // end, which repeats them all, is left out.
    static std::vector<std::string> Titles(const std::vector<std::string>& texts)
    {
        std::vector<std::string> titles;
        for (const std::string& text : texts) {
            const size_t nNumber = text.find_first_not_of("0123456789.");
            const size_t nTitle = nNumber == std::string::npos ? nNumber : text.find_first_not_of(' ', nNumber);
            if (nTitle == std::string::npos)
                continue;
            const std::string title = text.substr(nTitle);
            if (std::find(std::begin(kTitles), std::end(kTitles), title) == std::end(kTitles)
                || (!titles.empty() && titles.back() == title))
                continue;
            if (std::find(titles.begin(), titles.end(), title) != titles.end())
                break;
            titles.push_back(title);
        }
        return titles;
    }
    static int Count(const std::vector<std::string>& texts, const char* pszText)
    {
        return int(std::count(texts.begin(), texts.end(), pszText));
    }

    CCountrySettingsScope country{CFixedIntlSource::Norwegian()};
};

TEST_F(StanalUtsRecTest, ACalculatedRunPrintsEveryPartInTheFixedOrder)
{
    Calculate();
    const std::vector<std::string> texts = Report();
    // The member checks no buckling: each such table is one line instead.
    EXPECT_EQ(Titles(texts),
              (std::vector<std::string>{"Materialdata", "Geometri", "Lastvirkninger", "Resultater",
                                        "Tverrsnittskontroll", "Knekkingskontroll", "Knekking om horisontal akse",
                                        "Knekking om vertikal akse", "Vipping", "Plateknekking"}));
    EXPECT_EQ(Count(texts, "Knekking er ikke kontrollert."), 2);
    EXPECT_EQ(Count(texts, "Vipping er ikke kontrollert."), 1);
    EXPECT_EQ(Count(texts, "Plateknekking er ikke kontrollert."), 0) << "an HEA has a web";
    EXPECT_EQ(Count(texts, "Resultatene er ugyldige."), 0);
    // The profile's name in the geometry group and under its section drawing.
    EXPECT_EQ(Count(texts, "HEA 200"), 2);
    // The printed tables, the section check with its governing combination.
    for (const char* pszHeader : {"UtnY", "U.Komb", "Enkeltvis", "ny", "Steg."})
        EXPECT_GE(Count(texts, pszHeader), 1) << pszHeader;

    // With the buckling checks on, their tables replace the lines.
    CStalAnalStavElem* pMember = Run()->GetMember();
    pMember->SetFieldFloat(4000.0f, CStavQvElem::fldLength);
    for (const int nFieldId : {CStalStavQvElem::fldBracedBuckling, CStalStavQvElem::fldFreeBuckling})
        pMember->SetFieldBool(TRUE, nFieldId);
    for (const int nFieldId : {CStalStavQvElem::fldBracedLength, CStalStavQvElem::fldFreeLength})
        pMember->SetFieldFloat(4000.0f, nFieldId);
    Calculate();
    const std::vector<std::string> checked = Report();
    EXPECT_EQ(Count(checked, "Knekking er ikke kontrollert."), 0);
    for (const char* pszHeader : {"KurveY", "KurveZ", "Nkyd (kN)"})
        EXPECT_GE(Count(checked, pszHeader), 1) << pszHeader;
}

TEST_F(StanalUtsRecTest, ResultsThatAreNotValidAreOneLine)
{
    // Never calculated, then calculated and changed afterwards.
    for (const bool bCalculated : {false, true}) {
        if (bCalculated) {
            Calculate();
            doc->SetCalcStatus(0);
        }
        const std::vector<std::string> texts = Report();
        EXPECT_EQ(Count(texts, "Resultatene er ugyldige."), 1) << bCalculated;
        EXPECT_EQ(Titles(texts), (std::vector<std::string>{"Materialdata", "Geometri", "Lastvirkninger"}))
            << bCalculated;
        EXPECT_EQ(Count(texts, "UtnY"), 0) << bCalculated;
    }
}

TEST_F(StanalUtsRecTest, TheHeadingsOfTheResultsAreWrittenOnceBeforeTheirFirstTable)
{
    Calculate();
    struct SCase {
        std::initializer_list<int> marks;
        std::vector<std::string> titles;
    };
    const SCase cases[] = {
        // "Liten utskrift".
        {{U::fldMaterial, U::fldGeometry, U::fldForces, U::fldResults},
         {"Materialdata", "Geometri", "Lastvirkninger", "Resultater"}},
        {{U::fldBucklingY}, {"Resultater", "Knekkingskontroll", "Knekking om horisontal akse"}},
        {{U::fldBucklingCheck, U::fldBucklingY}, {"Resultater", "Knekkingskontroll", "Knekking om horisontal akse"}},
        {{U::fldSectionCheck}, {"Resultater", "Tverrsnittskontroll"}},
        {{U::fldResults, U::fldSectionCheck}, {"Resultater", "Tverrsnittskontroll"}},
        {{U::fldKonsLast, U::fldPlateBuckling}, {"Resultater", "Knekkingskontroll", "Plateknekking"}},
        {{}, {}},
    };
    for (const SCase& c : cases) {
        Mark(c.marks);
        const std::vector<std::string> texts = Report();
        EXPECT_EQ(Titles(texts), c.titles) << c.marks.size();
    }
}

// The summary of a fire calculation at 500 C says under its table why a
// critical temperature is shown as not computed where flexural or
// lateral-torsional buckling governs a set at 20 C, in full, broken over
// lines; not where the section governs every set, and not outside fire,
// where no critical temperature is computed.
TEST_F(StanalUtsRecTest, ACriticalTemperatureNotComputedInFireIsExplainedUnderTheSummary)
{
    const std::string note = "Kritisk temperatur er bare beregnet for staver uten kontroll for knekking og vipping; "
                             "se brannkontrollen ved kombinasjonens temperatur.";
    CStalAnalStavElem* pMember = Run()->GetMember();
    pMember->SetFieldFloat(4000.0f, CStavQvElem::fldLength);
    for (const int nFieldId :
         {CStalStavQvElem::fldBracedLength, CStalStavQvElem::fldFreeLength, CStalStavQvElem::fldLtbLength})
        pMember->SetFieldFloat(4000.0f, nFieldId);
    CStaalMatAnalRec* pSteel = Run()->GetMaterial();
    Mark({U::fldResults, U::fldSectionCheck});
    struct SCase {
        const char* pszName;
        bool bFire;
        bool bStability;
        bool bNote;
    };
    const SCase cases[] = {
        {"fire, buckling governs", true, true, true},
        {"fire, the section governs", true, false, false},
        {"no fire", false, true, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        pSteel->SetFieldBool(c.bFire, CStaalMatAnalRec::fldFire);
        pSteel->SetFieldFloat(c.bFire ? 500.0f : 20.0f, CStaalMatAnalRec::fldTemperature);
        for (const int nFieldId : {CStalStavQvElem::fldBracedBuckling, CStalStavQvElem::fldFreeBuckling,
                                   CStalStavQvElem::fldLateralBuckling})
            pMember->SetFieldBool(c.bStability, nFieldId);
        Calculate();
        // The lines of the report as one text, every run of blanks one.
        std::string text;
        for (const std::string& line : Report())
            for (const char ch : line + " ")
                if (ch != ' ' || (!text.empty() && text.back() != ' '))
                    text += ch;
        const std::size_t header = text.find("Theta cr");
        const std::size_t next = text.find("Tverrsnittskontroll", header);
        ASSERT_NE(header, std::string::npos) << text;
        ASSERT_NE(next, std::string::npos) << text;
        const std::size_t at = text.find(note, header);
        EXPECT_EQ(at < next, c.bNote) << text;
        EXPECT_EQ(text.find(note, next), std::string::npos) << "once, under the summary";
    }
}

// Every blank-line count the page set-up accepts prints the whole report:
// 99 blank lines before the footer, or 70 of every type with every page
// option on (table heads repeated on every page among them), end no page
// in failure.
TEST_F(StanalUtsRecTest, TheLargestBlankLineCountsPrintTheWholeReport)
{
    Calculate();
    const struct {
        int type; // -1: every type
        int count;
        DWORD options;
    } cases[] = {
        {CQmtPrintFile::blanksBeforeFooter, 99, DWORD(Run()->m_nPageLayoutFlag)},
        {-1, 70, 0xFFFFFFFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        for (int n = 0; n < Run()->GetFormList().GetCount(); ++n)
            if (c.type < 0 || n == c.type)
                static_cast<CBlankeRecord*>(Run()->GetFormList().GetAt(n))->m_nBlankLines = c.count;
        Run()->m_nPageLayoutFlag = LONG(c.options);
        std::unique_ptr<CQmtPrintFile> pFile = Contents()->WriteReport();
        ASSERT_TRUE(pFile && pFile->GetFile());
        pFile->EndDocument();
        CRecordingDC dc;
        const QvPrintResult result = QvPrintDocument(*pFile, dc);
        EXPECT_FALSE(result.bFailed) << result.nPagesPrinted << " of " << result.nDocumentPages;
        EXPECT_GT(result.nDocumentPages, 0);
        EXPECT_EQ(result.nPagesPrinted, result.nDocumentPages);
    }
}
