#pragma once
// A cross-section document for the model tests: the program's strings on
// top of the framework's, a scratch settings root, scripted message boxes,
// a rolled table with HEA 200, 220 and 240 (the open table while the test
// runs), a new run, and OK for the calculation choices unless a test
// scripts them.

#include "tests/framework/tree/PasteFailedText.h"
#include "tests/steel/SteelTestSupport.h"

#include "programs/pelsto/app/QvStalanaDoc.h"
#include "programs/pelsto/model/StalAnalyseQvRec.h"
#include "platform/ui/ScriptedDialogResponder.h"

#include <initializer_list>

class CStalAnalKapSnittRec;
class CStlProfil;

const CResourceModule& QvPelstoResources();

// The user presses OK in every dialog that no step of the script answers.
class CAcceptingDialogResponder : public CScriptedDialogResponder {
public:
    int AnswerDialog(CDialog& dialog) override
    {
        if (GetPendingSteps() == 0)
            Script(IDOK);
        return CScriptedDialogResponder::AnswerDialog(dialog);
    }
};

class PelstoModelTest : public CSteelDocumentTest<CQvStalanaDoc, 10> {
protected:
    PelstoModelTest();
    ~PelstoModelTest() override;

    CStalAnalyseQvRec* Run() { return doc->GetRun(); }
    // The run's geometry on the HEA of the table (0: HEA 200), its steel
    // S355.
    void UseHea(int nIndex = 0);
    // A set of section forces at the end of list 135: N, Mz, My, Vz, Vy.
    CStalAnalKapSnittRec* AddSet(std::initializer_list<float> forces);
    // How often the message of the string id was shown.
    int CountShown(UINT nStringId) const;

    CResourceModuleScope pelstoStrings{QvPelstoResources()};
    CSteelTableDocument table{CProLibProfilKjoringRec::originStandard, true, false};
    COpenTableScope openTable{table.Table()};
    CStlProfil* hea[3] = {};
    DocumentPtr<CQvStalanaDoc> doc;
    CAcceptingDialogResponder dialogs;
};
