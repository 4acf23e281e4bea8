#pragma once
// The beam program of the tests with the dialogs of the beam's views: a
// new statics document open, its dialogs answered by a script, and what a
// user sees of a dialog's controls.

#include "tests/statics/app/BeamAppTestSupport.h"

#include "beamviews/dialogs/BeamDialogs.h"
#include "platform/core/StringTable.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ScriptedDialogResponder.h"

#include <vector>

class BeamDialogsFixture : public BeamDocumentFixture {
protected:
    void SetUp() override
    {
        ASSERT_EQ(RegisterBeamDialogs(), 2);
        BeamDocumentFixture::SetUp();
    }

    // Whether each control is enabled, and whether each is checked.
    static std::vector<bool> Enabled(CDialog& dialog, std::initializer_list<int> ids)
    {
        std::vector<bool> states;
        for (const int nID : ids)
            states.push_back(dialog.GetDlgItem(nID) && dialog.GetDlgItem(nID)->IsWindowEnabled());
        return states;
    }
    static std::vector<bool> Checked(CDialog& dialog, std::initializer_list<int> ids)
    {
        std::vector<bool> states;
        for (const int nID : ids)
            states.push_back(dialog.IsDlgButtonChecked(nID) == BST_CHECKED);
        return states;
    }

    CResourceModuleScope dialogResources{QvBeamDialogsResources()};
    CScriptedDialogResponder dialogs;
};
