// "Felt egenskaper" as the graphic editor opens it, on one span and on a
// selection of three: what it shows, what OK stores in one undo step "Egenskaper...",
// the geometry put as the user gives it (the end geometry and the
// self-weight follow), no geometry chosen keeping the geometry, and Cancel
// after a refused OK changing nothing.

#include "tests/beamviews/properties/PropertiesTestSupport.h"

#include "beamviews/properties/BeamProperties.h"
#include "beamviews/properties/StavQvProp.h"
#include "resources/framework_resourcesIds.h"
#include "statics/beam/loads/EgenLastKBRec.h"
#include "statics/beam/loads/LasterKBList.h"
#include "statics/beam/spans/StatikkStavKB.h"
#include "statics/beam/spans/StavAvsVariabRec.h"
#include "statics/model/loads/EnkLastQvRec.h"

#include <array>

namespace {

class StavQvPropTest : public PropertiesFixture {
protected:
    CQvRecord* Segment(int i) const { return CStavQvProp::GetFirstSegment(Member(i)); }
    CQvRecord* Geometry(const char* pszName) const
    {
        CQvRecordList* pGeometries = List(QVL_GEOMETRIES);
        for (int i = 0; i < pGeometries->GetCount(); ++i)
            if (pGeometries->GetAt(i)->GetFieldString(0) == pszName)
                return pGeometries->GetAt(i);
        return nullptr;
    }
    std::string GeometryName(int i) const
    {
        CQvRecord* pGeometry = Segment(i)->GetFieldRecord(CStavAvsVariabRec::fldGeometry);
        return pGeometry ? std::string(static_cast<const char*>(pGeometry->GetFieldString(0))) : std::string();
    }
    // The self-weight (kN/m) of the span's loads in the self-weight case.
    float SelfWeight(int i) const
    {
        float total = 0.0f;
        CQvRecordList* pCases = List(QVL_LOADCASES);
        for (int n = 0; n < pCases->GetCount(); ++n) {
            auto* pCase = dynamic_cast<CEgenLastKBRec*>(pCases->GetAt(n));
            CQvRecordList* pLoads = pCase ? pCase->GetChildListById(QVL_SINGLELOADS) : nullptr;
            for (int k = 0; pLoads && k < pLoads->GetCount(); ++k)
                if (pLoads->GetAt(k)->GetFieldRecord(CEnkLastQvRec::fldMember) == Member(i))
                    total += pLoads->GetAt(k)->GetFieldFloat(CEnkLastQvRec::fldValue);
        }
        return total;
    }
    int Show(std::initializer_list<int> spans)
    {
        std::vector<CStavQvElem*> members;
        for (const int i : spans)
            members.push_back(Member(i));
        return ShowSpanProperties(members, app->Main());
    }
};

TEST_F(StavQvPropTest, OneSpanShowsAndStoresInOneStep)
{
    ASSERT_TRUE(Document()->GetRun()->GetLoadCaseList()->AddSelfWeight());
    Undo()->Clear();
    const float weightT1 = SelfWeight(1);
    ASSERT_GT(weightT1, 0.0f);
    std::array<std::string, 3> shown;
    std::vector<std::string> geometries;
    bool bAxisEnabled = false;
    dialogs.Script([&](CDialog& dialog) {
        shown = {Shown(dialog, IDC_STAVPROP_LENGTH), Shown(dialog, IDC_STAVPROP_AXIS),
                 Shown(dialog, IDC_STAVPROP_GEOMETRY)};
        geometries = Items(dialog, IDC_STAVPROP_GEOMETRY);
        bAxisEnabled = dialog.GetDlgItem(IDC_STAVPROP_AXIS)->IsWindowEnabled();
        Type(dialog, IDC_STAVPROP_LENGTH, "4500");
        Type(dialog, IDC_STAVPROP_AXIS, "-120");
        ChooseItem(dialog, IDC_STAVPROP_GEOMETRY, 1);
        CUiTest::Click(dialog.GetDlgItem(IDOK));
        return 0;
    });
    EXPECT_EQ(Show({1}), IDOK);
    EXPECT_EQ(dialogs.GetDialogs(), std::vector<UINT>{IDD_STAV_PROP});
    EXPECT_EQ(shown, (std::array<std::string, 3>{"5000", "0", "T1"}));
    EXPECT_TRUE(bAxisEnabled);
    const auto axisDistance = [&] {
        CQvRecord* pStatics = CStavQvProp::GetStaticsObject(Member(1));
        return pStatics ? pStatics->GetFieldFloat(CStatikkStavKB::fldAxisDistance) : -1.0f;
    };
    EXPECT_EQ(axisDistance(), -120.0f);
    EXPECT_EQ(geometries, (std::vector<std::string>{"T1", "T2"}));
    EXPECT_EQ(Member(1)->GetLength(), 4500.0f);
    EXPECT_EQ(GeometryName(1), "T2");
    // The end geometry and the self-weight follow the new geometry.
    EXPECT_EQ(Segment(1)->GetFieldRecord(CStavAvsVariabRec::fldEndGeometry), Geometry("T2"));
    EXPECT_FLOAT_EQ(SelfWeight(1), 2.0f * weightT1);
    EXPECT_EQ(Undo()->GetUndoCount(), 1);
    EXPECT_EQ(Undo()->GetUndoName(), UINT(IDS_ACTION_PROPERTIES));
    ExpectUndoBalanced();

    Undo()->Undo();
    EXPECT_EQ(Member(1)->GetLength(), 5000.0f);
    EXPECT_EQ(axisDistance(), 0.0f);
    EXPECT_EQ(GeometryName(1), "T1");
    EXPECT_EQ(Segment(1)->GetFieldRecord(CStavAvsVariabRec::fldEndGeometry), Geometry("T1"));
    EXPECT_FLOAT_EQ(SelfWeight(1), weightT1);
}

// A span without a geometry: nothing is chosen, and OK keeps it so; the
// other selected span keeps its own geometry.
TEST_F(StavQvPropTest, NoGeometryChosenKeepsTheGeometry)
{
    Segment(0)->SetFieldRecord(nullptr, CStavAvsVariabRec::fldGeometry);
    std::string shown = "?";
    dialogs.Script([&](CDialog& dialog) {
        shown = Shown(dialog, IDC_STAVPROP_GEOMETRY);
        Type(dialog, IDC_STAVPROP_LENGTH, "3500");
        return IDOK;
    });
    EXPECT_EQ(Show({0, 1}), IDOK);
    EXPECT_EQ(shown, "");
    EXPECT_EQ(Member(0)->GetLength(), 3500.0f);
    EXPECT_EQ(Member(1)->GetLength(), 3500.0f);
    EXPECT_EQ(GeometryName(0), "");
    EXPECT_EQ(GeometryName(1), "T1");
}

// Three spans: the first in the dialog, the other two take its values in
// the same undo step; undo takes back all three.
TEST_F(StavQvPropTest, ThreeSpansTakeTheValuesInOneStep)
{
    dialogs.Script([&](CDialog& dialog) {
        Type(dialog, IDC_STAVPROP_LENGTH, "3000");
        ChooseItem(dialog, IDC_STAVPROP_GEOMETRY, 1);
        return IDOK;
    });
    EXPECT_EQ(Show({0, 1, 2}), IDOK);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Member(i)->GetLength(), 3000.0f);
        EXPECT_EQ(GeometryName(i), "T2");
        EXPECT_EQ(Segment(i)->GetFieldRecord(CStavAvsVariabRec::fldEndGeometry), Geometry("T2"));
    }
    EXPECT_EQ(Undo()->GetUndoCount(), 1);
    ExpectUndoBalanced();
    Undo()->Undo();
    const float lengths[] = {4000.0f, 5000.0f, 6000.0f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Member(i)->GetLength(), lengths[i]);
        EXPECT_EQ(GeometryName(i), "T1");
    }
}

// A refused OK keeps the dialog; Cancel then leaves the spans as they were
// and no undo step, for one span and for three.
TEST_F(StavQvPropTest, CancelAfterARefusedOkChangesNothing)
{
    for (const bool bThree : {false, true}) {
        SCOPED_TRACE(bThree);
        dialogs.Script([&](CDialog& dialog) {
            ChooseItem(dialog, IDC_STAVPROP_GEOMETRY, 1);
            Type(dialog, IDC_STAVPROP_LENGTH, "-5");
            return IDOK;
        });
        int nAtCancel = -1;
        dialogs.Script([&](CDialog&) { return nAtCancel = responder.GetCount(), IDCANCEL; });
        responder.ClearRecords();
        responder.SetFallbackAnswer(IDNO); // the limits stay
        EXPECT_EQ(bThree ? Show({0, 1, 2}) : Show({0}), IDCANCEL);
        // The refused OK told why; leaving the field for Cancel tells again.
        EXPECT_EQ(nAtCancel, 1);
        for (const CString& text : responder.GetTexts())
            EXPECT_EQ(std::string(text).rfind("Grensene for gyldige verdier er 0 og 100000.", 0), 0u);
        EXPECT_EQ(dialogs.GetPendingSteps(), 0);
        EXPECT_EQ(Member(0)->GetLength(), 4000.0f);
        EXPECT_EQ(GeometryName(0), "T1");
        EXPECT_EQ(Undo()->GetUndoCount(), 0);
        ExpectUndoBalanced();
    }
}

} // namespace
