// The grid bindings of the main geometry: which cells the support type,
// the position and the last node lock, where rows may come and go, and
// what a new row brings.
#include "tests/statics/beam/BeamModelTestSupport.h"
#include "tests/framework/TypedValueFlags.h"

#include "framework/grid/SpreadControl.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/undo/QvUndoActionScope.h"
#include "framework/undo/QvUndoList.h"
#include "resources/framework_resourcesIds.h"
#include "statics/beam/geometry/SoylOpplQvElem.h"
#include "statics/beam/geometry/TGeomKBRec.h"
#include "statics/beam/spans/KBYtreFriRec.h"
#include "statics/beam/spans/KnuteOpplKBInfo.h"
#include "statics/beam/spans/KnuteOpplVKBInfo.h"
#include "statics/beam/spans/StavKBInfo.h"
#include "statics/model/StavQvElem.h"

namespace {

using Node = CKnuteOpplKBElem;
using V = CKnuteOpplVKBInfo;
using K = CKnuteOpplKBInfo;
using S = CStavKBInfo;

class MainGeometryTablesTest : public BeamModelFixture {
protected:
    // Three spans; the supports cantilever, column below, column above,
    // columns below and above.
    DocumentPtr<CBeamDocument> KindsBeam()
    {
        auto doc = NewBeam({4000, 5000, 3000});
        const int kinds[] = {Node::kindCantilever, Node::kindColumnBelow, Node::kindColumnAbove, Node::kindColumns};
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(doc->Node(i)->PutFieldInt(kinds[i], kTyped, nullptr, Node::fldKind));
        return doc;
    }
    struct SLock {
        int nColumn, nRow;
        bool bLocked;
    };
};

TEST_F(MainGeometryTablesTest, TheSupportGridLocksWhatTheTypeDoesNotUse)
{
    auto doc = KindsBeam();
    V info;
    info.SetRootSource(doc->Run());
    const SLock cases[] = {
        // The positions follow the span lengths.
        {V::colX, 0, true}, {V::colX, 2, true},
        {V::colSupportType, 0, false}, {V::colReleases, 1, false}, {V::colRightMember, 3, false},
        // Columns below for types 3 and 5, above for 4 and 5; none past the end.
        {V::colColumnBelow, 0, true}, {V::colColumnBelow, 1, false}, {V::colColumnBelow, 2, true},
        {V::colColumnBelow, 3, false}, {V::colColumnBelow, 4, true},
        {V::colColumnAbove, 1, true}, {V::colColumnAbove, 2, false}, {V::colColumnAbove, 3, false},
        // A cantilever end has no width.
        {V::colWidth, 0, true}, {V::colWidth, 1, false},
        // The deviation only at the ends of the beam, and not for a cantilever.
        {V::colDeviation, 0, true}, {V::colDeviation, 1, true}, {V::colDeviation, 2, true},
        {V::colDeviation, 3, false},
    };
    for (const SLock& c : cases) {
        EXPECT_EQ(info.IsCellLocked(c.nColumn, c.nRow) != 0, c.bLocked) << c.nColumn << " " << c.nRow;
        EXPECT_EQ(info.QueryColumnKind(c.nColumn, c.nRow) != 0, c.bLocked) << c.nColumn << " " << c.nRow;
    }

    // A beam of one support: its row is first and last.
    auto single = NewBeam({});
    V one;
    one.SetRootSource(single->Run());
    for (const int nKind : {1, 3, 4, 5, 6}) {
        single->Node(0)->SetFieldInt(nKind, Node::fldKind);
        EXPECT_FALSE(one.IsCellLocked(V::colDeviation, 0)) << nKind;
    }
    for (const int nKind : {0, 7, 8, 9}) {
        single->Node(0)->SetFieldInt(nKind, Node::fldKind);
        EXPECT_TRUE(one.IsCellLocked(V::colDeviation, 0)) << nKind;
    }
}

TEST_F(MainGeometryTablesTest, TheNodeTableLocksTheNewRowAndTheLastSpan)
{
    auto doc = KindsBeam();
    K info;
    info.SetRootSource(doc->Run());
    const SLock cases[] = {
        {K::colSpanLength, 0, false}, {K::colSpanLength, 3, false}, {K::colSpanLength, 4, true},
        {K::colSupportType, 4, false}, {K::colReleases, 0, false},
        {K::colColumnBelow, 1, false}, {K::colColumnBelow, 2, true}, {K::colWidth, 0, true},
        {K::colDeviation, 3, false}, {K::colDeviation, 1, true},
        {K::colGeometryType, 0, true}, {K::colInertia, 1, true}, {K::colArea, 2, true},
        {K::colGeometryName, 2, false}, {K::colGeometryName, 3, true},
        {K::colAxisDistance, 0, false}, {K::colAxisDistance, 3, true}, {K::colAxisDistance, 4, true},
        {K::colSpan, 3, false}, {K::colColumnBelowRef, 0, false},
    };
    for (const SLock& c : cases)
        EXPECT_EQ(info.QueryColumnKind(c.nColumn, c.nRow) != 0, c.bLocked) << c.nColumn << " " << c.nRow;

    S spans;
    spans.SetRootSource(doc->Run());
    for (const int nColumn : {S::colLength, S::colGeometryName, S::colAxisDistance})
        EXPECT_FALSE(spans.QueryColumnKind(nColumn, 1)) << nColumn;
    for (const int nColumn : {S::colGeometryType, S::colInertia, S::colArea})
        EXPECT_TRUE(spans.QueryColumnKind(nColumn, 1)) << nColumn;
}

TEST_F(MainGeometryTablesTest, NoRowBeforeTheFirstNodeAndTheLastNodeStays)
{
    auto doc = NewBeam({4000, 5000});
    V support;
    support.SetRootSource(doc->Run());
    K table;
    table.SetRootSource(doc->Run());
    for (CQvSpreadInfo* pInfo : {static_cast<CQvSpreadInfo*>(&support), static_cast<CQvSpreadInfo*>(&table)}) {
        EXPECT_FALSE(pInfo->CanInsertRow(0));
        EXPECT_TRUE(pInfo->CanInsertRow(1));
        EXPECT_TRUE(pInfo->CanInsertRow(3));
        EXPECT_TRUE(pInfo->CanRemoveRow(1));
        EXPECT_FALSE(pInfo->CanRemoveRow(2));
    }
}

// A new span row: by its length or distance it takes the standard
// geometry, by a geometry name the one chosen; other columns add nothing.
TEST_F(MainGeometryTablesTest, ANewSpanRowTakesWhatItWasMadeBy)
{
    auto doc = NewBeam({4000});
    CQvRecordList* pGeometries = doc->List(QVL_GEOMETRIES);
    CTGeomKBRec* pStandard = doc->AddGeometry(9000);
    pStandard->SetFieldString("STD", CTGeomQvRec::fldName);
    doc->AddGeometry(7000)->SetFieldString("HEA 200", CTGeomQvRec::fldName);
    pStandard->SetFieldInt(TRUE, CTGeomQvRec::fldStandard);
    ASSERT_EQ(doc->Run()->GetStandardGeometri(), pStandard);
    // The first span has another geometry, which a new span would take
    // without the standard.
    doc->Span(0)->SetAvsnittGeometri(dynamic_cast<CTGeomQvRec*>(pGeometries->GetAt(0)), FALSE);

    S info;
    info.SetRootSource(doc->Run());
    struct SCase {
        int nColumn, nRow;
        BOOL bAnswer;
        int nSpans;
    };
    const SCase cases[] = {
        {S::colGeometryName, 0, TRUE, 1},  // an existing row: the name follows
        {S::colGeometryType, 1, FALSE, 1}, // shown, not typed
        {S::colInertia, 1, FALSE, 1},
        {S::colLength, 1, TRUE, 2},
        {S::colAxisDistance, 2, TRUE, 3},
        {-1, 3, TRUE, 4},
        {S::colGeometryName, 4, TRUE, 5},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(info.InsertRow(c.nColumn, c.nRow, kTyped, nullptr), c.bAnswer) << c.nColumn;
        EXPECT_EQ(doc->SpanCount(), c.nSpans) << c.nColumn;
        EXPECT_EQ(doc->NodeCount(), c.nSpans + 1) << c.nColumn;
    }
    for (const int nRow : {1, 2, 3}) {
        CString name;
        info.GetGeometryName(nRow, name);
        EXPECT_EQ(std::string(name), "STD") << nRow;
    }
    // The name chosen in the new row is put after the insert.
    EXPECT_EQ(info.PutGeometryByName("HEA 200", 4), -1);
    EXPECT_EQ(info.PutGeometryByName("finnes ikke", 3), -1);
    EXPECT_EQ(info.PutGeometryByName("", 2), -1);
    CString name;
    info.GetGeometryName(4, name);
    EXPECT_EQ(std::string(name), "HEA 200");
    info.GetGeometryName(3, name);
    EXPECT_EQ(std::string(name), "STD");
    info.GetGeometryName(7, name);
    EXPECT_TRUE(name.IsEmpty());
}

// A length typed into the last node's row of the node table appends a
// span; the supports insert nodes at their row; other columns nothing.
TEST_F(MainGeometryTablesTest, TheNodeTableAppendsASpanFromItsLastRow)
{
    auto doc = NewBeam({4000, 5000});
    K info;
    info.SetRootSource(doc->Run());
    EXPECT_FALSE(info.InsertRow(K::colGeometryName, 2, kTyped, nullptr));
    EXPECT_EQ(doc->SpanCount(), 2);
    EXPECT_TRUE(info.InsertRow(K::colSpanLength, 2, kTyped, nullptr));
    EXPECT_EQ(doc->SpanCount(), 3);
    EXPECT_EQ(doc->Node(2)->GetRightMember(), doc->Span(2));
    EXPECT_TRUE(info.PutCellFloat(2500.0f, kTyped, nullptr, K::colSpanLength, 2));
    EXPECT_EQ(doc->NodePositions(), (std::vector<float>{0, 4000, 9000, 11500}));
    EXPECT_TRUE(info.InsertRow(K::colSupportType, 1, kTyped, nullptr));
    EXPECT_EQ(doc->NodeCount(), 5);
    ExpectChain(*doc);
}

// The whole-row insert of a grid: a default support comes in at the row,
// the old one, with its releases and columns, moves one row down, and
// every node keeps its span. From elsewhere, or through the support
// columns, a node comes in at the row as it is.
TEST_F(MainGeometryTablesTest, AWholeRowFromTheGridMovesTheSupportDown)
{
    auto doc = NewBeam({4000, 6000});
    CQvRecordList* pColumns = doc->List(QVL_COLUMNS);
    CQvRecord* pColumn = pColumns->GetRecordAt(pColumns->AddTail());
    pColumn->SetFieldString("S1", CSoylOpplQvElem::fldName);
    CKnuteOpplKBElem* pOld = doc->Node(1);
    ASSERT_TRUE(pOld->PutFieldInt(Node::kindUser, kTyped, nullptr, Node::fldKind));
    pOld->GetReleases()->PutFieldInt(FALSE, QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER, nullptr, CYtreFriRec::fldVertical);
    pOld->SetFieldRecord(pColumn, Node::fldColumnBelow);
    pOld->SetFieldFloat(120.0f, Node::fldWidth);
    const std::string oldPicture(pOld->GetReleases()->GetPicture());
    ASSERT_EQ(oldPicture, "X  _  X  X  _  _");

    V info;
    info.SetRootSource(doc->Run());
    CSpreadControl grid;
    EXPECT_TRUE(info.InsertRow(-1, 1, kTyped, &grid));
    ASSERT_EQ(doc->NodeCount(), 4);
    CKnuteOpplKBElem* pNew = doc->Node(1);
    CKnuteOpplKBElem* pMoved = doc->Node(2);
    EXPECT_EQ(pNew->GetSupportKind(), Node::kindSimple);
    EXPECT_EQ(std::string(pNew->GetReleases()->GetPicture()), "X  X  X  X  _  _");
    EXPECT_EQ(pNew->GetColumnBelow(), nullptr);
    EXPECT_EQ(pNew->GetFieldFloat(Node::fldWidth), Node::kDefaultWidth);
    EXPECT_EQ(pMoved->GetSupportKind(), Node::kindUser);
    EXPECT_EQ(std::string(pMoved->GetReleases()->GetPicture()), oldPicture);
    EXPECT_EQ(pMoved->GetColumnBelow(), pColumn);
    EXPECT_EQ(pMoved->GetFieldFloat(Node::fldWidth), 120.0f);
    ExpectChain(*doc);

    // Not from a grid: the new node at the row keeps its default support.
    EXPECT_TRUE(info.InsertRow(-1, 1, kTyped, nullptr));
    EXPECT_EQ(doc->Node(1)->GetSupportKind(), Node::kindSimple);
    EXPECT_EQ(doc->Node(3)->GetSupportKind(), Node::kindUser);
    // The picture column inserts nothing.
    EXPECT_TRUE(info.InsertRow(V::colReleases, 1, kTyped, &grid));
    EXPECT_EQ(doc->NodeCount(), 5);
    ExpectChain(*doc);
}

// The node table keeps one node at least, but leaves undo its own.
TEST_F(MainGeometryTablesTest, TheNodeListIsNeverEmptyButUndoRestoresItAsItWas)
{
    auto doc = NewBeam({4000, 5000});
    K info;
    info.SetRootSource(doc->Run());
    CQvRecordList* pNodes = doc->List(QVL_NODES);
    {
        CQvUndoActionScope action(doc.get(), IDS_ACTION_DELETE);
        pNodes->RemoveAll();
        EXPECT_EQ(pNodes->GetCount(), 1);
        action.Commit();
    }
    doc->GetUndoList()->Undo();
    EXPECT_EQ(pNodes->GetCount(), 3);
    doc->GetUndoList()->Redo();
    EXPECT_EQ(pNodes->GetCount(), 1);
}

} // namespace
