// A cross-section geometry of the continuous beam: its section values and
// their refusals, the one standard geometry of a run, copying, and reading
// files (a converted sibling program's document, values that would divide
// by zero).
#include "tests/statics/beam/geometry/BeamGeometryTestSupport.h"
#include "tests/framework/TypedValueFlags.h"

#include "drawing/ClientDCDrawing.h"
#include "framework/records/QvColInfo.h"
#include "platform/gfx/GdiDefs.h"
#include "platform/gfx/RecordingDC.h"
#include "statics/beam/geometry/TGeomKBRec.h"

#include <cstring>
#include <limits>

// A document of a sibling program that this program converts.
class CConvertedDocument : public CStaticsDocument {
    DECLARE_DYNCREATE(CConvertedDocument)
public:
    // This answer is what makes the document count as one to be converted when it is opened; in
    // all else it is a plain statics document.
    int GetProgramMatch() override { return matchSibling; }
};

IMPLEMENT_DYNCREATE(CConvertedDocument, CStaticsDocument)

namespace {

class TGeomKBRecTest : public BeamGeometryFixture {
protected:
    void SetUp() override { pDocument = NewDocument(); }
    // The static_cast holds because the fixture's NewDocument has set the run record to make
    // CTGeomKBRec for this list.
    CTGeomKBRec* AddGeometry() { return static_cast<CTGeomKBRec*>(Add(*pDocument, QVL_GEOMETRIES)); }
    DocumentPtr<CStaticsDocument> pDocument;
};

TEST_F(TGeomKBRecTest, SectionValuesHaveTheirDefaultsAndLimits)
{
    CTGeomKBRec* pGeometry = AddGeometry();
    struct Row {
        int nField;
        float def, min, max;
    };
    const Row rows[] = {
        {CTGeomKBRec::fldArea, 180000, 100, 1e8f},
        {CTGeomKBRec::fldInertia, 5.4e9f, 100, 1e15f},
        {CTGeomKBRec::fldInertiaZ, 1.35e9f, 100, 1e15f},
    };
    // All three section values share the format, so it is checked in the loop and has no column in
    // the table.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nField);
        EXPECT_EQ(pGeometry->GetFieldFloat(row.nField), row.def);
        EXPECT_EQ(pGeometry->GetFieldFormat(row.nField), CString("%.2e"));
        EXPECT_EQ(pGeometry->GetColInfo(row.nField)->GetMinFloat(), row.min);
        EXPECT_EQ(pGeometry->GetColInfo(row.nField)->GetMaxFloat(), row.max);
    }
    EXPECT_EQ(pGeometry->GetFieldInt(CTGeomKBRec::fldKind), 0);
    EXPECT_FALSE(pGeometry->IsStandard());
}

// The field table is the class's, made when its first record is: a new
// geometry is named by the program's default text whichever test made the
// first geometry of the process (run alone and after another beam test).
TEST_F(TGeomKBRecTest, ANewGeometryIsNamedByTheDefaultText)
{
    EXPECT_EQ(AddGeometry()->GetName(), CString("Navn på tverrsnittsgeometri"));
}

// The rows run on one geometry and build on each other: an accepted value becomes the one that a
// later refusal must leave standing. The area goes to 5000 after three refusals, and 2e8, refused
// as an area, is accepted as a second moment because the limits belong to the field.
TEST_F(TGeomKBRecTest, SectionValuesThatWouldDivideByZeroAreRefused)
{
    CTGeomKBRec* pGeometry = AddGeometry();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Row {
        int nField;
        float value;
        bool bAccepted;
    };
    const Row rows[] = {
        {CTGeomKBRec::fldArea, 0, false},         {CTGeomKBRec::fldArea, -5000, false},
        {CTGeomKBRec::fldArea, 2e8f, false},      {CTGeomKBRec::fldArea, 5000, true},
        {CTGeomKBRec::fldInertia, 0, false},      {CTGeomKBRec::fldInertia, nan, false},
        {CTGeomKBRec::fldInertia, 2e8f, true},    {CTGeomKBRec::fldInertiaZ, inf, false},
        {CTGeomKBRec::fldInertiaZ, 50, false},    {CTGeomKBRec::fldInertiaZ, 1e7f, true},
        {5, nan, false},                          {7, 3.0f, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.nField << " " << row.value);
        // Read before the put, so that a refused row can be compared with what the field held and
        // an accepted one with the typed value.
        const float before = pGeometry->GetFieldFloat(row.nField);
        EXPECT_EQ(pGeometry->PutFieldFloat(row.value, kTyped, nullptr, row.nField), row.bAccepted);
        EXPECT_EQ(pGeometry->GetFieldFloat(row.nField), row.bAccepted ? row.value : before);
    }
}

TEST_F(TGeomKBRecTest, OneGeometryOfTheRunIsTheStandard)
{
    CTGeomKBRec* pA = AddGeometry();
    CTGeomKBRec* pB = AddGeometry();
    CTGeomKBRec* pC = AddGeometry();
    pA->SetStandard(TRUE);
    EXPECT_TRUE(pA->IsStandard());
    // Setting the flag on one geometry takes it from the one that had it, so callers need not
    // clear the old standard first.
    pC->SetStandard(TRUE);
    EXPECT_FALSE(pA->IsStandard());
    EXPECT_FALSE(pB->IsStandard());
    EXPECT_TRUE(pC->IsStandard());
    // Clearing the flag leaves the others as they are.
    pB->SetStandard(TRUE);
    // Setting B took the flag from C, and clearing B does not give it back. The run can therefore
    // be left with no standard geometry.
    pB->SetStandard(FALSE);
    EXPECT_FALSE(pA->IsStandard());
    EXPECT_FALSE(pC->IsStandard());
}

TEST_F(TGeomKBRecTest, ANameIsUniqueAndCopyingTakesTheFirstNineFields)
{
    CTGeomKBRec* pA = AddGeometry();
    CTGeomKBRec* pB = AddGeometry();
    ASSERT_TRUE(pA->PutFieldString("HEB 300", kTyped, nullptr, CTGeomKBRec::fldName));
    EXPECT_FALSE(pB->PutFieldString("HEB 300", kTyped, nullptr, CTGeomKBRec::fldName));
    EXPECT_EQ(responder.GetLast().text, "Dette navnet er allerede i bruk");
    EXPECT_EQ(pB->GetName(), CString("Navn på tverrsnittsgeometri")) << "the refused name leaves the default";

    pA->SetFieldFloat(1.49e4f, CTGeomKBRec::fldArea);
    // Field 7 is addressed by number and given a value of its own, to show that the copy reaches
    // beyond the section values.
    pA->SetFieldFloat(3.0f, 7);
    pA->SetStandard(TRUE);
    // The copy carries the standard flag along with the values, so B reads as standard afterwards
    // without a call to SetStandard.
    pB->CopyFrom(pA);
    EXPECT_TRUE(pB->IsEqualTo(pA, CTGeomKBRec::kCopiedFields));
    EXPECT_EQ(pB->GetFieldFloat(7), 3.0f);
    EXPECT_TRUE(pB->IsStandard());
}

// The same file is opened twice, by the ordinary document class and by the converted one. Only the
// horizontal-axis value is set before saving; the other keeps its default of 1.35e9, so the two
// results are easy to tell apart.
TEST_F(TGeomKBRecTest, AConvertedDocumentGetsAQuarterOfTheVerticalSecondMoment)
{
    CTGeomKBRec* pGeometry = AddGeometry();
    pGeometry->SetFieldFloat(8.0e8f, CTGeomKBRec::fldInertia);
    Saved(*pDocument, "geometry.qvk");

    DocumentPtr<CStaticsDocument> pSame = Open(dir / "geometry.qvk");
    ASSERT_TRUE(pSame);
    // Without a conversion the stored value comes back unchanged.
    EXPECT_EQ(pSame->List(QVL_GEOMETRIES)->GetAt(0)->GetFieldFloat(CTGeomKBRec::fldInertiaZ), 1.35e9f);

    // Opening through a template of its own makes the document a CConvertedDocument, which the
    // fixture's Open has no parameter for.
    CQvMultiDocTemplate converting{100, RUNTIME_CLASS(CConvertedDocument), nullptr, nullptr};
    const std::string path = dir / "geometry.qvk";
    DocumentPtr<CStaticsDocument> pConverted(
        static_cast<CStaticsDocument*>(converting.OpenDocumentFile(path.c_str())));
    ASSERT_TRUE(pConverted);
    // 8.0e8 / 4 = 2.0e8. Division by four is exact in binary floating point, so no tolerance is
    // needed.
    EXPECT_EQ(pConverted->List(QVL_GEOMETRIES)->GetAt(0)->GetFieldFloat(CTGeomKBRec::fldInertiaZ), 2.0e8f);
}

TEST_F(TGeomKBRecTest, AFileWithAZeroSecondMomentIsRefused)
{
    CTGeomKBRec* pGeometry = AddGeometry();
    // A value other than the default of 5.4e9 gives the search below a byte pattern that it can
    // find.
    pGeometry->SetFieldFloat(8.0e8f, CTGeomKBRec::fldInertia);
    std::string bytes = Saved(*pDocument, "geometry.qvk");
    const float value = 8.0e8f;
    // The search starts at the record's own fields, so equal bytes earlier in the file cannot be
    // hit by mistake.
    const std::size_t at = bytes.find(std::string(reinterpret_cast<const char*>(&value), sizeof value),
                                      FieldsOf(bytes, "CTGeomKBRec"));
    // Stops the test here if the pattern is missing, since replace throws when its position lies
    // past the end.
    ASSERT_NE(at, std::string::npos);
    const float zero = 0.0f;
    // The zero has the same size as the value it replaces, so the layout of the file is kept and
    // the second moment is the only thing wrong with it.
    bytes.replace(at, sizeof zero, reinterpret_cast<const char*>(&zero), sizeof zero);
    EXPECT_FALSE(Open(dir.Write("zero.qvk", bytes)));
    EXPECT_GE(responder.GetCount(), 1);
}

TEST_F(TGeomKBRecTest, TheLabelIsTheMarkAndTheNameWithTheDrawingLeftAsItWas)
{
    CTGeomKBRec* pGeometry = AddGeometry();
    pGeometry->SetFieldString("HEB 300", CTGeomKBRec::fldName);
    CRecordingDC dc;
    CClientDCDrawing drawing(&dc, FALSE, 700, 700);
    // This text and the one after the label record the drawing state on both sides of DrawLabel.
    // If the label left its alignment, background mode or colour behind, the last text would
    // differ from the first.
    drawing.TextOut(0, 0, "before");
    pGeometry->DrawLabel(&drawing, 100, 50, 40);
    drawing.TextOut(0, 0, "after");

    const std::vector<QvRecordedCall> texts = dc.CallsOf("TextOut");
    // Four texts: the first probe, the mark, the name and the last probe. The indexes below depend
    // on this count, hence the assertion that ends the test.
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[1].text, "AI");
    EXPECT_EQ(texts[1].nTextAlign, TA_CENTER | TA_BASELINE);
    EXPECT_EQ(texts[2].text, "HEB 300");
    EXPECT_EQ(texts[2].nTextAlign, TA_LEFT | TA_BASELINE);
    // The name starts to the right of the mark's centre, and the next check puts both on one
    // baseline.
    EXPECT_GT(texts[2].args[0], texts[1].args[0]);
    EXPECT_EQ(texts[2].args[1], texts[1].args[1]);
    for (int i : {1, 2}) {
        EXPECT_EQ(texts[std::size_t(i)].nBkMode, TRANSPARENT);
        EXPECT_EQ(texts[std::size_t(i)].crText, RGB(0, 0, 0));
    }
    EXPECT_EQ(texts[3].nTextAlign, texts[0].nTextAlign);
    EXPECT_EQ(texts[3].nBkMode, texts[0].nBkMode);
    EXPECT_EQ(texts[3].crText, texts[0].crText);
}

} // namespace
