// A column geometry: its fields, the second moment of each column type,
// the type that a program kind forces, the support stiffness, the refusals
// of values that would leave the column undefined, and its file bytes.
#include "tests/statics/beam/geometry/BeamGeometryTestSupport.h"
#include "tests/framework/TypedValueFlags.h"

#include "framework/records/QvColInfo.h"
#include "statics/beam/geometry/SoylOpplQvElem.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numbers>

// A column in a run of a chosen program kind.
class CKindColumn : public CSoylOpplQvElem {
    DECLARE_SERIAL(CKindColumn)
public:
    // Public and mutable, so that a test can change the program kind of a column that already
    // stands in a list. The enum's own value for the beam statics is the starting kind.
    int nProgramKind = int(EProgramKind::statics);

protected:
    // The column asks this virtual method for its kind, so the override replaces the answer
    // without another kind of document. The cast also lets through plain numbers such as 3 and 4
    // from the test tables.
    EProgramKind GetProgramKind() override { return EProgramKind(nProgramKind); }
};

IMPLEMENT_SERIAL(CKindColumn, CSoylOpplQvElem, VERSIONABLE_SCHEMA | 510)

namespace {

class SoylOpplQvElemTest : public BeamGeometryFixture {
protected:
    // The order matters: NewDocument installs the ordinary column maker, the next line replaces
    // it, and only then is the column added. Added earlier, the record would be a plain
    // CSoylOpplQvElem and the static_cast to CKindColumn would be wrong.
    void SetUp() override
    {
        pDocument = NewDocument();
        pDocument->Run()->records[QVL_COLUMNS] = [] { return new CKindColumn; };
        pColumn = static_cast<CKindColumn*>(Add(*pDocument, QVL_COLUMNS));
    }
    DocumentPtr<CStaticsDocument> pDocument;
    CKindColumn* pColumn = nullptr;
};

TEST_F(SoylOpplQvElemTest, FieldsHaveTheirDefaultsFormatsAndLimits)
{
    struct Row {
        int nField;
        const char* pszFormat;
        float def, min, max;
        WORD wFlags;
    };
    const Row rows[] = {
        {CSoylOpplQvElem::fldLength, "%.0f", 2500, 100, 30000, 27},
        {CSoylOpplQvElem::fldInertia, "%.2e", 6.75e8f, 100, 1e15f, 27},
        {CSoylOpplQvElem::fldFixity, "%.2f", 0, 0, 1, 31},
        {CSoylOpplQvElem::fldModulus, "%.0f", 20000, 100, 1000000, 27},
        {CSoylOpplQvElem::fldWidth, "%.0f", 300, 60, 10000, 27},
        {CSoylOpplQvElem::fldHeight, "%.0f", 300, 60, 10000, 27},
        {CSoylOpplQvElem::fldOuterDiameter, "%.0f", 300, 60, 10000, 27},
        {CSoylOpplQvElem::fldInnerDiameter, "%.0f", 0, 0, 10000, 27},
    };
    // Exact float comparison works here because the defaults and limits are stored values, not
    // results of a calculation.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nField);
        EXPECT_EQ(pColumn->GetFieldFloat(row.nField), row.def);
        EXPECT_EQ(pColumn->GetFieldFormat(row.nField), CString(row.pszFormat));
        EXPECT_EQ(pColumn->GetFieldFlags(row.nField), row.wFlags);
        const CQvColInfo* pCol = pColumn->GetColInfo(row.nField);
        EXPECT_EQ(pCol->GetMinFloat(), row.min);
        EXPECT_EQ(pCol->GetMaxFloat(), row.max);
    }
    EXPECT_EQ(pColumn->GetFieldInt(CSoylOpplQvElem::fldType), CSoylOpplQvElem::typeGeneral);
    EXPECT_EQ(pColumn->GetFieldFormat(CSoylOpplQvElem::fldType), CString("%i"));
    EXPECT_EQ(pColumn->GetFieldFlags(CSoylOpplQvElem::fldType), 1);
    EXPECT_EQ(pColumn->GetFieldFlags(CSoylOpplQvElem::fldName), 1);
    EXPECT_EQ(pColumn->GetName(), CString());
}

// Each row enters a type and four dimensions as typed values and reads the second moment that
// results. Dimensions that a type does not use are given too: the wall takes only its thickness h
// = 200 and counts on a 1000 mm strip, so b = 300 has no effect.
TEST_F(SoylOpplQvElemTest, EachTypeComputesItsSecondMoment)
{
    struct Row {
        int nType;
        float b, h, dy, di;
        double inertia;
    };
    const double pi = std::numbers::pi;
    const Row rows[] = {
        {CSoylOpplQvElem::typeRectangular, 300, 300, 300, 0, 300.0 * 27e6 / 12},         // 6.75e8
        {CSoylOpplQvElem::typeRectangular, 200, 400, 300, 0, 200.0 * 64e6 / 12},         // 1.0667e9
        {CSoylOpplQvElem::typeCircular, 300, 300, 300, 0, pi * 8.1e9 / 64},              // 3.976e8
        {CSoylOpplQvElem::typeCircular, 300, 300, 300, 200, pi * (8.1e9 - 1.6e9) / 64}, // a tube
        {CSoylOpplQvElem::typeWall, 300, 200, 300, 0, 1000.0 * 8e6 / 12},                // 6.667e8
        {CSoylOpplQvElem::typeGeneral, 100, 100, 100, 0, 1.5e8},                          // as entered
    };
    pColumn->nProgramKind = 3; // keeps every type
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nType);
        // Seeding the same value before each row keeps a result of the previous row from passing
        // as this one's. It is also the answer for the general type, whose second moment must
        // survive the changes of dimension that follow.
        pColumn->SetFieldFloat(1.5e8f, CSoylOpplQvElem::fldInertia);
        // The type goes in first, so the dimensions are entered on a column that already has it.
        // The second moment is read only after the last dimension, since the steps between mix
        // values of two rows.
        ASSERT_TRUE(pColumn->PutFieldInt(row.nType, kTyped, nullptr, CSoylOpplQvElem::fldType));
        ASSERT_TRUE(pColumn->PutFieldFloat(row.b, kTyped, nullptr, CSoylOpplQvElem::fldWidth));
        ASSERT_TRUE(pColumn->PutFieldFloat(row.h, kTyped, nullptr, CSoylOpplQvElem::fldHeight));
        ASSERT_TRUE(pColumn->PutFieldFloat(row.dy, kTyped, nullptr, CSoylOpplQvElem::fldOuterDiameter));
        ASSERT_TRUE(pColumn->PutFieldFloat(row.di, kTyped, nullptr, CSoylOpplQvElem::fldInnerDiameter));
        EXPECT_EQ(pColumn->GetFieldInt(CSoylOpplQvElem::fldType), row.nType);
        // The tolerance is relative, one part in a million, because the field is a float while the
        // expected value is worked out in double.
        EXPECT_NEAR(pColumn->GetFieldFloat(CSoylOpplQvElem::fldInertia), row.inertia, row.inertia * 1e-6);
    }
}

TEST_F(SoylOpplQvElemTest, TheProgramKindForcesTheColumnType)
{
    struct Row {
        // The type typed in, and the type the column holds afterwards. A forced type is a
        // correction and not a refusal, so the put succeeds in every row.
        int nKind, nChosen, nKept;
    };
    const Row rows[] = {
        {0, 0, 3}, {0, 1, 3}, {0, 2, 3}, {0, 3, 3}, // the beam statics: always general
        {1, 2, 0}, {1, 1, 1}, {1, 3, 3},            // columns: a wall becomes rectangular
        {2, 0, 2}, {2, 1, 2}, {2, 3, 3},            // walls: a column becomes a wall
        {4, 2, 2}, {4, 1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.nKind << " " << row.nChosen);
        pColumn->nProgramKind = row.nKind;
        // SetFieldInt puts the column back to general, so that no row starts from the type the row
        // before it left.
        pColumn->SetFieldInt(CSoylOpplQvElem::typeGeneral, CSoylOpplQvElem::fldType);
        ASSERT_TRUE(pColumn->PutFieldInt(row.nChosen, kTyped, nullptr, CSoylOpplQvElem::fldType));
        EXPECT_EQ(pColumn->GetFieldInt(CSoylOpplQvElem::fldType), row.nKept);
    }
    // A wall turned into a rectangular column bends as a rectangle of b x h.
    pColumn->nProgramKind = 1;
    // With b = h = 300 a wall would give 1000 * 2.7e7 / 12 = 2.25e9, while the rectangle gives 300
    // * 2.7e7 / 12 = 6.75e8. The result therefore shows that the second moment follows the forced
    // type, not the typed one.
    ASSERT_TRUE(pColumn->PutFieldInt(CSoylOpplQvElem::typeWall, kTyped, nullptr, CSoylOpplQvElem::fldType));
    EXPECT_NEAR(pColumn->GetFieldFloat(CSoylOpplQvElem::fldInertia), 6.75e8, 1e3);
    // In the beam statics a rectangle keeps the second moment it gave.
    pColumn->nProgramKind = 0;
    // The height is set directly, and the typed rectangle then gives 300 * 6.4e7 / 12 = 1.6e9. The
    // column ends as general but keeps that number, so the rectangle's value has to be worked out
    // before the type is forced back.
    pColumn->SetFieldFloat(400.0f, CSoylOpplQvElem::fldHeight);
    ASSERT_TRUE(pColumn->PutFieldInt(CSoylOpplQvElem::typeRectangular, kTyped, nullptr, CSoylOpplQvElem::fldType));
    EXPECT_EQ(pColumn->GetFieldInt(CSoylOpplQvElem::fldType), CSoylOpplQvElem::typeGeneral);
    EXPECT_NEAR(pColumn->GetFieldFloat(CSoylOpplQvElem::fldInertia), 1.6e9, 1e3);
}

TEST_F(SoylOpplQvElemTest, TheSupportStiffnessGrowsByAThirdWithAFixedFarEnd)
{
    // Es = 20000, Is = 6.75e8, Ls = 2500: 3 Es Is / Ls = 1.62e10 pinned.
    EXPECT_NEAR(pColumn->GetColumnStiffness(), 1.62e10, 1e4);
    pColumn->SetFieldFloat(1.0f, CSoylOpplQvElem::fldFixity);
    // With fixity 1 the factor 3 becomes 4: 4 * 20000 * 6.75e8 / 2500 = 2.16e10.
    EXPECT_NEAR(pColumn->GetColumnStiffness(), 2.16e10, 1e4);
    pColumn->SetFieldFloat(0.0f, CSoylOpplQvElem::fldLength); // never entered: set directly
    // A zero length gives stiffness zero instead of a division by zero.
    EXPECT_EQ(pColumn->GetColumnStiffness(), 0.0);
}

TEST_F(SoylOpplQvElemTest, ValuesThatLeaveTheColumnUndefinedAreRefused)
{
    // NaN makes every ordered comparison false, so a test for "below the minimum or above the
    // maximum" alone would let it through. It needs a row of its own.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Row {
        int nType, nField;
        float value;
    };
    const Row rows[] = {
        {3, CSoylOpplQvElem::fldLength, 0},    {3, CSoylOpplQvElem::fldLength, nan},
        {3, CSoylOpplQvElem::fldLength, 30001}, {3, CSoylOpplQvElem::fldFixity, 4},
        {3, CSoylOpplQvElem::fldFixity, -0.1f}, {3, CSoylOpplQvElem::fldModulus, inf},
        {3, CSoylOpplQvElem::fldInertia, 0},   {3, CSoylOpplQvElem::fldWidth, 0},
        {1, CSoylOpplQvElem::fldInnerDiameter, 300}, // a tube without a wall
        {1, CSoylOpplQvElem::fldOuterDiameter, 250},  // with di = 250: inside out
    };
    pColumn->nProgramKind = 3;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nField);
        pColumn->SetFieldInt(row.nType, CSoylOpplQvElem::fldType);
        // Circular rows start as a tube of 300 outside and 250 inside. Typing 300 for the inner
        // diameter or 250 for the outer one makes the two equal, which leaves no wall, although
        // both numbers lie within their own field limits.
        pColumn->SetFieldFloat(row.nType == 1 ? 250.0f : 0.0f, CSoylOpplQvElem::fldInnerDiameter);
        pColumn->SetFieldFloat(300.0f, CSoylOpplQvElem::fldOuterDiameter);
        const float before = pColumn->GetFieldFloat(row.nField);
        // A refusal must leave no trace: neither the typed field nor the second moment derived
        // from the dimensions may move.
        const float inertia = pColumn->GetFieldFloat(CSoylOpplQvElem::fldInertia);
        EXPECT_FALSE(pColumn->PutFieldFloat(row.value, kTyped, nullptr, row.nField));
        EXPECT_EQ(pColumn->GetFieldFloat(row.nField), before);
        EXPECT_EQ(pColumn->GetFieldFloat(CSoylOpplQvElem::fldInertia), inertia);
    }
    // Neither an unknown type nor a circle whose inner diameter fills it.
    pColumn->SetFieldInt(CSoylOpplQvElem::typeGeneral, CSoylOpplQvElem::fldType);
    // The known types run from 0 to 3, so 4 and -1 are the nearest values outside at each end.
    EXPECT_FALSE(pColumn->PutFieldInt(4, kTyped, nullptr, CSoylOpplQvElem::fldType));
    EXPECT_FALSE(pColumn->PutFieldInt(-1, kTyped, nullptr, CSoylOpplQvElem::fldType));
    // Set directly, the inner diameter equals the outer one of 300 that the loop left. A general
    // column may hold this, but the change to circular would make it count, so it is the type that
    // is refused.
    pColumn->SetFieldFloat(300.0f, CSoylOpplQvElem::fldInnerDiameter);
    EXPECT_FALSE(pColumn->PutFieldInt(CSoylOpplQvElem::typeCircular, kTyped, nullptr, CSoylOpplQvElem::fldType));
    EXPECT_EQ(pColumn->GetFieldInt(CSoylOpplQvElem::fldType), CSoylOpplQvElem::typeGeneral);
}

TEST_F(SoylOpplQvElemTest, ANameIsUniqueInItsList)
{
    auto* pOther = static_cast<CSoylOpplQvElem*>(Add(*pDocument, QVL_COLUMNS));
    ASSERT_TRUE(pColumn->PutFieldString("S1", kTyped, nullptr, CSoylOpplQvElem::fldName));
    // The refused name is not stored, so the other column still has its empty name when "S2" is
    // tried.
    EXPECT_FALSE(pOther->PutFieldString("S1", kTyped, nullptr, CSoylOpplQvElem::fldName));
    EXPECT_EQ(responder.GetLast().text, "Dette navnet er allerede i bruk");
    EXPECT_EQ(pOther->GetName(), CString());
    EXPECT_TRUE(pOther->PutFieldString("S2", kTyped, nullptr, CSoylOpplQvElem::fldName));
}

// Uses the fixture's own column maker and not CKindColumn, because the file holds the class name
// and the test looks the record up as CSoylOpplQvElem.
class SoylOpplQvElemFileTest : public BeamGeometryFixture {};

TEST_F(SoylOpplQvElemFileTest, AColumnIsWrittenAsItsFieldsAndReadBack)
{
    DocumentPtr<CStaticsDocument> pDocument = NewDocument();
    auto* pColumn = static_cast<CSoylOpplQvElem*>(Add(*pDocument, QVL_COLUMNS));
    pColumn->SetFieldString("S1", CSoylOpplQvElem::fldName);
    pColumn->SetFieldInt(CSoylOpplQvElem::typeRectangular, CSoylOpplQvElem::fldType);
    pColumn->SetFieldFloat(0.5f, CSoylOpplQvElem::fldFixity);
    const std::string bytes = Saved(*pDocument, "column.qvk");

    // Fields from the highest id down: the floats 9 to 2, the type (int32),
    // the name (length byte and text).
    const float floats[] = {0.0f, 300.0f, 300.0f, 300.0f, 20000.0f, 0.5f, 6.75e8f, 2500.0f};
    std::string golden;
    for (const float f : floats)
        golden.append(reinterpret_cast<const char*>(&f), sizeof f);
    // The length is given because the text starts with zero bytes, which would otherwise end it at
    // once: four bytes for type 0 (rectangular), one for the name length 2, and two for "S1".
    golden.append("\x00\x00\x00\x00\x02S1", 7);
    // The offset of the record's first field; the golden bytes and the patches further down are
    // both counted from here.
    const std::size_t at = FieldsOf(bytes, "CSoylOpplQvElem");
    EXPECT_EQ(bytes.substr(at, golden.size()), golden);

    DocumentPtr<CStaticsDocument> pCopy = Open(dir / "column.qvk");
    ASSERT_TRUE(pCopy);
    auto* pRead = dynamic_cast<CSoylOpplQvElem*>(pCopy->List(QVL_COLUMNS)->GetAt(0));
    ASSERT_NE(pRead, nullptr);
    EXPECT_TRUE(pRead->IsEqualTo(pColumn));

    // A file whose column length is zero, or whose type is unknown, is refused.
    struct Row {
        std::size_t nOffset;
        std::int32_t nValue;
    };
    const float zero = 0.0f;
    std::int32_t nZero = 0;
    // Copying the bits lets a float and an integer share one table column, as both fields take
    // four bytes in the file.
    std::memcpy(&nZero, &zero, sizeof nZero);
    // The length is the last of eight floats, at 7 * 4 = 28, and the type follows at 32.
    const Row rows[] = {{28, nZero}, {32, 7}};
    for (const Row& row : rows) {
        std::string bad = bytes;
        // Four bytes replace four, so everything after the patched field stays where it was and
        // only the value can cause the refusal.
        bad.replace(at + row.nOffset, 4, reinterpret_cast<const char*>(&row.nValue), 4);
        // Messages add up over the test, so each refusal is measured against the count just before
        // it.
        const int nMessages = responder.GetCount();
        EXPECT_FALSE(Open(dir.Write("bad.qvk", bad)));
        EXPECT_GT(responder.GetCount(), nMessages);
    }
}

} // namespace
