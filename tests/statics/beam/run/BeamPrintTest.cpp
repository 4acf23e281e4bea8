// The printed blocks of the beam model: the material, the geometries, the
// columns by their type and the load cases with their loads in order.
#include "tests/statics/beam/BeamModelTestSupport.h"
#include "tests/drawing/ReportReplay.h"

#include "drawing/layout/QmtPrintFile.h"
#include "framework/settings/CountrySettingsScope.h"
#include "platform/core/FixedIntlSource.h"
#include "statics/beam/geometry/GenMatKBRec.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/beam/loads/LasterKBList.h"
#include "statics/beam/geometry/SoylOpplQvElem.h"
#include "statics/beam/geometry/SoyleGeomKBList.h"
#include "statics/beam/geometry/TGeomKBRec.h"
#include "statics/beam/spans/StavAvsVariabList.h"
#include "statics/beam/spans/StavKBList.h"
#include "statics/beam/geometry/TverrGeomKBList.h"
#include "statics/beam/spans/TverrKBList.h"
#include "statics/model/loads/EnkKombQvRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "statics/model/StavQvElem.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {

// Checks the printed blocks by their texts. A test builds a beam, hands Printed a function that
// calls one or more of the model's print methods, and gets back the drawn texts in order. InOrder
// then looks for the expected captions and values among them, with Leading first cutting off
// decimals where only whole parts matter. What must not be printed is counted separately, since
// InOrder passes over texts it does not expect. The expected strings depend on the Norwegian
// number format that the fixture keeps in force during each test.
class BeamPrintTest : public BeamModelFixture {
protected:
    // The texts that a print of what the writer writes draws, in order.
    std::vector<std::string> Printed(CBeamDocument& doc, const std::function<void(CQmtPrintFile*)>& write)
    {
        // The print goes to memory, so no path is needed. The run record is set before anything is
        // written, and the finished file is replayed to collect its texts.
        CQmtPrintFile file;
        file.SetRunRecord(doc.Run());
        EXPECT_TRUE(file.Open(nullptr, CQvPrintFile::memoryFile));
        write(&file);
        return CReportReplay(file).Texts();
    }
    // Whether the texts hold the sequence in this order (others between).
    static bool InOrder(const std::vector<std::string>& texts, std::initializer_list<std::string> sequence)
    {
        // The search goes on from the last match and never back. With the texts a, b, a the
        // sequence a, a is found, but b, b is not. A text must match as a whole, not just contain
        // the wanted words.
        auto it = texts.begin();
        for (const std::string& text : sequence) {
            it = std::find(it, texts.end(), text);
            if (it == texts.end())
                return false;
            // Steps past the match, so that a value expected twice, as the two 1 500 of the
            // segments, needs two printed texts.
            ++it;
        }
        return true;
    }

    // The whole part of each number (the decimals may stand on a tab stop
    // of their own).
    static std::vector<std::string> Leading(const std::vector<std::string>& texts)
    {
        std::vector<std::string> leading;
        // A text without a comma is kept whole, because find then gives npos and substr takes
        // everything: "45,0" becomes "45", while "1 500" and the captions stay as they are.
        for (const std::string& text : texts)
            leading.push_back(text.substr(0, text.find(',')));
        return leading;
    }

    // Set up before the body of each test and ended after it. The comma for decimals and the space
    // between thousands come from here, and both Leading and the expected numbers rely on them.
    CCountrySettingsScope country{CFixedIntlSource::Norwegian()};
};

TEST_F(BeamPrintTest, TheMaterialPrintsItsTwoValues)
{
    auto doc = NewBeam({5000});
    auto* pMaterial = dynamic_cast<CGenMatKBRec*>(doc->Run()->GetMaterial());
    const auto texts = Printed(*doc, [&](CQmtPrintFile* pFile) { pMaterial->PrintMaterial(pFile); });
    // The values are those NewBeam gives the material. As InOrder compares whole texts, this also
    // holds that the number stands in a text of its own, apart from its unit.
    EXPECT_TRUE(InOrder(texts, {"Bjelkens E-modul", "Ecn", "MPa", "210 000"})) << ::testing::PrintToString(texts);
    EXPECT_TRUE(InOrder(texts, {"Bjelkens spesifikke tyngde", "Rho", "kg/m3", "7 850"}));
}

TEST_F(BeamPrintTest, GeometriesAndColumnsPrintUnderTheirHeadings)
{
    auto doc = NewBeam({5000});
    doc->AddGeometry(8000)->SetFieldString("HEA", CTGeomQvRec::fldName);
    CQvRecordList* pColumns = doc->List(QVL_COLUMNS);
    // One column of each type, so that the rows belonging to a single type can be told from the
    // common ones.
    for (const int nType : {CSoylOpplQvElem::typeRectangular, CSoylOpplQvElem::typeCircular}) {
        CQvRecord* pColumn = pColumns->GetRecordAt(pColumns->AddTail());
        pColumn->SetFieldInt(nType, CSoylOpplQvElem::fldType);
        pColumn->SetFieldString(nType == CSoylOpplQvElem::typeCircular ? "Rund" : "Firkant", CSoylOpplQvElem::fldName);
    }
    const auto texts = Printed(*doc, [&](CQmtPrintFile* pFile) {
        dynamic_cast<CTverrGeomKBList*>(doc->List(QVL_GEOMETRIES))->PrintGeometries(pFile);
        dynamic_cast<CSoyleGeomKBList*>(pColumns)->PrintColumns(pFile);
    });
    EXPECT_TRUE(InOrder(texts, {"Generelt tverrsnitt: HEA", "Tverrsnittsareal", "A", "mm2", "Treghetsmoment", "I",
                                "mm4", "Treghetsmoment for bøying horisontalt", "Iz", "mm4"}))
        << ::testing::PrintToString(texts);
    // Each column type prints its own dimensions.
    EXPECT_TRUE(InOrder(texts, {"Rektangulært søyletverrsnitt: Firkant", "Søyletype", "Rektangulær", "Søylelengde",
                                "Innspenningsfaktor i bortre ende", "E-modul", "Søylehøyde/veggtykkelse",
                                "Søylebredde", "Sirkulært søyletverrsnitt: Rund", "Sirkulær", "Ytre søylediameter",
                                "Indre søylediameter"}));
    // Only the rectangular column has a width. InOrder could not show that the circular one leaves
    // it out, so the caption is counted.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Søylebredde"), 1);
    // Looks for part of a text, unlike InOrder, so a heading is found even where more stands in
    // the same text.
    const auto heading = [&](const char* pszText) {
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& t) { return t.find(pszText) != std::string::npos; });
    };
    EXPECT_TRUE(heading("Tverrsnittsgeometrier"));
    EXPECT_TRUE(heading("Søylegeometrier"));
}

TEST_F(BeamPrintTest, LoadsPrintBySpanKindAndPosition)
{
    auto doc = NewBeam({5000, 4000});
    CLastKBRec* pCase = doc->AddLoadCase("Snø");
    CQvRecordList* pLoads = pCase->GetChildListById(QVL_SINGLELOADS);
    struct SLoad {
        int nKind, nSpan;
        float a, q;
    };
    // Entered out of order on purpose, with values that tell the loads apart. They must print as
    // 21, 22, 13, 31: first span 0 by position, then span 1 with its uniform load before its point
    // load. The span comes before the position, as the load at 2000 on span 1 prints after the one
    // at 3000 on span 0.
    for (const SLoad& l : {SLoad{1, 1, 2000, 31}, SLoad{1, 0, 3000, 22}, SLoad{0, 1, 0, 13}, SLoad{1, 0, 1000, 21}}) {
        // ChangeKind returns the record to go on with, so the fields are set on its result and
        // after the change of kind.
        CQvRecord* pLoad = pLoads->GetRecordAt(pLoads->AddTail())->ChangeKind(l.nKind, CEnkLastQvRec::fldKind);
        pLoad->SetFieldRecord(doc->Span(l.nSpan), CEnkLastQvRec::fldMember);
        pLoad->SetFieldFloat(l.a, CEnkLastQvRec::fldPosition);
        pLoad->SetFieldFloat(l.q, CEnkLastQvRec::fldValue);
        pLoad->SetFieldInt(2, CEnkLastQvRec::fldDirection);
    }
    const auto texts = Printed(*doc, [&](CQmtPrintFile* pFile) {
        doc->Run()->GetLoadCaseList()->PrintLoadCases(pFile);
    });
    EXPECT_TRUE(InOrder(texts, {"Snø", "Felt", "Ltype", "Retn", "x1 (mm)", "q1/P/M", "x2 (mm)", "q2(kN/m)"}))
        << ::testing::PrintToString(texts);
    EXPECT_TRUE(InOrder(Leading(texts), {"1 000", "21", "3 000", "22", "0", "13", "2 000", "31"}));
    EXPECT_TRUE(InOrder(texts, {"Punktlast", "Punktlast", "Jevn last", "Punktlast"}));
    // Direction 2 prints as Z, once for each of the four loads.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Z"), 4);
}

// A span's segments print only when there is more than one or a hinge.
TEST_F(BeamPrintTest, SegmentsPrintForASpanOfSeveral)
{
    auto doc = NewBeam({6000, 4000});
    auto* pSegments = dynamic_cast<CStavAvsVariabList*>(doc->Span(1)->GetChildListById(QVL_SEGMENTS));
    // The cut gives span 1 two segments, 0 to 1500 and 1500 to 4000, while span 0 keeps its single
    // one.
    pSegments->SplitAt(1500, 0, nullptr, TRUE);
    const auto texts = Printed(*doc, [&](CQmtPrintFile* pFile) {
        for (int i = 0; i < 2; ++i)
            dynamic_cast<CStavAvsVariabList*>(doc->Span(i)->GetChildListById(QVL_SEGMENTS))->PrintSegments(pFile);
    });
    // Span 0 must leave no trace. Printed numbers count from 1, so it would have been number 1,
    // and the divided span is number 2.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Feltnummer: 1"), 0);
    EXPECT_TRUE(InOrder(Leading(texts), {"Feltnummer: 2", "Avsnitt", "x1 (mm)", "x2 (mm)", "id G", "Ledd", "HLedd",
                                        "0", "1 500", "1 500", "4 000"}))
        << ::testing::PrintToString(texts);
}

// The section forces of a span print for its presented points; the
// horizontal plane only when it was calculated.
TEST_F(BeamPrintTest, SectionForcesPrintForThePresentedPoints)
{
    auto doc = NewBeam({6000});
    CLastKBRec* pCase = doc->AddLoadCase("Q");
    CQvRecordList* pLoads = pCase->GetChildListById(QVL_SINGLELOADS);
    CQvRecord* pLoad = pLoads->GetRecordAt(pLoads->AddTail(CLastKBRec::CreateLoadOfKind(0)));
    pLoad->SetFieldRecord(doc->Span(0), CEnkLastQvRec::fldMember);
    // With 10 kN/m over 6 m the largest moment is 10 * 6 * 6 / 8 = 45 kNm, at x = 3000. The
    // factors of the combination entry are left alone, and the table is expected to show this
    // value unscaled.
    pLoad->SetFieldFloat(10, CEnkLastQvRec::fldValue);
    pLoad->SetFieldInt(2, CEnkLastQvRec::fldDirection);
    CKombQvRec* pCombination = doc->AddCombination(QV_COMB_ULTIMATE);
    CQvRecordList* pEntries = pCombination->GetChildListById(QVL_ENTRIES);
    pEntries->GetRecordAt(pEntries->AddTail())->SetFieldRecord(pCase, CEnkKombQvRec::fldLoadCase);
    // The table prints calculated results, so the run must succeed first; if it does not, its
    // messages are shown with the failure.
    ASSERT_TRUE(doc->Run()->RunCalculation(FALSE, FALSE, FALSE)) << ::testing::PrintToString(TakeMessages());
    auto* pPoints = dynamic_cast<CTverrKBList*>(doc->Span(0)->GetChildListById(QVL_SECTIONS));
    ASSERT_TRUE(pPoints);
    int nPresented = 0;
    // The points are asked one by one whether they are presented. More than two are required, so
    // that the table has rows between the ends of the span.
    for (int i = 0; i < pPoints->GetCount(); ++i)
        nPresented += pPoints->IsCellEnabled(-1, i) ? 1 : 0;
    ASSERT_GT(nPresented, 2);

    for (const BOOL bHorizontal : {FALSE, TRUE}) {
        // Starts as TRUE for each plane and must come back as FALSE, which tells the caller that
        // the first table has been printed.
        BOOL bFirst = TRUE;
        const auto texts = Printed(*doc, [&](CQmtPrintFile* pFile) {
            pPoints->PrintSectionTable(pFile, pCombination, -1, 0, bHorizontal, bFirst);
        });
        EXPECT_FALSE(bFirst);
        EXPECT_TRUE(InOrder(texts, {"Feltnummer: 1", "x(mm)", "My+(kNm)", "My-(kNm)", "Vz+(kN)", "Vz-(kN)", "N+(kN)",
                                    "N-(kN)"}))
            << ::testing::PrintToString(texts);
        // The moment about the other axis gets its column only when the horizontal plane is asked
        // for; both ways are tested in the one comparison.
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "Mz+(kNm)") > 0, bool(bHorizontal));
        // The midspan moment q L^2 / 8 = 45 kNm stands in the table.
        EXPECT_TRUE(InOrder(Leading(texts), {"3 000", "45"}));
    }
}

// The span displacements print downwards positive under their captions: a
// simply supported span under a uniform load shows the textbook midspan
// deflection 5 q L^4 / (384 E I) as its largest displacement, and 0 at the
// supports as its smallest.
TEST_F(BeamPrintTest, SpanDisplacementsPrintTheTextbookDeflectionAsTheLargest)
{
    // 10 kN/m is the same as 10 N/mm, so kQ serves both as the field's value and in the formula,
    // which is in N and mm throughout.
    constexpr double kL = 6000, kQ = 10, kE = 210000, kI = 1e8; // mm, N/mm, MPa, mm4
    auto doc = NewBeam({float(kL)});
    // The deflection depends on the inertia, so it is set here rather than left to the default.
    // The E-modulus stays at the 210 000 that a new beam has.
    doc->List(QVL_GEOMETRIES)->GetAt(0)->SetFieldFloat(float(kI), CTGeomQvRec::fldInertia);
    CLastKBRec* pCase = doc->AddLoadCase("Q");
    CQvRecordList* pLoads = pCase->GetChildListById(QVL_SINGLELOADS);
    CQvRecord* pLoad = pLoads->GetRecordAt(pLoads->AddTail(CLastKBRec::CreateLoadOfKind(0)));
    pLoad->SetFieldRecord(doc->Span(0), CEnkLastQvRec::fldMember);
    pLoad->SetFieldFloat(float(kQ), CEnkLastQvRec::fldValue);
    pLoad->SetFieldInt(2, CEnkLastQvRec::fldDirection);
    CKombQvRec* pCombination = doc->AddCombination(QV_COMB_SERVICEABILITY);
    CQvRecordList* pEntries = pCombination->GetChildListById(QVL_ENTRIES);
    pEntries->GetRecordAt(pEntries->AddTail())->SetFieldRecord(pCase, CEnkKombQvRec::fldLoadCase);
    ASSERT_TRUE(doc->Run()->RunCalculation(FALSE, FALSE, FALSE)) << ::testing::PrintToString(TakeMessages());

    BOOL bFirst = TRUE;
    const auto texts = Printed(*doc, [&](CQmtPrintFile* pFile) {
        dynamic_cast<CStavKBList*>(doc->List(QVL_MEMBERS))->PrintSpanDisplacements(pFile, FALSE, bFirst, pCombination);
    });
    // The row of span 1 after the captions: each number prints its whole
    // part and its decimals apart.
    auto at = std::find(texts.begin(), texts.end(), "fvmin(mm)");
    ASSERT_NE(at, texts.end()) << ::testing::PrintToString(texts);
    // The search starts at the last caption, so a "1" printed earlier cannot be taken for the span
    // number that opens the row.
    at = std::find(at, texts.end(), "1");
    // The span number and three numbers of two texts each make 7 texts; with fewer, the loop below
    // would read past the end.
    ASSERT_GE(texts.end() - at, 7) << ::testing::PrintToString(texts);
    std::vector<double> row;
    for (int i = 0; i < 3; ++i) {
        // The parts of number i stand at 1 + 2i and 2 + 2i after the span number, so the three
        // pairs are 1 and 2, 3 and 4, 5 and 6. Joined, "8" and ",04" give "8,04", which becomes
        // 8.04.
        std::string number = at[1 + 2 * i] + at[2 + 2 * i];
        std::replace(number.begin(), number.end(), ',', '.');
        // A space between thousands would end the reading early: stod makes 1 of "1 234".
        std::erase(number, ' ');
        row.push_back(std::stod(number));
    }
    // 5 * 10 * 6000^4 = 6.48e16, divided by 384 * 210000 * 1e8 = 8.064e15, gives 8.036. The
    // tolerance of 0.05 leaves room for the rounding of the printed decimals.
    const double deflection = 5 * kQ * kL * kL * kL * kL / (384 * kE * kI); // 8.04 mm
    EXPECT_NEAR(row[0], deflection, 0.05) << "fvg: the load case is permanent";
    EXPECT_NEAR(row[1], deflection, 0.05) << "fvmax";
    EXPECT_NEAR(row[2], 0.0, 0.05) << "fvmin";
}

} // namespace
