// The node table of a steel run: column 15 shows the lateral-torsional
// buckling length of the span to a node's right (none for the last node),
// the span grid's column 6 the member's own, and the printed main geometry
// shows "Llt(mm)" in the steel model only. The table's sixteen columns
// keep their places: the releases in column 2, the buckling length last.
#include "tests/programs/kelvra/model/KelvraRecordsTestSupport.h"
#include "tests/programs/kelvra/model/NodeTableTestSupport.h"

#include "framework/records/QvRecordList.h"
#include "programs/kelvra/model/KnuteOpplStlBList.h"
#include "programs/kelvra/model/KnuteOpplVuraDeInfo.h"
#include "programs/kelvra/model/StavStlBInfo.h"
#include "statics/model/StatikkIds.h"
#include "steel/member/StalStavQvElem.h"

#include <gtest/gtest.h>

namespace {

// Uses the records fixture for its Printed and Drew helpers, which the printout check needs.
class KnuteOpplVuraDeInfoTest : public KelvraRecordsTest {};
// Uses the model fixture for SteelBeam, whose geometry comes from a table profile.
class KelvraNodeTableTest : public KelvraModelTest {};

TEST_F(KelvraNodeTableTest, EachColumnShowsItsContentAndLocksAsItDoes)
{
    using I = CKnuteOpplVuraDeInfo;
    // Two spans give three nodes, so the table has both an inner node and a last one.
    auto doc = SteelBeam(2, 4000.0f);
    NodeTableBeam(*doc);
    // The positions are written out as numbers beside the constants, so a constant that moves no
    // longer agrees with its place here.
    const SNodeColumn columns[] = {
        {0, I::colSpanLength},   {1, I::colSupportType},  {2, I::colReleases},       {3, I::colColumnBelow},
        {4, I::colColumnAbove},  {5, I::colWidth},        {6, I::colDeviation},      {7, I::colGeometryType},
        {8, I::colGeometryName}, {9, I::colAxisDistance}, {10, I::colInertia},       {11, I::colArea},
        {12, I::colSpan},        {13, I::colColumnBelowRef}, {14, I::colColumnAboveRef}, {15, I::colLtbLength},
    };
    ExpectNodeTable(*doc, columns);
}

TEST_F(KnuteOpplVuraDeInfoTest, TheBucklingLengthOfEachSpanIsShownAndPrintedInTheSteelModel)
{
    auto doc = NewRun();
    doc->AppendSpan(4000.0f);
    CQvRecordList* pMembers = doc->List(QVL_MEMBERS);
    // The buckling lengths 3000 and 2000 differ from each other and from the span lengths 6000 and
    // 4000, so a swapped row or a span length shown by mistake is noticed.
    pMembers->GetAt(0)->SetFieldFloat(3000.0f, CStalStavQvElem::fldLtbLength);
    pMembers->GetAt(1)->SetFieldFloat(2000.0f, CStalStavQvElem::fldLtbLength);

    CKnuteOpplVuraDeInfo nodes;
    nodes.SetRootSource(doc->Run());
    CStavStlBInfo spans;
    spans.SetRootSource(doc->Run());
    for (int nRow = 0; nRow < 2; ++nRow) {
        float nodeValue = 0.0f, spanValue = 0.0f;
        EXPECT_TRUE(nodes.GetCellFloat(nodeValue, CKnuteOpplVuraDeInfo::colLtbLength, nRow));
        EXPECT_TRUE(spans.GetCellFloat(spanValue, CStavStlBInfo::colLtbLength, nRow));
        EXPECT_EQ(nodeValue, nRow == 0 ? 3000.0f : 2000.0f);
        // Both grids read the same run. The values are stored and read without arithmetic, so
        // exact comparison of the floats holds.
        EXPECT_EQ(spanValue, nodeValue);
        EXPECT_FALSE(nodes.IsCellLocked(CKnuteOpplVuraDeInfo::colLtbLength, nRow));
    }
    float last = 0.0f;
    // Rows 0 and 1 each have a span to their right; row 2 is the third node, where the beam ends.
    EXPECT_FALSE(nodes.GetCellFloat(last, CKnuteOpplVuraDeInfo::colLtbLength, 2)) << "the last node has no span";
    EXPECT_TRUE(nodes.IsCellLocked(CKnuteOpplVuraDeInfo::colLtbLength, 2));

    auto* pNodes = dynamic_cast<CKnuteOpplStlBList*>(doc->List(QVL_NODES));
    ASSERT_NE(pNodes, nullptr);
    // One document is printed under both kinds with its buckling lengths untouched, so what
    // disappears in the second printout is due to the kind alone.
    for (const EProgramKind kind : {EProgramKind::steel, EProgramKind::statics}) {
        doc->Run()->SetFieldInt(int(kind), CStatBjelkQvRec::fldProgramKind);
        const std::vector<std::string> texts =
            Printed(*doc, [&](CQmtPrintFile* pFile) { pNodes->PrintMainGeometry(pFile); });
        // "Llt(mm)" does not contain "L(mm)", so the span length heading must be printed in its
        // own right.
        EXPECT_TRUE(Drew(texts, "L(mm)"));
        EXPECT_EQ(Drew(texts, "Llt(mm)"), kind == EProgramKind::steel) << int(kind);
        // Neither span length, 6000 or 4000, prints as "3 000", so the number stands for the first
        // buckling length.
        EXPECT_EQ(Drew(texts, "3 000"), kind == EProgramKind::steel) << int(kind);
    }
}

} // namespace
