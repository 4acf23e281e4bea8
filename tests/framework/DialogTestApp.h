#pragma once
// What the tests of the framework's dialogs stand on: the document test
// program (settings in a private folder, scripted message boxes, documents)
// under a real application object with the program texts of a program, and
// a responder for the modal dialogs.

#include "TestProgram.h"

#include "framework/app/QvWinApp.h"
#include "platform/ui/ScriptedDialogResponder.h"
#include "resources/test_framework_dialogs_resourcesIds.h"

class CDialogTestApp : public CQvWinApp {
public:
    CDialogTestApp() : CQvWinApp(17, 1, kFlagControlPrompts) {}
    using CQvWinApp::InitProfile;
    void ShowHiddenInfo() override { ++hiddenInfoShown; }
    int hiddenInfoShown = 0;
};

struct DialogTestProgram {
    CTestProgram program;
    CDialogTestApp app; // after the program: its answers are the ones asked
    CResourceModuleScope texts{QvTestDialogsResources()};
    CScriptedDialogResponder dialogs;
};
