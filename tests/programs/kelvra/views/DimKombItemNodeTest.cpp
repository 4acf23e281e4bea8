// The node of a steel combination in the results branch: the checks the
// calculation options call for, then the spans; nothing for a combination
// the steel checks do not cover; a renamed combination renames its item.
#include "tests/programs/kelvra/views/KelvraFormsTestSupport.h"

#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "framework/tree/QvChangeView.h"
#include "framework/tree/TreeCtrlEx.h"
#include "framework/tree/TreeItemRef.h"
#include "programs/kelvra/views/DimKombItemNode.h"
#include "statics/beam/settings/StaBjeBerRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/loads/KombQvRec.h"
#include "steel/member/StalStavQvElem.h"
#include "tests/support/TreeItemTexts.h"
#include "tests/support/TreeTestFrame.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

// Each test opens the frame, inserts combinations with Insert and reads the item texts back from
// the tree. Insert records each combination it is given, since its change views have to be taken
// off again at the end.
class DimKombItemNodeTest : public KelvraFormsTest {
protected:
    // The frame closes first, then the views come off the records, and the base's TearDown runs
    // last because both loops still reach records of the document.
    void TearDown() override
    {
        frame.Close();
        for (CKombQvRec* pCombination : combinations)
            pCombination->RemoveAllChangeViews(true);
        // A span under a combination's node has the span's capacity record as its data source, so
        // views can hang on these records as well as on the combinations.
        for (int i = 0; i < doc->List(QVL_MEMBERS)->GetCount(); ++i) {
            CQvRecordList* pCapacities =
                doc->List(QVL_MEMBERS)->GetAt(i)->GetChildListById(CStalStavQvElem::kCapacityListId);
            for (int n = 0; n < pCapacities->GetCount(); ++n)
                pCapacities->GetAt(n)->RemoveAllChangeViews(true);
        }
        KelvraFormsTest::TearDown();
    }
    // Has to come before Insert, whose Fill builds the checks from the options.
    void SetOptions(BOOL bSecondOrder, int nPlanes)
    {
        CQvRecord* pOptions = doc->List(QVL_CALCSETTINGS)->GetAt(0);
        pOptions->SetFieldInt(bSecondOrder, CStaBjeBerRec::fldSecondOrder);
        pOptions->SetFieldInt(nPlanes, CStaBjeBerRec::fldPlanes);
    }
    // The combination's item under the root as the results branch makes
    // it, with its subtree built; its node.
    CQmtTreeNode* Insert(CKombQvRec* pCombination)
    {
        // Recorded before the view is asked for, so TearDown covers the combination even when
        // Insert returns null.
        combinations.push_back(pCombination);
        const CTreeItemRef item = CTreeItemRef::InsertViewItem(&tree, pCombination->GetFieldString(CKombQvRec::fldName),
                                                               41, 42, pCombination->GetChangeView(2), TVI_ROOT,
                                                               TVI_LAST);
        CQmtTreeNode* pNode = item.GetNode();
        if (!pNode)
            return nullptr;
        // The node gets its run, its combination and the field for column 0 before Fill builds the
        // subtree.
        pNode->SetSpreadInfo(doc->Run(), pCombination);
        pNode->SetListColumn(CKombQvRec::fldName, 0);
        pNode->Fill(TRUE);
        return pNode;
    }

    // Declared before the frame, so it is destroyed after it.
    CTreeCtrlEx tree;
    CTreeTestFrame frame;
    std::vector<CKombQvRec*> combinations;
};

TEST_F(DimKombItemNodeTest, TheChecksFollowTheCalculationOptionsAndTheSpansFollow)
{
    frame.Open(tree, 400, 600);
    struct SCase {
        BOOL bSecondOrder;
        int nPlanes;
        Texts checks;
    };
    // Second order in the vertical plane alone drops "Styrt knekking"; in both planes it drops
    // "Fri knekking" too. In first order both stay, although the planes are set to both.
    const SCase cases[] = {
        {FALSE, CStaBjeBerRec::planesBoth, {"Vipping", "Styrt knekking", "Fri knekking", "Plateknekking"}},
        {TRUE, CStaBjeBerRec::planesVertical, {"Vipping", "Fri knekking", "Plateknekking"}},
        {TRUE, CStaBjeBerRec::planesBoth, {"Vipping", "Plateknekking"}},
    };
    int n = 0;
    for (const SCase& c : cases) {
        SetOptions(c.bSecondOrder, c.nPlanes);
        // The combinations of earlier cases stay in the document and the tree, so each gets a name
        // of its own: B1, B2, B3.
        const std::string name = "B" + std::to_string(++n);
        CQmtTreeNode* pNode = Insert(doc->AddCombination(QV_COMB_ULTIMATE, name.c_str()));
        ASSERT_NE(dynamic_cast<CDimKombItemNode*>(pNode), nullptr);
        Texts expected{name};
        for (const std::string& check : c.checks)
            expected.push_back("  " + check);
        // The two spans follow the checks, so the first case expects 1 + 4 + 2 = 7 texts, the item
        // itself included.
        expected.insert(expected.end(), {"  Feltnummer: 1", "  Feltnummer: 2"});
        EXPECT_EQ(TreeItemTexts(CTreeItemRef(pNode->GetItem(), &tree)).size(), expected.size());
        Texts shown;
        // Reading starts at the first child with depth 1, which gives the two-space indent of the
        // expected texts; the name is then put in front.
        AppendTreeItemTexts(shown, CTreeItemRef(pNode->GetItem(), &tree).GetChild(), 1);
        shown.insert(shown.begin(), name);
        EXPECT_EQ(shown, expected) << c.bSecondOrder << c.nPlanes;
    }
    // A fire combination has its checks too; "Bruks" and "Beregnes ikke"
    // nothing.
    for (const int nType : {QV_COMB_FIRE, QV_COMB_SERVICEABILITY, QV_COMB_SKIPPED}) {
        // The options are still those of the last case, second order in both planes.
        CQmtTreeNode* pNode = Insert(doc->AddCombination(nType, "X"));
        ASSERT_NE(pNode, nullptr);
        // IsNull must be false for the fire combination, which has children, and true for the
        // other two.
        EXPECT_EQ(CTreeItemRef(pNode->GetItem(), &tree).GetChild().IsNull(), nType != QV_COMB_FIRE) << nType;
    }
}

TEST_F(DimKombItemNodeTest, ASpanShowsItsMemberChecksAndARenamedCombinationRenamesItsItem)
{
    frame.Open(tree, 400, 600);
    CKombQvRec* pCombination = doc->AddCombination(QV_COMB_ULTIMATE, "B1");
    auto* pNode = dynamic_cast<CDimKombItemNode*>(Insert(pCombination));
    ASSERT_NE(pNode, nullptr);
    CQvRecord* pMember = doc->List(QVL_MEMBERS)->GetAt(1);
    // The view found for a span belongs to its capacity record of this combination, not to the
    // span: field 0 of the record gives the combination, its owner the span.
    CQvChangeView* pView = pNode->GetChildChangeView(pMember, -1, TRUE);
    ASSERT_NE(pView, nullptr);
    CQvDataSource* pCapacity = pView->GetDataSource();
    ASSERT_NE(pCapacity, nullptr);
    EXPECT_EQ(static_cast<CQvRecord*>(pCapacity)->GetFieldRecord(0), pCombination);
    EXPECT_EQ(static_cast<CQvRecord*>(pCapacity)->GetOwnerRecord(), pMember);

    // Put with the validation and user entry flags, as a name typed in a form, so the change has
    // to reach the tree through the views.
    pCombination->PutFieldString("Brudd 1", QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER | QVP_USERENTRY, nullptr,
                                 CKombQvRec::fldName);
    // Pending events run before the item's text is read.
    CUiTest::ProcessEvents();
    EXPECT_EQ(tree.GetItemText(pNode->GetItem()), "Brudd 1");
}

} // namespace
