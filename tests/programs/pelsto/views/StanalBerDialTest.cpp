// The calculation choices as the user answers them before a calculation:
// plastic and both boxes clear for a new run, what OK stores (nothing of
// it undoable), what Cancel leaves, and the web check offered only for an
// I-profile.
#include "tests/programs/pelsto/views/PelstoViewTestSupport.h"

#include "framework/undo/QvUndoList.h"
#include "programs/pelsto/model/StanalBerRec.h"
#include "programs/pelsto/views/StanalBerDial.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dialog.h"
#include "resources/pelsto_resourcesIds.h"

#include <gtest/gtest.h>

namespace {

using B = CStanalBerRec;

} // namespace

class StanalBerDialTest : public PelstoViewTest {
protected:
    static int Checked(CDialog& dialog, int nId) { return dynamic_cast<CButton*>(dialog.GetDlgItem(nId))->GetCheck(); }
    // The checked state of the two radio buttons and the two boxes.
    static std::vector<int> States(CDialog& dialog)
    {
        return {Checked(dialog, IDC_STANAL_ELASTIC), Checked(dialog, IDC_STANAL_PLASTIC),
                Checked(dialog, IDC_STANAL_KONSLAST), Checked(dialog, IDC_STANAL_INCREASE)};
    }
    int Field(int nFieldId) { return Run()->GetCalculationChoices()->GetFieldInt(nFieldId); }
};

TEST_F(StanalBerDialTest, OkStoresTheChoicesWithoutAnUndoAndCancelLeavesThem)
{
    UseHea();
    AddSet({0, 0, 60});
    doc->GetUndoList()->Clear();
    dialogs.Script([](CDialog& dialog) {
        EXPECT_EQ(dialog.GetTemplateID(), UINT(IDD_STANAL_BEREGNING));
        EXPECT_EQ(States(dialog), (std::vector<int>{BST_UNCHECKED, BST_CHECKED, BST_UNCHECKED, BST_UNCHECKED}));
        CUiTest::Click(dialog.GetDlgItem(IDC_STANAL_ELASTIC));
        CUiTest::Click(dialog.GetDlgItem(IDC_STANAL_INCREASE));
        CUiTest::SaveScreenshot(&dialog, "pelsto_calculation_choices.png");
        return IDOK;
    });
    ASSERT_TRUE(doc->DoCalculation());
    EXPECT_EQ(Field(B::fldKind), B::kindElastic);
    EXPECT_EQ(Field(B::fldIncrease), 1);
    EXPECT_EQ(Field(B::fldKonsLast), 0);
    EXPECT_EQ(doc->GetUndoList()->GetUndoCount(), 0);

    // The next time the dialog shows the stored choices; Cancel ends the
    // command and keeps them.
    dialogs.Script([](CDialog& dialog) {
        EXPECT_EQ(States(dialog), (std::vector<int>{BST_CHECKED, BST_UNCHECKED, BST_UNCHECKED, BST_CHECKED}));
        CUiTest::Click(dialog.GetDlgItem(IDC_STANAL_PLASTIC));
        CUiTest::Click(dialog.GetDlgItem(IDC_STANAL_KONSLAST));
        return IDCANCEL;
    });
    EXPECT_FALSE(doc->DoCalculation());
    EXPECT_EQ(Field(B::fldKind), B::kindElastic);
    EXPECT_EQ(Field(B::fldKonsLast), 0);
    EXPECT_EQ(doc->GetUndoList()->GetUndoCount(), 0);
    EXPECT_EQ(dialogs.GetPendingSteps(), 0);
}

TEST_F(StanalBerDialTest, TheWebCheckIsOfferedOnlyForAnIProfile)
{
    struct SCase {
        bool bHea;
        BOOL bOffered;
    };
    for (const SCase c : {SCase{false, FALSE}, SCase{true, TRUE}}) {
        if (c.bHea)
            UseHea();
        BOOL bOffered = -1;
        dialogs.Script([&bOffered](CDialog& dialog) {
            bOffered = dialog.GetDlgItem(IDC_STANAL_KONSLAST)->IsWindowEnabled();
            return IDCANCEL;
        });
        CStanalBerDial dialog(doc.get());
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(bOffered, c.bOffered) << c.bHea;
    }
}
