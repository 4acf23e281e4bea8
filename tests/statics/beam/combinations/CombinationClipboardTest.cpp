// The clipboard of the load combinations: all combinations replace the
// list, one is appended, and a block that does not read changes nothing.
#include "tests/statics/beam/combinations/CombinationTestSupport.h"

#include "tests/framework/tree/ClipboardBlockTestSupport.h"
#include "tests/framework/tree/PasteFailedText.h"

#include "framework/undo/QvUndoList.h"
#include "platform/ui/ole/OleDataSource.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/beam/combinations/KombClipFormats.h"
#include "statics/beam/combinations/KombKBRec.h"
#include "statics/beam/combinations/KombinasjonerKBList.h"

#include <cstring>
#include <functional>
#include <memory>

namespace {

// The clipboard row holds the type and the name: a pasted combination is
// the user's, which no generator run removes.
std::vector<SCombinationRow> AsPasted(std::vector<SCombinationRow> rows)
{
    // The rows come by value, so the caller's snapshot keeps its generated marks and can be used
    // again.
    for (SCombinationRow& row : rows)
        row.bGenerated = false;
    return rows;
}

// Source and target share their load cases and the combination "Gammel", so a load case index
// means the same in both, and the rows the source has beyond that show what a paste brought.
class CombinationClipboardTest : public CombinationFixture {
protected:
    // A beam with two load cases, the ultimate combinations of Q dominant,
    // and one combination the user made.
    DocumentPtr<CBeamDocument> NewSource()
    {
        // Starting from the target's content puts "Gammel" at index 0; the generator appends its
        // rows after it, and "Egen" comes last.
        auto doc = NewTarget();
        Combinations(*doc)->GenerateBruddKombinasjoner();
        AddUserCombination(*doc, "Egen", QV_COMB_SERVICEABILITY);
        return doc;
    }
    // The same load cases and a combination of its own.
    DocumentPtr<CBeamDocument> NewTarget()
    {
        auto doc = NewBeamWithLoadCases({{"G", CLastKBRec::categorySelfWeight, false},
                                         {"Q", CLastKBRec::categoryA, true}});
        AddUserCombination(*doc, "Gammel", QV_COMB_ULTIMATE);
        return doc;
    }
    static void Paste(CKombinasjonerKBList* pList, const COleDataSource& data)
    {
        // The data object is attached to the given source, so a test can paste a hand-made block
        // the same way as a copied one.
        COleDataObject object;
        object.AttachSource(data);
        pList->PasteFromClipboard(&object);
    }
};

TEST_F(CombinationClipboardTest, AllCombinationsReplaceTheListAndOneIsAppended)
{
    auto source = NewSource();
    auto target = NewTarget();
    // Both snapshots are taken before the paste: the source's gives the expected rows, the
    // target's the state that undo must restore.
    const std::vector<SCombinationRow> sourceRows = CombinationRows(*source);
    const std::vector<SCombinationRow> targetRows = CombinationRows(*target);

    std::unique_ptr<COleDataSource> pAll(Combinations(*source)->CopyToClipboard());
    ASSERT_TRUE(pAll && pAll->HasFormat(QvAllCombinationsFormat()));
    Paste(Combinations(*target), *pAll);
    EXPECT_EQ(CombinationRows(*target), AsPasted(sourceRows));
    EXPECT_TRUE(TakeMessages().empty());
    // The undo also returns the target to its single row, from which the appending pastes below
    // start.
    target->GetUndoList()->Undo();
    EXPECT_EQ(CombinationRows(*target), targetRows) << "the paste is one undo step";

    // One combination, pasted on the list or on a combination, is appended.
    auto* pDominant = dynamic_cast<CKombKBRec*>(source->List(QVL_COMBINATIONS)->GetAt(1));
    // Index 1 is the first generated row, so the paste has a generated mark to lose. The caller
    // owns the data source that CopyToClipboard returns.
    std::unique_ptr<COleDataSource> pOne(pDominant->CopyToClipboard());
    ASSERT_TRUE(pOne && pOne->HasFormat(QvOneCombinationFormat()));
    Paste(Combinations(*target), *pOne);
    COleDataObject object;
    object.AttachSource(*pOne);
    // The second paste goes through the combination's own PasteFromClipboard, and it too must
    // append rather than overwrite the record it is called on.
    dynamic_cast<CKombKBRec*>(target->List(QVL_COMBINATIONS)->GetAt(0))->PasteFromClipboard(&object);
    // One old row and the same combination twice make three rows; the second copy is expected
    // under the same name as the first.
    const std::vector<SCombinationRow> want = AsPasted({targetRows[0], sourceRows[1], sourceRows[1]});
    EXPECT_EQ(CombinationRows(*target), want);
}

TEST_F(CombinationClipboardTest, ABlockThatDoesNotReadChangesNothing)
{
    auto source = NewSource();
    std::unique_ptr<COleDataSource> pAll(Combinations(*source)->CopyToClipboard());
    std::unique_ptr<COleDataSource> pOne(
        dynamic_cast<CKombKBRec*>(source->List(QVL_COMBINATIONS)->GetAt(0))->CopyToClipboard());
    const std::vector<BYTE> all = *pAll->GetBlock(QvAllCombinationsFormat());
    const std::vector<BYTE> one = *pOne->GetBlock(QvOneCombinationFormat());
    // Works on a copy of the block, so the cases below all start from the bytes as written. The
    // four bytes from the offset on must lie inside the block.
    const auto withInt = [](std::vector<BYTE> bytes, std::size_t at, std::int32_t value) {
        std::memcpy(bytes.data() + at, &value, sizeof value);
        return bytes;
    };
    struct SCase {
        const char* what;
        UINT nFormat;
        std::vector<BYTE> block;
    };
    // The count is the integer at offset 0, so withInt changes what the block promises and leaves
    // the rows alone. The cases set the count against the bytes from both sides: too high or
    // negative over whole rows, or correct over rows that are cut short.
    const SCase cases[] = {
        {"all, cut short in the last combination", QvAllCombinationsFormat(), {all.begin(), all.end() - 5}},
        {"all, a count beyond the block", QvAllCombinationsFormat(), withInt(all, 0, 0x7fffffff)},
        {"all, a negative count", QvAllCombinationsFormat(), withInt(all, 0, -1)},
        {"all, one combination more than written", QvAllCombinationsFormat(),
         withInt(all, 0, std::int32_t(source->List(QVL_COMBINATIONS)->GetCount() + 1))},
        {"one, two rows for the combination", QvOneCombinationFormat(), withInt(one, 0, 2)},
        {"one, empty", QvOneCombinationFormat(), {}},
        {"all, one byte short", QvAllCombinationsFormat(), OneByteShort(all)},
        {"all, one byte over the largest", QvAllCombinationsFormat(), OneByteOverTheLargest(all)},
        {"one, one byte short", QvOneCombinationFormat(), OneByteShort(one)},
        {"one, one byte over the largest", QvOneCombinationFormat(), OneByteOverTheLargest(one)},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new target for each case keeps one case from affecting the next.
        auto target = NewTarget();
        const std::vector<SCombinationRow> before = CombinationRows(*target);
        // Building the target may leave undo steps of its own, so the count is compared with this
        // value and not with zero.
        const int nActions = target->GetUndoList()->GetUndoCount();
        // Drops what the setup told the user, so that the last check sees the paste's messages
        // alone.
        TakeMessages();
        COleDataSource data;
        data.CacheGlobalData(c.nFormat, c.block);
        Paste(Combinations(*target), data);
        EXPECT_EQ(CombinationRows(*target), before);
        // Equal rows would not reveal an empty undo step left by the refused paste; the count
        // does.
        EXPECT_EQ(target->GetUndoList()->GetUndoCount(), nActions);
        // Comparing the whole list demands exactly one message, the failure itself.
        EXPECT_EQ(TakeMessages(), std::vector<std::string>{kPasteFailed});
    }
}

TEST_F(CombinationClipboardTest, AnEntryOfAnUnknownLoadCaseReadsAsNone)
{
    // The target has one load case only: the second entry's index points
    // past its list.
    auto source = NewSource();
    // No combination is added here, so the pasted one is row 0. Load case G has index 0 in both
    // documents, while Q's index 1 has no counterpart.
    auto target = NewBeamWithLoadCases({{"G", CLastKBRec::categorySelfWeight, false}});
    std::unique_ptr<COleDataSource> pOne(
        dynamic_cast<CKombKBRec*>(source->List(QVL_COMBINATIONS)->GetAt(1))->CopyToClipboard());
    Paste(Combinations(*target), *pOne);
    const std::vector<SCombinationRow> rows = CombinationRows(*target);
    ASSERT_EQ(rows.size(), 1u);
    // The entry without a load case is kept, not dropped, so the combination still has both its
    // entries.
    ASSERT_EQ(rows[0].entries.size(), 2u);
    EXPECT_EQ(rows[0].entries[0].loadCase, "G");
    EXPECT_EQ(rows[0].entries[1].loadCase, "(ingen)");
    // The paste goes through with the gap in it; CheckEntries then reports the combination by a
    // result other than zero.
    EXPECT_NE(dynamic_cast<CKombKBRec*>(target->List(QVL_COMBINATIONS)->GetAt(0))->CheckEntries(), 0);
}

} // namespace
