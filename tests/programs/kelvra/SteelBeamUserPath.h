#pragma once
// What the tests that work a steel beam through the forms of Kelvra and of
// Dunmar share: the form in the alfa pane, the run and its lists, the name
// of the first cross-section, and the document saved under a path, closed
// and opened again through the file menu; the file menu's ways with two
// runs (a preview left open on a run that closes, a file opened that is
// open already, another run saved onto it). TAppTest is the program's fixture: its menus, dialogs,
// frame, document and scratch folder.

#include "framework/document/QvDocument.h"
#include "framework/document/QvMultiDocTemplate.h"
#include "framework/records/QvRecordList.h"
#include "platform/core/PathUtil.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/View.h"
#include "platform/ui/WindowDefs.h"
#include "platform/ui/print/PrintPreviewWnd.h"
#include "resources/framework_resourcesIds.h"
#include "programs/kelvra/frame/VuraDeelk3WaySplitter.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/TGeomQvRec.h"
#include "tests/support/CurrentDirScope.h"
#include "tests/support/FormSteps.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

template <class TAppTest>
class SteelBeamUserPath : public TAppTest {
protected:
    template <class TView>
    TView* Alfa() const
    {
        return this->Frame() ? dynamic_cast<TView*>(this->Frame()->GetAlfaView()) : nullptr;
    }
    CStaalBjelkeQvRec* Run() const { return this->Document()->GetSteelRun(); }
    CQvRecordList* List(int nListId) const { return Run()->List(nListId); }
    std::string GeometryName() const
    {
        return static_cast<const char*>(List(QVL_GEOMETRIES)->GetAt(0)->GetFieldString(CTGeomQvRec::fldName));
    }
    // "Lagre som..." under the path.
    void SaveAs(const std::string& path)
    {
        this->m_dialogs.Script([path](CDialog& dialog) { return formsteps::ChooseFile(dialog, path); });
        this->Choose('f', "Lagre &som...");
        ASSERT_TRUE(std::filesystem::exists(path));
    }
    // "Lukk", then the file opened with "Åpne...".
    void CloseAndOpen(const std::string& path)
    {
        this->Choose('f', "&Lukk");
        EXPECT_EQ(this->Frame(), nullptr);
        this->m_dialogs.Script([path](CDialog& dialog) { return formsteps::ChooseFile(dialog, path); });
        this->Choose('f', "&Åpne...\tCtrl+O");
        ASSERT_NE(this->Frame(), nullptr);
    }

    // A new steel run with a change not saved.
    CQvDocument* ChangedRun()
    {
        this->FileNew(IDC_KELVRA_MODEL_STEEL, IDOK);
        if (this->Document())
            this->Document()->SetModifiedFlag(TRUE);
        return this->Document();
    }
    // The preview open on the main window's hidden print view, or null.
    CPrintPreviewWnd* OpenPreview() const
    {
        auto* pView = dynamic_cast<CView*>(this->Main()->GetDlgItem(int(AFX_IDW_PANE_LAST)));
        return pView ? pView->GetPreviewWindow() : nullptr;
    }
    void PrintTo(const std::string& pdf)
    {
        this->m_dialogs.Script([pdf](CDialog& dialog) { return formsteps::PrintToFile(dialog, pdf); });
    }

    // Two changed runs; the second previewed ("Forhåndsvisning") and closed
    // ("Lukk", its changes thrown away) while the preview is open. The
    // preview goes with its run: printed from, it reached the closed run
    // and the program went down with the other run's changes. The first
    // run keeps its changes and prints.
    void CloseAPreviewedRun()
    {
        CQvDocument* pKept = ChangedRun();
        ASSERT_NE(pKept, nullptr);
        ASSERT_NE(ChangedRun(), pKept);
        this->Choose('f', "Forhånds&visning");
        ASSERT_NE(OpenPreview(), nullptr);
        this->m_boxes.Script({IDNO});
        this->Choose('f', "&Lukk");
        EXPECT_EQ(this->m_boxes.GetPendingAnswers(), 0) << "the run asked about its changes";
        if (CPrintPreviewWnd* pLeft = OpenPreview()) {
            ADD_FAILURE() << "the preview outlived its run";
            PrintTo((this->Dir() / "lukket.pdf").string());
            CUiTest::ClickPreviewButton(pLeft, AFX_ID_PREVIEW_PRINT);
            CUiTest::ProcessEvents();
        }
        EXPECT_TRUE(pKept->IsModified());
        Activate(pKept);
        ASSERT_EQ(this->Document(), pKept);
        const std::string pdf = (this->Dir() / "beholdt.pdf").string();
        PrintTo(pdf);
        this->Choose('f', "Skriv &ut...\tCtrl+P");
        EXPECT_TRUE(std::filesystem::exists(pdf)) << ::testing::PrintToString(this->Shown());
    }

    // How many documents hold the file.
    static int CountOpen(const std::string& path)
    {
        int nOpen = 0;
        for (const CQvMultiDocTemplate* pTemplate : CQvMultiDocTemplate::GetTemplates())
            for (const CQvDocument* pDocument : pTemplate->GetDocuments())
                nOpen += PathUtil::IsSameFile(pDocument->GetPathName(), path.c_str()) ? 1 : 0;
        return nOpen;
    }
    static void Activate(CQvDocument* pDocument)
    {
        ASSERT_FALSE(pDocument->GetViews().empty());
        pDocument->GetViews().front()->GetParentFrame()->ActivateFrame();
        CUiTest::ProcessEvents();
    }

    // A saved run with changes since, and another run in front. Opening its
    // file again (by "Åpne...", a dropped file, the recent-file list; by any
    // name of the file: a link, a hard link, "..", a relative path) reads nothing: the
    // run's window comes to the front, with its changes, so that no second
    // copy saves over them.
    void OpenAnOpenFile()
    {
        const std::string path = (this->Dir() / "apen.qvh").string();
        CQvDocument* pSaved = ChangedRun();
        ASSERT_NE(pSaved, nullptr);
        ASSERT_NO_FATAL_FAILURE(SaveAs(path));
        pSaved->SetModifiedFlag(TRUE);
        CQvDocument* pOther = ChangedRun();
        ASSERT_NE(pOther, pSaved);
        std::filesystem::create_directory(this->Dir() / "under");
        std::filesystem::create_symlink(path, this->Dir() / "lenke.qvh");
        std::filesystem::create_hard_link(path, this->Dir() / "hard.qvh");

        const auto expectTheSavedRun = [&](const std::string& how) {
            EXPECT_EQ(this->Document(), pSaved) << how;
            EXPECT_TRUE(pSaved->IsModified()) << how;
            EXPECT_EQ(CountOpen(path), 1) << how;
        };
        for (const std::filesystem::path& name :
             {this->Dir() / "apen.qvh", this->Dir() / "under" / ".." / "apen.qvh", this->Dir() / "lenke.qvh",
              this->Dir() / "hard.qvh"}) {
            Activate(pOther);
            this->m_dialogs.Script([name](CDialog& dialog) { return formsteps::ChooseFile(dialog, name.string()); });
            this->Choose('f', "&Åpne...\tCtrl+O");
            expectTheSavedRun("Åpne " + name.string());
        }
        {
            Activate(pOther);
            const CurrentDirScope folder(this->Dir() / "under");
            CUiTest::DropFiles(this->Main(), {"../apen.qvh"});
            CUiTest::ProcessEvents();
            expectTheSavedRun("dropped ../apen.qvh");
        }
        Activate(pOther);
        std::string recent;
        for (const std::string& item : this->MenuStates('f'))
            if (item.rfind("&1 ", 0) == 0)
                recent = item;
        ASSERT_FALSE(recent.empty()) << ::testing::PrintToString(this->MenuStates('f'));
        this->Choose('f', recent.c_str());
        expectTheSavedRun("recent " + recent);
    }

    static ino_t InodeOf(const std::string& path)
    {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
    }

    // A saved run with changes since, and another run in front. "Lagre
    // som..." of the other onto the saved run's file, by any name of it
    // (a hard link too): the save is refused at once with a message that
    // names the saved run's window, without first asking whether to replace
    // a file that is not replaced, and nothing is written.
    // Else two windows held one file: the older one's "Lagre" wrote over
    // the newer one's work, which showed itself saved. The saved run's own
    // "Lagre" then writes through its file's links: the hard link sees it.
    void SaveAsOntoAnOpenFile()
    {
        const std::string path = (this->Dir() / "apen.qvh").string();
        const std::string hard = (this->Dir() / "hard.qvh").string();
        CQvDocument* pSaved = ChangedRun();
        ASSERT_NE(pSaved, nullptr);
        ASSERT_NO_FATAL_FAILURE(SaveAs(path));
        pSaved->SetModifiedFlag(TRUE);
        std::filesystem::create_directory(this->Dir() / "under");
        std::filesystem::create_hard_link(path, hard);
        const std::string written = ScratchDir::Read(path);
        CQvDocument* pOther = ChangedRun();
        ASSERT_NE(pOther, pSaved);

        for (const std::string& name : {path, (this->Dir() / "under" / ".." / "apen.qvh").string(), hard}) {
            SCOPED_TRACE(name);
            Activate(pOther);
            this->m_boxes.ClearRecords();
            this->m_boxes.Script({IDOK});
            this->m_dialogs.Script([name](CDialog& dialog) { return formsteps::ChooseFile(dialog, name); });
            this->Choose('f', "Lagre &som...");
            CString refused;
            AfxFormatString2(refused, IDS_FILE_OPEN_IN_OTHER_WINDOW, name.c_str(), pSaved->GetTitle());
            EXPECT_EQ(this->Shown(), std::vector<std::string>{refused.c_str()});
            EXPECT_TRUE(pOther->IsModified());
            EXPECT_TRUE(pOther->GetPathName().IsEmpty());
            EXPECT_EQ(CountOpen(path), 1);
            EXPECT_EQ(ScratchDir::Read(path), written);
        }

        Activate(pSaved);
        this->m_boxes.ClearRecords();
        this->Choose('f', "La&gre\tCtrl+S");
        EXPECT_EQ(this->m_boxes.GetCount(), 0) << ::testing::PrintToString(this->Shown());
        EXPECT_FALSE(pSaved->IsModified());
        EXPECT_EQ(ScratchDir::Read(hard), ScratchDir::Read(path));
        EXPECT_EQ(InodeOf(hard), InodeOf(path));
    }
};
