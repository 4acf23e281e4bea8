// The steel profile-table document in its windows: a text table read next
// to an archive of the same name, copy and paste of profiles and whole
// tables between two documents, the close dialog, the editing switch and
// the commands that a table may or may not take.
#include "tests/steel/ProLibTestSupport.h"

#include "framework/tree/QvChangeView.h"
#include "framework/undo/QvUndoList.h"
#include "platform/core/File.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Dialog.h"
#include "platform/core/VirtualKeys.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/commdlg/FileDialog.h"
#include "platform/ui/ole/OleDataSource.h"
#include "resources/prolib_resourcesIds.h"
#include "steel/app/QvStalProfilDoc.h"
#include "steel/tables/ProLibProfil.h"
#include "steel/tables/ProLibProfilTabell.h"
#include "steel/tables/ProLibProfilTabellHolder.h"
#include "steel/tables/StalProfilKjoringRec.h"
#include "steel/tables/StalProfilKoder.h"
#include "steel/views/ProLibProfil3WaySplitter.h"
#include "steel/views/QvStalProfilTreeCView.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

using K = CStalProfilKoder;

// The names of a table's profiles, in table order.
std::vector<CString> ProfilNames(CProLibProfilTabell* pTable)
{
    std::vector<CString> names;
    for (int i = 0; pTable && i < pTable->GetCount(); ++i)
        names.push_back(pTable->GetProfil(i)->GetFieldString(CProLibProfil::fldName));
    return names;
}

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class QvStalProfilDocTest : public ProLibWindowTest {
protected:
    // The save dialog answers with the name in the scratch folder.
    void AnswerSaveAs(const char* pszName)
    {
        const std::string path = m_dir / pszName;
        m_dialogs.Script([path](CDialog& dialog) {
            dynamic_cast<CFileDialog&>(dialog).SetFileName(path.c_str());
            return IDOK;
        });
    }
    // A copy of the standard table's profile or table, as the tree copies it.
    static std::unique_ptr<COleDataSource> Copy(CQvDataSource* pSource)
    {
        CQvChangeView* pView = pSource->GetChangeView(0);
        return std::unique_ptr<COleDataSource>(pView ? pView->CopyToClipboard() : nullptr);
    }
    static void Paste(CQvStalProfilDoc* pDocument, const COleDataSource& data)
    {
        COleDataObject object;
        object.AttachSource(data);
        TreeOf(pDocument)->PasteData(&object);
    }
};

// A text table opened next to an archive of the same name is untitled:
// saving it asks for a name, and the archive is replaced only when the
// user confirms.
TEST_F(QvStalProfilDocTest, TextTableNextToAnArchiveIsSavedOnlyUnderAConfirmedName)
{
    CQvStalProfilDoc* pOwn = NewTable();
    ASSERT_NE(pOwn, nullptr);
    CStalProfilKjoringRec* pRoot = pOwn->GetStalRoot();
    CProLibProfilTabell* pTable = pRoot->CreateTable(K::groupI, K::kOwnTableKind, 1);
    ASSERT_NE(pTable, nullptr);
    pTable->AddTail();
    pTable->GetProfil(0)->SetFieldString("I 300x150x8x12", CProLibProfil::fldName);
    AnswerSaveAs("bjelker.spr");
    pOwn->OnCmdMsg(ID_PROLIB_SAVE_AS, CN_COMMAND, nullptr, nullptr);
    const std::string archive = m_dir / "bjelker.spr";
    const std::string archiveBytes = FileBytes(archive);
    ASSERT_FALSE(archiveBytes.empty());
    // The same table as text, with one more profile.
    {
        std::ofstream text(m_dir / "bjelker.sd", std::ios::binary);
        text << "!     Dette er en automatisk generert profiltabell.\r\n"
             << "//OPS/NOR/STL/I/OPS0;   1;\t'I 300x150x8x12';\t\t'';\t'';\t'';\t 0;\t0;\t0;\t0;\t0;\t0.3;\t0.15;\t0.012;\t0.0;\t0.008\r\n"
             << "//OPS/NOR/STL/I/OPS0;   2;\t'I 400x200x10x16';\t'';\t'';\t'';\t 0;\t0;\t0;\t0;\t0;\t0.4;\t0.2;\t0.016;\t0.0;\t0.01\r\n";
    }
    pOwn->OnCmdMsg(ID_PROLIB_CLOSE, CN_COMMAND, nullptr, nullptr);
    CUiTest::ProcessEvents();

    m_app.recent.clear();
    m_app.ownRecent.clear();
    CQvStalProfilDoc* pText = OpenTable(m_dir / "bjelker.sd", TRUE);
    ASSERT_NE(pText, nullptr);
    EXPECT_TRUE(pText->GetPathName().IsEmpty());
    EXPECT_EQ(pText->GetTitle(), CString("bjelker"));
    EXPECT_TRUE(m_app.recent.empty() && m_app.ownRecent.empty()) << "a text table enters no recent list";
    EXPECT_EQ(ProfilNames(pText->GetStalRoot()->FindTable(-1)),
              (std::vector<CString>{"I 300x150x8x12", "I 400x200x10x16"}));

    // Save: the name proposed is taken, the overwrite question is answered
    // No: nothing is written, and the dialog gives up.
    AnswerSaveAs("bjelker.spr");
    m_boxes.Script({IDNO});
    pText->OnCmdMsg(ID_PROLIB_SAVE, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(FileBytes(archive), archiveBytes);
    EXPECT_TRUE(pText->GetPathName().IsEmpty());

    // Yes: the archive takes the text table, without loss.
    AnswerSaveAs("bjelker.spr");
    m_boxes.Script({IDYES});
    pText->OnCmdMsg(ID_PROLIB_SAVE, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(pText->GetPathName(), CString(archive));
    pText->OnCmdMsg(ID_PROLIB_CLOSE, CN_COMMAND, nullptr, nullptr);
    CUiTest::ProcessEvents();
    CQvStalProfilDoc* pReopened = OpenTable(archive);
    ASSERT_NE(pReopened, nullptr);
    EXPECT_EQ(ProfilNames(pReopened->GetStalRoot()->FindTable(-1)),
              (std::vector<CString>{"I 300x150x8x12", "I 400x200x10x16"}));
}

// A profile copied from the standard table is added to an own table,
// whose I group and HEA table are made for it; a whole table copied
// replaces the profiles of the table of its code.
TEST_F(QvStalProfilDocTest, ProfilesAndWholeTablesAreCopiedBetweenTwoTables)
{
    CQvStalProfilDoc* pStandard = OpenStandardTable();
    CQvStalProfilDoc* pOwn = NewTable();
    ASSERT_TRUE(pStandard && pOwn);
    CProLibProfilTabell* pHea = pStandard->GetStalRoot()->FindTable(K::tableHEA);
    ASSERT_NE(pHea, nullptr);
    ASSERT_GT(pHea->GetCount(), 3);

    const auto pProfil = Copy(pHea->GetProfil(2));
    ASSERT_NE(pProfil, nullptr);
    Paste(pOwn, *pProfil);
    CProLibProfilTabell* pPasted = pOwn->GetStalRoot()->FindTable(K::tableHEA);
    ASSERT_NE(pPasted, nullptr);
    EXPECT_EQ(pPasted->GetTableCode(), CString("//OPS/NOR/STL/I/HEA"));
    EXPECT_EQ(ProfilNames(pPasted), (std::vector<CString>{ProfilNames(pHea)[2]}));
    EXPECT_FALSE(Item(pOwn, "Profiler med I-tverrsnitt").IsNull()) << "the new group shows in the tree";

    const auto pWhole = Copy(pHea->GetOwnerRecord());
    ASSERT_NE(pWhole, nullptr);
    Paste(pOwn, *pWhole);
    EXPECT_EQ(ProfilNames(pOwn->GetStalRoot()->FindTable(K::tableHEA)), ProfilNames(pHea));
    EXPECT_EQ(pHea->GetProfil(3)->GetFieldFloat(7),
              pOwn->GetStalRoot()->FindTable(K::tableHEA)->GetProfil(3)->GetFieldFloat(7));

    // The standard table takes no paste.
    const int nBefore = pHea->GetCount();
    Paste(pStandard, *pProfil);
    EXPECT_EQ(pHea->GetCount(), nBefore);
}

// Closing a standard table's frame: the buttons that save are off, and
// hiding keeps the table open with its frames hidden.
TEST_F(QvStalProfilDocTest, ClosingAStandardTableCanHideItButNotSaveIt)
{
    CQvStalProfilDoc* pStandard = OpenStandardTable();
    ASSERT_NE(pStandard, nullptr);
    bool bSaveEnabled = true;
    m_dialogs.Script([&](CDialog& dialog) {
        bSaveEnabled = dialog.GetDlgItem(IDC_PROLIB_SAVE_CLOSE)->IsWindowEnabled() ||
                       dialog.GetDlgItem(IDC_PROLIB_HIDE_SAVE)->IsWindowEnabled();
        return IDC_PROLIB_HIDE;
    });
    CUiTest::CloseWindow(FrameOf(pStandard));
    CUiTest::ProcessEvents();
    EXPECT_FALSE(bSaveEnabled);
    ASSERT_EQ(m_app.Template()->GetDocuments().size(), 1U);
    EXPECT_TRUE(m_app.bHidden);
    EXPECT_FALSE(FrameOf(pStandard)->IsWindowVisible());

    // Shown again, "Lukk tabellen." closes it and tells the application.
    m_app.HideProfilTables(FALSE);
    m_dialogs.Script(IDC_PROLIB_CLOSE);
    CUiTest::CloseWindow(FrameOf(pStandard));
    CUiTest::ProcessEvents();
    EXPECT_TRUE(m_app.Template()->GetDocuments().empty());
    EXPECT_EQ(m_app.closing, (std::vector<CDocument*>{pStandard}));
}

// "Tillat editering" asks first; Cancel keeps the standard table as it is,
// OK makes it an edited table, which the next open reports. A table is
// renamed in the tree only while editing is allowed.
TEST_F(QvStalProfilDocTest, EditingSwitchMakesAStandardTableAnEditedOne)
{
    CQvStalProfilDoc* pStandard = OpenStandardTable();
    ASSERT_NE(pStandard, nullptr);
    CStalProfilKjoringRec* pRoot = pStandard->GetStalRoot();
    const auto rename = [&](const char* pszOld, const char* pszNew) {
        CTreeCtrl& tree = TreeOf(pStandard)->GetTreeCtrl();
        ASSERT_TRUE(tree.EditLabel(Item(pStandard, pszOld).GetHandle()));
        CUiTest::TypeText(&tree, pszNew);
        CUiTest::PressKey(&tree, VK_RETURN);
        CUiTest::ProcessEvents();
    };
    const auto heaName = [&] { return pRoot->FindTable(K::tableHEA)->GetHolder()->GetFieldString(2); };
    const auto firstHeaName = [&] { return pRoot->FindTable(K::tableHEA)->GetProfil(0)->GetFieldString(0); };
    rename("HEA-profiler", "Mine HEA");
    EXPECT_EQ(heaName(), CString("HEA-profiler")) << "a standard table is not renamed";
    Click(pStandard, "HEA 100");
    rename("HEA 100", "HEA 100 mine");
    EXPECT_EQ(firstHeaName(), CString("HEA 100")) << "nor its profiles";
    EXPECT_FALSE(IsCommandEnabled(pStandard, ID_PROLIB_SAVE_AS));

    m_boxes.Script({IDCANCEL});
    pStandard->OnCmdMsg(ID_PROLIB_ALLOW_EDITING, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(pRoot->GetOrigin(), CProLibProfilKjoringRec::originStandard);
    EXPECT_FALSE(pRoot->CanModify());

    m_boxes.Script({IDOK});
    pStandard->OnCmdMsg(ID_PROLIB_ALLOW_EDITING, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(pRoot->GetOrigin(), CProLibProfilKjoringRec::originEdited);
    EXPECT_EQ(pRoot->FindTable(K::tableHEA)->GetTableCode(), CString("//EDI/NOR/STL/I/HEA"));
    EXPECT_TRUE(pRoot->IsEditingAllowed());
    EXPECT_TRUE(IsCommandEnabled(pStandard, ID_PROLIB_SAVE_ASCII));
    EXPECT_FALSE(pStandard->GetUndoList()->GetUndoCount() > 0) << "the switch is no step to undo";
    rename("HEA-profiler", "Mine HEA");
    EXPECT_EQ(heaName(), CString("Mine HEA"));
    rename("HEA 100", "HEA 100 mine");
    EXPECT_EQ(firstHeaName(), CString("HEA 100 mine"));
    EXPECT_FALSE(Item(pStandard, "HEA 100 mine").IsNull()) << "the item shows the new name";

    AnswerSaveAs("editert.spr");
    pStandard->OnCmdMsg(ID_PROLIB_SAVE_AS, CN_COMMAND, nullptr, nullptr);

    // The text form goes to a file of its own; the table stays bound to
    // its archive.
    AnswerSaveAs("editert.sd");
    pStandard->OnCmdMsg(ID_PROLIB_SAVE_ASCII, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(FileBytes(m_dir / "editert.sd").rfind("!     Dette er en automatisk generert profiltabell.\r\n", 0), 0U);
    EXPECT_EQ(pStandard->GetPathName(), CString(m_dir / "editert.spr"));
    EXPECT_FALSE(pStandard->IsModified());

    // Read into the table, a text file's lines merge with its tables, which
    // carry the edited table's prefix.
    {
        std::ofstream text(m_dir / "ekstra.sd", std::ios::binary);
        text << "//EDI/NOR/STL/I/HEA;  99;\t'HEA 1100';\t'';\t'';\t'';\t 0;\t0;\t0;\t0;\t0;\t1.1;\t0.3;\t0.03;\t0.0;\t0.02\r\n";
    }
    const int nHea = pRoot->FindTable(K::tableHEA)->GetCount();
    m_dialogs.Script([path = std::string(m_dir / "ekstra.sd")](CDialog& dialog) {
        dynamic_cast<CFileDialog&>(dialog).SetFileName(path.c_str());
        return IDOK;
    });
    pStandard->OnCmdMsg(ID_PROLIB_READ_ASCII, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(pRoot->FindTable(K::tableHEA)->GetCount(), nHea + 1);
    EXPECT_TRUE(pStandard->IsModified());
    // A copy, since the file itself is open here (it would only come to
    // the front).
    std::filesystem::copy_file(m_dir / "editert.spr", m_dir / "kopi.spr");
    m_boxes.ClearRecords();
    ASSERT_NE(OpenTable(m_dir / "kopi.spr"), nullptr);
    int nEdited = 0;
    for (const CMessageBoxRequest& request : m_boxes.GetRequests())
        nEdited += request.text == AfxLoadString(IDS_TABLE_EDITED) ? 1 : 0;
    EXPECT_EQ(nEdited, 1);
}

// The commands by what the table may take: print never; new tables and
// profiles, save only in a table that may be changed.
TEST_F(QvStalProfilDocTest, CommandsFollowWhatTheTableMayTake)
{
    CQvStalProfilDoc* pStandard = OpenStandardTable();
    CQvStalProfilDoc* pOwn = NewTable();
    ASSERT_TRUE(pStandard && pOwn);
    struct SCase {
        UINT nID;
        bool bStandard;
        bool bOwn;
    };
    const SCase cases[] = {
        {ID_FILE_PRINT, false, false},         {ID_FILE_PRINT_PREVIEW, false, false},
        {ID_PRINT_CONTENTS, false, false},     {ID_PROLIB_NEW_TABLE, false, true},
        {ID_PROLIB_NEW_WELDED, false, true},   {ID_PROLIB_SAVE_AS, false, true},
        {ID_PROLIB_SAVE_ASCII, false, false},  {ID_PROLIB_ALLOW_EDITING, true, true},
        {ID_PROLIB_CLOSE, true, true},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(IsCommandEnabled(pStandard, c.nID), c.bStandard) << c.nID;
        EXPECT_EQ(IsCommandEnabled(pOwn, c.nID), c.bOwn) << c.nID;
    }
    // A new profile in a standard table is refused with a message.
    pStandard->NewProfil();
    EXPECT_EQ(m_boxes.GetLast().text, AfxLoadString(IDS_PROLIB_NOT_DIRECT));
}

// A new table of the kind chosen in the dialog, one undo step.
TEST_F(QvStalProfilDocTest, NewTableIsOfTheChosenKind)
{
    CQvStalProfilDoc* pOwn = NewTable();
    ASSERT_NE(pOwn, nullptr);
    m_dialogs.Script([](CDialog& dialog) {
        dialog.CheckRadioButton(IDC_PROLIB_TABLE_TYPE, IDC_PROLIB_TABLE_TYPE + 9, IDC_PROLIB_TABLE_TYPE + 2);
        return IDOK;
    });
    pOwn->OnCmdMsg(ID_PROLIB_NEW_TABLE, CN_COMMAND, nullptr, nullptr);
    CProLibProfilTabell* pTable = pOwn->GetStalRoot()->GetFirstTableOfGroup(K::groupTube);
    ASSERT_NE(pTable, nullptr);
    EXPECT_EQ(pTable->GetTableCode(), CString("//OPS/NOR/STL/CH/OPS0"));
    EXPECT_FALSE(Item(pOwn, "Oppsveiste profiler").IsNull());
    EXPECT_TRUE(pOwn->GetUndoList()->GetUndoCount() > 0);
}

// A new profile is one undo step and its node is shown; a refused edit
// takes it away again; only a profile of the table is removed.
TEST_F(QvStalProfilDocTest, ProfilesAreAddedShownAndRemovedAsUndoSteps)
{
    CQvStalProfilDoc* pOwn = NewTable();
    ASSERT_NE(pOwn, nullptr);
    CProLibProfilTabell* pTable = pOwn->GetStalRoot()->CreateTable(K::groupI, K::kOwnTableKind, 1);
    ASSERT_NE(pTable, nullptr);
    const int nUndo = pOwn->GetUndoList()->GetUndoCount();

    CProLibProfil* pNew = pOwn->AddNewProfil(pTable);
    ASSERT_NE(pNew, nullptr);
    CUiTest::ProcessEvents();
    EXPECT_EQ(pTable->GetCount(), 1);
    EXPECT_EQ(pOwn->GetUndoList()->GetUndoCount(), nUndo + 1);
    EXPECT_EQ(TreeOf(pOwn)->GetSelectedChangeView()->GetDataSource(), pNew) << "the new profile's node is shown";

    // With the tables hidden, editing a profile runs its input dialog; the
    // tables stay hidden.
    m_app.HideProfilTables(TRUE);
    EXPECT_FALSE(FrameOf(pOwn)->IsWindowVisible());
    m_dialogs.Script(IDCANCEL);
    EXPECT_FALSE(pOwn->EditProfil(pNew));
    EXPECT_EQ(m_dialogs.GetDialogs().size(), 1U);
    EXPECT_TRUE(m_app.bHidden);
    m_app.HideProfilTables(FALSE);

    CQvStalProfilDoc* pOther = NewTable();
    CProLibProfilTabell* pOtherTable = pOther->GetStalRoot()->CreateTable(K::groupI, K::kOwnTableKind, 1);
    EXPECT_FALSE(pOwn->RemoveProfil(pOtherTable, pNew)) << "not a profile of that table";
    EXPECT_TRUE(pOwn->RemoveProfil(pTable, pNew));
    EXPECT_EQ(pTable->GetCount(), 0);
    EXPECT_EQ(pOwn->GetUndoList()->GetUndoCount(), nUndo + 2);
}

// The output side is a second tree of the same form, its nodes showing view
// kind 1; it goes away with its view, and the input tree stays.
TEST_F(QvStalProfilDocTest, OutputTreeHasTheInputTreesFormAndGoesWithItsView)
{
    CQvStalProfilDoc* pDocument = OpenStandardTable();
    ASSERT_NE(pDocument, nullptr);
    CQvStalProfilTreeCView* pTree = TreeOf(pDocument);
    ASSERT_NE(pTree, nullptr);
    CStalProfilKjoringRec* pRoot = pDocument->GetStalRoot();

    pDocument->BuildOutputTree(pTree);
    CQvChangeView* pOutput = pDocument->GetOutputChangeView();
    ASSERT_NE(pOutput, nullptr);
    EXPECT_EQ(pOutput->GetViewKind(), 1);
    const CTreeItemRef input = pTree->FindChangeViewItem(pRoot->GetChangeView(0, TRUE));
    const CTreeItemRef output = pTree->FindChangeViewItem(pOutput);
    ASSERT_FALSE(input.IsNull());
    ASSERT_FALSE(output.IsNull());
    EXPECT_EQ(output.GetText(), input.GetText());
    // Of the groups only the angles offer the output side, with their
    // tables below, each node showing view kind 1.
    const CTreeItemRef angles = output.GetChild();
    ASSERT_FALSE(angles.IsNull());
    EXPECT_EQ(angles.GetText(), "Profiler med L-tverrnsitt");
    EXPECT_TRUE(angles.GetNextSibling().IsNull());
    ASSERT_NE(angles.GetChangeView(), nullptr);
    EXPECT_EQ(angles.GetChangeView()->GetViewKind(), 1);
    const CTreeItemRef inputAngles = Item(pDocument, "Profiler med L-tverrnsitt");
    ASSERT_FALSE(inputAngles.IsNull());
    std::vector<CString> inputTables;
    for (CTreeItemRef table = inputAngles.GetChild(); !table.IsNull(); table = table.GetNextSibling())
        inputTables.push_back(table.GetText());
    std::vector<CString> outputTables;
    for (CTreeItemRef table = angles.GetChild(); !table.IsNull(); table = table.GetNextSibling()) {
        outputTables.push_back(table.GetText());
        EXPECT_EQ(table.GetChangeView()->GetViewKind(), 1);
    }
    EXPECT_EQ(outputTables, inputTables);
    EXPECT_FALSE(inputTables.empty());

    pDocument->DeleteOutputTree(pTree);
    EXPECT_EQ(pDocument->GetOutputChangeView(), nullptr);
    EXPECT_EQ(pRoot->GetChangeView(1, TRUE), nullptr) << "the root's output view went with it";
    EXPECT_TRUE(pTree->FindChangeViewItem(pOutput).IsNull());
    EXPECT_FALSE(pTree->FindChangeViewItem(pRoot->GetChangeView(0, TRUE)).IsNull());
    Click(pDocument, "HEA-profiler");
    EXPECT_NE(FrameOf(pDocument)->GetAlfaView(), nullptr) << "the input tree still works";
}

} // namespace
