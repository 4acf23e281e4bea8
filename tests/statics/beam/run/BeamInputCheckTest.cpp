// The input check of a beam run: every fault with its message, unstable hinges,
// what the selection checks, and the views offered once their data is there.
#include "tests/statics/beam/BeamModelTestSupport.h"

#include "framework/records/QvFieldFlags.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/beam/spans/StavAvsVariabList.h"
#include "statics/beam/spans/StavAvsVariabRec.h"
#include "statics/model/loads/EnkKombQvRec.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/GenMatQvRec.h"
#include "statics/model/StavQvElem.h"
#include "framework/tree/QvChangeView.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A beam that passes every check: two spans of 5000 mm on three simple
// supports, one load case with a point load, one combination of it.
class BeamInputCheckTest : public BeamModelFixture {
protected:
    // The common starting point, which the tests below then spoil in one place. The combination's
    // entry refers to the load case itself, so the case must be added before the entry is made.
    // Every value not set here stays as NewBeam and the Add calls leave it, and AValidBeamPasses
    // holds that these defaults pass.
    DocumentPtr<CBeamDocument> ValidBeam()
    {
        auto doc = NewBeam({5000, 5000});
        CLastKBRec* pCase = doc->AddLoadCase("G");
        CQvRecordList* pLoads = pCase->GetChildListById(QVL_SINGLELOADS);
        // AddTail returns a position, which GetRecordAt turns into the record. The load gets its
        // kind on creation, before its fields are filled in.
        CQvRecord* pLoad = pLoads->GetRecordAt(pLoads->AddTail(CLastKBRec::CreateLoadOfKind(CEnkLastQvRec::kindPoint)));
        pLoad->SetFieldRecord(doc->Span(0), CEnkLastQvRec::fldMember);
        // Positions are counted from the start of the load's own span, so 2500 is the middle of
        // the first span.
        pLoad->SetFieldFloat(2500.0f, CEnkLastQvRec::fldPosition);
        pLoad->SetFieldFloat(10.0f, CEnkLastQvRec::fldValue);
        CKombQvRec* pCombination = doc->AddCombination(QV_COMB_ULTIMATE);
        CQvRecordList* pEntries = pCombination->GetChildListById(QVL_ENTRIES);
        pEntries->GetRecordAt(pEntries->AddTail())->SetFieldRecord(pCase, CEnkKombQvRec::fldLoadCase);
        return doc;
    }
    // The first load of the first load case, which is the point load of ValidBeam. The case and
    // its load must still be in the lists, so a fault that empties the load cases cannot use this
    // afterwards.
    static CQvRecord* Load(CBeamDocument& d)
    {
        auto* pCase = dynamic_cast<CLastQvRec*>(d.List(QVL_LOADCASES)->GetAt(0));
        return pCase->GetChildListById(QVL_SINGLELOADS)->GetAt(0);
    }
    // Nodes count from 0 at the start of the beam, and there is one more of them than spans: the
    // two spans of ValidBeam have nodes 0, 1 and 2, with 1 the inner one.
    static void SetKind(CBeamDocument& d, int nNode, int nKind) { d.Node(nNode)->SetSupportKind(nKind); }
};

// The other tests rest on this one: as the untouched beam gives no message at all, a message they
// find comes from what they changed.
TEST_F(BeamInputCheckTest, AValidBeamPasses)
{
    auto doc = ValidBeam();
    EXPECT_EQ(doc->Run()->CheckInput(CStatBjelkQvRec::checkAll, 0), 1);
    EXPECT_TRUE(doc->Run()->GetInputMessages().empty());
}

// Each faulty beam reports its message (among the others it may cause).
TEST_F(BeamInputCheckTest, EveryFaultHasItsMessage)
{
    // NaN compares false with everything, so a test such as value > limit does not catch it, and
    // the cases using it show that the check refuses it all the same. Being constexpr, it can be
    // used in the lambdas without a capture.
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    struct SCase {
        UINT nMessage;
        const char* pszFault;
        // A plain function pointer, so the lambdas in the table must stay without captures to
        // convert to it.
        void (*spoil)(CBeamDocument&);
    };
    // A case looks for one message, so a fault that must give two stands twice: emptying the
    // materials has to report both the missing material and the members left without one. The
    // fault text serves only to tell the cases apart when one fails.
    const SCase cases[] = {
        {IDS_CHECK_NO_MATERIAL, "no material", [](CBeamDocument& d) { d.List(QVL_MATERIALS)->RemoveAll(); }},
        {IDS_CHECK_MEMBER_MATERIAL, "no material", [](CBeamDocument& d) { d.List(QVL_MATERIALS)->RemoveAll(); }},
        {IDS_CHECK_NO_MATERIAL, "E-modulus 0",
         [](CBeamDocument& d) { d.Run()->GetMaterial()->SetFieldFloat(0.0f, CGenMatQvRec::fldModulus); }},
        {IDS_CHECK_NO_GEOMETRY, "no geometry", [](CBeamDocument& d) { d.List(QVL_GEOMETRIES)->RemoveAll(); }},
        {IDS_CHECK_NO_SPANS, "no spans", [](CBeamDocument& d) { d.List(QVL_MEMBERS)->RemoveAll(); }},
        {IDS_CHECK_NO_LOADCASES, "no load case", [](CBeamDocument& d) { d.List(QVL_LOADCASES)->RemoveAll(); }},
        {IDS_CHECK_NO_COMBINATIONS, "no combination", [](CBeamDocument& d) { d.List(QVL_COMBINATIONS)->RemoveAll(); }},
        {IDS_CHECK_MEMBER_GEOMETRY, "a segment without geometry",
         [](CBeamDocument& d) {
             dynamic_cast<CStavAvsVariabRec*>(d.Span(1)->GetChildListById(QVL_SEGMENTS)->GetAt(0))->SetGeometry(nullptr);
         }},
        {IDS_CHECK_MEMBER_GEOMETRY, "a segment end that is not a number",
         [](CBeamDocument& d) {
             d.Span(0)->GetChildListById(QVL_SEGMENTS)->GetAt(0)->SetFieldFloat(kNaN, CStavAvsVariabRec::fldEnd);
         }},
        {IDS_CHECK_NODE_NO_SPAN, "an inner node without its span",
         [](CBeamDocument& d) { d.Node(1)->SetFieldRecord(nullptr, CKnuteOpplKBElem::fldRightMember); }},
        {IDS_CHECK_COLUMN_IDS, "a column support without column",
         [](CBeamDocument& d) { SetKind(d, 1, CKnuteOpplKBElem::kindColumnBelow); }},
        {IDS_SUPPORT_NOT_HERE, "an inner fixed support",
         [](CBeamDocument& d) { SetKind(d, 1, CKnuteOpplKBElem::kindFixed); }},
        {IDS_CHECK_LOAD_NO_SPAN, "a load on a deleted span",
         [](CBeamDocument& d) { Load(d)->SetFieldRecord(nullptr, CEnkLastQvRec::fldMember); }},
        {IDS_CHECK_LOAD_OUTSIDE, "a point load beyond its span",
         [](CBeamDocument& d) { Load(d)->SetFieldFloat(5001.0f, CEnkLastQvRec::fldPosition); }},
        {IDS_CHECK_LOAD_OUTSIDE, "a point load before its span",
         [](CBeamDocument& d) { Load(d)->SetFieldFloat(-1.0f, CEnkLastQvRec::fldPosition); }},
        {IDS_CHECK_LOAD_OUTSIDE, "a load value that is not a number",
         [](CBeamDocument& d) { Load(d)->SetFieldFloat(kNaN, CEnkLastQvRec::fldValue); }},
        {IDS_CHECK_TRAPEZOID_BEYOND, "a trapezoid beyond the beam's end",
         [](CBeamDocument& d) {
             // The trapezoid joins the valid point load in the same list, reached through that
             // load, so the point load stays as it was.
             CQvRecord* pLoad = Load(d)->GetList()->GetRecordAt(Load(d)->GetList()->AddTail(
                 CLastKBRec::CreateLoadOfKind(CEnkLastQvRec::kindTrapezoid)));
             pLoad->SetFieldRecord(d.Span(1), CEnkLastQvRec::fldMember);
             // From 4000 with an extent of 1500 the load ends at 5500, past the 5000 of span 1. As
             // that is the last span, no further span can take up the remaining 500 mm.
             pLoad->SetFieldFloat(4000.0f, CEnkLastQvRec::fldPosition);
             pLoad->SetFieldFloat(1500.0f, CEnkLastQvRec::fldExtent);
         }},
        {IDS_CHECK_COMBINATION_ENTRIES, "crossed factors",
         [](CBeamDocument& d) {
             auto* pCombination = dynamic_cast<CKombQvRec*>(d.List(QVL_COMBINATIONS)->GetAt(0));
             // Only the lower factor is raised; at 2.0 it lies above the maximum factor that the
             // entry already has, which makes the pair crossed.
             pCombination->GetChildListById(QVL_ENTRIES)->GetAt(0)->SetFieldFloat(2.0f, CEnkKombQvRec::fldMinFactor);
         }},
        {IDS_CHECK_COMBINATION_ENTRIES, "a factor that is not a number",
         [](CBeamDocument& d) {
             auto* pCombination = dynamic_cast<CKombQvRec*>(d.List(QVL_COMBINATIONS)->GetAt(0));
             pCombination->GetChildListById(QVL_ENTRIES)->GetAt(0)->SetFieldFloat(kNaN, CEnkKombQvRec::fldMaxFactor);
         }},
        {IDS_CHECK_NOT_STABLE, "one support only",
         [](CBeamDocument& d) {
             // The span goes first, so that node 1 is the end of the beam and no longer its
             // middle. Once that end is free, node 0 is the only support left, and a simple
             // support cannot hold the beam against turning.
             d.List(QVL_MEMBERS)->RemoveAtIndex(1);
             SetKind(d, 1, CKnuteOpplKBElem::kindCantilever);
         }},
        {IDS_CHECK_NOT_STABLE, "no support along the beam",
         [](CBeamDocument& d) {
             // Rollers at all three nodes still carry the beam vertically, but nothing holds it in
             // its own direction.
             for (int i = 0; i < 3; ++i)
                 SetKind(d, i, CKnuteOpplKBElem::kindRoller);
         }},
        {IDS_CHECK_SUPPORTS_OVERLAP, "supports of 400 mm at 0 and 300",
         [](CBeamDocument& d) {
             // Half of each width reaches into the gap between the two nodes: 200 + 200 = 400 mm,
             // where there are only 300.
             d.Span(0)->PutFieldFloat(300.0f, QVP_VALIDATEAFTER, nullptr, CStavQvElem::fldLength);
             d.Node(0)->SetFieldFloat(400.0f, CKnuteOpplKBElem::fldWidth);
             d.Node(1)->SetFieldFloat(400.0f, CKnuteOpplKBElem::fldWidth);
         }},
        {IDS_CHECK_SUPPORTS_OVERLAP, "a support width that is not a number",
         [](CBeamDocument& d) { d.Node(1)->SetFieldFloat(kNaN, CKnuteOpplKBElem::fldWidth); }},
        {IDS_CHECK_ZERO_SPAN, "a span of length 0",
         [](CBeamDocument& d) {
             // The supports lose their width first, because nodes 1 and 2 are about to stand at
             // the same place, where supports of any width would overlap. What remains wrong is
             // the length itself.
             for (int i = 0; i < 3; ++i)
                 d.Node(i)->SetFieldFloat(0.0f, CKnuteOpplKBElem::fldWidth);
             d.Span(1)->PutFieldFloat(0.0f, QVP_VALIDATEAFTER, nullptr, CStavQvElem::fldLength);
         }},
        {IDS_CHECK_ZERO_SPAN, "a span length that is not a number",
         [](CBeamDocument& d) { d.Span(1)->SetFieldFloat(kNaN, CStavQvElem::fldLength); }},
    };
    // Each case spoils a beam of its own, so no fault carries over into the next.
    for (const SCase& c : cases) {
        auto doc = ValidBeam();
        c.spoil(*doc);
        EXPECT_EQ(doc->Run()->CheckInput(CStatBjelkQvRec::checkAll, 0), 0) << c.pszFault;
        const std::vector<UINT>& messages = doc->Run()->GetInputMessages();
        EXPECT_NE(std::find(messages.begin(), messages.end(), c.nMessage), messages.end())
            << c.pszFault << ": " << Text(c.nMessage);
    }
}

// Three hinges in one plane make a mechanism; it is told once.
TEST_F(BeamInputCheckTest, ThreeHingesInAPlaneAreUnstableOnce)
{
    auto doc = ValidBeam();
    auto* pSegments = dynamic_cast<CStavAvsVariabList*>(doc->Span(0)->GetChildListById(QVL_SEGMENTS));
    // The cuts divide the span's one segment into 0 to 1000, 1000 to 2000, 2000 to 3000 and 3000
    // to 5000, which gives three inner joints.
    for (const float x : {1000.0f, 2000.0f, 3000.0f})
        pSegments->SplitAt(x, 0, nullptr, TRUE);
    // Makes sure that the cuts did become hinges in this plane; without them the check below would
    // have nothing to find.
    ASSERT_EQ(pSegments->CountHinges(2), 3);
    EXPECT_EQ(doc->Run()->CheckInput(CStatBjelkQvRec::checkMembers, 0), 0);
    // The whole list is compared, not searched, so a second copy of the message or any other
    // message fails the test.
    EXPECT_EQ(doc->Run()->GetInputMessages(), (std::vector<UINT>{IDS_CHECK_NOT_STABLE}));
}

// What the check covers, and only the full check with what = 0 shows its
// messages, in order.
TEST_F(BeamInputCheckTest, TheSelectionDecidesWhatIsCheckedAndShown)
{
    auto doc = ValidBeam();
    doc->List(QVL_LOADCASES)->RemoveAll();
    doc->List(QVL_COMBINATIONS)->RemoveAll();
    CStatBjelkQvRec* pRun = doc->Run();
    // Empties the collected messages, so that what is taken further down can only come from the
    // checks in between.
    TakeMessages();
    // The members are still in order, and a check of them alone does not look at the emptied
    // lists.
    EXPECT_EQ(pRun->CheckInput(CStatBjelkQvRec::checkMembers, 0), 1);
    EXPECT_EQ(pRun->CheckInput(CStatBjelkQvRec::checkLoadCases, 0), 0);
    EXPECT_EQ(pRun->CheckInput(CStatBjelkQvRec::checkAll, 0), 0);
    // The two failing checks above gave their answer as a return value only, with nothing shown to
    // the user.
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(pRun->CheckInput(CStatBjelkQvRec::checkAllShow, 0), 0);
    EXPECT_EQ(TakeMessages(), (std::vector<std::string>{Text(IDS_CHECK_NO_LOADCASES), Text(IDS_CHECK_NO_COMBINATIONS)}));
}

// The input views need a beam that passes the check, the load views its
// loads, the result views a calculation's results.
TEST_F(BeamInputCheckTest, ViewsAreOfferedWhenTheirDataIsThere)
{
    auto doc = ValidBeam();
    CStatBjelkQvRec* pRun = doc->Run();
    CStavQvElem* pSpan = doc->Span(0);
    // The views belong to whoever asked for them (the object tree).
    struct SViews {
        std::vector<CQvDataSource*> sources;
        // Views is declared after doc and so is destroyed before it, while the run and the span
        // still exist. This also happens when an expectation fails, and kinds for which no view
        // comes back are passed over.
        ~SViews()
        {
            for (CQvDataSource* pSource : sources)
                for (int nKind = 0; nKind < 3; ++nKind)
                    if (CQvChangeView* pView = pSource->GetChangeView(nKind, TRUE))
                        pSource->RemoveChangeView(pView, true);
        }
    } views{{pRun, pSpan}};
    EXPECT_TRUE(pSpan->IsViewAvailable(pSpan->GetChangeView(0)));
    // The span's second view shows results, and nothing has been calculated yet; it becomes
    // available further down, once the status says so.
    EXPECT_FALSE(pSpan->IsViewAvailable(pSpan->GetChangeView(1)));
    EXPECT_TRUE(doc->List(QVL_GEOMETRIES)->HasViewData());
    EXPECT_TRUE(doc->List(QVL_LOADCASES)->HasViewData());
    CQvRecord* pCase = doc->List(QVL_LOADCASES)->GetAt(0);
    EXPECT_TRUE(pCase->HasViewData());
    // 9000 lies beyond the span of 5000. One misplaced load takes the view data from its own case
    // and from the list of cases as well.
    Load(*doc)->SetFieldFloat(9000.0f, CEnkLastQvRec::fldPosition);
    EXPECT_FALSE(pCase->HasViewData());
    EXPECT_FALSE(doc->List(QVL_LOADCASES)->HasViewData());
    // The load goes back to its place, since the views of the run asked for next need a beam that
    // passes the check.
    Load(*doc)->SetFieldFloat(2500.0f, CEnkLastQvRec::fldPosition);
    EXPECT_TRUE(pRun->IsViewAvailable(pRun->GetChangeView(0)));
    EXPECT_TRUE(pRun->IsViewAvailable(pRun->GetChangeView(1)));
    EXPECT_FALSE(pRun->IsViewAvailable(pRun->GetChangeView(2)));
    // Sets the status flags without running a calculation: it is the status that opens the result
    // views here.
    doc->SetCalcStatus(CQmtDocument::kStaticsResults | CQmtDocument::kDisplacementResults);
    EXPECT_TRUE(pRun->IsViewAvailable(pRun->GetChangeView(2)));
    EXPECT_TRUE(pSpan->IsViewAvailable(pSpan->GetChangeView(1)));
    doc->List(QVL_GEOMETRIES)->RemoveAll();
    EXPECT_FALSE(doc->List(QVL_GEOMETRIES)->HasViewData());
    EXPECT_FALSE(pSpan->IsViewAvailable(pSpan->GetChangeView(0)));
    doc->List(QVL_COMBINATIONS)->RemoveAll();
    EXPECT_FALSE(pRun->IsViewAvailable(pRun->GetChangeView(0)));
    EXPECT_FALSE(pRun->IsViewAvailable(pRun->GetChangeView(1)));
    // Asking whether views are available runs silently, even where the answer was no because of
    // faulty input.
    EXPECT_TRUE(TakeMessages().empty());
}

} // namespace
