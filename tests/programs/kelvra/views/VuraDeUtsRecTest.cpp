// The printout of a steel run: the statics report, then the largest
// utilisations, and for each ultimate or fire combination with a choice
// its heading, the utilisation diagrams and the chosen tables in their
// order; nothing of the steel without its results; a check that was not
// made told in one line; only the first table of a kind explains its
// columns; a choice with fewer span choices than the run has spans.
#include "beamviews/envelopes/MinMaxFigurePrinter.h"
#include "drawing/layout/QmtPrintFile.h"
#include "framework/records/QvRecordList.h"
#include "framework/settings/CountrySettingsScope.h"
#include "platform/core/FixedIntlSource.h"
#include "programs/kelvra/model/FeltValgDimensRec.h"
#include "programs/kelvra/model/KombValgVuraDeRec.h"
#include "programs/kelvra/model/VuraDeUtsRec.h"
#include "programs/kelvra/model/VuraDeelkStavElem.h"
#include "statics/beam/settings/StaBjeBerRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "platform/gfx/PdfDC.h"
#include "tests/drawing/ReportReplay.h"
#include "tests/programs/kelvra/model/KelvraModelTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

const CResourceModule& QvBeamAppResources();
const CResourceModule& QvKelvraResultsResources();
const CResourceModule& QvBeamEnvelopesResources();

namespace {

using C = CKombValgVuraDeRec;
using M = CStalStavQvElem;

const char* const kFreeText = "Fri knekking er ikke kontrollert. Enten er staven ikke trykt, eller så er 2 ordens "
                              "effekter allerede inkludert i snittkreftene.";
const char* const kBracedText = "Styrt knekking er ikke kontrollert. Enten er staven ikke trykt, eller så er 2 "
                                "ordens effekter allerede inkludert i snittkreftene.";

} // namespace

class VuraDeUtsRecTest : public KelvraModelTest {
protected:
    void SetUp() override
    {
        doc = SteelBeam(2, 6000.0f);
        for (int i = 0; i < 2; ++i) {
            CVuraDeelkStavElem* pSpan = doc->SteelSpan(i);
            for (const int nField : {M::fldFreeBuckling, M::fldBracedBuckling, M::fldLateralBuckling})
                pSpan->SetFieldBool(TRUE, nField);
            for (const int nField : {M::fldFreeLength, M::fldBracedLength, M::fldLtbLength})
                pSpan->SetFieldFloat(6000.0f, nField);
        }
        CLastKBRec* pCase = doc->AddUniformLoadCase("Nyttelast", 20.0f);
        for (const auto& [nType, pszName] :
             {std::pair{QV_COMB_ULTIMATE, "Brudd"}, std::pair{QV_COMB_SERVICEABILITY, "Bruks"},
              std::pair{QV_COMB_FIRE, "Brann"}, std::pair{QV_COMB_ULTIMATE, "Brudd 2"}})
            CKelvraTestDocument::AddEntry(doc->AddCombination(nType, pszName), pCase, 0, 1.5f, 1.5f);
        ASSERT_EQ(RunChecked(*doc), 1);
        doc->SetCalcStatus(kDesign);
        ASSERT_NE(Contents(), nullptr);
    }
    CVuraDeUtsRec* Contents() const { return dynamic_cast<CVuraDeUtsRec*>(doc->Run()->GetPrintSettings()); }
    CQvRecord* ChoiceOf(int nCombination) const
    {
        return Contents()->GetCombinationChoices()->GetAt(nCombination);
    }
    // The checks and span stresses chosen for combination n, nothing else.
    void Choose(int nCombination, std::initializer_list<int> fields, std::initializer_list<int> spans = {})
    {
        CQvRecord* pChoice = ChoiceOf(nCombination);
        for (int nField = C::fldUtilisations; nField <= C::fldPlakne; ++nField)
            pChoice->SetFieldBool(std::find(fields.begin(), fields.end(), nField) != fields.end(), nField);
        CQvRecordList* pSpans = pChoice->GetChildListById(QVL_SPANCHOICES);
        for (int i = 0; i < pSpans->GetCount(); ++i)
            pSpans->GetAt(i)->SetFieldBool(std::find(spans.begin(), spans.end(), i) != spans.end(),
                                           CFeltValgDimensRec::fldStresses);
    }
    std::vector<std::string> Report()
    {
        std::unique_ptr<CQmtPrintFile> pFile = Contents()->WriteReport(*doc);
        EXPECT_TRUE(pFile && pFile->GetFile());
        if (!pFile || !pFile->GetFile())
            return {};
        std::vector<std::string> texts = CReportReplay(*pFile).Texts();
        // The list of contents at the end repeats the headings.
        const auto body = std::find_if(texts.begin(), texts.end(), [](const std::string& text) {
            return text.find("Hovedgeometri") != std::string::npos;
        });
        texts.erase(std::find(body, texts.end(), "Innholdsfortegnelse"), texts.end());
        return texts;
    }
    // The places of the texts that end with each of the wanted ones, in
    // the report's order; -1 for one not found.
    static std::vector<int> Places(const std::vector<std::string>& texts, std::initializer_list<const char*> wanted)
    {
        std::vector<int> places;
        for (const char* pszWanted : wanted) {
            const std::string w(pszWanted);
            const auto it = std::find_if(texts.begin(), texts.end(), [&w](const std::string& t) {
                return t.size() >= w.size() && t.compare(t.size() - w.size(), w.size(), w) == 0;
            });
            places.push_back(it == texts.end() ? -1 : int(it - texts.begin()));
        }
        return places;
    }
    // The lines that end with the text; a long text may be broken over
    // lines, so that its first sentence counts it.
    static int Count(const std::vector<std::string>& texts, const std::string& text)
    {
        const std::string first = text.substr(0, text.find(". ") == std::string::npos ? text.size() : text.find(". ") + 1);
        return int(std::count_if(texts.begin(), texts.end(), [&first](const std::string& t) {
            return t.size() >= first.size() && (t.compare(t.size() - first.size(), first.size(), first) == 0
                                                || t.compare(0, first.size(), first) == 0);
        }));
    }
    static bool Has(const std::vector<std::string>& texts, const std::string& text) { return Count(texts, text) > 0; }

    static constexpr DWORD kDesign = CQmtDocument::kStaticsResults | CQmtDocument::kDesignResults;
    CResourceModuleScope beamAppStrings{QvBeamAppResources()};
    CResourceModuleScope resultStrings{QvKelvraResultsResources()};
    CResourceModuleScope envelopeStrings{QvBeamEnvelopesResources()};
    CCountrySettingsScope country{CFixedIntlSource::Norwegian()};
    CMinMaxFigurePrinter printer;
    CStaBjeEnvelopePrinterScope printerScope{&printer};
    DocumentPtr<CKelvraTestDocument> doc;
};

// Everything chosen for the first ultimate combination: the parts in the
// printout's order after the statics report.
TEST_F(VuraDeUtsRecTest, TheDesignFollowsTheStaticsInItsOrder)
{
    for (int i = 1; i < 4; ++i)
        Choose(i, {});
    Choose(0, {C::fldUtilisations, C::fldUtilisationGraphic, C::fldFreeBuckling, C::fldBracedBuckling, C::fldVipping,
               C::fldPlakne},
           {0, 1});
    const std::vector<std::string> texts = Report();
    // The parts in order (a page's header repeats the heading it is in).
    const std::vector<int> places =
        Places(texts, {"Hovedgeometri", "Maksimale utnyttelser", "Dimensjonering for kombinasjon: Brudd",
                       "Grafisk presentasjon av utnyttelser"});
    for (std::size_t i = 0; i < places.size(); ++i)
        EXPECT_GE(places[i], 0) << i;
    EXPECT_TRUE(std::is_sorted(places.begin(), places.end()));
    for (const char* pszTitle : {"Utnyttelser", "Fri knekking", "Styrt knekking", "Vipping", "Plateknekking", "Spenninger"})
        EXPECT_GT(Places(texts, {pszTitle})[0], places[2]) << pszTitle;
    // The main geometry tells each span's length for lateral-torsional
    // buckling.
    EXPECT_GE(Count(texts, "Llt(mm)"), 1);

    // Only the first stress table explains its columns (the statics
    // report's section tables explain the same text before).
    const std::vector<std::string> design(texts.begin() + std::max(places[2], 0), texts.end());
    EXPECT_EQ(Count(design, "Avstand fra venstre opplegg til aktuellt snitt"), 1);
    // The spans' stresses, each after its number, after their heading.
    const std::vector<int> spans = Places(design, {"Spenninger", "Feltnummer: 1", "Feltnummer: 2"});
    EXPECT_GE(spans[0], 0);
    EXPECT_TRUE(std::is_sorted(spans.begin(), spans.end()));
    // The report as a PDF file, for a person to look at.
    if (const char* pszDir = std::getenv("QV_SCREENSHOT_DIR")) {
        std::unique_ptr<CQmtPrintFile> pFile = Contents()->WriteReport(*doc);
        ASSERT_TRUE(pFile && pFile->GetFile());
        pFile->EndDocument();
        CPdfDC pdf((std::string(pszDir) + "/kelvra-report.pdf").c_str());
        EXPECT_GT(QvPrintDocument(*pFile, pdf).nPagesPrinted, 0);
    }
    // The other combinations chose nothing.
    for (const char* pszName : {"Dimensjonering for kombinasjon: Bruks", "Dimensjonering for kombinasjon: Brann",
                                "Dimensjonering for kombinasjon: Brudd 2"})
        EXPECT_EQ(Count(texts, pszName), 0) << pszName;
}

// The cases of the steel part: without the steel results, a choice of
// nothing, the second order in both planes, the first and later tables of
// a kind, a serviceability combination, fewer span choices than spans.
TEST_F(VuraDeUtsRecTest, TheCasesOfTheDesignReport)
{
    struct SCase {
        const char* pszName;
        std::function<void()> arrange;
        std::vector<std::pair<std::string, int>> counts; // a text and how often it ends a line
    };
    const auto secondOrder = [this](int nPlanes) {
        CQvRecord* pOptions = doc->List(QVL_CALCSETTINGS)->GetAt(0);
        pOptions->SetFieldInt(TRUE, CStaBjeBerRec::fldSecondOrder);
        pOptions->SetFieldInt(nPlanes, CStaBjeBerRec::fldPlanes);
    };
    const SCase cases[] = {
        {"statics only",
         [this] {
             Choose(0, {C::fldUtilisations}, {0});
             doc->SetCalcStatus(CQmtDocument::kStaticsResults);
         },
         {{"Hovedgeometri", -1}, {"Maksimale utnyttelser", 0}, {"Dimensjonering for kombinasjon: Brudd", 0},
          {"Spenninger", 0}}},
        {"nothing chosen", [this] { Choose(0, {}); },
         {{"Maksimale utnyttelser", -1}, {"Dimensjonering for kombinasjon: Brudd", 0}, {"Utnyttelser", 0}}},
        {"no summary",
         [this] {
             Choose(0, {C::fldUtilisations});
             Contents()->SetFieldBool(FALSE, CVuraDeUtsRec::fldMaxUtilisations);
         },
         {{"Maksimale utnyttelser", 0}, {"Utnyttelser", -1}, {"Utnyttelse ved styrt knekking", 1}}},
        {"second order in both planes",
         [&] {
             Choose(0, {C::fldFreeBuckling, C::fldBracedBuckling});
             secondOrder(CStaBjeBerRec::planesBoth);
         },
         {{kFreeText, 1}, {kBracedText, 1}, {"Nkzd (kN)", 0}, {"Nkyd (kN)", 0}}},
        {"first and later tables",
         [this] {
             Choose(0, {C::fldVipping, C::fldUtilisations});
             Choose(3, {C::fldVipping, C::fldUtilisations});
         },
         {{"Dimensjonering for kombinasjon: Brudd 2", -1},
          // Two headers and the first table's explanation.
          {"Mdb (kNm)", 3},
          {"Faktor my i beregningen av kLT i punkt 12.3.4.2", 1},
          {"Momentfaktor Beta My", 1}}},
        {"serviceability", [this] { Choose(1, {C::fldUtilisations}, {0}); },
         {{"Dimensjonering for kombinasjon: Bruks", 0}}},
        {"fewer span choices than spans",
         [this] {
             Choose(2, {}, {1});
             CQvRecordList* pSpans = ChoiceOf(2)->GetChildListById(QVL_SPANCHOICES);
             pSpans->RemoveAtIndex(1);
         },
         {{"Dimensjonering for kombinasjon: Brann", 0}, {"Spenninger", 0}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        doc->SetCalcStatus(kDesign);
        Contents()->SetFieldBool(TRUE, CVuraDeUtsRec::fldMaxUtilisations);
        CQvRecord* pOptions = doc->List(QVL_CALCSETTINGS)->GetAt(0);
        pOptions->SetFieldInt(FALSE, CStaBjeBerRec::fldSecondOrder);
        for (int i = 0; i < 4; ++i)
            Choose(i, {});
        c.arrange();
        const std::vector<std::string> texts = Report();
        // -1: at least once (a page's header may repeat a heading).
        for (const auto& [text, nCount] : c.counts)
            if (nCount < 0)
                EXPECT_TRUE(Has(texts, text)) << text;
            else
                EXPECT_EQ(Count(texts, text), nCount) << text;
    }
}

// A steel run's print settings are the steel printout's.
TEST_F(VuraDeUtsRecTest, ASteelRunPrintsTheDesign)
{
    EXPECT_TRUE(Contents()->GetFieldInt(CVuraDeUtsRec::fldMaxUtilisations));
    EXPECT_NE(dynamic_cast<CKombValgVuraDeRec*>(ChoiceOf(0)), nullptr);
    EXPECT_NE(dynamic_cast<CFeltValgDimensRec*>(ChoiceOf(0)->GetChildListById(QVL_SPANCHOICES)->GetAt(0)), nullptr);
}
