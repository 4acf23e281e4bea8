#pragma once
// CQvStalanaApp: the application of the cross-section program (program
// type 10, documents ".qva"). It sets the program's values, registers its
// four clipboard formats in order, and runs its own start-up: the
// settings key, the framework, the templates, the main window, the family
// settings, the most recent profile table, the start document, and the
// standard profile table; a step that fails tells the user which before
// the program ends.

#include "platform/core/StringTable.h"
#include "platform/core/ValueScope.h"
#include "steel/app/QvStalWinApp.h"
#include "steel/profiles/StlProfil.h"

class CQvStalanaApp : public CQvStalWinApp {
    DECLARE_DYNAMIC(CQvStalanaApp)
public:
    static constexpr int kProgramType = 10;
    static constexpr int kNormId = 1;
    static constexpr int kFlags = 4;
    // The resources of the main template, the profile-table template and
    // the main window.
    static constexpr UINT kMainTemplateId = 3;
    static constexpr UINT kMainFrameId = 2;

    CQvStalanaApp();
    ~CQvStalanaApp() override;

    BOOL InitInstance() override;
    void ShowHiddenInfo() override;

    UINT GetMainTemplateId() override { return kMainTemplateId; }
    const CRuntimeClass* GetDocumentClass() override;
    // The program's three-pane frame and its document tree.
    const CRuntimeClass* GetChildFrameClass() override;
    const CRuntimeClass* GetTreeViewClass() override;
    BOOL CreateMainFrame() override;
    // The program's own colours.
    COLORREF GetColor(int nIndex) override;
    // The five colour queries answer the program's own colour settings.
    COLORREF GetGridColour() override;
    COLORREF GetExceedanceColour() override;
    COLORREF GetHighlightColour() override;
    COLORREF GetHelpWindowColour() override;
    COLORREF GetResultFieldColour() override;
    // The format of a slot of the program's table, registered in order.
    UINT GetStanalFormat(int nSlot) const;

private:
    // Tells the user that the start-up step failed; FALSE.
    static BOOL StartFailed(UINT nStepMessage);

    CResourceModuleScope m_frameResources;
    CResourceModuleScope m_pelstoResources;
    // The profile sketches take their colours from the program's entries
    // of the same meaning while the application lives.
    CValueScope<CStlProfil::SSketchColourEntries> m_sketchColours;
    UINT m_formats[4] = {};
};
