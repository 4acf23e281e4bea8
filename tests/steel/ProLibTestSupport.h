#pragma once
// What the tests of the profile-table windows share:
// - CProLibTestApp: an application on the document layer that keeps the
//   profile tables (their template with the three-way frame, the tree and
//   the list views) and records what the table documents tell it;
// - ProLibWindowTest: that application started with its main window, its
//   strings, a settings root and a scratch folder, scripted message boxes
//   and dialogs, and helpers that open tables, click tree items and read
//   the panes of a table's frame.

#include "framework/app/QmtWinApp.h"
#include "framework/tree/TreeItemRef.h"
#include "platform/core/ScriptedResponder.h"
#include "platform/core/StringTable.h"
#include "platform/ui/ScriptedDialogResponder.h"
#include "steel/app/QvProLibHost.h"
#include "steel/app/QvProfilMDTemplate.h"
#include "tests/support/CommandProbe.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TempConfigRoot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class CMDIFrameWnd;
class CProLibProfil3WaySplitter;
class CQvStalProfilDoc;
class CQvStalProfilTreeCView;

const CResourceModule& QvProLibResources();
const CResourceModule& QvProfilFormResources();

class CProLibTestApp : public CQmtWinApp, public CQvProLibHost {
public:
    static constexpr const char* kKey = "Software\\XRB\\Test\\ProLib_32";

    CProLibTestApp() : CQmtWinApp(17, 1, kFlagControlPrompts) {}
    ~CProLibTestApp() override;

    BOOL Start() { return InitProfile(kKey) && InitInstance(); }
    BOOL InitProgram() override;
    // Tables are documents of this program too.
    BOOL IsOwnProgramType(int nProgramType) const override;

    CQvProfilMDTemplate* Template() const { return m_pTemplate.get(); }

    BOOL AreTablesHidden() const override { return bHidden; }
    void HideProfilTables(BOOL bHide) override;
    void AddToRecentProfilList(const char* pszPath, BOOL bOwnTable) override;
    BOOL ShowProfilDoc(CDocument* pDocument) override;
    BOOL OnProfilDocClosing(CDocument* pDocument) override;
    std::vector<CDocument*> GetOpenTableDocs() const override;

    BOOL bHidden = FALSE;
    std::vector<CString> recent;
    std::vector<CString> ownRecent;
    std::vector<CDocument*> closing;

private:
    std::unique_ptr<CQvProfilMDTemplate> m_pTemplate;
};

class ProLibWindowTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The built standard table, opened as a table document with its frame.
    CQvStalProfilDoc* OpenStandardTable();
    CQvStalProfilDoc* OpenTable(const std::string& path, BOOL bText = FALSE);
    // A new own table ("Oppsve" n) with its frame.
    CQvStalProfilDoc* NewTable();

    static CProLibProfil3WaySplitter* FrameOf(CQvStalProfilDoc* pDocument);
    static CQvStalProfilTreeCView* TreeOf(CQvStalProfilDoc* pDocument);
    // The item of the text below the root, depth first; a null item when
    // there is none.
    static CTreeItemRef Item(CQvStalProfilDoc* pDocument, const char* pszText);
    // A click on the item, as the user does it; the frame's panes follow.
    static void Click(CQvStalProfilDoc* pDocument, const char* pszText);

    CResourceModuleScope m_strings{QvProLibResources()};
    CResourceModuleScope m_forms{QvProfilFormResources()};
    TempConfigRoot m_root;
    ScratchDir m_dir;
    CScriptedResponder m_boxes;
    CScriptedDialogResponder m_dialogs;
    CProLibTestApp m_app;
    CMDIFrameWnd* m_pMain = nullptr;
};
