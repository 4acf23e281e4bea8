#pragma once
// The continuous-beam application in the tests: a program of the layer
// with a main window and document windows (tree pane) of its own, started
// on a private settings root with its start directory in the test's
// folder, and helpers that build a beam through the record API.

#include "framework/frame/3WaySplitterFrame.h"
#include "framework/tree/TreeViewEx.h"
#include "platform/core/ScriptedResponder.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/View.h"
#include "statics/app/BjelkeApp.h"
#include "statics/app/BjelkeDocument.h"
#include "statics/app/BjelkeMainFrame.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TempConfigRoot.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class CKombQvRec;
class CLastKBRec;
class CQvRecordList;

// The results a calculation asks for: the statics alone, or with the
// displacements.
constexpr DWORD kStatics = CQmtDocument::kStaticsResults;
constexpr DWORD kStaticsAndDisplacements = CQmtDocument::kStaticsResults | CQmtDocument::kDisplacementResults;

// The form and graphic panes of the tests' document windows: empty.
class CBeamTestPaneView : public CView {
    DECLARE_DYNCREATE(CBeamTestPaneView)
public:
    void OnDraw(CDC*) override {}
};

// The document window of the tests: the object tree on the left.
class CBeamTestFrame : public C3WaySplitterFrame {
    DECLARE_DYNCREATE(CBeamTestFrame)
public:
    const CRuntimeClass* GetAlfaViewClass() const override { return RUNTIME_CLASS(CBeamTestPaneView); }
    const CRuntimeClass* GetGraphicViewClass() const override { return RUNTIME_CLASS(CBeamTestPaneView); }
};

// The object tree as the beam's views build it: the input when it opens,
// the results while the calculation status says they exist.
class CBeamTestTreeView : public CTreeViewEx {
    DECLARE_DYNCREATE(CBeamTestTreeView)
public:
    CBjelkeDocument* GetBeamDocument() const { return dynamic_cast<CBjelkeDocument*>(GetDocument()); }
    void OnInitialUpdate() override;
    LRESULT OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The texts of the item and its descendants, depth first, indented by
    // two blanks per level below it.
    std::vector<std::string> ItemTexts() const;
};

// The main window remembers the commands it was sent that nobody handles.
class CBeamTestMainFrame : public CBjelkeMainFrame {
    DECLARE_DYNCREATE(CBeamTestMainFrame)
public:
    std::vector<UINT> commands;
    // Runs for each of them.
    std::function<void(UINT)> onCommand;

protected:
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
};

// The document of the tests: what its calculation-options dialog saw of
// the undo list while it was open, and the answer it gives.
class CBeamTestDocument : public CBjelkeDocument {
    DECLARE_DYNCREATE(CBeamTestDocument)
public:
    int nItemLockSeen = -1;
    int nActionLockSeen = -1;
    int nDialogAnswer = IDOK;

protected:
    int RunCalculationDialog() override;
};

class CBeamTestApp : public CBjelkeApp {
public:
    explicit CBeamTestApp(std::string startDirectory);
    ~CBeamTestApp() override;

    UINT GetMainTemplateId() override;
    const CRuntimeClass* GetDocumentClass() override { return RUNTIME_CLASS(CBeamTestDocument); }
    const CRuntimeClass* GetChildFrameClass() override { return RUNTIME_CLASS(CBeamTestFrame); }
    const CRuntimeClass* GetTreeViewClass() override { return RUNTIME_CLASS(CBeamTestTreeView); }
    BOOL CreateMainFrame() override;

    CBeamTestMainFrame* Main() const { return static_cast<CBeamTestMainFrame*>(m_pMainWnd); }
    CBjelkeDocument* Document(std::size_t n = 0) const;
    std::size_t DocumentCount() const;
    CBeamTestTreeView* TreeOf(CBjelkeDocument* pDocument) const;
    BOOL bCreateFrame = TRUE;

protected:
    BOOL QueryStartDirectory(CString& rDir) override;

private:
    std::string m_startDirectory;
    CResourceModuleScope m_testResources;
};

// A beam of a document, built as a user enters it.
class CBeamBuilder {
public:
    explicit CBeamBuilder(CBjelkeDocument& document) : m_document(document) {}
    // One geometry and spans of the lengths.
    CBeamBuilder& Spans(std::initializer_list<float> lengths);
    // A load case with a uniform load on every span.
    CLastKBRec* LoadCase(const char* pszName, float q);
    // A combination of the type with an entry of each load case.
    CKombQvRec* Combination(const char* pszName, int nType, float factor);

private:
    // The name typed into a grid cell of the list's row.
    void Name(CQvRecordList* pList, int nRow, int nFieldId, const char* pszName);

    CBjelkeDocument& m_document;
};

class BeamAppFixture : public ::testing::Test {
protected:
    // The texts of the message boxes shown since the last call.
    std::vector<std::string> TakeMessages();

    TempConfigRoot configRoot;
    ScratchDir dir;
    CScriptedResponder responder;
    CBeamTestApp& app() { return *m_app; }
    // The program ends; a new one of the same folder takes its place.
    CBeamTestApp& Restart()
    {
        m_app.reset();
        return m_app.emplace(dir.path());
    }

private:
    std::optional<CBeamTestApp> m_app{std::in_place, dir.path()};
};

// The program started, with a new statics document open in its window.
class BeamDocumentFixture : public BeamAppFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(app().InitInstance());
        app().StartProgramKind(EProgramKind::statics);
        ASSERT_EQ(app().DocumentCount(), 1u);
        pDocument = app().Document(0);
    }
    // The document closes without asking.
    void TearDown() override
    {
        if (pDocument)
            pDocument->SetModifiedFlag(FALSE);
    }

    // The sample beam of the printout: spans of 4 and 5 m, a load case
    // "Egenlast" of 2 kN/m.
    CBeamBuilder SampleBeam()
    {
        CBeamBuilder beam(*pDocument);
        beam.Spans({4000.0f, 5000.0f});
        beam.LoadCase("Egenlast", 2.0f);
        return beam;
    }

    CBjelkeDocument* pDocument = nullptr;
};

std::string Text(UINT nStringId);
