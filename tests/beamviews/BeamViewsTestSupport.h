#pragma once
// The beam application of the tests (the statics model, kind 0) with the
// beam's own document frame, object tree and forms, found by class name
// as a program finds them; a main window with the tool bar of the
// workflow commands and edit modes; helpers that work the menus as the
// user does and build a beam through the records.

#include "beamviews/envelopes/MinMaxFigurePrinter.h"
#include "beamviews/frame/StatBjelk3WaySplitter.h"
#include "beamviews/tree/StatBjelkeTreeControlView.h"
#include "framework/frame/QvToolBar.h"
#include "platform/core/ScriptedResponder.h"
#include "platform/ui/UiTest.h"
#include "statics/app/BjelkeApp.h"
#include "statics/app/BjelkeDocument.h"
#include "statics/app/BjelkeMainFrame.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TempConfigRoot.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

class CKombQvRec;
class CMenu;

class CBeamViewsMainFrame : public CBjelkeMainFrame {
    DECLARE_DYNCREATE(CBeamViewsMainFrame)
public:
    CQvToolBar& GetToolBar() { return m_wndToolBar; }

protected:
    int OnCreate(CREATESTRUCT* lpCreateStruct) override;

private:
    CQvToolBar m_wndToolBar;
};

class CBeamViewsTestApp : public CBjelkeApp {
public:
    // pDocumentClass: the class of its documents, a CBjelkeDocument.
    explicit CBeamViewsTestApp(std::string startDirectory, const CRuntimeClass* pDocumentClass = nullptr);
    ~CBeamViewsTestApp() override;

    UINT GetMainTemplateId() override;
    const CRuntimeClass* GetDocumentClass() override { return m_pDocumentClass; }
    BOOL CreateMainFrame() override;

    CBeamViewsMainFrame* Main() const { return static_cast<CBeamViewsMainFrame*>(m_pMainWnd); }

protected:
    BOOL QueryStartDirectory(CString& rDir) override;

private:
    std::string m_startDirectory;
    const CRuntimeClass* m_pDocumentClass;
    CResourceModuleScope m_viewResources;
    CResourceModuleScope m_testResources;
    CResourceModuleScope m_dialogResources;
    CResourceModuleScope m_figureResources;
    CResourceModuleScope m_listResources;
    CResourceModuleScope m_combinationResources;
    CResourceModuleScope m_tableResources;
    CResourceModuleScope m_propertyResources;
    CResourceModuleScope m_segmentResources;
    CResourceModuleScope m_resultResources;
    CResourceModuleScope m_envelopeResources;
    // The printout draws its result diagrams as the views do.
    CMinMaxFigurePrinter m_envelopePrinter;
    CStaBjeEnvelopePrinterScope m_envelopePrinterScope{&m_envelopePrinter};
};

// The program started; File New through the menu opened a document.
class BeamViewsFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The class of the program's documents.
    virtual const CRuntimeClass* DocumentClass() const { return RUNTIME_CLASS(CBjelkeDocument); }

    // The menu item of the menu bar's pop-up, chosen with the mouse.
    void Choose(char chMenu, const char* pszItem);
    // The texts of the pop-up as shown, each with "-" before a disabled
    // item and "*" after a checked one; separators empty.
    std::vector<std::string> MenuStates(char chMenu);

    // The main tool bar's button of the command: its index (-1 none), and
    // the button clicked with the mouse.
    int ToolButtonIndex(UINT nID) const;
    void ClickToolButton(UINT nID);
    // The titles of the diagrams in the graphic pane, in their order; none
    // when the pane shows no diagrams.
    std::vector<UINT> DiagramTitles() const;

    // The main window, maximised, saved as a picture of the name in the
    // screenshots folder; QV_SCREEN_HOLD_MS keeps it on the screen that
    // long for a look from outside.
    void Screenshot(const char* pszName);

    CStatBjelk3WaySplitter* Frame() const;
    CStatBjelkeTreeControlView* Tree() const;
    CBjelkeDocument* Document() const;
    std::string SelectedText() const;
    // The tree's texts from the root, depth first, two blanks per level.
    std::vector<std::string> TreeTexts() const;

    // A beam of the spans (one geometry), made through the records.
    void Spans(std::initializer_list<float> lengths);
    // A load case with a uniform load of q on every span.
    void LoadCase(const char* pszName, float q);
    // A combination of the type with every load case at the factor.
    CKombQvRec* Combination(const char* pszName, int nType, float factor);

    TempConfigRoot configRoot;
    ScratchDir dir;
    CScriptedResponder responder;
    std::optional<CBeamViewsTestApp> app;
};

std::string Text(UINT nStringId);
