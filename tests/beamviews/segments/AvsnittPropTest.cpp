// "Felt egenskaper" of a segment as the graphic editor opens it: what it
// shows, what OK stores in one undo step "Egenskaper..." (the chosen
// cross-section for the whole segment, segments left too short joined),
// Cancel after a refused OK changing nothing, and a selection of two.

#include "tests/beamviews/properties/PropertiesTestSupport.h"

#include "beamviews/segments/AvsnittProp.h"
#include "resources/beamsegments_resourcesIds.h"
#include "resources/framework_resourcesIds.h"
#include "statics/beam/spans/StavAvsVariabList.h"
#include "statics/beam/loads/EgenLastKBRec.h"
#include "statics/beam/loads/LasterKBList.h"
#include "statics/beam/spans/StavAvsVariabRec.h"
#include "statics/model/loads/EnkLastQvRec.h"

namespace {

using Seg = CStavAvsVariabRec;

class AvsnittPropTest : public PropertiesFixture {
protected:
    // The second span (5000 mm) in two segments, from 0 and from 2500.
    void SetUp() override
    {
        PropertiesFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        Segments()->SplitAt(2500.0f, 0, nullptr, FALSE);
        Undo()->Clear();
    }
    CStavAvsVariabList* Segments() const
    {
        return dynamic_cast<CStavAvsVariabList*>(Member(1)->GetChildListById(QVL_SEGMENTS));
    }
    Seg* Segment(int i) const { return Segments()->GetSegment(i); }
    std::vector<float> Boundaries() const
    {
        std::vector<float> xs{Segment(0)->GetStart()};
        for (int i = 0; i < Segments()->GetCount(); ++i)
            xs.push_back(Segment(i)->GetEnd());
        return xs;
    }
    std::string Name(int i, int nField) const
    {
        CQvRecord* pGeometry = Segment(i)->GetFieldRecord(nField);
        return pGeometry ? std::string(static_cast<const char*>(pGeometry->GetFieldString(0))) : std::string();
    }
    // The intensities of the second span's loads in the self-weight case.
    std::vector<float> SelfWeight() const
    {
        std::vector<float> values;
        CQvRecordList* pCases = List(QVL_LOADCASES);
        for (int n = 0; n < pCases->GetCount(); ++n) {
            auto* pCase = dynamic_cast<CEgenLastKBRec*>(pCases->GetAt(n));
            CQvRecordList* pLoads = pCase ? pCase->GetChildListById(QVL_SINGLELOADS) : nullptr;
            for (int k = 0; pLoads && k < pLoads->GetCount(); ++k)
                if (pLoads->GetAt(k)->GetFieldRecord(CEnkLastQvRec::fldMember) == Member(1))
                    values.push_back(pLoads->GetAt(k)->GetFieldFloat(CEnkLastQvRec::fldValue));
        }
        return values;
    }
    int Show(std::initializer_list<int> segments)
    {
        std::vector<Seg*> records;
        for (const int i : segments)
            records.push_back(Segment(i));
        return ShowSegmentProperties(records, app->Main());
    }
};

TEST_F(AvsnittPropTest, OneSegmentShowsAndStoresInOneStep)
{
    ASSERT_TRUE(Document()->GetRun()->GetLoadCaseList()->AddSelfWeight());
    Undo()->Clear();
    const std::vector<float> weight = SelfWeight();
    ASSERT_FALSE(weight.empty());
    std::vector<std::string> shown;
    std::vector<std::string> geometries;
    dialogs.Script([&](CDialog& dialog) {
        for (const int nID : {IDC_AVSPROP_START, IDC_AVSPROP_GEOMETRY, IDC_AVSPROP_END, IDC_AVSPROP_HINGE,
                              IDC_AVSPROP_HINGE_H})
            shown.push_back(Shown(dialog, nID));
        geometries = Items(dialog, IDC_AVSPROP_GEOMETRY);
        EXPECT_TRUE(CUiTest::TextsThatDoNotFit(&dialog).empty());
        Type(dialog, IDC_AVSPROP_START, "2000");
        ChooseItem(dialog, IDC_AVSPROP_GEOMETRY, 1);
        ChooseItem(dialog, IDC_AVSPROP_HINGE_H, 1);
        CUiTest::Click(dialog.GetDlgItem(IDOK));
        return 0;
    });
    EXPECT_EQ(Show({1}), IDOK);
    EXPECT_EQ(dialogs.GetDialogs(), std::vector<UINT>{IDD_AVSNITT_PROP});
    EXPECT_EQ(shown, (std::vector<std::string>{"2500", "T1", "5000", "Nei", "Nei"}));
    EXPECT_EQ(geometries, (std::vector<std::string>{"T1", "T2"}));
    EXPECT_EQ(Boundaries(), (std::vector<float>{0, 2000, 5000}));
    // The whole segment takes the cross-section.
    EXPECT_EQ(Name(1, Seg::fldGeometry), "T2");
    EXPECT_EQ(Name(1, Seg::fldEndGeometry), "T2");
    EXPECT_EQ(Name(0, Seg::fldGeometry), "T1");
    EXPECT_EQ(Segment(1)->GetFieldInt(Seg::fldHingeH), 1);
    EXPECT_EQ(Segment(1)->GetFieldInt(Seg::fldHinge), 0);
    // The span's self-weight follows the heavier cross-section.
    EXPECT_NE(SelfWeight(), weight);
    EXPECT_EQ(Undo()->GetUndoCount(), 1);
    EXPECT_EQ(Undo()->GetUndoName(), UINT(IDS_ACTION_PROPERTIES));
    ExpectUndoBalanced();

    Undo()->Undo();
    EXPECT_EQ(Boundaries(), (std::vector<float>{0, 2500, 5000}));
    EXPECT_EQ(Name(1, Seg::fldGeometry), "T1");
    EXPECT_EQ(Name(1, Seg::fldEndGeometry), "T1");
    EXPECT_EQ(Segment(1)->GetFieldInt(Seg::fldHingeH), 0);
    EXPECT_EQ(SelfWeight(), weight);
}

// A start typed so that a segment is left shorter than 90 mm: it goes
// into its neighbour, in the same undo step; none chosen keeps the
// segment's cross-section.
TEST_F(AvsnittPropTest, SegmentsLeftTooShortAreJoined)
{
    struct SCase {
        const char* pszStart;
        std::vector<float> boundaries;
    };
    const SCase cases[] = {
        {"4950", {0, 5000}}, // this segment goes
        {"40", {0, 5000}},   // the one before goes
        {"100", {0, 100, 5000}},
    };
    Segment(1)->SetFieldRecord(nullptr, Seg::fldGeometry);
    Undo()->Clear();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszStart);
        dialogs.Script([&](CDialog& dialog) {
            Type(dialog, IDC_AVSPROP_START, c.pszStart);
            return IDOK;
        });
        EXPECT_EQ(Show({1}), IDOK);
        EXPECT_EQ(Boundaries(), c.boundaries);
        EXPECT_EQ(Undo()->GetUndoCount(), 1);
        Undo()->Undo();
        EXPECT_EQ(Boundaries(), (std::vector<float>{0, 2500, 5000}));
        EXPECT_EQ(Name(1, Seg::fldGeometry), "");
        Undo()->Clear();
    }
}

// A refused OK (an end too large for a number) keeps the dialog and its
// undo action; Cancel then changes nothing and leaves no undo step and no
// lock.
TEST_F(AvsnittPropTest, CancelAfterARefusedOkChangesNothing)
{
    dialogs.Script([&](CDialog& dialog) {
        Type(dialog, IDC_AVSPROP_START, "2000");
        ChooseItem(dialog, IDC_AVSPROP_GEOMETRY, 1);
        ChooseItem(dialog, IDC_AVSPROP_HINGE, 1);
        Type(dialog, IDC_AVSPROP_END, "999999999999999999999999999999999999999999");
        return IDOK;
    });
    int nAtCancel = -1;
    dialogs.Script([&](CDialog&) { return nAtCancel = responder.GetCount(), IDCANCEL; });
    responder.ClearRecords();
    responder.SetFallbackAnswer(IDOK);
    EXPECT_EQ(Show({1}), IDCANCEL);
    EXPECT_EQ(dialogs.GetPendingSteps(), 0);
    // The refused OK told why.
    ASSERT_GE(nAtCancel, 1);
    EXPECT_EQ(std::string(responder.GetTexts().front()).rfind("Kan ikke konvertere \"9999", 0), 0u);
    EXPECT_EQ(Boundaries(), (std::vector<float>{0, 2500, 5000}));
    EXPECT_EQ(Name(1, Seg::fldGeometry), "T1");
    EXPECT_EQ(Segment(1)->GetFieldInt(Seg::fldHinge), 0);
    EXPECT_EQ(Undo()->GetUndoCount(), 0);
    ExpectUndoBalanced();
}

// Two selected segments: the second takes the cross-section and the
// hinges of the first, not its place, in the same undo step.
TEST_F(AvsnittPropTest, TwoSegmentsTakeTheValuesInOneStep)
{
    dialogs.Script([&](CDialog& dialog) {
        ChooseItem(dialog, IDC_AVSPROP_GEOMETRY, 1);
        ChooseItem(dialog, IDC_AVSPROP_HINGE, 1);
        Type(dialog, IDC_AVSPROP_END, "3000");
        return IDOK;
    });
    EXPECT_EQ(Show({0, 1}), IDOK);
    EXPECT_EQ(Boundaries(), (std::vector<float>{0, 3000, 5000}));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Name(i, Seg::fldGeometry), "T2");
        EXPECT_EQ(Name(i, Seg::fldEndGeometry), "T2");
        EXPECT_EQ(Segment(i)->GetFieldInt(Seg::fldHinge), 1);
    }
    EXPECT_EQ(Undo()->GetUndoCount(), 1);
    ExpectUndoBalanced();
    Undo()->Undo();
    EXPECT_EQ(Boundaries(), (std::vector<float>{0, 2500, 5000}));
    EXPECT_EQ(Name(1, Seg::fldGeometry), "T1");
    EXPECT_EQ(Segment(1)->GetFieldInt(Seg::fldHinge), 0);
}

} // namespace
