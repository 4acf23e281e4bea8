// The superposition of results: result lists follow load cases and combinations,
// through type changes, clearing, undo and redo, and a refusal stops the walk.
#include "tests/statics/StaticsTestSupport.h"

#include "framework/undo/QvUndoList.h"
#include "resources/framework_resourcesIds.h"
#include "statics/model/results/FeltKreftQvRec.h"

#include <gtest/gtest.h>

namespace {

// Two members over three nodes, each member with its points laid out.
class SuperpositionTest : public ::testing::Test {
protected:
    // The middle node is shared by both members. No load case or combination exists yet, so the
    // points laid out here have to gain their results as each test adds them.
    void SetUp() override
    {
        CKnuteQvElem* pA = doc.AddNode(0.0f);
        CKnuteQvElem* pB = doc.AddNode(4000.0f);
        CKnuteQvElem* pC = doc.AddNode(9000.0f);
        members = {doc.AddMember(pA, pB), doc.AddMember(pB, pC)};
        nodes = {pA, pB, pC};
        for (CStavQvElem* pMember : members)
            pMember->BuildSnitt(2000.0f); // three points each
    }
    // Walks the members and their section lists in order, so a point keeps its place from one call
    // to the next; the tests that number the points count on that. The lists are read anew on each
    // call, which matters after a second BuildSnitt.
    std::vector<CQvTverrElem*> Points()
    {
        std::vector<CQvTverrElem*> points;
        for (CStavQvElem* pMember : members)
            for (CQvRecord* pRecord : Records(pMember->GetChildListById(QVL_SECTIONS)))
                points.push_back(static_cast<CQvTverrElem*>(pRecord));
        return points;
    }
    // Every result list of the model refers to exactly the load sets and
    // combinations expected, in their order.
    void ExpectInStep(const std::vector<CQvRecord*>& loadCases, const std::vector<CQvRecord*>& calculated,
                      const std::vector<CQvRecord*>& displaced, const std::vector<CQvRecord*>& combinations)
    {
        // The extremes refer to no combination, so they show up as null references: with K1 and K2
        // the expected list is null, null, K1, K2.
        std::vector<CQvRecord*> spanForces = {nullptr, nullptr}; // the two extremes lead
        spanForces.insert(spanForces.end(), combinations.begin(), combinations.end());
        for (CStavQvElem* pMember : members) {
            EXPECT_EQ(References(pMember->GetChildListById(QVL_ENDFORCES)), loadCases);
            EXPECT_EQ(References(pMember->GetChildListById(QVL_SPANFORCES)), spanForces);
        }
        for (CQvTverrElem* pPoint : Points()) {
            EXPECT_EQ(References(pPoint->GetChildListById(QVL_SECTIONLOADRESULTS)), loadCases);
            // A point holds results only for the combinations that are calculated, and
            // displacements for a part of these, while the span forces and the node displacements
            // are checked against all combinations, skipped ones included.
            EXPECT_EQ(References(pPoint->GetChildListById(QVL_SECTIONCOMBRESULTS)), calculated);
            EXPECT_EQ(References(pPoint->GetChildListById(QVL_SECTIONDISPLACEMENTS)), displaced);
            // The counts of extremes are fixed numbers here, so each call also checks that no
            // change of cases or combinations has touched them.
            EXPECT_EQ(pPoint->GetChildListById(QVL_SECTIONEXTREMES)->GetCount(), 2);
            EXPECT_EQ(pPoint->GetChildListById(QVL_SECTIONEXTREMEDISPL)->GetCount(), 1);
        }
        for (CKnuteQvElem* pNode : nodes) {
            EXPECT_EQ(References(pNode->GetChildListById(QVL_NODELOADDISPL)), loadCases);
            EXPECT_EQ(References(pNode->GetChildListById(QVL_NODECOMBDISPL)), combinations);
            EXPECT_EQ(pNode->GetChildListById(QVL_NODEEXTREMES)->GetCount(), 2);
        }
    }
    // Puts the type as a validated user entry, not as a bare field value; the tests check what
    // this does to the result lists.
    void SetType(CKombQvRec* pCombination, int nType)
    {
        pCombination->PutFieldInt(nType, QVP_VALIDATEAFTER | QVP_USERENTRY, nullptr, CKombQvRec::fldType);
    }

    CStaticsDocument doc;
    // ExpectInStep sees only the elements in these two vectors, so a test that adds a member or
    // node to the model must push it here as well.
    std::vector<CStavQvElem*> members;
    std::vector<CKnuteQvElem*> nodes;
};

TEST_F(SuperpositionTest, ResultListsFollowLoadCasesAndCombinations)
{
    CLastQvRec* pG = doc.AddLoadCase("G");
    CLastQvRec* pQ = doc.AddLoadCase("Q");
    CKombQvRec* pUltimate = doc.AddCombination(QV_COMB_ULTIMATE, "K1");
    CKombQvRec* pService = doc.AddCombination(QV_COMB_SERVICEABILITY, "K2");
    CKombQvRec* pSkipped = doc.AddCombination(QV_COMB_SKIPPED, "K3");
    // One combination of each sort: K1 has results at the points but no displacements, K2 has
    // both, and K3 has neither, though it still stands in the span forces and at the nodes.
    ExpectInStep({pG, pQ}, {pUltimate, pService}, {pService}, {pUltimate, pService, pSkipped});
    EXPECT_EQ(doc.Run()->choices, (std::vector<CKombQvRec*>{pUltimate, pService, pSkipped}));

    // A case inserted before another keeps the results in the cases' order.
    CQvRecordList* pCases = doc.List(QVL_LOADCASES);
    auto* pP = static_cast<CLastQvRec*>(pCases->GetRecordAt(pCases->InsertBeforeIndex(1)));
    ExpectInStep({pG, pP, pQ}, {pUltimate, pService}, {pService}, {pUltimate, pService, pSkipped});

    pCases->RemoveAtIndex(0);
    // Index 1 is K2, the only combination with displacements, so that list is expected to become
    // empty while K1 and K3 stay.
    doc.List(QVL_COMBINATIONS)->RemoveAtIndex(1);
    ExpectInStep({pP, pQ}, {pUltimate}, {}, {pUltimate, pSkipped});
    EXPECT_EQ(doc.Run()->choices, (std::vector<CKombQvRec*>{pUltimate, pSkipped}));
}

TEST_F(SuperpositionTest, ATypeChangeMovesTheResultsOfTheCombination)
{
    CLastQvRec* pG = doc.AddLoadCase("G");
    CKombQvRec* pK = doc.AddCombination(QV_COMB_ULTIMATE, "K");
    struct Step {
        int nType;
        bool bCalculated, bDisplaced;
    };
    // Starting from ultimate, the first six steps take every change between ultimate,
    // serviceability and skipped, in both directions; the last two go through steel displacement
    // to fire. Each step starts from the lists the one before it left.
    const Step steps[] = {
        {QV_COMB_SERVICEABILITY, true, true}, {QV_COMB_ULTIMATE, true, false}, {QV_COMB_SKIPPED, false, false},
        {QV_COMB_SERVICEABILITY, true, true}, {QV_COMB_SKIPPED, false, false}, {QV_COMB_ULTIMATE, true, false},
        {QV_COMB_STEELDISPL, true, true},     {QV_COMB_FIRE, true, false},
    };
    for (const Step& step : steps) {
        SetType(pK, step.nType);
        using V = std::vector<CQvRecord*>;
        ExpectInStep({pG}, step.bCalculated ? V{pK} : V{}, step.bDisplaced ? V{pK} : V{}, {pK});
    }
    // The same type again adds nothing twice.
    SetType(pK, QV_COMB_SERVICEABILITY);
    // The call before this one still changes the type, from fire, and brings the displacements;
    // only this one puts a type that is already set. A result added again would show as the list
    // K, K.
    SetType(pK, QV_COMB_SERVICEABILITY);
    ExpectInStep({pG}, {pK}, {pK}, {pK});
}

TEST_F(SuperpositionTest, ElementsThatJoinLaterGetEveryResult)
{
    CLastQvRec* pG = doc.AddLoadCase("G");
    CKombQvRec* pUltimate = doc.AddCombination(QV_COMB_ULTIMATE, "K1");
    CKombQvRec* pService = doc.AddCombination(QV_COMB_SERVICEABILITY, "K2");
    CKombQvRec* pSkipped = doc.AddCombination(QV_COMB_SKIPPED, "K3");
    CKnuteQvElem* pNode = doc.AddNode(12000.0f);
    // The last node must be read before the new one is pushed, or the member would start and end
    // at the same node.
    members.push_back(doc.AddMember(nodes.back(), pNode));
    nodes.push_back(pNode);
    members.back()->BuildSnitt(0.0f);
    // The first two members have three points each, and the new one is expected to get 21 from a
    // spacing of zero.
    EXPECT_EQ(Points().size(), 6u + 21u);
    ExpectInStep({pG}, {pUltimate, pService}, {pService}, {pUltimate, pService, pSkipped});
}

TEST_F(SuperpositionTest, ClearingKeepsTheExtremes)
{
    CLastQvRec* pG = doc.AddLoadCase("G");
    doc.AddCombination(QV_COMB_SERVICEABILITY, "K1");
    doc.AddCombination(QV_COMB_ULTIMATE, "K2");
    // The load case results must survive this call. The node lists are expected to lose their
    // combinations too, although the name speaks of members only.
    doc.Run()->ClearCombinationsOfMembers();
    ExpectInStep({pG}, {}, {}, {});
    EXPECT_TRUE(doc.Run()->choices.empty());
    doc.Run()->ClearLoadCasesOfMembers();
    ExpectInStep({}, {}, {}, {});
}

TEST_F(SuperpositionTest, UndoAndRedoKeepTheResultsInStep)
{
    // Added before the action begins, so undoing the action must leave this case and its results
    // alone.
    CLastQvRec* pG = doc.AddLoadCase("G");
    CQvUndoList* pUndo = doc.GetUndoList();
    ASSERT_TRUE(pUndo->BeginAction(IDS_ACTION_INSERT));
    CKombQvRec* pK = doc.AddCombination(QV_COMB_SERVICEABILITY, "K");
    pUndo->EndAction();
    ExpectInStep({pG}, {pK}, {pK}, {pK});

    pUndo->Undo();
    ExpectInStep({pG}, {}, {}, {});
    pUndo->Redo();
    ASSERT_EQ(doc.List(QVL_COMBINATIONS)->GetCount(), 1);
    // The references are compared as pointers, so redo has to bring back the same combination
    // record, not an equal copy.
    ExpectInStep({pG}, {pK}, {pK}, {pK});

    ASSERT_TRUE(pUndo->BeginAction(IDS_ACTION_DELETE));
    doc.List(QVL_LOADCASES)->RemoveAll();
    pUndo->EndAction();
    ExpectInStep({}, {pK}, {pK}, {pK});
    // Takes back only the deletion; the combination came with an earlier action and stays.
    pUndo->Undo();
    ExpectInStep({pG}, {pK}, {pK}, {pK});
}

TEST_F(SuperpositionTest, WorkingCopiesAddressOnlyTheCalculationElements)
{
    CQvRecordList* pWorkNodes = doc.List(QVL_WORKNODES);
    auto* pN0 = static_cast<CKnuteQvElem*>(pWorkNodes->GetRecordAt(pWorkNodes->AddTail()));
    auto* pN1 = static_cast<CKnuteQvElem*>(pWorkNodes->GetRecordAt(pWorkNodes->AddTail()));
    pN1->SetFieldFloat(1000.0f, CKnuteQvElem::fldX);
    CQvRecordList* pElements = doc.List(QVL_WORKMEMBERS);
    auto* pElement = static_cast<CStavQvElem*>(pElements->GetRecordAt(pElements->AddTail()));
    pElement->PutFieldRecord(pN0, QVP_VALIDATEAFTER | QVP_USERENTRY, nullptr, CStavQvElem::fldStartNode);
    pElement->PutFieldRecord(pN1, QVP_VALIDATEAFTER | QVP_USERENTRY, nullptr, CStavQvElem::fldEndNode);

    CLastQvRec* pModelCase = doc.AddLoadCase("G");
    CQvRecordList* pWorkCases = doc.List(QVL_WORKLOADCASES);
    auto* pWorkCase = static_cast<CLastQvRec*>(pWorkCases->GetRecordAt(pWorkCases->AddTail()));
    // The element joined before the model case: only the working case
    // reaches it; the model's members never see the working case.
    EXPECT_EQ(References(pElement->GetChildListById(QVL_ENDFORCES)), std::vector<CQvRecord*>{pWorkCase});
    EXPECT_EQ(References(pN0->GetChildListById(QVL_NODELOADDISPL)), std::vector<CQvRecord*>{pWorkCase});
    ExpectInStep({pModelCase}, {}, {}, {});

    pWorkCases->RemoveAll();
    EXPECT_EQ(pElement->GetChildListById(QVL_ENDFORCES)->GetCount(), 0);
    ExpectInStep({pModelCase}, {}, {}, {});
}

TEST_F(SuperpositionTest, CombinationsAddTheirEntriesLinearly)
{
    // The points from SetUp were made without this factory. It has to be set before they are laid
    // out again, and the load cases follow after that, because the casts below need the test's own
    // result types.
    doc.Run()->admins[QVL_SECTIONS] = [] { return new CTestPointAdmin; };
    for (CStavQvElem* pMember : members)
        pMember->BuildSnitt(2000.0f); // the points now come with the adding results
    CLastQvRec* pG = doc.AddLoadCase("G");
    CLastQvRec* pQ = doc.AddLoadCase("Q");
    CKombQvRec* pBase = doc.AddCombination(QV_COMB_ULTIMATE, "G+Q");
    CKombQvRec* pOuter = doc.AddCombination(QV_COMB_ULTIMATE, "outer");
    CKombQvRec* pEmpty = doc.AddCombination(QV_COMB_ULTIMATE, "empty");
    doc.AddEntry(pBase, pG, 1.35f);
    doc.AddEntry(pBase, pQ, 1.5f, CEnkKombQvRec::kindVariableTotal);
    // The outer combination holds the base one through a load case that
    // refers to it (criterion 2), and G once more.
    CLastQvRec* pRef = doc.AddLoadCase("ref");
    pRef->SetFieldRecord(pBase, CLastQvRec::fldCombination);
    doc.AddEntry(pOuter, pRef, 2.0f, CEnkKombQvRec::kindVariableSpanwise);
    doc.AddEntry(pOuter, pG, 1.0f);
    int i = 0;
    for (CQvTverrElem* pPoint : Points()) {
        static_cast<CTestLoadResult*>(pPoint->FindLastSnittRec(pG))->value = 10.0 + i;
        // The counter moves on within this line, so the first point gets 10 and 100 and the second
        // 11 and 200. Different values at each point would reveal results written to the wrong
        // one.
        static_cast<CTestLoadResult*>(pPoint->FindLastSnittRec(pQ))->value = 100.0 * ++i;
    }

    EXPECT_EQ(pBase->Calculate(0), 1);
    EXPECT_EQ(pOuter->Calculate(0), 1);
    // A combination without entries still succeeds, and its results are expected to be exactly
    // zero.
    EXPECT_EQ(pEmpty->Calculate(0), 1);
    i = 0;
    for (CQvTverrElem* pPoint : Points()) {
        const double g = 10.0 + i, q = 100.0 * ++i;
        // At the first point this is 13.5 + 150 = 163.5, and the outer combination gives 2 * 163.5
        // + 10 = 337.
        const double base = 1.35f * g + 1.5f * q;
        EXPECT_NEAR(static_cast<CTestCombResult*>(pPoint->FindKombSnittRec(pBase, -1))->value, base, 1e-3);
        EXPECT_NEAR(static_cast<CTestCombResult*>(pPoint->FindKombSnittRec(pOuter, -1))->value, 2.0 * base + g, 1e-3);
        EXPECT_EQ(static_cast<CTestCombResult*>(pPoint->FindKombSnittRec(pEmpty, -1))->value, 0.0);
    }

    // Extremes: reset, then every ultimate combination merged into index 0.
    doc.Run()->ResetCombinationResults(nullptr, QV_EXTREME_ULTIMATE);
    for (CKombQvRec* pCombination : {pBase, pOuter})
        for (CStavQvElem* pMember : members)
            EXPECT_EQ(pMember->MergeExtreme(QV_EXTREME_ULTIMATE, pCombination), 1);
    // The outer value is the larger at every point, 337 against 163.5 at the first, so it must be
    // the one left in the extreme.
    for (CQvTverrElem* pPoint : Points())
        EXPECT_EQ(static_cast<CTestCombResult*>(pPoint->FindKombSnittRec(nullptr, QV_EXTREME_ULTIMATE))->value,
                  static_cast<CTestCombResult*>(pPoint->FindKombSnittRec(pOuter, -1))->value);
}

TEST_F(SuperpositionTest, ARefusalStopsTheWalk)
{
    doc.Run()->admins[QVL_SECTIONS] = [] { return new CTestPointAdmin; };
    for (CStavQvElem* pMember : members)
        pMember->BuildSnitt(2000.0f);
    CLastQvRec* pG = doc.AddLoadCase("G");
    CKombQvRec* pK = doc.AddCombination(QV_COMB_ULTIMATE, "K");
    doc.AddEntry(pK, pG, 1.0f);
    // The same entry twice: a point that went on after its refusal would count two steps instead
    // of one.
    doc.AddEntry(pK, pG, 1.0f);

    CTestCombResult::s_bRefuse = true;
    EXPECT_EQ(pK->Calculate(0), 0);
    // The flag is static and shared by all results of this type, so it must be cleared before
    // anything else calculates. The check above does not end the test when it fails, so this line
    // is still reached.
    CTestCombResult::s_bRefuse = false;
    // Only the first point was asked, and only for the first entry.
    std::vector<int> steps;
    for (CQvTverrElem* pPoint : Points())
        steps.push_back(static_cast<CTestCombResult*>(pPoint->FindKombSnittRec(pK, -1))->steps);
    EXPECT_EQ(steps, (std::vector<int>{1, 0, 0, 0, 0, 0}));

    // A point without the combination's result refuses; a skipped
    // combination has none.
    doc.AddEntry(doc.AddCombination(QV_COMB_SKIPPED, "S"), pG, 1.0f);
    auto* pSkipped = static_cast<CKombQvRec*>(doc.List(QVL_COMBINATIONS)->GetAt(1));
    // Zero is the answer of a refused calculation, as above, here without the refusal flag being
    // set.
    EXPECT_EQ(pSkipped->Calculate(0), 0);
    // Its span forces are only reset.
    for (CStavQvElem* pMember : members)
        EXPECT_EQ(pMember->UpdateFeltKreft(pSkipped, -1), 1);
}

} // namespace
