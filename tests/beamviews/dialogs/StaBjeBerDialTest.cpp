// The calculation options as the user meets them: "B&eregning..." from the
// document window's menu opens them on the run's settings; the boxes of the
// statics follow "Statikk", the initial curvature also second-order
// theory; Cancel changes nothing, OK stores without an undo step; the
// check marks tell which results exist.

#include "tests/beamviews/dialogs/BeamDialogsTestSupport.h"

#include "beamviews/dialogs/StaBjeBerDial.h"
#include "framework/undo/QvUndoList.h"
#include "platform/ui/UiTestWindowPicture.h"
#include "resources/beamdialogs_resourcesIds.h"
#include "resources/framework_resourcesIds.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/beam/settings/StaBjeBerRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"

#include <filesystem>

namespace {

// The controls in the order of the settings' fields 0 to 3, then the two
// planes.
const std::initializer_list<int> kBoxes = {IDC_BJEBER_STATICS, IDC_BJEBER_SECOND_ORDER, IDC_BJEBER_DISPLACEMENTS,
                                           IDC_BJEBER_CURVATURE, IDC_BJEBER_VERTICAL, IDC_BJEBER_BOTH};

// The pixels of a window that are nearly black.
int DarkPixels(CWnd* pWnd)
{
    const CUiTest::Picture picture = QvWindowPicture(pWnd);
    int nDark = 0;
    for (const std::uint32_t argb : picture.argb)
        nDark += ((argb >> 16) & 0xFF) + ((argb >> 8) & 0xFF) + (argb & 0xFF) < 3 * 64 ? 1 : 0;
    return nDark;
}

} // namespace

class StaBjeBerDialTest : public BeamDialogsFixture {
protected:
    void SetUp() override
    {
        BeamDialogsFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        CBeamBuilder beam = SampleBeam();
        beam.Combination("Brudd 1", QV_COMB_ULTIMATE, 1.2f);
        beam.Combination("Bruks 1", QV_COMB_SERVICEABILITY, 1.0f);
        pSettings = pDocument->GetCalcSettings();
        pDocument->GetUndoList()->Clear();
    }
    // "B&eregning..." from the document window's menu.
    void Calculate()
    {
        ASSERT_EQ(CUiTest::PressMenuBarMnemonic(app().Main(), 'o'), "&Objekt");
        EXPECT_TRUE(CUiTest::ClickMenuItem("B&eregning...").bDelivered);
        CUiTest::ProcessEvents();
    }
    std::vector<int> Fields() const
    {
        std::vector<int> values;
        for (const int nField : {CStaBjeBerRec::fldStatics, CStaBjeBerRec::fldSecondOrder,
                                 CStaBjeBerRec::fldDisplacements, CStaBjeBerRec::fldImperfection,
                                 CStaBjeBerRec::fldPlanes})
            values.push_back(pSettings->GetFieldInt(nField));
        return values;
    }

    CStaBjeBerRec* pSettings = nullptr;
};

// The beam layer finds the dialog by its class name.
TEST_F(StaBjeBerDialTest, TheBeamLayerFindsTheDialogByName)
{
    std::unique_ptr<CObject> pObject(CRuntimeClass::CreateObject("CStaBjeBerDial"));
    auto* pDialog = dynamic_cast<CStaBjeBerDial*>(pObject.get());
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ(pDialog->GetTemplateID(), UINT(IDD_BJE_BEREGNINGER));
}

// The defaults as the boxes show them, the enabling as the user ticks
// "Statikk" and second order, then Cancel: nothing stored, no calculation,
// no undo step.
TEST_F(StaBjeBerDialTest, DefaultsEnablingAndCancel)
{
    const std::initializer_list<int> dependent = {IDC_BJEBER_VERTICAL, IDC_BJEBER_BOTH, IDC_BJEBER_SECOND_ORDER,
                                                  IDC_BJEBER_CURVATURE};
    struct SStep {
        int nClick; // 0: as opened
        std::vector<bool> enabled;
    };
    const SStep steps[] = {
        {0, {true, true, true, false}},
        {IDC_BJEBER_SECOND_ORDER, {true, true, true, true}},
        {IDC_BJEBER_STATICS, {false, false, false, false}},
        {IDC_BJEBER_STATICS, {true, true, true, true}},
        {IDC_BJEBER_SECOND_ORDER, {true, true, true, false}},
    };
    std::vector<bool> checked;
    dialogs.Script([&](CDialog& dialog) {
        checked = Checked(dialog, kBoxes);
        for (const SStep& step : steps) {
            if (step.nClick)
                CUiTest::Click(dialog.GetDlgItem(step.nClick));
            EXPECT_EQ(Enabled(dialog, dependent), step.enabled) << "after a click on " << step.nClick;
            EXPECT_TRUE(dialog.GetDlgItem(IDC_BJEBER_DISPLACEMENTS)->IsWindowEnabled());
        }
        CUiTest::Click(dialog.GetDlgItem(IDC_BJEBER_BOTH));
        CUiTest::Click(dialog.GetDlgItem(IDC_BJEBER_DISPLACEMENTS));
        return IDCANCEL;
    });
    Calculate();
    ASSERT_EQ(dialogs.GetDialogs(), std::vector<UINT>{IDD_BJE_BEREGNINGER});
    EXPECT_EQ(checked, (std::vector<bool>{true, false, true, false, true, false}));
    EXPECT_EQ(Fields(), (std::vector<int>{1, 0, 1, 0, 0}));
    EXPECT_EQ(pDocument->GetCalcStatus() & (CQmtDocument::kStaticsResults | CQmtDocument::kDisplacementResults), 0u);
    EXPECT_EQ(pDocument->GetUndoList()->GetUndoCount(), 0);
}

// With "Statikk" off the other boxes keep what they hold; OK stores every
// box, and the dialog's stores make no undo step of their own.
TEST_F(StaBjeBerDialTest, OkStoresWithoutAnUndoStep)
{
    pSettings->SetFieldBool(TRUE, CStaBjeBerRec::fldSecondOrder);
    pSettings->SetFieldBool(TRUE, CStaBjeBerRec::fldImperfection);
    // One step of the user's before the calculation.
    pDocument->GetRun()->List(QVL_MEMBERS)->GetAt(0)->PutFieldFloat(
        4500.0f, QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER | QVP_USERENTRY, nullptr, CStavQvElem::fldLength);
    const int nUndo = pDocument->GetUndoList()->GetUndoCount();
    static_cast<CBeamTestDocument*>(pDocument)->nDialogAnswer = IDCANCEL; // no calculation after OK

    std::vector<bool> keptWhileDisabled;
    dialogs.Script([&](CDialog& dialog) {
        CUiTest::Click(dialog.GetDlgItem(IDC_BJEBER_STATICS));
        keptWhileDisabled = Checked(dialog, kBoxes);
        CUiTest::Click(dialog.GetDlgItem(IDC_BJEBER_STATICS));
        CUiTest::Click(dialog.GetDlgItem(IDC_BJEBER_BOTH));
        CUiTest::Click(dialog.GetDlgItem(IDC_BJEBER_CURVATURE));
        CUiTest::Click(dialog.GetDlgItem(IDC_BJEBER_DISPLACEMENTS));
        return IDOK;
    });
    Calculate();
    EXPECT_EQ(keptWhileDisabled, (std::vector<bool>{false, true, true, true, true, false}));
    EXPECT_EQ(Fields(), (std::vector<int>{1, 1, 0, 0, 1}));
    EXPECT_EQ(pDocument->GetUndoList()->GetUndoCount(), nUndo);
}

// No marks before a calculation; both after one with displacements; none
// once an input change has cleared the results.
TEST_F(StaBjeBerDialTest, CheckMarksFollowTheResults)
{
    std::vector<std::pair<int, int>> marks;
    const auto look = [&](CDialog& dialog) {
        marks.emplace_back(DarkPixels(dialog.GetDlgItem(IDC_BJEBER_STATICS_MARK)),
                           DarkPixels(dialog.GetDlgItem(IDC_BJEBER_DISPLACEMENT_MARK)));
        return IDOK;
    };
    dialogs.Script(look);
    Calculate();
    ASSERT_EQ(pDocument->GetCalcStatus() & (CQmtDocument::kStaticsResults | CQmtDocument::kDisplacementResults),
              CQmtDocument::kStaticsResults | CQmtDocument::kDisplacementResults);
    dialogs.Script([&](CDialog& dialog) {
        look(dialog);
        const std::string dir = QV_TEST_OUTPUT_DIR;
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(CUiTest::SaveScreenshot(&dialog, (dir + "/calculation-options-dialog.png").c_str()));
        return IDCANCEL;
    });
    Calculate();
    pDocument->GetRun()->List(QVL_MEMBERS)->GetAt(0)->PutFieldFloat(
        4500.0f, QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER | QVP_USERENTRY, nullptr, CStavQvElem::fldLength);
    dialogs.Script([&](CDialog& dialog) { return look(dialog), IDCANCEL; });
    Calculate();

    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(marks[0], std::make_pair(0, 0));
    EXPECT_GT(marks[1].first, 10);
    EXPECT_EQ(marks[1].first, marks[1].second) << "the same mark";
    EXPECT_EQ(marks[2], std::make_pair(0, 0));
}
