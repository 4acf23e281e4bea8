// The steel beam program's result branch: by the combinations' limit
// states, under "Ekstremverdier" the section forces by span, the
// deflections only with serviceability combinations and deflections
// calculated, the support forces of each limit state; under
// "Enkeltkombinasjoner" each combination's own results. The input branch's
// main geometry lists no spans: they have one section each and no segment
// table.
#include "framework/document/QmtDocument.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "framework/tree/QvChangeView.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "statics/model/StatikkIds.h"
#include "steel/checks/StaalMatQvRec.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TGeomQvRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "resources/kelvra_resourcesIds.h"
#include "tests/programs/dunmar/app/DunmarAppTestSupport.h"

#include <algorithm>
#include <string>

namespace {

using Texts = std::vector<std::string>;

} // namespace

// Each test starts from a new steel run. Spans and Combination write records straight into its
// lists, and most tests then set the calculation status by hand instead of calculating, so the
// tree is judged from the records and the status flags alone. Results cuts the result branch out
// of the tree's texts for comparison.
class DunmarResultTreeTest : public DunmarAppTest {
protected:
    void SetUp() override
    {
        // A fatal failure here or below keeps the test body from running, so the tests can use
        // Document() without checking it first.
        ASSERT_TRUE(Start());
        FileNew(IDC_KELVRA_MODEL_STEEL, IDOK);
        ASSERT_NE(Document(), nullptr);
    }
    // The list is looked up through Document() on each call, so the helpers work on the run that a
    // later FileNew brings and not on the one from SetUp.
    CQvRecordList* List(int nListId) const { return Document()->GetSteelRun()->List(nListId); }
    // Appends to the spans already there, so a second call adds to the first. The length goes in
    // as a user's entry with validation before and after.
    void Spans(int nCount)
    {
        CQvRecordList* pMembers = List(QVL_MEMBERS);
        for (int n = 0; n < nCount; ++n) {
            CQvRecord* pSpan = pMembers->GetRecordAt(pMembers->AddTail());
            pSpan->PutFieldFloat(4000.0f, QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER | QVP_USERENTRY, nullptr,
                                 CStavQvElem::fldLength);
        }
    }
    // The type is the limit state by which the tree sorts the combination, and the name is the
    // text of its node under "Enkeltkombinasjoner".
    void Combination(const std::string& name, int nType)
    {
        CQvRecordList* pCombinations = List(QVL_COMBINATIONS);
        CQvRecord* pCombination = pCombinations->GetRecordAt(pCombinations->AddTail());
        pCombination->SetFieldInt(nType, CKombQvRec::fldType);
        pCombination->SetFieldString(name.c_str(), CKombQvRec::fldName);
    }
    // The texts from "Statikkresultater" on, up to the next item of its
    // level.
    Texts Results() const
    {
        const Texts texts = TreeTexts();
        // Each level is indented by two more blanks, and the comparison takes in the blanks, so
        // only an item directly under the root matches.
        auto at = std::find(texts.begin(), texts.end(), "  Statikkresultater");
        Texts results;
        // rfind at position 0 tests for a prefix: everything below the branch has at least four
        // blanks, and the first text with fewer ends it. The head has only two and is let through
        // by it == at. Without a branch, at is the end and the result stays empty, which
        // NoBranchWithoutStaticsOrLimitStates relies on.
        for (auto it = at; it != texts.end() && (it == at || it->rfind("    ", 0) == 0); ++it)
            results.push_back(*it);
        return results;
    }
};

TEST_F(DunmarResultTreeTest, TheBranchFollowsTheLimitStates)
{
    // The same spans are expected at two depths: eight blanks under the extremes, ten under a
    // combination, whose name takes up a level of its own.
    const Texts spans = {"        Feltnummer: 1", "        Feltnummer: 2"};
    const Texts combSpans = {"          Feltnummer: 1", "          Feltnummer: 2"};
    const auto join = [](std::initializer_list<Texts> parts) {
        Texts all;
        for (const Texts& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    const Texts head = {"  Statikkresultater", "    Ekstremverdier", "      Snittkrefter"};
    // A combination's own results by its limit state.
    const auto own = [&](const char* pszName, bool bDeflections) {
        // The order counts, since whole lists are compared: section forces with their spans, then
        // deflections if expected, then support forces.
        Texts texts = join({{std::string("      ") + pszName, "        Snittkrefter"}, combSpans});
        if (bDeflections)
            texts.push_back("        Forskyvning");
        texts.push_back("        Oppleggskrefter");
        return texts;
    };
    const struct {
        const char* pszCase;
        // One combination is added for each number, in this order, and named by its place: {0, 1,
        // 6, 7, 8, 2} gives K1 to K6. K6, of limit state 2, is expected as a bare name with
        // nothing below it.
        std::vector<int> types;
        // Without kDisplacementResults the extremes lose their "Forskyvning", while a combination
        // of limit state 8 is still expected to list its own.
        DWORD dwStatus;
        Texts results;
    } cases[] = {
        {"ultimate only", {0}, CQmtDocument::kStaticsResults | CQmtDocument::kDisplacementResults,
         join({head, spans, {"      Oppleggskrefter Bruddkombinasjoner", "    Enkeltkombinasjoner"}, own("K1", false)})},
        {"serviceability only", {1}, CQmtDocument::kStaticsResults | CQmtDocument::kDisplacementResults,
         join({head, spans,
               {"      Forskyvning", "      Oppleggskrefter Brukskombinasjoner", "    Enkeltkombinasjoner"},
               own("K1", true)})},
        {"deflections not calculated", {8}, CQmtDocument::kStaticsResults,
         join({head, spans, {"      Oppleggskrefter Brukskombinasjoner", "    Enkeltkombinasjoner"},
               own("K1", true)})},
        {"limit states 0, 1, 6, 7, 8 and one without results", {0, 1, 6, 7, 8, 2},
         CQmtDocument::kStaticsResults | CQmtDocument::kDisplacementResults,
         join({head, spans,
               {"      Forskyvning", "      Oppleggskrefter Bruddkombinasjoner",
                "      Oppleggskrefter Brukskombinasjoner", "    Enkeltkombinasjoner"},
               own("K1", false), own("K2", true), own("K3", false), own("K4", false), own("K5", true),
               {"      K6"}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        // Spans and Combination only append, so each case needs a fresh run, or it would also show
        // the records of the cases before it.
        FileNew(IDC_KELVRA_MODEL_STEEL, IDOK);
        ASSERT_NE(Document(), nullptr);
        Spans(2);
        int n = 0;
        for (const int nType : c.types)
            Combination("K" + std::to_string(++n), nType);
        // The status is set last, so that nothing the new records do to it can reach the
        // comparison.
        Document()->SetCalcStatus(c.dwStatus);
        EXPECT_EQ(Results(), c.results) << ::testing::PrintToString(TreeTexts());
    }
}

// Nothing without statics results, or without an ultimate or
// serviceability combination.
TEST_F(DunmarResultTreeTest, NoBranchWithoutStaticsOrLimitStates)
{
    Spans(1);
    // Limit state 6 alone brings no branch even with statics results, although in the mixed case
    // above such a combination (K3) is listed with its own results.
    Combination("Brann", 6);
    Document()->SetCalcStatus(CQmtDocument::kStaticsResults);
    EXPECT_TRUE(Results().empty());
    Combination("K2", 0);
    // Now the combination is there and the statics results are missing: deflection results alone
    // bring no branch either.
    Document()->SetCalcStatus(CQmtDocument::kDisplacementResults);
    EXPECT_TRUE(Results().empty());
    // With both conditions met the branch appears, which shows that the empty results above came
    // from the missing condition and not from the setup.
    Document()->SetCalcStatus(CQmtDocument::kStaticsResults);
    EXPECT_FALSE(Results().empty());
}

TEST_F(DunmarResultTreeTest, TheMainGeometryListsNoSpansAndTheSpansHaveNoSegmentTable)
{
    Spans(2);
    const Texts texts = TreeTexts();
    const auto at = std::find(texts.begin(), texts.end(), "    Hovedgeometri");
    ASSERT_NE(at, texts.end()) << ::testing::PrintToString(texts);
    // Guards the read of the next item. That item stands at the same level as "Hovedgeometri", so
    // nothing can be listed beneath it; a span would come between them, indented deeper.
    ASSERT_NE(at + 1, texts.end());
    EXPECT_EQ(*(at + 1), "    Tverrsnittsgeometrier");
    // As the tree lists no spans, the segment table's view is asked for from the span itself and
    // hung under the root before its availability is checked.
    CQvRecord* pSpan = List(QVL_MEMBERS)->GetAt(0);
    CQvChangeView* pSegments = pSpan->GetChangeView(0, FALSE);
    ASSERT_NE(pSegments, nullptr);
    Document()->GetTreeRoot()->InsertChild(pSegments); // the tree owns it
    EXPECT_FALSE(pSegments->IsViewAvailable());
}

// The run's material copied and pasted back through the tree changes no
// value: the results stay, and there is nothing to undo. A material that
// differs, pasted, throws them away as one step to undo.
TEST_F(DunmarResultTreeTest, PastingTheMaterialItHoldsKeepsTheResults)
{
    CalculatedRun({0});
    // The status and the tree after the calculation are what the first paste must leave untouched.
    const DWORD dwStatus = Document()->GetCalcStatus();
    const Texts tree = TreeTexts();
    ASSERT_NO_FATAL_FAILURE(ClickNode({"Materialdata"})) << ::testing::PrintToString(tree);
    Choose('r', "&Kopier\tCtrl+C");
    Choose('r', "&Lim inn\tCtrl+V");
    EXPECT_EQ(Document()->GetCalcStatus(), dwStatus);
    EXPECT_EQ(TreeTexts(), tree);
    // The leading "-" marks a disabled menu item, so no undo step was stored.
    EXPECT_EQ(MenuStates('r').front(), "-Kan ikke Angre\tCtrl+Z");

    CQvRecord* pMaterial = Document()->GetSteelRun()->GetMaterial();
    // Grade 3 becomes 2 and any other becomes 3, so the run's material now differs from the one on
    // the clipboard, whatever grade it began with.
    pMaterial->SetFieldInt(pMaterial->GetFieldInt(CStaalMatQvRec::fldGrade) == 3 ? 2 : 3, CStaalMatQvRec::fldGrade);
    // Puts the status back after the direct change of the field, so that the zero expected below
    // can only come from the paste.
    Document()->SetCalcStatus(dwStatus);
    Choose('r', "&Lim inn\tCtrl+V");
    EXPECT_EQ(Document()->GetCalcStatus(), 0u);
    EXPECT_EQ(MenuStates('r').front(), "Angre Lim inn\tCtrl+Z");
}
