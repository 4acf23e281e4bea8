// Dunmar's layouts of the records it shares by name with the steel
// beam/column program: the fields, their signs and formats, the calculation
// options and the printout's choices, and a document that keeps them
// through a file.
#include "tests/programs/dunmar/model/DunmarModelTestSupport.h"

#include "drawing/ClientDCDrawing.h"
#include "platform/gfx/RecordingDC.h"
#include "programs/kelvra/model/KombValgVuraDeRec.h"
#include "programs/kelvra/model/VuraDeeBerInfo.h"
#include "programs/kelvra/model/VuraDeeBerRec.h"
#include "framework/records/QvRecordList.h"
#include "statics/model/BeamFieldRegistration.h"
#include "statics/model/StatikkIds.h"
#include "steel/geometry/StalGeomKBRec.h"
#include "steel/geometry/StalGeomShapes.h"
#include "statics/beam/results/FeltKreftKBRec.h"
#include "statics/beam/results/KnutForskyKBRec.h"
#include "statics/beam/results/OpplKreftKBRec.h"
#include "statics/beam/results/TExtrKBSnittRec.h"
#include "statics/beam/results/TKombKBSnittRec.h"
#include "statics/beam/results/TLastKBSnittRec.h"
#include "statics/beam/results/TverrForskyKBRec.h"
#include "tests/statics/beam/results/RecordLayout.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace {

using DunmarLayoutTest = DunmarModelTest;

// One expected row per record class. The record is made only when the loop reaches its row, so the
// table holds no live objects.
struct SLayout {
    const char* pszClass;
    std::function<CQvRecord*()> make;
    // The highest field number. Fields must run from 0 to it without a gap, so 3 demands exactly
    // 0, 1, 2 and 3.
    int nLastField;
    // Compared as a whole vector, so both the order and the count of the numbers matter.
    std::vector<int> negated;
    const char* pszFormat; // of field 1; none: the field type's own
};

// The caller owns the record the returned function makes. R needs a default constructor and must
// convert to CQvRecord.
template <class R>
std::function<CQvRecord*()> Make()
{
    return [] { return new R; };
}

TEST_F(DunmarLayoutTest, TheResultRecordsTakeDunmarsFields)
{
    // Stops the test here when another program's layouts are in force, since each row below would
    // then be held against the wrong fields.
    ASSERT_TRUE(FieldRegistrationProgram().HasVerticalLayouts());
    // Shared by the combination and the extreme support records. Of fields 1 to 20, only 2, 7, 11
    // and 16 keep their sign.
    const std::vector<int> dunmarSupportMoments = {1, 3, 4, 5, 6, 8, 9, 10, 12, 13, 14, 15, 17, 18, 19, 20};
    const SLayout layouts[] = {
        {"CTLastKBSnittRec", Make<CTLastKBSnittRec>(), 3, {}, nullptr},
        {"CTKombKBSnittRec", Make<CTKombKBSnittRec>(), 18, {1, 4, 8, 11, 13}, "%.1f"},
        {"CTExtrKBSnittRec", Make<CTExtrKBSnittRec>(), 16, {1, 4, 8, 11}, "%.1f"},
        {"CKnutLForskyKBRec", Make<CKnutLForskyKBRec>(), 2, {}, nullptr},
        {"CKnutKForskyKBRec", Make<CKnutKForskyKBRec>(), 8, {}, nullptr},
        {"CKnutExtForskyKBRec", Make<CKnutExtForskyKBRec>(), 8, {}, nullptr},
        {"COpplLKreftKBRec", Make<COpplLKreftKBRec>(), 5, {}, nullptr},
        {"COpplKKreftKBRec", Make<COpplKKreftKBRec>(), 20, dunmarSupportMoments, "%.1f"},
        {"COpplExtKreftKBRec", Make<COpplExtKreftKBRec>(), 20, dunmarSupportMoments, "%.1f"},
        {"CFeltKreftKBRec", Make<CFeltKreftKBRec>(), 7, {2, 3, 5}, "%.0f"},
        {"CTverrForskyExtKBRec", Make<CTverrForskyExtKBRec>(), 2, {1, 2}, "%.1f"},
        {"CTverrForskyKBRec", Make<CTverrForskyKBRec>(), 9, {1, 2}, "%.1f"},
    };
    // The expected format of the rows with nullptr, read from a record whose field 1 has no format
    // of its own.
    const CString typeFormat = [] {
        CTLastKBSnittRec probe;
        return probe.GetRecordInfo()->GetFormatOf(1);
    }();
    // If the type's format were "%.1f" too, a row without a format could not be told from one that
    // sets it.
    EXPECT_NE(typeFormat, "%.1f");
    for (const SLayout& layout : layouts) {
        SCOPED_TRACE(layout.pszClass);
        // Takes ownership at once, so each record is deleted before the next row's is made.
        std::unique_ptr<CQvRecord> pRecord(layout.make());
        EXPECT_EQ(RegisteredFields(*pRecord), FieldRange(0, layout.nLastField));
        EXPECT_EQ(NegatedFields(*pRecord), layout.negated);
        EXPECT_EQ(pRecord->GetRecordInfo()->GetFormatOf(1), layout.pszFormat ? CString(layout.pszFormat) : typeFormat);
    }
    // The deflection record's curvatures and slopes take no format.
    CTverrForskyKBRec deflection;
    EXPECT_EQ(deflection.GetRecordInfo()->GetFormatOf(3), typeFormat);
}

TEST_F(DunmarLayoutTest, TheOptionsAndPrintChoicesTakeDunmarsFields)
{
    CVuraDeeBerRec options;
    EXPECT_EQ(RegisteredFields(options), FieldRange(0, 4));
    options.OnInitNew();
    options.GetRecordInfo()->ApplyDefaults(&options);
    EXPECT_TRUE(options.CalculatesStatics());
    EXPECT_TRUE(options.CalculatesDisplacements());
    // Reads the field itself besides the accessor above, so an accessor that answers from another
    // field is not enough.
    EXPECT_EQ(options.GetFieldInt(CStaBjeBerRec::fldDunmarDisplacements), TRUE);
    EXPECT_EQ(options.GetRecordInfo()->GetFormatOf(CVuraDeeBerRec::fldDunmarMethod), "%i");

    CKombValgVuraDeRec choice;
    const std::vector<int> fields = RegisteredFields(choice);
    // Only these numbers are demanded and only those of the next loop are barred; other fields of
    // the record do not affect the result.
    for (const int nFieldId : {6, 7, 10, 11})
        EXPECT_NE(std::find(fields.begin(), fields.end(), nFieldId), fields.end()) << nFieldId;
    for (const int nFieldId : {8, 9, 12})
        EXPECT_EQ(std::find(fields.begin(), fields.end(), nFieldId), fields.end()) << nFieldId;
}

// The options dialog's binding puts each control on Dunmar's own field:
// statics 0, displacements 1, steel 2, method 3, increase 4.
TEST_F(DunmarLayoutTest, TheOptionsDialogBindsDunmarsFields)
{
    DocumentPtr<CKelvraTestDocument> doc = Open(nullptr);
    doc->StartSteel(3);
    auto* pOptions = dynamic_cast<CVuraDeeBerRec*>(doc->List(QVL_CALCSETTINGS)->GetAt(0));
    ASSERT_NE(pOptions, nullptr);
    CVuraDeeBerInfo info;
    info.SetRootSource(doc->Run());
    // Must be the very same object: the loop writes through info and reads back through pOptions.
    ASSERT_EQ(info.GetMainSource(), pOptions);
    // The field numbers are written out as literals, so renumbering a field constant cannot shift
    // the expectation with it.
    const struct {
        int nColumn, nField;
    } bound[] = {
        {CStaBjeBerRec::fldStatics, 0},      {CStaBjeBerRec::fldDisplacements, 1}, {CVuraDeeBerInfo::colSteel, 2},
        {CVuraDeeBerInfo::colMethod, 3},     {CVuraDeeBerInfo::colIncrease, 4},
    };
    for (const auto& b : bound) {
        SCOPED_TRACE(b.nColumn);
        // Both values are written, so a binding that stores nothing fails on at least one of them,
        // whatever the field held before.
        for (const int value : {1, 0}) {
            EXPECT_TRUE(info.PutCellInt(value, 0, nullptr, b.nColumn, 0));
            EXPECT_EQ(pOptions->GetFieldInt(b.nField), value);
            // Neither of the written values, so a call that reports success without setting it is
            // caught.
            int shown = -1;
            EXPECT_TRUE(info.GetCellInt(shown, b.nColumn, 0));
            EXPECT_EQ(shown, value);
        }
    }
}

// A combination's section record of a new document keeps no list of
// simultaneous values.
TEST_F(DunmarLayoutTest, ACombinationsSectionRecordOwnsNoLists)
{
    CTKombKBSnittRec record;
    record.OnInitNew();
    // Null means the list does not exist; an empty list would fail here.
    EXPECT_EQ(record.GetChildListById(1266), nullptr);
}

} // namespace

// Dunmar's sections in the beam graphic: the symbol of the shape without
// the section's name, and no symbol for the general section.
using DunmarSectionSymbolTest = DunmarModelTest;

TEST_F(DunmarSectionSymbolTest, TheSymbolsAreDrawnWithoutNamesAndTheGeneralOneNotAtAll)
{
    // nCalls is the exact number of pszOp calls expected, so an outline drawn twice fails as well.
    const struct {
        int nShape;
        const char* pszOp;
        std::size_t nCalls;
    } cases[] = {
        {CStalGeomShapes::shapeI, "Polygon", 1},
        {CStalGeomShapes::shapeRor, "Ellipse", 2},
        {CStalGeomShapes::shapeGEN, "Polygon", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nShape);
        std::unique_ptr<CStalGeomKBRec> pGeometry(CStalGeomKBRec::CreateByShape(c.nShape));
        ASSERT_NE(pGeometry, nullptr);
        // Gives the section a name that could be drawn; without one, the missing TextOut below
        // would prove nothing.
        pGeometry->SetFieldString("P", CTGeomQvRec::fldName);
        // A new recorder for each shape, so the counts do not add up from one case to the next.
        CRecordingDC dc;
        CClientDCDrawing drawing(&dc, FALSE, 1000, 1000);
        pGeometry->DrawSymbol(&drawing, 100, 200, 40, 80);
        EXPECT_EQ(dc.CallsOf(c.pszOp).size(), c.nCalls);
        EXPECT_TRUE(dc.CallsOf("TextOut").empty());
        // A count of 0 polygons would still let lines or ellipses through, so here no drawing call
        // of any kind may be recorded.
        if (c.nCalls == 0) {
            EXPECT_TRUE(dc.Calls().empty());
        }
    }
}
