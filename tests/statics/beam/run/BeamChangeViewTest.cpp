// What the beam model offers the object tree: the views and frames of each
// view kind (found by name once the views are part of the program), the
// command mask of the graphic frames, the clipboard formats a view takes,
// and the tree nodes of lists and records.
#include "tests/statics/beam/BeamModelTestSupport.h"

#include "framework/tree/QmtTreeNode.h"
#include "framework/tree/QvChangeView.h"
#include "platform/ui/ClipboardFormat.h"
#include "statics/beam/clipboard/BeamClipboard.h"
#include "statics/beam/loads/LasterKBList.h"
#include "statics/model/GenMatQvRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/StavQvElem.h"

#include <memory>

// A form view of the name the geometry list asks for.
class CGenGeomListView : public CObject {
    DECLARE_DYNCREATE(CGenGeomListView)
};
IMPLEMENT_DYNCREATE(CGenGeomListView, CObject)

namespace {

class BeamChangeViewTest : public BeamModelFixture {
protected:
    static std::vector<std::string> Formats(const CQvChangeView* pView)
    {
        std::vector<std::string> names;
        for (int i = 0; i < pView->GetClipboardFormatCount(); ++i) {
            CString name;
            GetClipboardFormatName(pView->GetClipboardFormat(i), name);
            names.emplace_back(static_cast<const char*>(name));
        }
        return names;
    }
};

TEST_F(BeamChangeViewTest, TheRunOffersItsInputLoadAndResultViews)
{
    auto doc = NewBeam({5000});
    for (int nKind = 0; nKind <= 4; ++nKind) {
        CQvChangeView* pView = doc->Run()->GetChangeView(nKind);
        ASSERT_TRUE(pView) << nKind;
        EXPECT_EQ(pView->GetGraphicFlags(), 63u) << nKind;
        EXPECT_EQ(pView->GetAlfaFlags(), 2u) << nKind;
        EXPECT_EQ(doc->Run()->GetChangeView(nKind), pView) << "kept by kind";
    }
    EXPECT_FALSE(doc->Run()->GetChangeView(5));
    // The tree owns the change views.
    doc->Run()->RemoveAllChangeViews(true);
}

TEST_F(BeamChangeViewTest, ListsAndRecordsNameTheirViewsAndFormats)
{
    auto doc = NewBeam({5000});
    CQvRecordList* pColumns = doc->List(QVL_COLUMNS);
    pColumns->AddTail();
    doc->AddLoadCase("G");
    ASSERT_TRUE(dynamic_cast<CLasterKBList*>(doc->List(QVL_LOADCASES))->AddSelfWeight());
    struct SCase {
        CQvDataSource* pSource;
        std::vector<std::string> formats;
        DWORD dwGraphicFlags = 63;
    };
    const std::string prefix = "QMTW VezuRiduz ";
    const SCase cases[] = {
        {doc->List(QVL_GEOMETRIES), {prefix + "Alle Tverrsnittsgeometrier", prefix + "En Tverrsnittsgeometri"}},
        {doc->List(QVL_GEOMETRIES)->GetAt(0), {prefix + "En Tverrsnittsgeometri"}},
        {pColumns, {prefix + "Alle Søylegeometrier", prefix + "En Søylegeometri"}},
        {pColumns->GetAt(0), {prefix + "En Søylegeometri"}},
        {doc->List(QVL_LOADCASES), {prefix + "Alle Lasttilfeller", prefix + "Et Lasttilfelle"}},
        // A load case's loads are edited in the graphic; the computed
        // self-weight's are only shown.
        {doc->List(QVL_LOADCASES)->GetAt(0), {prefix + "Et Lasttilfelle"}, 0x4003F},
        {doc->List(QVL_LOADCASES)->GetAt(1), {prefix + "Et Lasttilfelle"}, 0x2003F},
        {doc->Run()->GetMaterial(), {prefix + "Materialdata"}},
    };
    for (const SCase& c : cases) {
        CQvChangeView* pView = c.pSource->GetChangeView(0);
        ASSERT_TRUE(pView);
        EXPECT_EQ(Formats(pView), c.formats);
        EXPECT_EQ(pView->GetGraphicFlags(), c.dwGraphicFlags);
        // A list shows its records as children, a record as an item.
        std::unique_ptr<CQmtTreeNode> pNode(c.pSource->CreateTreeNode(nullptr));
        EXPECT_EQ(pNode->IsKindOf(RUNTIME_CLASS(CQmtListNode)), c.pSource->IsRecordList());
        // The material is a plain node.
        EXPECT_EQ(pNode->IsKindOf(RUNTIME_CLASS(CQmtListItemNode)), c.pSource != doc->Run()->GetMaterial());
    }
    // The view class is found by its name.
    EXPECT_EQ(doc->List(QVL_GEOMETRIES)->GetChangeView(0)->GetAlfaView(), RUNTIME_CLASS(CGenGeomListView));
    // The tree owns the change views.
    for (const SCase& c : cases)
        c.pSource->RemoveAllChangeViews(true);
}

// A span offers its segments as input and its section forces as result;
// the span forces of a combination offer the section forces once the
// statics of a combination of the limit states are calculated.
TEST_F(BeamChangeViewTest, SpansOfferTheirSegmentsAndSectionForces)
{
    auto doc = NewBeam({5000});
    CStavQvElem* pSpan = doc->Span(0);
    for (const int nKind : {0, 1}) {
        CQvChangeView* pView = pSpan->GetChangeView(nKind);
        ASSERT_TRUE(pView);
        EXPECT_EQ(pView->GetGraphicFlags(), 63u) << nKind;
        // The result view's node is a list item, the input view's a plain node.
        std::unique_ptr<CQmtTreeNode> pNode(pSpan->CreateTreeNode(pView));
        EXPECT_EQ(pNode->IsKindOf(RUNTIME_CLASS(CQmtListItemNode)), nKind == 1) << nKind;
    }
    pSpan->RemoveAllChangeViews(true);

    struct SCase {
        int nType;
        DWORD dwStatus;
        bool bAvailable;
    };
    for (const SCase& c : {SCase{0, 2, true}, SCase{1, 2, true}, SCase{6, 2, true}, SCase{-2, 2, false},
                           SCase{7, 2, false}, SCase{8, 2, false}, SCase{0, 0, false}}) {
        SCOPED_TRACE(c.nType);
        auto beam = NewBeam({5000});
        CKombQvRec* pCombination = beam->AddCombination(c.nType);
        beam->SetCalcStatus(c.dwStatus);
        CQvRecord* pForces = nullptr;
        CQvRecordList* pSpanForces = beam->Span(0)->GetChildListById(QVL_SPANFORCES);
        for (int i = 0; i < pSpanForces->GetCount(); ++i)
            if (pSpanForces->GetAt(i)->GetFieldRecord(0) == pCombination)
                pForces = pSpanForces->GetAt(i);
        ASSERT_TRUE(pForces);
        CQvChangeView* pView = pForces->GetChangeView(1);
        ASSERT_TRUE(pView);
        EXPECT_EQ(pView->GetGraphicFlags(), 63u);
        EXPECT_EQ(bool(pView->IsViewAvailable()), c.bAvailable);
        pForces->RemoveAllChangeViews(true);
    }
}

// The members offer the main geometry, editable in the graphic, and the
// span tables of the results; the material has one view. Each shows
// numbered spans (a list node, the span node where the views are linked).
TEST_F(BeamChangeViewTest, MembersOfferTheMainGeometryAndTheSpanTables)
{
    auto doc = NewBeam({5000, 4000});
    CQvRecordList* pMembers = doc->List(QVL_MEMBERS);
    struct SCase {
        int nKind;
        DWORD dwGraphicFlags;
        std::vector<std::string> formats;
        DWORD dwStatus;
    };
    const SCase cases[] = {
        {0, 0x8003F, {"QMTW VezuRiduz Hovedgeometri"}, 0},
        {1, 63, {}, 2},
        {2, 63, {}, 4},
        {3, 63, {}, 2},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nKind);
        CQvChangeView* pView = pMembers->GetChangeView(c.nKind);
        ASSERT_TRUE(pView);
        EXPECT_EQ(pView->GetGraphicFlags(), c.dwGraphicFlags);
        EXPECT_EQ(Formats(pView), c.formats);
        std::unique_ptr<CQmtTreeNode> pNode(pMembers->CreateTreeNode(pView));
        EXPECT_EQ(bool(pNode->IsKindOf(RUNTIME_CLASS(CQmtListNode))), c.nKind <= 1);
        if (c.nKind > 0) {
            doc->SetCalcStatus(0);
            EXPECT_FALSE(pView->IsViewAvailable());
            doc->SetCalcStatus(c.dwStatus);
            EXPECT_TRUE(pView->IsViewAvailable());
        }
    }
    EXPECT_FALSE(pMembers->GetChangeView(4));
    EXPECT_FALSE(doc->Run()->GetMaterial()->GetChangeView(1));
    pMembers->RemoveAllChangeViews(true);
    doc->Run()->GetMaterial()->RemoveAllChangeViews(true);
}

} // namespace
