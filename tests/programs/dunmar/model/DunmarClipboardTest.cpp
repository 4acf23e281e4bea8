// The main geometry on the clipboard of the steel beam program: under a
// format name of its own, each member with the index of its one geometry
// and the node links, the supports without releases. Copied and pasted
// back, every span has the geometry it had as one prismatic segment; the
// beam/column program's block is not read here, nor this one there; an
// index outside the geometry list leaves the member's geometry alone.
#include "tests/programs/dunmar/model/DunmarModelTestSupport.h"

#include "tests/framework/tree/ClipboardBlockTestSupport.h"

#include "framework/records/QvFieldFlags.h"
#include "platform/ui/ClipboardFormat.h"
#include "platform/ui/ole/OleDataSource.h"
#include "steel/geometry/StalGeomKBRec.h"
#include "statics/beam/clipboard/BeamClipboard.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"
#include "statics/beam/spans/StavAvsVariabRec.h"
#include "statics/beam/spans/StavKBList.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TGeomQvRec.h"
#include "tests/support/TestBeamProgram.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <sstream>

namespace {

using Node = CKnuteOpplKBElem;
using Seg = CStavAvsVariabRec;
constexpr const char* kBeamColumnFormat = "QMTW VezuRiduz Hovedgeometri";

} // namespace

class DunmarClipboardTest : public DunmarModelTest {
protected:
    // Three spans of an IPE 300, the middle one of an IPE 400; a column
    // below the first inner support, a fixed start, a cantilever end.
    DocumentPtr<CKelvraTestDocument> Beam()
    {
        auto doc = SteelBeam(3, 4000.0f);
        CStalGeomKBRec* pIpe400 = doc->AddProfileGeometry(AddIpe("IPE 400"));
        auto* pMembers = dynamic_cast<CStavKBList*>(doc->List(QVL_MEMBERS));
        pMembers->AssignMemberAt(1, pIpe400);
        CQvRecordList* pNodes = doc->List(QVL_NODES);
        constexpr DWORD kUser = QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER | QVP_USERENTRY;
        pNodes->GetAt(0)->PutFieldInt(Node::kindFixed, kUser, nullptr, Node::fldKind);
        pNodes->GetAt(1)->PutFieldInt(Node::kindColumnBelow, kUser, nullptr, Node::fldKind);
        pNodes->GetAt(1)->SetFieldFloat(250.0f, Node::fldWidth);
        pNodes->GetAt(3)->PutFieldInt(Node::kindCantilever, kUser, nullptr, Node::fldKind);
        return doc;
    }
    // The same geometries in the same order, one short span.
    DocumentPtr<CKelvraTestDocument> Target()
    {
        auto doc = SteelBeam(1, 2000.0f);
        doc->AddProfileGeometry(AddIpe("IPE 400"));
        return doc;
    }
    // Per span its length and segments, per node its support.
    static std::string Dump(CKelvraTestDocument& doc)
    {
        std::ostringstream out;
        const auto name = [](CQvRecord* p) { return std::string(p ? p->GetFieldString(0) : CString("-")); };
        CQvRecordList* pMembers = doc.List(QVL_MEMBERS);
        for (int i = 0; i < pMembers->GetCount(); ++i) {
            auto* pSpan = dynamic_cast<CStavQvElem*>(pMembers->GetAt(i));
            out << "span " << pSpan->GetLength();
            CQvRecordList* pSegments = pSpan->GetChildListById(QVL_SEGMENTS);
            for (int s = 0; s < pSegments->GetCount(); ++s) {
                CQvRecord* pSeg = pSegments->GetAt(s);
                out << " [" << name(pSeg->GetFieldRecord(Seg::fldGeometry)) << " "
                    << pSeg->GetFieldFloat(Seg::fldStart) << " " << name(pSeg->GetFieldRecord(Seg::fldEndGeometry))
                    << " " << pSeg->GetFieldFloat(Seg::fldEnd) << "]";
            }
            out << "\n";
        }
        CQvRecordList* pNodes = doc.List(QVL_NODES);
        for (int i = 0; i < pNodes->GetCount(); ++i) {
            auto* pNode = dynamic_cast<Node*>(pNodes->GetAt(i));
            CQvRecord* pRight = pNode->GetRightMember();
            out << "node " << pNode->GetSupportKind() << " b " << pNode->GetFieldFloat(Node::fldWidth) << " right "
                << (pRight ? pRight->GetListIndex() : -1) << "\n";
        }
        return out.str();
    }
    static std::vector<BYTE> Copy(CKelvraTestDocument& doc, UINT nFormat)
    {
        const std::unique_ptr<COleDataSource> data(doc.List(QVL_MEMBERS)->CopyToClipboard());
        const std::vector<BYTE>* pBlock = data ? data->GetBlock(nFormat) : nullptr;
        return pBlock ? *pBlock : std::vector<BYTE>();
    }
    static void Paste(CKelvraTestDocument& doc, UINT nFormat, const std::vector<BYTE>& block)
    {
        PasteBytes(nFormat, block, [&](COleDataObject* pData) {
            doc.List(QVL_MEMBERS)->PasteFromClipboard(pData);
            return 0;
        });
    }
    static UINT Own() { return CBeamClipboard::Format(CBeamClipboard::MainGeometry(TestBeamProgram())); }
};

TEST_F(DunmarClipboardTest, TheMainGeometryHasAFormatOfItsOwn)
{
    EXPECT_STREQ(CBeamClipboard::FormatName(CBeamClipboard::MainGeometry(TestBeamProgram())),
                 "QMTW VezuRiduz Hovedgeometri Dunmar");
    EXPECT_NE(Own(), RegisterClipboardFormat(kBeamColumnFormat));
    // The other formats are the family's.
    EXPECT_STREQ(CBeamClipboard::FormatName(CBeamClipboard::material), "QMTW VezuRiduz Materialdata");
    auto doc = Beam();
    EXPECT_FALSE(Copy(*doc, Own()).empty());
    EXPECT_TRUE(Copy(*doc, RegisterClipboardFormat(kBeamColumnFormat)).empty()) << "not offered as the other's";
}

TEST_F(DunmarClipboardTest, CopiedAndPastedBackEverySpanHasItsGeometryAsOneSegment)
{
    auto source = Beam();
    const std::string expected = Dump(*source);
    ASSERT_NE(expected.find("span 4000 [IPE 400 0 IPE 400 4000]"), std::string::npos) << expected;
    const std::vector<BYTE> block = Copy(*source, Own());
    ASSERT_FALSE(block.empty());

    auto target = Target();
    Paste(*target, Own(), block);
    EXPECT_EQ(Dump(*target), expected);
    EXPECT_EQ(responder.GetCount(), 0);
}

// The beam/column program's block (its segment rows) is not offered to
// this program's paste: nothing changes, nothing is told.
TEST_F(DunmarClipboardTest, TheBeamColumnProgramsBlockIsNotPasted)
{
    auto source = Beam();
    const std::vector<BYTE> block = Copy(*source, Own());
    auto target = Target();
    const std::string before = Dump(*target);
    Paste(*target, RegisterClipboardFormat(kBeamColumnFormat), block);
    EXPECT_EQ(Dump(*target), before);
    EXPECT_EQ(responder.GetCount(), 0);
}

// A geometry index outside the list (or -1) leaves the pasted member with
// the geometry it was made with.
TEST_F(DunmarClipboardTest, AGeometryIndexOutsideTheListLeavesTheMemberAlone)
{
    auto source = Beam();
    std::vector<BYTE> block = Copy(*source, Own());
    // The member part ends with three pairs (geometry, right member) of
    // int32 before the node count.
    const std::string plain = [&] {
        auto probe = Target();
        Paste(*probe, Own(), block);
        return Dump(*probe);
    }();
    // The pairs as the source has them.
    CQvRecordList* pGeometries = source->List(QVL_GEOMETRIES);
    CQvRecordList* pMembers = source->List(QVL_MEMBERS);
    std::int32_t pattern[6] = {};
    for (int i = 0; i < 3; ++i) {
        auto* pSpan = dynamic_cast<CStavQvElem*>(pMembers->GetAt(i));
        pattern[2 * i] = std::int32_t(pGeometries->IndexOf(pSpan->GetAvsnittGeometri(0.0f, TRUE)));
        pattern[2 * i + 1] = std::int32_t(i);
    }
    std::size_t nAt = std::string::npos;
    for (std::size_t n = 0; n + sizeof pattern <= block.size() && nAt == std::string::npos; ++n)
        if (std::memcmp(block.data() + n, pattern, sizeof pattern) == 0)
            nAt = n;
    ASSERT_NE(nAt, std::string::npos);
    for (const std::int32_t nIndex : {-1, std::int32_t(pGeometries->GetCount()), 99}) {
        SCOPED_TRACE(nIndex);
        std::vector<BYTE> changed = block;
        std::memcpy(changed.data() + nAt + 8, &nIndex, sizeof nIndex);
        auto doc = Target();
        Paste(*doc, Own(), changed);
        const std::string shown = Dump(*doc);
        EXPECT_EQ(shown.find("[IPE 400"), std::string::npos) << shown;
        EXPECT_EQ(shown.substr(shown.find("node")), plain.substr(plain.find("node")));
        EXPECT_EQ(responder.GetCount(), 0);
    }
}
