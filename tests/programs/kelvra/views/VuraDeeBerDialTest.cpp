// The calculation options of a steel run as the user meets them: the
// method and the increase follow "Stål" and keep their values while
// disabled; Cancel changes nothing, OK stores without an undo step while
// the document suspends the undo recording for the dialog; the check mark
// beside "Stål" tells that steel results exist.
#include "programs/kelvra/views/VuraDeeBerDial.h"

#include "framework/undo/QvUndoList.h"
#include "platform/ui/ScriptedDialogResponder.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/UiTestWindowPicture.h"
#include "programs/kelvra/model/VuraDeeBerRec.h"
#include "resources/beamdialogs_resourcesIds.h"
#include "resources/kelvraviews_resourcesIds.h"
#include "statics/beam/settings/StaBjeBerRec.h"
#include "statics/model/StatikkIds.h"
#include "tests/programs/kelvra/model/KelvraModelTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

const CResourceModule& QvBeamDialogsResources();
const CResourceModule& QvKelvraViewsResources();

namespace {

using O = CVuraDeeBerRec;

const std::initializer_list<int> kSteelControls = {IDC_VURABER_ELASTIC, IDC_VURABER_PLASTIC, IDC_VURABER_INCREASE};

std::vector<bool> States(CDialog& dialog, bool bEnabled)
{
    std::vector<bool> states;
    for (const int nID : kSteelControls)
        states.push_back(bEnabled ? dialog.GetDlgItem(nID)->IsWindowEnabled() != FALSE
                                  : dialog.IsDlgButtonChecked(nID) == BST_CHECKED);
    return states;
}

// The nearly black pixels of a window: the check mark.
int DarkPixels(CWnd* pWnd)
{
    const CUiTest::Picture picture = QvWindowPicture(pWnd);
    int nDark = 0;
    for (const std::uint32_t argb : picture.argb)
        nDark += ((argb >> 16) & 0xFF) + ((argb >> 8) & 0xFF) + (argb & 0xFF) < 3 * 64 ? 1 : 0;
    return nDark;
}

} // namespace

class VuraDeeBerDialTest : public KelvraModelTest {
protected:
    VuraDeeBerDialTest() : doc(SteelBeam(1, 6000.0f)) { doc->GetUndoList()->Clear(); }
    CVuraDeeBerRec* Options() { return dynamic_cast<CVuraDeeBerRec*>(doc->List(QVL_CALCSETTINGS)->GetAt(0)); }
    std::vector<int> SteelFields()
    {
        return {Options()->GetFieldInt(O::fldSteel), Options()->GetFieldInt(O::fldMethod),
                Options()->GetFieldInt(O::fldIncrease)};
    }
    // The dialog as the document runs it: the undo list records nothing.
    auto RunDialog()
    {
        CVuraDeeBerDial dialog;
        dialog.SetRunRecord(doc->Run());
        const CQvUndoList::CItemLock items(*doc->GetUndoList());
        const CQvUndoList::CActionLock actions(*doc->GetUndoList());
        return dialog.DoModal();
    }

    CResourceModuleScope beamDialogs{QvBeamDialogsResources()};
    CResourceModuleScope kelvraViews{QvKelvraViewsResources()};
    CScriptedDialogResponder dialogs;
    DocumentPtr<CKelvraTestDocument> doc;
};

// Stored plastic with the increase and "Stål" off: the two are disabled
// and show what is stored; ticking "Stål" enables them, changes made and
// "Stål" unticked again keep what they show; Cancel stores nothing.
TEST_F(VuraDeeBerDialTest, TheSteelChoicesFollowStaalAndCancelChangesNothing)
{
    Options()->SetFieldInt(CStaalBjelkeQvRec::methodPlastic, O::fldMethod);
    Options()->SetFieldInt(TRUE, O::fldIncrease);
    std::vector<std::vector<bool>> seen;
    dialogs.Script([&](CDialog& dialog) {
        seen.push_back(States(dialog, true));
        seen.push_back(States(dialog, false));
        CUiTest::Click(dialog.GetDlgItem(IDC_VURABER_STEEL));
        seen.push_back(States(dialog, true));
        CUiTest::Click(dialog.GetDlgItem(IDC_VURABER_ELASTIC));
        CUiTest::Click(dialog.GetDlgItem(IDC_VURABER_INCREASE));
        CUiTest::Click(dialog.GetDlgItem(IDC_VURABER_STEEL));
        seen.push_back(States(dialog, true));
        seen.push_back(States(dialog, false));
        return IDCANCEL;
    });
    EXPECT_EQ(RunDialog(), IDCANCEL);
    const std::vector<std::vector<bool>> expected = {
        {false, false, false}, {false, true, true}, {true, true, true}, {false, false, false}, {true, false, false}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(SteelFields(), (std::vector<int>{FALSE, CStaalBjelkeQvRec::methodPlastic, TRUE}));
    EXPECT_EQ(doc->GetUndoList()->GetUndoCount(), 0);
}

// OK stores the steel choices, with no undo step.
TEST_F(VuraDeeBerDialTest, OkStoresTheSteelChoicesWithoutAnUndoStep)
{
    dialogs.Script([&](CDialog& dialog) {
        CUiTest::Click(dialog.GetDlgItem(IDC_VURABER_STEEL));
        CUiTest::Click(dialog.GetDlgItem(IDC_VURABER_PLASTIC));
        CUiTest::Click(dialog.GetDlgItem(IDC_VURABER_INCREASE));
        return IDOK;
    });
    EXPECT_EQ(RunDialog(), IDOK);
    EXPECT_EQ(SteelFields(), (std::vector<int>{TRUE, CStaalBjelkeQvRec::methodPlastic, TRUE}));
    EXPECT_EQ(doc->GetUndoList()->GetUndoCount(), 0);
}

// The mark beside "Stål" while steel results exist, none without.
TEST_F(VuraDeeBerDialTest, TheCheckMarkShowsTheSteelResults)
{
    for (const DWORD dwStatus : {CQmtDocument::kStaticsResults, CQmtDocument::kStaticsResults | CQmtDocument::kDesignResults}) {
        doc->SetCalcStatus(dwStatus);
        int nDark = -1;
        dialogs.Script([&](CDialog& dialog) {
            nDark = DarkPixels(dialog.GetDlgItem(IDC_VURABER_STEEL_MARK));
            if (const char* pszDir = std::getenv("QV_SCREENSHOT_DIR"); pszDir && (dwStatus & CQmtDocument::kDesignResults))
                CUiTest::SaveScreenshot(&dialog, (std::string(pszDir) + "/kelvra-options.png").c_str());
            return IDCANCEL;
        });
        RunDialog();
        EXPECT_EQ(nDark > 0, (dwStatus & CQmtDocument::kDesignResults) != 0) << nDark;
    }
}

// Kelvra's options show the statics of both planes: each statics control
// is shown and stores its own field (Dunmar's one plane shows none of the
// planes, the second order or the curvature).
TEST_F(VuraDeeBerDialTest, TheStaticsControlsAreShownAndStoreTheirFields)
{
    using B = CStaBjeBerRec;
    const struct {
        int nControl;
        int nFieldId;
        int nBefore;
        int nAfter;
    } controls[] = {
        {IDC_BJEBER_SECOND_ORDER, B::fldSecondOrder, FALSE, TRUE},
        {IDC_BJEBER_CURVATURE, B::fldImperfection, FALSE, TRUE},
        {IDC_BJEBER_BOTH, B::fldPlanes, B::planesVertical, B::planesBoth},
        {IDC_BJEBER_DISPLACEMENTS, B::fldDisplacements, TRUE, FALSE},
    };
    for (const auto& c : controls)
        EXPECT_EQ(Options()->GetFieldInt(c.nFieldId), c.nBefore) << c.nControl;
    dialogs.Script([&](CDialog& dialog) {
        for (const int nId : {IDC_BJEBER_STATICS, IDC_BJEBER_VERTICAL, IDC_BJEBER_BOTH, IDC_BJEBER_SECOND_ORDER,
                              IDC_BJEBER_CURVATURE, IDC_BJEBER_DISPLACEMENTS})
            EXPECT_TRUE(dialog.GetDlgItem(nId) && dialog.GetDlgItem(nId)->IsShownWithin(&dialog)) << nId;
        for (const auto& c : controls)
            CUiTest::Click(dialog.GetDlgItem(c.nControl));
        return IDOK;
    });
    EXPECT_EQ(RunDialog(), IDOK);
    for (const auto& c : controls)
        EXPECT_EQ(Options()->GetFieldInt(c.nFieldId), c.nAfter) << c.nControl;
}
