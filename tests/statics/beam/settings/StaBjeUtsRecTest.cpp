// The statics printout of a sample beam: written into a print file by the
// main window as the print view asks for it, replayed and read back as the
// texts printed in order; also printed to PDF for a person to read.

#include "tests/statics/app/BeamAppTestSupport.h"
#include "tests/drawing/ReportReplay.h"
#include "tests/support/PdfPages.h"

#include "drawing/PrintLoop.h"
#include "drawing/QvPrintFile.h"
#include "framework/records/QvRecordList.h"
#include "platform/gfx/PdfDC.h"
#include "resources/beamapp_resourcesIds.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/beam/spans/StavAvsVariabRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/results/FeltKreftQvRec.h"
#include "statics/model/results/ResultLists.h"
#include "statics/beam/settings/StaBjeBerRec.h"
#include "statics/beam/settings/StaBjeUtsRec.h"

#include <algorithm>
#include <filesystem>
#include <functional>

namespace {

// The printed text contains the expected part.
bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

} // namespace

class StaBjeUtsRecTest : public BeamDocumentFixture {
protected:
    void SetUp() override
    {
        BeamDocumentFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        SampleBeam().LoadCase("Nyttelast", 5.0f);
        pSettings = dynamic_cast<CStaBjeUtsRec*>(pDocument->GetRun()->List(QVL_PRINTSETTINGS)->GetAt(0));
        ASSERT_NE(pSettings, nullptr);
    }
    void Calculate()
    {
        pDocument->RunCalculation();
        CUiTest::ProcessEvents();
        TakeMessages();
    }
    // The print file as the main window builds it for the print view.
    std::unique_ptr<CQvPrintFile> PrintFile()
    {
        std::unique_ptr<CQvPrintFile> pFile;
        EXPECT_TRUE(app().Main()->CreatePrintFile(pDocument, pFile));
        EXPECT_TRUE(pFile && pFile->IsFinished());
        return pFile;
    }
    // The texts printed, page after page, in the order printed.
    std::vector<std::string> Texts()
    {
        std::unique_ptr<CQvPrintFile> pFile = PrintFile();
        if (!pFile)
            return {};
        const CReportReplay replay(*pFile);
        EXPECT_GT(replay.result.nDocumentPages, 0);
        return replay.Texts();
    }
    // The parts appear in this order, each within some printed text.
    static void ExpectInOrder(const std::vector<std::string>& texts, const std::vector<std::string>& parts)
    {
        auto at = texts.begin();
        for (const std::string& part : parts) {
            at = std::find_if(at, texts.end(), [&](const std::string& t) { return Contains(t, part); });
            ASSERT_NE(at, texts.end()) << "\"" << part << "\" is missing or out of its place";
            ++at;
        }
    }
    static bool Printed(const std::vector<std::string>& texts, const std::string& part)
    {
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return Contains(t, part); });
    }

    CStaBjeUtsRec* pSettings = nullptr;
};

// A calculated beam prints its input, the figures, the extremes and the
// sign conventions in that order; the same file goes to PDF.
TEST_F(StaBjeUtsRecTest, SampleBeamPrintsInTheSpecifiedOrder)
{
    CBeamBuilder beam(*pDocument);
    beam.Combination("Brudd 1", QV_COMB_ULTIMATE, 1.2f);
    beam.Combination("Bruks 1", QV_COMB_SERVICEABILITY, 1.0f);
    beam.Combination("Ikke med", QV_COMB_SKIPPED, 1.0f);
    Calculate();
    ASSERT_EQ(pDocument->GetCalcStatus(), kStaticsAndDisplacements);
    // The first combination's summary, curves and second span; every part of the skipped
    // one, which gets no section.
    CQvRecordList* pChoices = pSettings->GetCombinationChoices();
    ASSERT_EQ(pChoices->GetCount(), 3);
    for (const int nField : {1, 2})
        pChoices->GetAt(0)->SetFieldBool(TRUE, nField);
    pChoices->GetAt(0)->GetChildListById(QVL_SPANCHOICES)->GetAt(1)->SetFieldBool(TRUE, 0);
    for (int nField = 1; nField <= 5; ++nField)
        pChoices->GetAt(2)->SetFieldBool(TRUE, nField);
    ASSERT_EQ(pDocument->GetCalcStatus(), kStaticsAndDisplacements) << "print choices keep the results";

    const std::vector<std::string> texts = Texts();
    ExpectInOrder(texts, {
                             "Grafisk presentasjon av inndata",
                             "Lasttilfeller",
                             "Egenlast",
                             "Nyttelast",
                             "Materialdata",
                             "Bjelkens E-modul",
                             "Geometri",
                             "Hovedgeometri",
                             "Fri",
                             "Tverrsnittsgeometrier",
                             "Laster",
                             "Lasttilfeller",
                             "Egenlast",
                             "Lastkombinasjoner",
                             "Brudd 1 (Brudd)",
                             "Bruks 1 (Bruks)",
                             "Grafisk presentasjon av snittkrefter og nedbøyninger",
                             "Resultatene er beregnet etter 1. ordens teori.",
                             "Forskyvninger fra alle bruksgrensekombinasjoner",
                             "Sammendrag av snittkrefter fra alle bruddkombinasjoner",
                             "Sammendrag av snittkrefter fra alle brukskombinasjoner",
                             "Snittkrefter fra alle bruddkombinasjoner",
                             "Feltnummer: 1",
                             "Feltnummer: 2",
                             "Oppleggskrefter",
                             "Ekstremverdier fra alle bruddkombinasjoner",
                             "Ekstremverdier fra alle brukskombinasjoner",
                             "Resultater for kombinasjon: Brudd 1",
                             "Grafisk presentasjon av snittkrefter",
                             "Kurver for vertikale momenter",
                             "Sammendrag snittkrefter",
                             "Snittkrefter",
                             "Feltnummer: 2",
                             "Fortegnsregler",
                             "Positiv last (jevnt fordelt, punktlast og trapeslast) peker nedover.",
                             "Positiv forskyvning er nedover.",
                         });
    EXPECT_FALSE(Printed(texts, "Y-aksen")) << "the horizontal rules only with the horizontal plane";
    EXPECT_TRUE(Printed(texts, "2.  Materialdata")) << "the material is a part of its own, as the geometry is";
    EXPECT_TRUE(Printed(texts, "3.  Geometri"));
    // A part's tables are its numbered sections, as the part's heading has
    // nothing else under it.
    ExpectInOrder(texts, {"3.  Geometri", "3.1  Hovedgeometri", "3.2  Tverrsnittsgeometrier", "4.  Laster"});
    const auto supports = std::find_if(texts.begin(), texts.end(),
                                       [](const std::string& t) { return Contains(t, ".  Oppleggskrefter"); });
    ASSERT_NE(supports, texts.end());
    const std::string part = supports->substr(0, supports->find('.'));
    ExpectInOrder(std::vector<std::string>(supports, texts.end()),
                  {part + ".1  Ekstremverdier fra alle bruddkombinasjoner",
                   part + ".2  Ekstremverdier fra alle brukskombinasjoner"});
    EXPECT_FALSE(Printed(texts, "Resultater for kombinasjon: Ikke med"));
    EXPECT_FALSE(Printed(texts, "Resultater for kombinasjon: Bruks 1")) << "nothing chosen for it";

    const std::string dir = QV_TEST_OUTPUT_DIR;
    std::filesystem::create_directories(dir);
    const std::string pdf = dir + "/statics-printout.pdf";
    std::unique_ptr<CQvPrintFile> pFile = PrintFile();
    ASSERT_NE(pFile, nullptr);
    {
        CPdfDC dc(pdf.c_str());
        EXPECT_GT(QvPrintDocument(*pFile, dc, "Statikk").nPagesPrinted, 1);
    }
    EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
    // A value printed with an exponent lines up on its decimal sign and keeps
    // apart from the column before it: Iy after S(mm) in the main geometry.
    EXPECT_NE(PdfText(pdf).find(" 0 5,40e+09 "), std::string::npos) << PdfText(pdf);
}

// What the status and the combinations allow to print, whatever the
// choices say.
TEST_F(StaBjeUtsRecTest, ResultsFollowStatusAndCombinations)
{
    // No calculation: the input only.
    CBeamBuilder(*pDocument).Combination("Bruks 1", QV_COMB_SERVICEABILITY, 1.0f);
    std::vector<std::string> texts = Texts();
    EXPECT_TRUE(Printed(texts, "Lastkombinasjoner"));
    for (const char* pszPart : {"Fortegnsregler", "ordens teori", "Sammendrag", "Oppleggskrefter"})
        EXPECT_FALSE(Printed(texts, pszPart)) << pszPart;

    // Serviceability only: no ultimate table or diagram.
    Calculate();
    ASSERT_EQ(pDocument->GetCalcStatus(), kStaticsAndDisplacements);
    texts = Texts();
    EXPECT_TRUE(Printed(texts, "Sammendrag av snittkrefter fra alle brukskombinasjoner"));
    EXPECT_TRUE(Printed(texts, "Vertikalt moment fra bruksgrensekombinasjoner"));
    EXPECT_TRUE(Printed(texts, "Ekstremverdier fra alle brukskombinasjoner"));
    for (const char* pszPart : {"fra alle bruddkombinasjoner", "fra bruddgrensekombinasjoner",
                                "Ekstremverdier fra alle bruddkombinasjoner"})
        EXPECT_FALSE(Printed(texts, pszPart)) << pszPart;

    // Second order in both planes: the note and the horizontal rules.
    pDocument->GetCalcSettings()->SetFieldBool(TRUE, CStaBjeBerRec::fldSecondOrder);
    pDocument->GetCalcSettings()->SetFieldInt(CStaBjeBerRec::planesBoth, CStaBjeBerRec::fldPlanes);
    Calculate();
    ASSERT_EQ(pDocument->GetCalcStatus(),
              kStaticsAndDisplacements | CQmtDocument::kHorizontalPlane | CQmtDocument::kSecondOrder);
    texts = Texts();
    EXPECT_TRUE(Printed(texts, "Resultatene er beregnet etter 2. ordens teori."));
    EXPECT_FALSE(Printed(texts, "1. ordens teori"));
    EXPECT_TRUE(Printed(texts, "Y-aksen"));
    EXPECT_TRUE(Printed(texts, "Mz+(kNm)"));
}

// With only "Figur Geometri" the geometry heading and the cross-section
// table print, but not the node table.
TEST_F(StaBjeUtsRecTest, GeometryFigureAlonePrintsNoNodeTable)
{
    for (int nField = 0; nField < CStaBjeUtsRec::kChoiceCount; ++nField)
        if (nField != CStaBjeUtsRec::fldCombination)
            pSettings->SetFieldBool(nField == CStaBjeUtsRec::fldGeometryFigure, nField);
    const std::vector<std::string> texts = Texts();
    ExpectInOrder(texts, {"Grafisk presentasjon av inndata", "Hovedgeometri", "Geometri", "Tverrsnittsgeometrier"});
    for (const char* pszPart : {"Oppl.type", "Materialdata", "Lasttilfeller", "Frihetsgrader"})
        EXPECT_FALSE(Printed(texts, pszPart)) << pszPart;
}

// A beam without load cases or combinations: the figures of load cases and
// combinations, chosen, have nothing to show, so that the beam figure is
// printed under its own heading, not under one of theirs.
TEST_F(StaBjeUtsRecTest, WithoutLoadCasesTheBeamFigureHasItsOwnHeading)
{
    for (const int nField : {CStaBjeUtsRec::fldGeometryFigure, CStaBjeUtsRec::fldLoadFigures,
                             CStaBjeUtsRec::fldCombinationFigures})
        pSettings->SetFieldBool(TRUE, nField);
    pDocument->GetRun()->List(QVL_LOADCASES)->RemoveAll();
    ASSERT_EQ(pDocument->GetRun()->List(QVL_COMBINATIONS)->GetCount(), 0);
    const std::vector<std::string> texts = Texts();
    ExpectInOrder(texts, {"Grafisk presentasjon av inndata", "Hovedgeometri", "Geometri"});
    for (const char* pszPart : {"Lasttilfeller", "Lastkombinasjoner"})
        EXPECT_FALSE(Printed(texts, pszPart)) << pszPart;
}

// The choices follow the model: a member added gives a chosen span choice
// here and one not chosen in every combination choice, a member inserted
// chosen ones at its index, a member removed takes its choices along; a
// combination added or removed gives or takes its choice.
TEST_F(StaBjeUtsRecTest, ChoicesFollowMembersAndCombinations)
{
    const auto chosen = [](CQvRecordList* pSpans) {
        std::vector<int> values;
        for (int i = 0; pSpans && i < pSpans->GetCount(); ++i)
            values.push_back(pSpans->GetAt(i)->GetFieldInt(0));
        return values;
    };
    CQvRecordList* pSpans = pSettings->GetSpanChoices();
    CQvRecordList* pChoices = pSettings->GetCombinationChoices();
    EXPECT_EQ(chosen(pSpans), (std::vector<int>{1, 1}));
    CBeamBuilder beam(*pDocument);
    CKombQvRec* pFirst = beam.Combination("Brudd 1", QV_COMB_ULTIMATE, 1.2f);
    beam.Combination("Bruks 1", QV_COMB_SERVICEABILITY, 1.0f);
    ASSERT_EQ(pChoices->GetCount(), 2);
    EXPECT_EQ(pChoices->GetAt(0)->GetFieldRecord(0), static_cast<CQvRecord*>(pFirst));
    CQvRecordList* pFirstSpans = pChoices->GetAt(0)->GetChildListById(QVL_SPANCHOICES);
    EXPECT_EQ(chosen(pFirstSpans), (std::vector<int>{0, 0}));

    beam.Spans({3000.0f});
    EXPECT_EQ(chosen(pSpans), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(chosen(pFirstSpans), (std::vector<int>{0, 0, 0}));
    pSpans->GetAt(1)->SetFieldBool(FALSE, 0);
    CQvRecordList* pMembers = pDocument->GetRun()->List(QVL_MEMBERS);
    pMembers->InsertBeforeIndex(1);
    EXPECT_EQ(chosen(pSpans), (std::vector<int>{1, 1, 0, 1}));
    EXPECT_EQ(chosen(pFirstSpans), (std::vector<int>{0, 1, 0, 0}));
    pMembers->RemoveAtIndex(2);
    EXPECT_EQ(chosen(pSpans), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(chosen(pFirstSpans), (std::vector<int>{0, 1, 0}));

    pDocument->GetRun()->List(QVL_COMBINATIONS)->RemoveAtIndex(0);
    ASSERT_EQ(pChoices->GetCount(), 1);
    EXPECT_NE(pChoices->GetAt(0)->GetFieldRecord(0), static_cast<CQvRecord*>(pFirst));
}

// "Figur Kombinasjoner": each combination under its name and limit state,
// a line per entry with the load case and its largest factor, then the
// beam; the beam figure is not printed a second time.
TEST_F(StaBjeUtsRecTest, CombinationFiguresNameEveryEntry)
{
    CBeamBuilder(*pDocument).Combination("Brudd 1", QV_COMB_ULTIMATE, 1.2f);
    pSettings->SetFieldBool(TRUE, CStaBjeUtsRec::fldCombinationFigures);
    const std::vector<std::string> texts = Texts();
    ExpectInOrder(texts, {"Grafisk presentasjon av inndata", "Lasttilfeller", "Lastkombinasjoner", "Brudd 1 (Brudd)",
                          "Egenlast eksklusive lastfaktor 1,20", "Nyttelast eksklusive lastfaktor 1,20", "Materialdata"});
    const auto material = std::find_if(texts.begin(), texts.end(),
                                       [](const std::string& t) { return Contains(t, "Materialdata"); });
    EXPECT_FALSE(Printed(std::vector<std::string>(texts.begin(), material), "Hovedgeometri"))
        << "the figures print the beam without a heading of its own";
}

// A file of version 610 holds no combination choices (nor reads any);
// after reading one every combination gets a choice, once.
TEST_F(StaBjeUtsRecTest, OldFilesGetTheirCombinationChoices)
{
    CBeamBuilder beam(*pDocument);
    CKombQvRec* pFirst = beam.Combination("Brudd 1", QV_COMB_ULTIMATE, 1.2f);
    CKombQvRec* pSecond = beam.Combination("Bruks 1", QV_COMB_SERVICEABILITY, 1.0f);
    CQvRecordList* pChoices = pSettings->GetCombinationChoices();
    for (const auto& [nVersion, bInFile] : {std::pair{610, FALSE}, std::pair{611, TRUE}, std::pair{622, TRUE}}) {
        pDocument->SetFileVersion(nVersion);
        EXPECT_EQ(pSettings->IsChildListInFile(pChoices), bInFile) << nVersion;
        EXPECT_TRUE(pSettings->IsChildListInFile(pSettings->GetSpanChoices())) << nVersion;
    }
    pSettings->ClearCombinationChoices();
    ASSERT_EQ(pChoices->GetCount(), 0);
    pSettings->AddMissingCombinationChoices();
    pSettings->AddMissingCombinationChoices();
    ASSERT_EQ(pChoices->GetCount(), 2);
    EXPECT_EQ(pChoices->GetAt(0)->GetFieldRecord(0), static_cast<CQvRecord*>(pFirst));
    EXPECT_EQ(pChoices->GetAt(1)->GetFieldRecord(0), static_cast<CQvRecord*>(pSecond));
    EXPECT_EQ(pChoices->GetAt(0)->GetChildListById(QVL_SPANCHOICES)->GetCount(), 2) << "a span choice per member";
}

// Only a span of several segments or with a hinge prints its segment
// table, after the main geometry.
TEST_F(StaBjeUtsRecTest, SegmentTableOnlyForAHingedOrDividedSpan)
{
    CQvRecord* pSpan = pDocument->GetRun()->List(QVL_MEMBERS)->GetAt(1);
    CQvRecordList* pSegments = pSpan->GetChildListById(QVL_SEGMENTS);
    ASSERT_EQ(pSegments->GetCount(), 1);
    std::vector<std::string> texts = Texts();
    EXPECT_FALSE(Printed(texts, "Ledd i endepunktet"));
    pSegments->GetAt(0)->SetFieldInt(1, CStavAvsVariabRec::fldHinge);
    texts = Texts();
    ExpectInOrder(texts, {"Hovedgeometri", "Feltnummer: 2", "Avsnitt", "x1 (mm)", "HLedd", "Ledd i endepunktet",
                          "Tverrsnittsgeometrier"});
    EXPECT_FALSE(Printed(texts, "Feltnummer: 1"));
}

// The span tables print one numbered row per member under their headings,
// each cell the field of that member's result record: the extreme one, or
// the combination's own. A table of another combination's or another
// kind's records would print other values.
TEST_F(StaBjeUtsRecTest, SpanTablesPrintEveryMembersRecord)
{
    CBeamBuilder beam(*pDocument);
    beam.Combination("Brudd 1", QV_COMB_ULTIMATE, 1.5f);
    CKombQvRec* pService = beam.Combination("Bruks 1", QV_COMB_SERVICEABILITY, 1.0f);
    beam.Combination("Bruks 2", QV_COMB_SERVICEABILITY, 1.2f);
    Calculate();
    ASSERT_EQ(pDocument->GetCalcStatus(), kStaticsAndDisplacements);
    CQvRecordList* pChoices = pSettings->GetCombinationChoices();
    ASSERT_EQ(pChoices->GetCount(), 3);
    pChoices->GetAt(1)->SetFieldBool(TRUE, 1);
    pChoices->GetAt(1)->SetFieldBool(TRUE, 4);
    const std::vector<CStavQvElem*> members =
        RecordsOfClass<CStavQvElem>(pDocument->GetRun()->List(QVL_MEMBERS));
    ASSERT_EQ(members.size(), 2u);

    const auto displacement = [&](CStavQvElem* pMember, CKombQvRec* pCombination) -> CQvRecord* {
        CQvRecordList* pList = pMember->GetChildListById(QVL_SPANDISPLACEMENTS);
        for (CQvRecord* pRecord : RecordsOf(pList))
            if (pCombination ? pRecord->GetFieldRecord(0) == pCombination : pRecord == pList->GetAt(0))
                return pRecord;
        return nullptr;
    };
    const auto forces = [](CStavQvElem* pMember, CKombQvRec* pCombination, int nKind) -> CQvRecord* {
        return pMember->FindFeltKreftRec(pCombination, pCombination ? -1 : nKind);
    };
    const auto field = [](CQvRecord* pRecord, int nFieldId) {
        CString text;
        if (pRecord)
            pRecord->FormatField(text, nFieldId, 0, 0);
        return std::string(text);
    };
    struct SCase {
        const char* pszTitle;
        std::vector<std::string> headings;
        std::function<CQvRecord*(CStavQvElem*)> record;
        std::vector<int> fields;
    };
    const std::vector<std::string> displacementHeadings = {"Felt", "fvg(mm)", "fvmax(mm)", "fvmin(mm)"};
    const std::vector<std::string> forceHeadings = {"Felt",    "x(mm)",   "Mf(kNm)", "Vv(kN)", "Mv(kNm)",
                                                    "Vh(kN)", "Mh(kNm)", "**",      "N (kN)"};
    const SCase cases[] = {
        {"Forskyvninger fra alle bruksgrensekombinasjoner", displacementHeadings,
         [&](CStavQvElem* p) { return displacement(p, nullptr); }, {2, 3, 1}},
        {"Sammendrag av snittkrefter fra alle bruddkombinasjoner", forceHeadings,
         [&](CStavQvElem* p) { return forces(p, nullptr, QV_EXTREME_ULTIMATE); }, {1, 2, 4, 3, 6, 5, 7, 8}},
        {"Sammendrag av snittkrefter fra alle brukskombinasjoner", forceHeadings,
         [&](CStavQvElem* p) { return forces(p, nullptr, QV_EXTREME_SERVICEABILITY); }, {1, 2, 4, 3, 6, 5, 7, 8}},
        {"Forskyvninger", displacementHeadings, [&](CStavQvElem* p) { return displacement(p, pService); }, {2, 3, 1}},
        {"Sammendrag snittkrefter", forceHeadings, [&](CStavQvElem* p) { return forces(p, pService, -1); },
         {1, 2, 4, 3, 6, 5, 7, 8}},
    };
    const std::vector<std::string> texts = Texts();
    auto from = std::find_if(texts.begin(), texts.end(),
                             [](const std::string& t) { return Contains(t, "Forskyvninger fra alle"); });
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszTitle);
        from = std::find_if(from, texts.end(), [&](const std::string& t) { return Contains(t, c.pszTitle); });
        ASSERT_NE(from, texts.end());
        std::vector<std::string> parts = c.headings;
        for (int i = 0; i < int(members.size()); ++i) {
            CQvRecord* pRecord = c.record(members[std::size_t(i)]);
            ASSERT_NE(pRecord, nullptr);
            parts.push_back(std::to_string(i + 1));
            // A number prints its whole part and its decimals apart.
            for (const int nField : c.fields) {
                const std::string text = field(pRecord, nField);
                const std::size_t nComma = text.find(',');
                parts.push_back(text.substr(0, nComma));
                if (nComma != std::string::npos)
                    parts.push_back(text.substr(nComma));
            }
        }
        // After the title, each part is the whole of a printed text, in
        // this order, but for the spaces that group thousands.
        const auto unspaced = [](std::string text) {
            std::erase(text, ' ');
            return text;
        };
        for (const std::string& part : parts) {
            if (unspaced(part).empty())
                continue;
            from = std::find_if(from, texts.end(), [&](const std::string& t) { return unspaced(t) == unspaced(part); });
            ASSERT_NE(from, texts.end()) << "\"" << part << "\" is missing or out of its place";
            ++from;
        }
    }
    // The horizontal plane adds its displacement columns.
    pDocument->GetCalcSettings()->SetFieldInt(CStaBjeBerRec::planesBoth, CStaBjeBerRec::fldPlanes);
    Calculate();
    ExpectInOrder(Texts(), {"Forskyvninger fra alle bruksgrensekombinasjoner", "fvmin(mm)", "fhg(mm)", "fhmax(mm)",
                            "fhmin(mm)", "1", "2"});
}
