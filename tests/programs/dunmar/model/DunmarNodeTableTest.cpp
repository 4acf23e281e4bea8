// The node table of the steel beam program: its supports have no releases,
// so the columns after the support type come one lower than in the
// beam/column program and the lateral-torsional buckling length is column
// 14; each column shows its content and locks as it does.
#include "tests/programs/dunmar/model/DunmarModelTestSupport.h"
#include "tests/programs/kelvra/model/NodeTableTestSupport.h"

namespace {

using DunmarNodeTableTest = DunmarModelTest;

TEST_F(DunmarNodeTableTest, EachColumnShowsItsContentAndLocksAsItDoes)
{
    using I = CKnuteOpplVuraDeInfo;
    auto doc = SteelBeam(2, 4000.0f);
    ASSERT_TRUE(doc->Run()->Program().HasVerticalLayouts());
    NodeTableBeam(*doc);
    const SNodeColumn columns[] = {
        {0, I::colSpanLength},   {1, I::colSupportType},   {2, I::colColumnBelow},     {3, I::colColumnAbove},
        {4, I::colWidth},        {5, I::colDeviation},     {6, I::colGeometryType},    {7, I::colGeometryName},
        {8, I::colAxisDistance}, {9, I::colInertia},       {10, I::colArea},           {11, I::colSpan},
        {12, I::colColumnBelowRef}, {13, I::colColumnAboveRef}, {14, I::colLtbLength},
    };
    ExpectNodeTable(*doc, columns);
    EXPECT_EQ(I::ColumnOf(doc->Run()->Program(), I::colReleases), -1) << "no releases";
}

} // namespace
