// The main geometry on the clipboard: members with their segments and the
// node links, then every support with its six releases, copied into an
// empty document; a block that does not read changes nothing and is told.
#include "tests/statics/beam/BeamModelTestSupport.h"

#include "tests/framework/tree/ClipboardBlockTestSupport.h"
#include "tests/framework/TypedValueFlags.h"
#include "tests/framework/tree/PasteFailedText.h"

#include "framework/records/QvFieldFlags.h"
#include "framework/undo/QvUndoList.h"
#include "platform/ui/ole/OleDataSource.h"
#include "statics/beam/clipboard/BeamClipboard.h"
#include "statics/beam/geometry/SoylOpplQvElem.h"
#include "statics/beam/geometry/TGeomKBRec.h"
#include "statics/beam/spans/KBYtreFriRec.h"
#include "statics/beam/spans/StatikkStavKB.h"
#include "statics/beam/spans/StavAvsVariabList.h"
#include "statics/beam/spans/StavAvsVariabRec.h"
#include "statics/beam/spans/StavKBList.h"
#include "statics/model/StatikkStav.h"
#include "statics/model/StavQvElem.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <sstream>

namespace {

using Node = CKnuteOpplKBElem;
using Seg = CStavAvsVariabRec;

class MainGeometryClipboardTest : public BeamModelFixture {
protected:
    // The geometries and columns every document of these tests has, in
    // the same order.
    DocumentPtr<CBeamDocument> EmptyBeam()
    {
        auto doc = NewBeam({});
        doc->List(QVL_GEOMETRIES)->GetAt(0)->SetFieldString("G1", CTGeomQvRec::fldName);
        doc->AddGeometry(8000)->SetFieldString("G2", CTGeomQvRec::fldName);
        CQvRecordList* pColumns = doc->List(QVL_COLUMNS);
        pColumns->GetRecordAt(pColumns->AddTail())->SetFieldString("S1", CSoylOpplQvElem::fldName);
        return doc;
    }

    // Three spans: a fixed start, a column below the first inner support,
    // a user-defined second one with its own releases (torsion free), a
    // cantilever end; the second span of two geometries with a hinge, the
    // first with a distance to the axis.
    DocumentPtr<CBeamDocument> FilledBeam()
    {
        auto doc = EmptyBeam();
        for (const float length : {4000.0f, 5000.0f, 1500.0f})
            doc->AppendSpan(length);
        CQvRecordList* pGeometries = doc->List(QVL_GEOMETRIES);
        auto* pSegments = dynamic_cast<CStavAvsVariabList*>(doc->Span(1)->GetChildListById(QVL_SEGMENTS));
        pSegments->SplitAt(2000.0f, kTyped, nullptr, TRUE);
        pSegments->GetSegment(1)->SetGeometry(dynamic_cast<CTGeomQvRec*>(pGeometries->GetAt(1)));
        pSegments->GetSegment(1)->SetFieldInt(TRUE, Seg::fldHingeH);
        doc->Span(0)->GetChildListById(QVL_STATICS)->GetAt(0)->SetFieldFloat(150.0f, CStatikkStavKB::fldAxisDistance);

        doc->Node(0)->PutFieldInt(Node::kindFixed, kTyped, nullptr, Node::fldKind);
        doc->Node(1)->PutFieldInt(Node::kindColumnBelow, kTyped, nullptr, Node::fldKind);
        doc->Node(1)->SetFieldRecord(doc->List(QVL_COLUMNS)->GetAt(0), Node::fldColumnBelow);
        doc->Node(1)->SetFieldFloat(250.0f, Node::fldWidth);
        doc->Node(2)->PutFieldInt(Node::kindUser, kTyped, nullptr, Node::fldKind);
        CKBYtreFriRec* pReleases = doc->Node(2)->GetReleases();
        const int flags[] = {1, 0, 1, 0, 1, 1}; // along, vertical, horizontal, torsion, rotations
        for (int nFlag = 1; nFlag <= 6; ++nFlag)
            pReleases->PutFieldInt(flags[nFlag - 1], QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER, nullptr, nFlag);
        doc->Node(3)->PutFieldInt(Node::kindCantilever, kTyped, nullptr, Node::fldKind);
        return doc;
    }

    // What the main geometry is: per span its fields, statics object and
    // segments, per node its support, releases and span on the right.
    static std::string Dump(CBeamDocument& doc)
    {
        std::ostringstream out;
        const auto index = [](CQvRecord* p) { return p ? p->GetListIndex() : -1; };
        const auto name = [](CQvRecord* p) { return std::string(p ? p->GetFieldString(0) : CString("-")); };
        for (int i = 0; i < doc.SpanCount(); ++i) {
            CStavQvElem* pSpan = doc.Span(i);
            CQvRecord* pStatics = pSpan->GetChildListById(QVL_STATICS)->GetAt(0);
            out << "span " << pSpan->GetLength() << " S " << pStatics->GetFieldFloat(0) << " mat "
                << index(pSpan->GetFieldRecord(CStavQvElem::fldMaterial)) << " nodes "
                << index(pSpan->GetFieldRecord(CStavQvElem::fldStartNode)) << "-"
                << index(pSpan->GetFieldRecord(CStavQvElem::fldEndNode)) << "\n";
            CQvRecordList* pSegments = pSpan->GetChildListById(QVL_SEGMENTS);
            for (int s = 0; s < pSegments->GetCount(); ++s) {
                CQvRecord* pSeg = pSegments->GetAt(s);
                out << "  seg " << name(pSeg->GetFieldRecord(Seg::fldGeometry)) << " "
                    << pSeg->GetFieldFloat(Seg::fldStart) << " " << name(pSeg->GetFieldRecord(Seg::fldEndGeometry))
                    << " " << pSeg->GetFieldFloat(Seg::fldEnd) << " " << pSeg->GetFieldInt(Seg::fldHinge)
                    << pSeg->GetFieldInt(Seg::fldHingeH) << "\n";
            }
        }
        for (int i = 0; i < doc.NodeCount(); ++i) {
            CKnuteOpplKBElem* pNode = doc.Node(i);
            out << "node " << pNode->GetFieldFloat(CKnuteQvElem::fldX) << " kind " << pNode->GetSupportKind()
                << " b " << pNode->GetFieldFloat(Node::fldWidth) << " e " << pNode->GetFieldFloat(Node::fldOffset)
                << " below " << name(pNode->GetColumnBelow()) << " above " << name(pNode->GetColumnAbove())
                << " right " << index(pNode->GetRightMember()) << " releases "
                << static_cast<const char*>(pNode->GetReleases()->GetPicture()) << "\n";
        }
        return out.str();
    }

    static std::vector<BYTE> Copy(CBeamDocument& doc)
    {
        const std::unique_ptr<COleDataSource> data(doc.List(QVL_MEMBERS)->CopyToClipboard());
        const std::vector<BYTE>* pBlock = data ? data->GetBlock(CBeamClipboard::Format(CBeamClipboard::mainGeometry))
                                               : nullptr;
        return pBlock ? *pBlock : std::vector<BYTE>();
    }

    static void Paste(CBeamDocument& doc, const std::vector<BYTE>& block)
    {
        PasteBytes(CBeamClipboard::Format(CBeamClipboard::mainGeometry), block, [&](COleDataObject* pData) {
            doc.List(QVL_MEMBERS)->PasteFromClipboard(pData);
            return 0;
        });
    }
};

TEST_F(MainGeometryClipboardTest, TheMainGeometryCopiesIntoAnEmptyDocument)
{
    auto source = FilledBeam();
    const std::string expected = Dump(*source);
    // What the source is made of, so that a copy of it shows each part.
    ASSERT_NE(expected.find("seg G2 2000 G2 5000 01"), std::string::npos) << expected;
    ASSERT_NE(expected.find("S 150"), std::string::npos) << expected;
    ASSERT_NE(expected.find("below S1"), std::string::npos) << expected;
    ASSERT_NE(expected.find("kind 9 b 300 e 0 below - above - right 2 releases X  _  X  _  X  X"), std::string::npos)
        << expected;
    ASSERT_NE(expected.find("right -1"), std::string::npos) << expected;

    const std::vector<BYTE> block = Copy(*source);
    ASSERT_FALSE(block.empty());
    auto target = EmptyBeam();
    Paste(*target, block);
    EXPECT_EQ(Dump(*target), expected);
    EXPECT_EQ(target->NodeCount(), target->SpanCount() + 1);
    EXPECT_TRUE(TakeMessages().empty());
    ExpectChain(*target);

    // One undo step takes the paste back.
    target->GetUndoList()->Undo();
    EXPECT_EQ(target->SpanCount(), 0);
    EXPECT_EQ(target->NodeCount(), 1);
}

// A paste replaces the target's beam; a span from before the distance to
// the axis was kept copies as 0.
TEST_F(MainGeometryClipboardTest, ThePasteReplacesTheBeam)
{
    auto source = FilledBeam();
    CQvRecordList* pStatics = source->Span(2)->GetChildListById(QVL_STATICS);
    pStatics->RemoveAll();
    pStatics->AddTail(new CStatikkStav);
    const std::vector<BYTE> block = Copy(*source);
    ASSERT_FALSE(block.empty());
    pStatics->RemoveAll();
    pStatics->AddTail();
    const std::string expected = Dump(*source);

    auto target = EmptyBeam();
    for (const float length : {2000.0f, 2000.0f, 2000.0f, 2000.0f, 2000.0f})
        target->AppendSpan(length);
    Paste(*target, block);
    EXPECT_EQ(Dump(*target), expected);
    ExpectChain(*target);
}

// A block cut short anywhere, or with counts that do not fit the bytes or
// the beam, changes nothing and tells the user.
TEST_F(MainGeometryClipboardTest, ABlockThatDoesNotReadChangesNothing)
{
    auto source = FilledBeam();
    const std::vector<BYTE> block = Copy(*source);
    ASSERT_GT(block.size(), 16u);

    // The member count, and the node count after the member part.
    const auto withInt = [&](std::size_t offset, std::int32_t value) {
        std::vector<BYTE> changed = block;
        std::memcpy(changed.data() + offset, &value, sizeof value);
        return changed;
    };
    std::size_t nNodeCountAt = 0;
    {
        // The node part is four rows of 1 + 11 cells after the count.
        const std::size_t nNodeRow = 4 + 4 * 3 + 4 * 2 + 4 * 6;
        nNodeCountAt = block.size() - 4 * nNodeRow - 4;
        std::int32_t n = 0;
        std::memcpy(&n, block.data() + nNodeCountAt, sizeof n);
        ASSERT_EQ(n, 4);
    }
    struct SCase {
        const char* pszWhat;
        std::vector<BYTE> bytes;
    };
    const SCase cases[] = {
        {"one byte short", OneByteShort(block)},
        {"cut in the member rows", std::vector<BYTE>(block.begin(), block.begin() + 10)},
        {"cut in the segments", std::vector<BYTE>(block.begin(), block.begin() + std::ptrdiff_t(block.size() / 2))},
        {"cut before the nodes", std::vector<BYTE>(block.begin(), block.begin() + std::ptrdiff_t(nNodeCountAt))},
        {"members beyond the bytes", withInt(0, 1 << 20)},
        {"a negative member count", withInt(0, -1)},
        {"a node more than the beam", withInt(nNodeCountAt, 5)},
        {"a node less than the beam", withInt(nNodeCountAt, 3)},
        {"over the largest block", OneByteOverTheLargest(block)},
    };
    auto target = EmptyBeam();
    for (const float length : {2000.0f, 3000.0f})
        target->AppendSpan(length);
    const std::string before = Dump(*target);
    const int nUndo = target->GetUndoList()->GetUndoCount();
    TakeMessages();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        Paste(*target, c.bytes);
        EXPECT_EQ(Dump(*target), before);
        EXPECT_EQ(target->GetUndoList()->GetUndoCount(), nUndo);
        EXPECT_EQ(TakeMessages(), std::vector<std::string>{kPasteFailed});
    }
}

} // namespace
