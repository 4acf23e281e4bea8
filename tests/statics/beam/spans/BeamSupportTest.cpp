// The supports of the beam: the flags each kind locks, the kinds an inner support
// refuses, and the stiffness from columns and springs.
#include "tests/statics/beam/BeamModelTestSupport.h"
#include "tests/framework/TypedValueFlags.h"

#include "framework/records/QvFieldFlags.h"
#include "statics/beam/spans/KBYtreFriRec.h"
#include "statics/beam/geometry/SoylOpplQvElem.h"

#include <cmath>

namespace {

using BeamSupportTest = BeamModelFixture;

// The releases and their picture follow the support kind.
TEST_F(BeamSupportTest, EachKindLocksItsFlags)
{
    struct SCase {
        int nKind;
        const char* pszPicture;
    };
    const SCase cases[] = {
        {CKnuteOpplKBElem::kindCantilever, "_  _  _  _  _  _"}, {CKnuteOpplKBElem::kindSimple, "X  X  X  X  _  _"},
        {CKnuteOpplKBElem::kindSpring, "X  X  X  X  X  _"},     {CKnuteOpplKBElem::kindColumns, "X  X  X  X  X  _"},
        {CKnuteOpplKBElem::kindFixed, "X  X  X  X  X  X"},      {CKnuteOpplKBElem::kindRoller, "_  X  X  X  _  _"},
        {CKnuteOpplKBElem::kindLateral, "_  _  X  X  _  _"},
    };
    auto doc = NewBeam({5000});
    CKnuteOpplKBElem* pEnd = doc->Node(1);
    for (const SCase& c : cases) {
        ASSERT_TRUE(pEnd->PutFieldInt(c.nKind, kTyped, nullptr, CKnuteOpplKBElem::fldKind)) << c.nKind;
        EXPECT_EQ(std::string(pEnd->GetReleases()->GetPicture()), c.pszPicture) << c.nKind;
        for (int nFlag = 1; nFlag <= 6; ++nFlag)
            EXPECT_EQ(pEnd->GetReleaseFlag(nFlag) != 0, c.pszPicture[3 * (nFlag - 1)] == 'X') << c.nKind << " " << nFlag;
    }
    // The user's own choice keeps the flags as they are.
    ASSERT_TRUE(pEnd->PutFieldInt(CKnuteOpplKBElem::kindUser, kTyped, nullptr, CKnuteOpplKBElem::fldKind));
    EXPECT_EQ(std::string(pEnd->GetReleases()->GetPicture()), "_  _  X  X  _  _");
}

// Kinds 0 and 6 stand only at the ends of the beam.
TEST_F(BeamSupportTest, AnInnerSupportRefusesCantileverAndFixed)
{
    auto doc = NewBeam({5000, 5000});
    for (const int nKind : {CKnuteOpplKBElem::kindCantilever, CKnuteOpplKBElem::kindFixed}) {
        TakeMessages();
        EXPECT_FALSE(doc->Node(1)->PutFieldInt(nKind, kTyped, nullptr, CKnuteOpplKBElem::fldKind));
        EXPECT_EQ(doc->Node(1)->GetSupportKind(), CKnuteOpplKBElem::kindSimple);
        EXPECT_EQ(TakeMessages(), std::vector<std::string>{Text(IDS_SUPPORT_NOT_HERE)});
        EXPECT_TRUE(doc->Node(0)->PutFieldInt(nKind, kTyped, nullptr, CKnuteOpplKBElem::fldKind));
        EXPECT_TRUE(doc->Node(2)->PutFieldInt(nKind, kTyped, nullptr, CKnuteOpplKBElem::fldKind));
    }
    // A cantilever end has no support width; leaving it gives the width back.
    CKnuteOpplKBElem* pEnd = doc->Node(2);
    ASSERT_TRUE(pEnd->PutFieldInt(CKnuteOpplKBElem::kindCantilever, kTyped, nullptr, CKnuteOpplKBElem::fldKind));
    EXPECT_EQ(pEnd->GetFieldFloat(CKnuteOpplKBElem::fldWidth), 0.0f);
    ASSERT_TRUE(pEnd->PutFieldInt(CKnuteOpplKBElem::kindSimple, kTyped, nullptr, CKnuteOpplKBElem::fldKind));
    EXPECT_EQ(pEnd->GetFieldFloat(CKnuteOpplKBElem::fldWidth), 300.0f);
}

// The columns a kind does not use are let go; the rotational stiffness is
// the spring and the columns the kind uses, with their shares.
TEST_F(BeamSupportTest, ColumnsAndSpringsGiveTheStiffness)
{
    auto doc = NewBeam({5000, 5000});
    CQvRecordList* pColumns = doc->List(QVL_COLUMNS);
    auto* pBelow = dynamic_cast<CSoylOpplQvElem*>(pColumns->GetRecordAt(pColumns->AddTail()));
    auto* pAbove = dynamic_cast<CSoylOpplQvElem*>(pColumns->GetRecordAt(pColumns->AddTail()));
    CKnuteOpplKBElem* pNode = doc->Node(1);
    pNode->SetFieldRecord(pBelow, CKnuteOpplKBElem::fldColumnBelow);
    pNode->SetFieldRecord(pAbove, CKnuteOpplKBElem::fldColumnAbove);
    pNode->SetFieldFloat(1e9f, CKnuteOpplKBElem::fldSpring);
    ASSERT_TRUE(pNode->PutFieldInt(CKnuteOpplKBElem::kindColumns, kTyped, nullptr, CKnuteOpplKBElem::fldKind));
    const double column = pBelow->GetColumnStiffness();
    ASSERT_GT(column, 0.0);
    double spring = 0, below = 0, above = 0;
    EXPECT_DOUBLE_EQ(pNode->GetStiffnessShares(spring, below, above), 1e9 + 2 * column);
    EXPECT_DOUBLE_EQ(spring + below + above, 1.0);
    EXPECT_DOUBLE_EQ(below, above);

    ASSERT_TRUE(pNode->PutFieldInt(CKnuteOpplKBElem::kindColumnBelow, kTyped, nullptr, CKnuteOpplKBElem::fldKind));
    EXPECT_EQ(pNode->GetColumnBelow(), pBelow);
    EXPECT_EQ(pNode->GetColumnAbove(), nullptr);
    EXPECT_DOUBLE_EQ(pNode->GetSpringStiffness(), 1e9 + column);

    // No spring and no column: all of the moment is the lower column's.
    ASSERT_TRUE(pNode->PutFieldInt(CKnuteOpplKBElem::kindSpring, kTyped, nullptr, CKnuteOpplKBElem::fldKind));
    pNode->SetFieldFloat(0.0f, CKnuteOpplKBElem::fldSpring);
    EXPECT_EQ(pNode->GetStiffnessShares(spring, below, above), 0.0);
    EXPECT_EQ(std::vector<double>({spring, below, above}), std::vector<double>({0, 1, 0}));
    // A spring that is not finite gives no stiffness either.
    pNode->SetFieldFloat(INFINITY, CKnuteOpplKBElem::fldSpring);
    EXPECT_EQ(pNode->GetSpringStiffness(), 0.0);
}

} // namespace
