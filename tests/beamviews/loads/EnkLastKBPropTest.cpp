// "Last egenskaper" as the graphic editor opens it: the direction always
// fits the type, a wrong one chosen is told (1816); the span number is
// clamped to the spans and, without spans, left empty; a refused OK and
// then Cancel change nothing; a selection of loads takes the intensities
// in one undo step.
#include "tests/beamviews/loads/LoadsTestSupport.h"
#include "tests/beamviews/properties/PropertiesTestSupport.h"

#include "beamviews/loads/EnkLastKBProp.h"
#include "beamviews/loads/LoadProperties.h"
#include "resources/statics_resourcesIds.h"

#include <map>

namespace {

using P = CEnkLastKBProp;

class EnkLastKBPropTest : public PropertiesFixture {
protected:
    using L = CEnkLastQvRec;

    void SetUp() override
    {
        PropertiesFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        LoadCase("Nyttelast", 0.0f);
        Loads()->RemoveAll();
        Undo()->Clear();
    }
    CStatBjelkQvRec* Run() const { return Document()->GetRun(); }
    CQvRecordList* Loads() const { return loadtest::LoadsOf(Run(), 0); }
    L* Load(int i) const { return dynamic_cast<L*>(Loads()->GetAt(i)); }
    L* AddLoad(int nKind, int nSpan, float q1) const { return loadtest::AddLoad(Run(), 0, nKind, nSpan, q1); }
    int SpanOf(L* pLoad) const { return loadtest::SpanOf(Run(), pLoad); }
    int Show(std::initializer_list<L*> loads)
    {
        const std::vector<L*> selection(loads);
        return ShowLoadProperties(selection, app->Main());
    }
    // Item n of a drop-down list reached with the arrow keys from the
    // item selected, each item passed on the way chosen in turn.
    static void ArrowTo(CDialog& dialog, int nID, int n)
    {
        auto* pCombo = dynamic_cast<CComboBox*>(dialog.GetDlgItem(nID));
        ASSERT_TRUE(pCombo);
        CUiTest::Focus(pCombo);
        for (int nAt = pCombo->GetCurSel(); nAt != n; nAt += nAt < n ? 1 : -1)
            CUiTest::PressKey(pCombo, nAt < n ? VK_DOWN : VK_UP);
        CUiTest::ProcessEvents();
    }
    static bool Enabled(CDialog& dialog, int nID) { return dialog.GetDlgItem(nID)->IsWindowEnabled() != FALSE; }

    CResourceModuleScope loadResources{QvBeamLoadsResources()};
};

// Items of the lists: types 0 Jevn last, 1 Punktlast, 2 Momentlast,
// 3 Trapeslast, 4 Normalkraft; directions 0 X, 1 Z, 2 Y.
enum { itemUniform, itemPoint, itemMoment, itemTrapezoid, itemNormal };
enum { itemX, itemZ, itemY };

TEST(EnkLastKBPropRule, TheDirectionFitsTheType)
{
    struct SCase {
        int nKind, nDirection, nFit;
    };
    using L = CEnkLastQvRec;
    const SCase cases[] = {
        {L::kindNormalForce, 2, 1}, {L::kindNormalForce, 3, 1}, {L::kindNormalForce, 1, 1},
        {L::kindMoment, 1, 3},      {L::kindMoment, 2, 2},      {L::kindPoint, 1, 2},
        {L::kindUniform, 1, 2},     {L::kindTrapezoid, 1, 2},   {L::kindTrapezoid, 3, 3},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(P::FitDirection(c.nKind, c.nDirection), c.nFit) << c.nKind << " " << c.nDirection;
}

// Choosing a type mends the direction silently; choosing a direction that
// does not fit mends it and says why.
TEST_F(EnkLastKBPropTest, TheDirectionFollowsTheTypeAndAWrongOneIsTold)
{
    struct SCase {
        const char* pszWhat;
        int nKind;         // of the load
        int nTypeItem;     // chosen first (-1: none)
        int nDirectionItem; // chosen then (-1: none)
        const char* pszDirection;
        bool bDirectionEnabled;
        bool bTold;
    };
    const SCase cases[] = {
        {"normal force from Z", L::kindPoint, itemNormal, -1, "X", false, false},
        {"moment along X", L::kindMoment, -1, itemX, "Y", true, true},
        {"point along X", L::kindPoint, -1, itemX, "Z", true, true},
        {"uniform along Y", L::kindUniform, -1, itemY, "Y", true, false},
        {"trapezoid from normal force", L::kindNormalForce, itemTrapezoid, -1, "Z", true, false},
        {"moment, then along X", L::kindPoint, itemMoment, itemX, "Y", true, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        L* pLoad = AddLoad(c.nKind, 1, 1.0f);
        std::string direction;
        bool bEnabled = false;
        int nTold = -1;
        dialogs.Script([&](CDialog& dialog) {
            responder.ClearRecords();
            if (c.nTypeItem >= 0)
                ArrowTo(dialog, IDC_ENKLAST_KIND, c.nTypeItem);
            if (c.nDirectionItem >= 0)
                ArrowTo(dialog, IDC_ENKLAST_DIRECTION, c.nDirectionItem);
            direction = Shown(dialog, IDC_ENKLAST_DIRECTION);
            bEnabled = Enabled(dialog, IDC_ENKLAST_DIRECTION);
            nTold = responder.GetCount();
            return IDCANCEL;
        });
        EXPECT_EQ(Show({pLoad}), IDCANCEL);
        EXPECT_EQ(direction, c.pszDirection);
        EXPECT_EQ(bEnabled, c.bDirectionEnabled);
        EXPECT_EQ(nTold, c.bTold ? 1 : 0);
        if (c.bTold) {
            EXPECT_EQ(std::string(responder.GetLast().text), Text(IDS_LOAD_NOT_ALONG_MEMBER));
            EXPECT_EQ(responder.GetLast().GetIcon(), UINT(MB_ICONERROR));
        }
    }
    EXPECT_EQ(Undo()->GetUndoCount(), 0);
}

// The span number typed is clamped to the spans; a uniform load keeps no
// distance and no second intensity; the whole OK is one undo step.
TEST_F(EnkLastKBPropTest, TheSpanIsClampedAndOkIsOneStep)
{
    struct SCase {
        const char* pszSpan;
        int nSpan;
    };
    const SCase cases[] = {{"7", 3}, {"0", 1}, {"2", 2}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszSpan);
        L* pLoad = AddLoad(L::kindPoint, 1, 1.0f);
        pLoad->SetFieldFloat(300.0f, L::fldPosition);
        Undo()->Clear();
        std::map<int, std::string> shown;
        dialogs.Script([&](CDialog& dialog) {
            for (const int nID : {IDC_ENKLAST_SPAN, IDC_ENKLAST_KIND, IDC_ENKLAST_POSITION, IDC_ENKLAST_VALUE})
                shown[nID] = Shown(dialog, nID);
            Type(dialog, IDC_ENKLAST_SPAN, c.pszSpan);
            Type(dialog, IDC_ENKLAST_VALUE, "12");
            ChooseItem(dialog, IDC_ENKLAST_KIND, itemUniform);
            CUiTest::Click(dialog.GetDlgItem(IDOK));
            return 0;
        });
        EXPECT_EQ(Show({pLoad}), IDOK);
        EXPECT_EQ(shown[IDC_ENKLAST_SPAN], "1");
        EXPECT_EQ(shown[IDC_ENKLAST_KIND], "Punktlast");
        EXPECT_EQ(shown[IDC_ENKLAST_POSITION], "300");
        EXPECT_EQ(shown[IDC_ENKLAST_VALUE], "1,0");
        // The type change replaced the record, span and all.
        L* pNew = Load(Loads()->GetCount() - 1);
        EXPECT_EQ(pNew->GetKind(), L::kindUniform);
        EXPECT_EQ(SpanOf(pNew), c.nSpan);
        EXPECT_EQ(pNew->GetFieldFloat(L::fldValue), 12.0f);
        EXPECT_EQ(pNew->GetFieldFloat(L::fldPosition), 0.0f);
        EXPECT_EQ(Undo()->GetUndoCount(), 1);
        ExpectUndoBalanced();
    }
}

// Loads kept after the last span went: there is no span to choose, the
// load stays without one and the rest is stored.
TEST_F(EnkLastKBPropTest, WithoutSpansTheSpanStaysEmpty)
{
    L* pLoad = AddLoad(L::kindPoint, 1, 1.0f);
    pLoad->SetFieldRecord(nullptr, L::fldMember);
    List(QVL_MEMBERS)->RemoveAll();
    ASSERT_EQ(List(QVL_MEMBERS)->GetCount(), 0);
    Undo()->Clear();
    std::string span;
    dialogs.Script([&](CDialog& dialog) {
        span = Shown(dialog, IDC_ENKLAST_SPAN);
        Type(dialog, IDC_ENKLAST_SPAN, "2");
        Type(dialog, IDC_ENKLAST_VALUE, "4");
        CUiTest::Click(dialog.GetDlgItem(IDOK));
        return 0;
    });
    EXPECT_EQ(Show({pLoad}), IDOK);
    EXPECT_EQ(span, "0");
    EXPECT_EQ(Load(0)->GetFieldRecord(L::fldMember), nullptr);
    EXPECT_EQ(Load(0)->GetFieldFloat(L::fldValue), 4.0f);
    ExpectUndoBalanced();
}

// An intensity past its limits refuses OK after the span was set; Cancel
// then takes everything back, and no undo step is left.
TEST_F(EnkLastKBPropTest, CancelAfterARefusedOkChangesNothing)
{
    for (const bool bTwo : {false, true}) {
        SCOPED_TRACE(bTwo);
        L* pFirst = AddLoad(L::kindTrapezoid, 1, 1.0f);
        L* pSecond = AddLoad(L::kindTrapezoid, 2, 2.0f);
        Undo()->Clear();
        dialogs.Script([&](CDialog& dialog) {
            if (!bTwo)
                Type(dialog, IDC_ENKLAST_SPAN, "3");
            Type(dialog, IDC_ENKLAST_EXTENT, "800");
            Type(dialog, IDC_ENKLAST_VALUE, "9500");
            return IDOK;
        });
        int nAtCancel = -1;
        dialogs.Script([&](CDialog&) { return nAtCancel = responder.GetCount(), IDCANCEL; });
        responder.ClearRecords();
        responder.SetFallbackAnswer(IDNO); // the limits stay
        EXPECT_EQ(bTwo ? Show({pFirst, pSecond}) : Show({pFirst}), IDCANCEL);
        EXPECT_GE(nAtCancel, 1);
        ASSERT_GE(responder.GetCount(), 1);
        EXPECT_EQ(std::string(responder.GetRequests().front().text).rfind("Grensene for gyldige verdier er", 0), 0u);
        EXPECT_EQ(dialogs.GetPendingSteps(), 0);
        EXPECT_EQ(SpanOf(pFirst), 1);
        EXPECT_EQ(pFirst->GetFieldFloat(L::fldExtent), 0.0f);
        EXPECT_EQ(pFirst->GetFieldFloat(L::fldValue), 1.0f);
        EXPECT_EQ(pSecond->GetFieldFloat(L::fldValue), 2.0f);
        EXPECT_EQ(Undo()->GetUndoCount(), 0);
        ExpectUndoBalanced();
        Loads()->RemoveAll();
    }
}

// Three loads selected: only the intensities and the trapezoid's extent
// open; after OK the others take them, in one undo step.
TEST_F(EnkLastKBPropTest, ASelectionTakesTheIntensitiesInOneStep)
{
    L* pTrapezoid = AddLoad(L::kindTrapezoid, 1, 1.0f);
    L* pOther = AddLoad(L::kindTrapezoid, 2, 1.0f);
    L* pPoint = AddLoad(L::kindPoint, 3, 1.0f);
    Undo()->Clear();
    std::map<int, bool> enabled;
    dialogs.Script([&](CDialog& dialog) {
        for (const int nID : {IDC_ENKLAST_KIND, IDC_ENKLAST_DIRECTION, IDC_ENKLAST_SPAN, IDC_ENKLAST_POSITION,
                              IDC_ENKLAST_VALUE, IDC_ENKLAST_EXTENT, IDC_ENKLAST_VALUE2})
            enabled[nID] = Enabled(dialog, nID);
        Type(dialog, IDC_ENKLAST_VALUE, "3");
        Type(dialog, IDC_ENKLAST_EXTENT, "1200");
        Type(dialog, IDC_ENKLAST_VALUE2, "5");
        CUiTest::Click(dialog.GetDlgItem(IDOK));
        return 0;
    });
    EXPECT_EQ(Show({pTrapezoid, pOther, pPoint}), IDOK);
    const std::map<int, bool> expected = {
        {IDC_ENKLAST_KIND, false},    {IDC_ENKLAST_DIRECTION, false}, {IDC_ENKLAST_SPAN, false},
        {IDC_ENKLAST_POSITION, false}, {IDC_ENKLAST_VALUE, true},     {IDC_ENKLAST_EXTENT, true},
        {IDC_ENKLAST_VALUE2, true},
    };
    EXPECT_EQ(enabled, expected);
    for (L* pLoad : {pTrapezoid, pOther, pPoint})
        EXPECT_EQ(pLoad->GetFieldFloat(L::fldValue), 3.0f);
    EXPECT_EQ(pOther->GetFieldFloat(L::fldExtent), 1200.0f);
    EXPECT_EQ(pOther->GetFieldFloat(L::fldValue2), 5.0f);
    EXPECT_EQ(pPoint->GetFieldFloat(L::fldValue2), 0.0f);
    EXPECT_EQ(Undo()->GetUndoCount(), 1);
    ExpectUndoBalanced();
    Undo()->Undo();
    for (L* pLoad : {pTrapezoid, pOther, pPoint})
        EXPECT_EQ(pLoad->GetFieldFloat(L::fldValue), 1.0f);
}

} // namespace
