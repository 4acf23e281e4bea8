#pragma once
// CBjelkeApp: the application of the continuous-beam programs. It settles
// the program kind (the model that the next new document gets) and its
// title, the default graphic colours, the ten clipboard formats of the
// beam's records, shared by every program of the family that exchanges
// beams, and the document templates; and it runs the start-up of the
// continuous-beam programs. The profile-library and steel layers and the
// programs derive their applications from it.

#include "framework/app/QmtWinApp.h"
#include "platform/core/StringTable.h"
#include "statics/model/BeamColumnProgram.h"
#include "statics/model/ProgramKind.h"

#include <array>
#include <memory>
#include <optional>

class CCmdUI;
class CQvMultiDocTemplate;

class CBjelkeApp : public CQmtWinApp {
    DECLARE_DYNAMIC(CBjelkeApp)
public:
    // The clipboard formats, by slot.
    enum ClipboardFormat : int {
        cfMaterial = 0,
        cfMainGeometry = 1,
        cfAllSectionGeometries = 2,
        cfSectionGeometry = 3,
        cfAllColumnGeometries = 4,
        cfColumnGeometry = 5,
        cfAllLoadCases = 6,
        cfLoadCase = 7,
        cfAllCombinations = 8,
        cfCombination = 9,
        kClipboardFormatCount = 10,
    };
    static constexpr int kColourCount = 26;
    // The colour of a selected draw object and of a sketch's highlighted part.
    static constexpr int kHighlightColour = 23;
    // The names the formats are registered by, in slot order.
    static const std::array<const char*, kClipboardFormatCount> kClipboardFormatNames;
    // The default graphic colours (0x00BBGGRR), named by the strings from
    // the first colour name on.
    static const std::array<COLORREF, kColourCount> kDefaultColours;

    // Registers the clipboard formats. A program that carries the
    // continuous beam loads the string sets of the beam; the cross-section
    // program, built on this layer without the beam, loads neither (its own
    // string ids reuse theirs).
    CBjelkeApp(int nProgramType, int nNormId, int nFlags, BOOL bBeamModel = TRUE);
    ~CBjelkeApp() override;

    // The running application as a continuous-beam application; none when
    // another runs.
    static CBjelkeApp* GetBjelkeApp();

    // The operations the programs fill, in this order.
    // The resource id of the main template (menu, icon, texts).
    virtual UINT GetMainTemplateId() { return 0; }
    virtual const CRuntimeClass* GetDocumentClass() { return nullptr; }
    // The main child frame of a document: tree, form and graphic panes.
    virtual const CRuntimeClass* GetChildFrameClass();
    virtual const CRuntimeClass* GetTreeViewClass();
    // Creates and loads the main frame; FALSE stops the start-up.
    virtual BOOL CreateMainFrame() { return FALSE; }
    // The main template and the graphic templates that share its document
    // class, each kept and in the application's template list; each hands
    // the program to the documents it makes.
    virtual BOOL AddDocTemplates();
    // What the beam programs differ in: Kelvra's answers here.
    virtual const CBeamProgram& GetBeamProgram() const { return m_beamColumnProgram; }
    // What the File New command passes on.
    virtual int GetNewDocumentKind() { return int(EProgramKind::statics); }
    // The title of a program kind; other kinds than the statics leave it
    // as it is (the programs answer for theirs).
    virtual void GetModelTitle(EProgramKind kind, CString& rTitle);
    // The framework's File New; the kind is not used at this layer.
    virtual void OnFileNewModel(int nKind);
    // Once the main frame exists, before the first document opens.
    virtual void OnMainWindowReady() {}

    // The start-up of a continuous-beam program (see the source); FALSE
    // ends the program.
    BOOL InitInstance() override;
    // The documents close, then the templates go.
    int ExitInstance() override;
    COLORREF GetColor(int nIndex) override;
    // Graphic colour 23, "Markert tegneobjekt".
    COLORREF GetHighlightColour() override;
    // "Utskriftsformat...": the page set-up sheet of the document's printout.
    void ShowPageSetup(CQvDocument& document) override;

    // The title of the kind becomes the model title, then a new document
    // of that kind opens.
    void StartProgramKind(EProgramKind kind);
    EProgramKind GetProgramKind() const { return m_programKind; }
    // A loaded document tells its kind.
    void SetProgramKind(EProgramKind kind) { m_programKind = kind; }
    const CString& GetModelTitle() const { return m_strModelTitle; }
    void SetModelTitle(const char* pszTitle) { m_strModelTitle = pszTitle; }
    // The registered format of a slot; 0 outside the slots.
    UINT GetClipboardFormat(int nSlot) const;

    CQvMultiDocTemplate* GetMainTemplate() const { return m_pMainTemplate.get(); }
    CQvMultiDocTemplate* GetSupportGraphicTemplate() const { return m_pSupportTemplate.get(); }
    CQvMultiDocTemplate* GetSegmentGraphicTemplate() const { return m_pSegmentTemplate.get(); }
    CQvMultiDocTemplate* GetCombinationGraphicTemplate() const { return m_pCombinationTemplate.get(); }

protected:
    // The resource ids of the graphic templates.
    static constexpr UINT kSupportTemplateId = 6;
    static constexpr UINT kSegmentTemplateId = 25;
    static constexpr UINT kCombinationTemplateId = 19;

    void OnFileNewCommand();
    void OnProgramStatics();
    void OnUpdateProgramStatics(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

    // Tells the user that the start-up step failed; FALSE.
    static BOOL StartFailed(UINT nStepMessage);

private:
    // A template of the classes by name, when the layer that has them is
    // linked; none otherwise.
    std::unique_ptr<CQvMultiDocTemplate> MakeGraphicTemplate(UINT nId, const char* pszFrame, const char* pszView);

    const CBeamColumnProgram m_beamColumnProgram;
    std::optional<CResourceModuleScope> m_staticsResources;
    std::optional<CResourceModuleScope> m_beamResources; // after the statics'; uses its ids, defines none of them again
    EProgramKind m_programKind = EProgramKind::statics;
    CString m_strModelTitle;
    std::array<UINT, kClipboardFormatCount> m_clipboardFormats{};
    std::unique_ptr<CQvMultiDocTemplate> m_pMainTemplate;
    std::unique_ptr<CQvMultiDocTemplate> m_pSupportTemplate;
    std::unique_ptr<CQvMultiDocTemplate> m_pSegmentTemplate;
    std::unique_ptr<CQvMultiDocTemplate> m_pCombinationTemplate;
};
