// The material form of the beam as the user works it: a new document
// shows E 20000 and Rho 2500; a value outside the field's limits is
// refused with the limits message and the stored value stays.
#include "tests/beamviews/BeamViewsTestSupport.h"

#include "beamviews/material/GenMatKBAlfaView.h"
#include "platform/core/VirtualKeys.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/ScriptedDialogResponder.h"
#include "resources/beamviews_resourcesIds.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/GenMatQvRec.h"

namespace {

class GenMatKBAlfaViewTest : public BeamViewsFixture {
protected:
    CGenMatKBAlfaView* Form() const { return dynamic_cast<CGenMatKBAlfaView*>(Frame()->GetAlfaView()); }
    std::string Shown(int nId) const
    {
        return static_cast<const char*>(Form()->GetDlgItem(nId)->GetWindowText());
    }
    // The text typed over the edit's, then the focus leaves it.
    void Type(int nId, const char* pszText)
    {
        CWnd* pEdit = Form()->GetDlgItem(nId);
        CUiTest::Focus(pEdit);
        dynamic_cast<CEdit*>(pEdit)->SetSel(0, -1);
        CUiTest::TypeText(pEdit, pszText);
        Form()->ReclaimFocus();
        CUiTest::ProcessEvents();
    }
    float Stored(int nFieldId) const { return Document()->GetRun()->GetMaterial()->GetFieldFloat(nFieldId); }
};

TEST_F(GenMatKBAlfaViewTest, ANewBeamShowsItsDefaultsAndValuesOutsideTheLimitsAreRefused)
{
    ASSERT_TRUE(Form());
    EXPECT_EQ(Shown(IDC_BEAM_MODULUS), "20000");
    EXPECT_EQ(Shown(IDC_BEAM_WEIGHT), "2500");
    EXPECT_EQ(Form()->GetHelpId(), CMatKBAlfaView::kHelpContextId);

    struct SCase {
        int nId;
        int nFieldId;
        const char* pszTyped;
        float stored;
        bool bRefused;
    };
    const SCase cases[] = {
        {IDC_BEAM_WEIGHT, CGenMatQvRec::fldWeight, "50", 2500.0f, true},
        {IDC_BEAM_WEIGHT, CGenMatQvRec::fldWeight, "7850", 7850.0f, false},
        {IDC_BEAM_MODULUS, CGenMatQvRec::fldModulus, "0", 20000.0f, true},
        {IDC_BEAM_MODULUS, CGenMatQvRec::fldModulus, "210000", 210000.0f, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszTyped);
        responder.ClearRecords();
        // A refused value offers to change the field's limits: not now.
        CScriptedDialogResponder dialogs;
        dialogs.Script(IDCANCEL);
        Type(c.nId, c.pszTyped);
        EXPECT_FLOAT_EQ(Stored(c.nFieldId), c.stored);
        EXPECT_EQ(responder.GetTexts().empty() && dialogs.GetDialogs().empty(), !c.bRefused);
    }
}

// No help file ships: F1 on the form opens nothing, neither a message nor
// a window.
TEST_F(GenMatKBAlfaViewTest, HelpKeyOpensNothing)
{
    CScriptedDialogResponder dialogs;
    const std::size_t nWindows = app->Main()->GetMDIChildren().size();
    CUiTest::Focus(Form()->GetDlgItem(IDC_BEAM_MODULUS));
    CUiTest::PressKey(Form()->GetDlgItem(IDC_BEAM_MODULUS), VK_F1);
    CUiTest::ProcessEvents();
    EXPECT_TRUE(responder.GetTexts().empty());
    EXPECT_TRUE(dialogs.GetDialogs().empty());
    EXPECT_EQ(app->Main()->GetMDIChildren().size(), nWindows);
}

} // namespace
