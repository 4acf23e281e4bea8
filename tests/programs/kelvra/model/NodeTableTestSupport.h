#pragma once
// The node table of a steel run read column by column: each info column
// shows one content (CKnuteOpplKBInfo's names, and the buckling length)
// taken from its own record and field, and locks as that content does.
// The two programs number the contents differently; a test gives its
// program's numbering as a table and the beam that NodeTableBeam makes.

#include "framework/records/QvRecordList.h"
#include "programs/kelvra/model/KnuteOpplVuraDeInfo.h"
#include "statics/beam/spans/KBYtreFriRec.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"
#include "statics/beam/spans/StatikkStavKB.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TGeomQvRec.h"
#include "steel/member/StalStavQvElem.h"
#include "tests/programs/kelvra/model/KelvraModelTestSupport.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

// An info column and the content it shows.
struct SNodeColumn {
    int nColumn;
    int nContent;
};

// Two spans; the first node has the columns "S1" below and "S2" above, a
// width and a deviation, its span a distance to the axis and a buckling
// length.
inline void NodeTableBeam(CKelvraTestDocument& doc)
{
    using Node = CKnuteOpplKBElem;
    CQvRecordList* pColumns = doc.List(QVL_COLUMNS);
    CQvRecord* pBelow = pColumns->GetRecordAt(pColumns->AddTail());
    CQvRecord* pAbove = pColumns->GetRecordAt(pColumns->AddTail());
    pBelow->SetFieldString("S1", 0);
    pAbove->SetFieldString("S2", 0);
    CQvRecord* pFirst = doc.List(QVL_NODES)->GetAt(0);
    pFirst->SetFieldInt(Node::kindColumns, Node::fldKind);
    pFirst->SetFieldRecord(pBelow, Node::fldColumnBelow);
    pFirst->SetFieldRecord(pAbove, Node::fldColumnAbove);
    pFirst->SetFieldFloat(310.0f, Node::fldWidth);
    pFirst->SetFieldFloat(20.0f, Node::fldOffset);
    CQvRecord* pSpan = doc.List(QVL_MEMBERS)->GetAt(0);
    pSpan->SetFieldFloat(3000.0f, CStalStavQvElem::fldLtbLength);
    pSpan->GetChildListById(QVL_STATICS)->GetAt(0)->SetFieldFloat(55.0f, CStatikkStavKB::fldAxisDistance);
}

// The record and field whose value a content shows in the first node's
// row; field -1: the record itself.
inline std::pair<CQvRecord*, int> NodeTableSource(CKelvraTestDocument& doc, int nContent)
{
    using I = CKnuteOpplKBInfo;
    using Node = CKnuteOpplKBElem;
    auto* pNode = dynamic_cast<Node*>(doc.List(QVL_NODES)->GetAt(0));
    auto* pSpan = dynamic_cast<CStavQvElem*>(doc.List(QVL_MEMBERS)->GetAt(0));
    CTGeomQvRec* pGeometry = pSpan->GetAvsnittGeometri(0.0f, TRUE);
    switch (nContent) {
    case I::colSpanLength: return {pSpan, CStavQvElem::fldLength};
    case I::colSupportType: return {pNode, Node::fldKind};
    case I::colReleases: return {pNode->GetReleases(), CKBYtreFriRec::fldPicture};
    case I::colColumnBelow: return {pNode->GetFieldRecord(Node::fldColumnBelow), 0};
    case I::colColumnAbove: return {pNode->GetFieldRecord(Node::fldColumnAbove), 0};
    case I::colWidth: return {pNode, Node::fldWidth};
    case I::colDeviation: return {pNode, Node::fldOffset};
    case I::colGeometryType: return {pGeometry, CTGeomQvRec::fldKind};
    case I::colGeometryName: return {pGeometry, CTGeomQvRec::fldName};
    case I::colAxisDistance: return {pSpan->GetChildListById(QVL_STATICS)->GetAt(0), CStatikkStavKB::fldAxisDistance};
    case I::colInertia: return {pGeometry, CTGeomQvRec::fldInertia};
    case I::colArea: return {pGeometry, CTGeomQvRec::fldArea};
    case I::colSpan: return {pSpan, -1};
    case I::colColumnBelowRef: return {pNode->GetFieldRecord(Node::fldColumnBelow), -1};
    case I::colColumnAboveRef: return {pNode->GetFieldRecord(Node::fldColumnAbove), -1};
    case CKnuteOpplVuraDeInfo::colLtbLength: return {pSpan, CStalStavQvElem::fldLtbLength};
    default: return {nullptr, -1};
    }
}

// Whether a content's cell is locked in the first row (a span), the last
// row (no span) and the new row.
struct SNodeLocks {
    bool bFirst, bLast, bNew;
};

inline SNodeLocks NodeTableLocks(int nContent)
{
    using I = CKnuteOpplKBInfo;
    switch (nContent) {
    case I::colSpanLength: return {false, false, true};
    // The last node is a free support: no columns; every type has a width.
    case I::colColumnBelow:
    case I::colColumnAbove: return {false, true, true};
    case I::colWidth: return {false, false, false};
    case I::colDeviation: return {false, false, true};
    case I::colGeometryType:
    case I::colInertia:
    case I::colArea: return {true, true, true};
    case I::colGeometryName:
    case I::colAxisDistance:
    case CKnuteOpplVuraDeInfo::colLtbLength: return {false, true, true};
    default: return {false, false, false};
    }
}

// Each column of the table shows its content in the first row and locks
// as the content does; no column follows the last of the table.
inline void ExpectNodeTable(CKelvraTestDocument& doc, std::span<const SNodeColumn> columns)
{
    CKnuteOpplVuraDeInfo info;
    info.SetRootSource(doc.Run());
    const int nLast = doc.List(QVL_NODES)->GetCount() - 1;
    for (const SNodeColumn& c : columns) {
        SCOPED_TRACE(testing::Message() << "column " << c.nColumn << ", content " << c.nContent);
        EXPECT_EQ(info.ColumnOf(c.nContent), c.nColumn);
        EXPECT_EQ(info.ContentOf(c.nColumn), c.nContent);
        const auto [pRecord, nField] = NodeTableSource(doc, c.nContent);
        ASSERT_NE(pRecord, nullptr);
        if (nField < 0) {
            CQvRecord* pShown = nullptr;
            EXPECT_TRUE(info.GetCellPointer(pShown, c.nColumn, 0));
            EXPECT_EQ(pShown, pRecord);
        } else {
            CString shown, stored;
            EXPECT_TRUE(info.FormatCell(shown, c.nColumn, 0, 0, 0));
            pRecord->FormatField(stored, nField, 0, 0);
            EXPECT_FALSE(stored.IsEmpty());
            EXPECT_EQ(std::string(shown), std::string(stored));
        }
        const SNodeLocks locks = NodeTableLocks(c.nContent);
        EXPECT_EQ(info.IsCellLocked(c.nColumn, 0) != 0, locks.bFirst);
        EXPECT_EQ(info.IsCellLocked(c.nColumn, nLast) != 0, locks.bLast);
        EXPECT_EQ(info.IsCellLocked(c.nColumn, nLast + 1) != 0, locks.bNew);
    }
    CString none;
    EXPECT_FALSE(info.FormatCell(none, int(columns.size()), 0, 0, 0)) << "a column after the table's last";
}
