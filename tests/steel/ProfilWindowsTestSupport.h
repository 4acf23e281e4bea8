#pragma once
// What the tests of the profile windows stand on: a GUI test program (its
// settings in a private folder, Norwegian country settings, the strings of
// the profile forms, scripted dialogs) and a profile-table document whose
// origin and editing switch the test sets, with tables of the shapes.

#include "tests/framework/SettingsTestSupport.h"
#include "tests/framework/TestProgram.h"

#include "framework/app/QvWinApp.h"
#include "framework/document/QmtDocument.h"
#include "framework/settings/CountrySettingsScope.h"
#include "platform/core/FixedIntlSource.h"
#include "platform/ui/ScriptedDialogResponder.h"
#include "steel/tables/StalProfilKjoringRec.h"

#include <initializer_list>
#include <memory>
#include <utility>

const CResourceModule& QvProfilFormResources();

class CProLibProfil;
class CProLibProfilTabell;

// A steel table root whose editing switch the test sets, as the
// application does once the user confirmed.
class CProfilTestRoot : public CStalProfilKjoringRec {
public:
    void SetEditingAllowed(BOOL bAllowed) override { SetEditingAllowedFlag(bAllowed); }
};

class CProfilTableDocument : public CQmtDocument {
public:
    explicit CProfilTableDocument(int nOrigin);
    CProfilTestRoot* Root() const { return static_cast<CProfilTestRoot*>(GetRootRecord()); }

    // A table of the group: the own table of the user, or the table kind.
    CProLibProfilTabell* Table(int nGroup, int nKind);
    // A new profile at the end of the table, its fields set plainly in
    // metres (integers as such; as a table line does), then its derived and section values.
    CProLibProfil* AddProfil(CProLibProfilTabell* pTable, const char* pszName,
                             std::initializer_list<std::pair<int, double>> values);
};

class CProfilWindowsTestApp : public CQvWinApp {
public:
    CProfilWindowsTestApp() : CQvWinApp(17, 1, 0) {}
};

struct ProfilWindowsTestProgram {
    CTestProgram program;
    AppProfileScope profile{"Software\\XRB\\Test\\Profiler_32"};
    CCountrySettingsScope norwegian{CFixedIntlSource::Norwegian()};
    CProfilWindowsTestApp app;
    CResourceModuleScope profilStrings{QvProfilFormResources()};
    CScriptedDialogResponder dialogs;
};
