#pragma once
// CQvVuradeelkApp: the application of the steel beam/column program
// (program type 17, documents ".qvh"). It sets the program's values,
// registers the seven clipboard formats of its steel records in order,
// loads the resources of the beam's views, and makes the templates: the
// beam's, the steel profile tables' and the result graphics'. A new run is
// a statics model or a steel model, chosen in the model dialog of File New
// or directly with "Stålbjelke". After the beam's start-up the standard
// profile table is opened (or asked for), the open documents are checked
// against it and the tables are hidden. The documents of the sibling beam
// program (type 11) open here too.

#include "beamviews/envelopes/MinMaxFigurePrinter.h"
#include "platform/core/StringTable.h"
#include "steel/app/QvStalWinApp.h"

#include <array>
#include <memory>
#include <vector>

class CCmdUI;
class CQvMultiDocTemplate;

class CQvVuradeelkApp : public CQvStalWinApp {
    DECLARE_DYNAMIC(CQvVuradeelkApp)
public:
    static constexpr int kProgramType = 17;
    static constexpr int kNormId = 1;
    static constexpr int kFlags = 4;
    static constexpr int kFormatVersion = 622;
    // The resources of the main template, the main window, the splash
    // picture and the result graphics' template.
    static constexpr UINT kMainTemplateId = 3;
    static constexpr UINT kMainFrameId = 2;
    static constexpr UINT kSplashBitmapId = 4;
    static constexpr UINT kResultGraphicTemplateId = 29;

    CQvVuradeelkApp();
    ~CQvVuradeelkApp() override;

    // The running application as this program's; none when another runs.
    static CQvVuradeelkApp* Get();

    // The beam's start-up, then the standard profile table, the documents
    // checked against it and the tables hidden.
    BOOL InitInstance() override;
    int ExitInstance() override;
    // The sibling program's documents, besides the steel programs'.
    BOOL IsOwnProgramType(int nProgramType) const override;
    // The open dialog offers this program's documents first, then every
    // document of the family, then all files.
    CString GetFileDialogFilter(BOOL bOwnExtension) override;
    void ShowHiddenInfo() override;
    UINT GetSplashBitmapId() override { return kSplashBitmapId; }

    UINT GetMainTemplateId() override { return kMainTemplateId; }
    const CRuntimeClass* GetDocumentClass() override;
    const CRuntimeClass* GetChildFrameClass() override;
    const CRuntimeClass* GetTreeViewClass() override;
    BOOL CreateMainFrame() override;
    // The steel layer's templates, then the result graphics' (its frame
    // and view by class name: none while they are not linked).
    BOOL AddDocTemplates() override;
    using CQvStalWinApp::GetModelTitle;
    // Kind 4: "Dimensjonering av zedavereda"; the others the beam's.
    void GetModelTitle(EProgramKind kind, CString& rTitle) override;
    // The model dialog first when asked (Cancel makes nothing), then a new
    // document of the chosen kind.
    void OnFileNewModel(int nAsk) override;
    // File New passes the request to ask for the model.
    int GetNewDocumentKind() override { return TRUE; }
    // The most recent profile table opens.
    void OnMainWindowReady() override;

    // The registered format of a slot of the steel records; 0 outside.
    UINT GetSteelFormat(int nSlot) const;

protected:
    // The application of a program of the type given (Kelvra's or the
    // sibling's), with every resource of the steel beam's views loaded.
    explicit CQvVuradeelkApp(int nProgramType);
    // Adds a resource module for the application's lifetime, over those
    // added before it.
    void AddResources(const CResourceModule& module);

    void OnProgramSteel();
    void OnUpdateProgramSteel(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    std::vector<std::unique_ptr<CResourceModuleScope>> m_resources;
    // The printout draws its result diagrams as the views do.
    CMinMaxFigurePrinter m_envelopePrinter;
    CStaBjeEnvelopePrinterScope m_envelopePrinterScope{&m_envelopePrinter};
    std::array<UINT, 7> m_steelFormats{};
    std::unique_ptr<CQvMultiDocTemplate> m_pResultTemplate;
};
