// The options of a graphics view through its command: the dialog offers
// what the view has, refuses a zoom or grid step that is no number or lies
// outside its limits, and the view takes what was chosen on OK only.

#include "tests/drawing/graphics/GraphicsTestSupport.h"

#include "drawing/graphics/GrafikkOpsjonerDialog.h"
#include "platform/core/ScriptedResponder.h"
#include "platform/core/StringTable.h"
#include "platform/ui/ScriptedDialogResponder.h"
#include "resources/framework_resourcesIds.h"

namespace {

// The dialog template comes with the framework's resources.
class GrafikkOpsjonerDialogTest : public DrawViewFixture {
protected:
    CResourceModuleScope m_resources{QvFrameworkResources()};
};

TEST_F(GrafikkOpsjonerDialogTest, OffersTheViewsLimitsAndTakesTheChoiceOnOk)
{
    CScriptedDialogResponder dialogs;
    CScriptedResponder boxes;
    dialogs.Script([](CDialog& dialog) {
        auto& options = dynamic_cast<CGrafikkOpsjonerDialog&>(dialog);
        EXPECT_FLOAT_EQ(options.m_fLeastZoom, 25.0f);
        EXPECT_FLOAT_EQ(options.m_fGreatestZoom, 400.0f);
        EXPECT_FLOAT_EQ(options.m_fLeastGridStep, 1.0f);
        EXPECT_FLOAT_EQ(options.m_fGreatestGridStep, 9999.0f);
        CString text;
        dialog.GetDlgItemText(IDC_GRAFIKK_ZOOM, text);
        EXPECT_EQ(text, "100");
        // Without a frame there is no status bar or ruler to show.
        EXPECT_FALSE(dialog.GetDlgItem(IDC_GRAFIKK_STATUS_BAR)->IsWindowEnabled());
        EXPECT_TRUE(dialog.GetDlgItem(IDC_GRAFIKK_CROSSHAIR)->IsShownWithin(&dialog));
        dialog.SetDlgItemText(IDC_GRAFIKK_ZOOM, "2x");
        return IDOK;
    });
    dialogs.Script([](CDialog& dialog) {
        dialog.SetDlgItemText(IDC_GRAFIKK_ZOOM, "450");
        return IDOK;
    });
    dialogs.Script([](CDialog& dialog) {
        dialog.SetDlgItemText(IDC_GRAFIKK_ZOOM, "200");
        dialog.SetDlgItemText(IDC_GRAFIKK_GRID_STEP, "50");
        dialog.CheckDlgButton(IDC_GRAFIKK_GRID, BST_CHECKED);
        dialog.CheckDlgButton(IDC_GRAFIKK_SNAP, BST_UNCHECKED);
        return IDOK;
    });
    pView->SendMessage(WM_COMMAND, ID_GRAPHIC_OPTIONS);
    ASSERT_EQ(boxes.GetCount(), 2);
    EXPECT_EQ(boxes.GetTexts()[0], "Kan ikke konvertere \"2x\" til flyttall.");
    EXPECT_EQ(boxes.GetTexts()[1], "Grensene for gyldige verdier er 25 og 400.");
    EXPECT_EQ(dialogs.GetPendingSteps(), 0);
    EXPECT_FLOAT_EQ(pView->GetZoom(), 2.0f);
    EXPECT_FLOAT_EQ(pView->GetGridStep(), 50.0f);
    EXPECT_TRUE(pView->IsGridShown());
    EXPECT_FALSE(pView->IsSnapOn());
}

TEST_F(GrafikkOpsjonerDialogTest, CancelChangesNothing)
{
    CScriptedDialogResponder dialogs;
    dialogs.Script([](CDialog& dialog) {
        dialog.SetDlgItemText(IDC_GRAFIKK_ZOOM, "300");
        return IDCANCEL;
    });
    pView->SendMessage(WM_COMMAND, ID_GRAPHIC_OPTIONS);
    EXPECT_FLOAT_EQ(pView->GetZoom(), 1.0f);
    EXPECT_TRUE(pView->IsSnapOn());
}

} // namespace
