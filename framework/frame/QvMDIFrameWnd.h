#pragma once
// CQvMDIFrameWnd: the main window base of every program. It carries the
// framework's tool bar and status bar, the help and window-arrange
// commands, the status messages, the background brushes made from the
// application's colours and the hidden print view through which the
// documents print and preview. The program's main frame creates the bars
// and restores and saves the window placement through it.

#include "framework/frame/QvStatusBar.h"
#include "framework/frame/QvToolBar.h"
#include "platform/gfx/GdiObject.h"
#include "platform/ui/MDIFrameWnd.h"

#include <memory>

class CControlBar;
class CQvPrintFile;
class CQvPrintViewLink;
class CQvWinApp;

class CQvMDIFrameWnd : public CMDIFrameWnd {
    DECLARE_DYNCREATE(CQvMDIFrameWnd)
public:
    CQvMDIFrameWnd();
    ~CQvMDIFrameWnd() override;

    // Asked by the print view before the print dialog; FALSE stops the job.
    virtual BOOL CheckPrint(int& rValue)
    {
        rValue = 0;
        return TRUE;
    }
    // The print file of a print request; FALSE or no file stops the job.
    // The program's main frame writes the document into it.
    virtual BOOL CreatePrintFile(CObject* pRequest, std::unique_ptr<CQvPrintFile>& rpFile) { return TRUE; }
    // The help window and the drawing tool bar, when the program has them.
    virtual CWnd* GetHelpWindow() { return nullptr; }
    virtual CControlBar* GetDrawToolBar() { return nullptr; }

    // Shows or hides the bar at once.
    void ShowBar(CControlBar* pBar, BOOL bShow);
    // "Oppsett"/"Vindu": restored before the frame is first shown (clamped
    // into the screen), saved when the program's frame closes.
    BOOL RestoreWindowPlacement();
    BOOL SaveWindowPlacement();
    // Shows string nID (0: the text of lParam) on the status bar; lParam 1
    // with a string id keeps the last message id. With bRepaint the bar is
    // painted at once.
    void SetStatusMessage(UINT nID, LPARAM lParam, BOOL bRepaint);
    void SetStatusMessage(const char* pszText, BOOL bRepaint) { SetStatusMessage(0, LPARAM(pszText), bRepaint); }
    void UpdateMessageBar();

    // The documents print and preview through the hidden print view; nothing
    // happens when it cannot be made.
    void PrintDocument(CObject* pRequest);
    void PreviewDocument(CObject* pRequest);
    // The request (a closing document) is printed and previewed no more.
    void ForgetPrintRequest(CObject* pRequest);

    BOOL RefreshBrushes();
    CBrush* GetHelpWindowBrush();
    CBrush* GetResultFieldBrush();
    CBrush* GetExceedanceBrush();
    // New colours: the brushes and then the help window.
    void RefreshColours();

    // The id of the arrange command being carried out, else 0.
    UINT GetArrangeCommand() const { return m_nArrangeCommand; }
    CQvToolBar& GetToolBar() { return m_wndToolBar; }
    CQvStatusBar& GetStatusBar() { return m_wndStatusBar; }

    // The text the status bar shows for string nID: at most 255 characters,
    // up to its last line break.
    static CString StatusTextOf(UINT nID);

protected:
    // The application's text names the main window, not its documents.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnDestroy() override;
    BOOL OnMDIWindowCmd(UINT nID) override;
    // A hidden print view for the request, made by the class registered as
    // "CQvPrintView"; null when there is none.
    virtual CQvPrintViewLink* CreatePrintView(CObject* pRequest);

    LRESULT OnQvSetMessageString(WPARAM wParam, LPARAM lParam);
    LRESULT OnSettingChange(WPARAM wParam, LPARAM lParam);
    void OnUpdateCascade(CCmdUI* pCmdUI);
    void OnHelpWindow();
    void OnUpdateHelpWindow(CCmdUI* pCmdUI);
    void OnHelpSearch();
    void OnHelpInstructions();
    void OnHelpContents();
    void OnUpdateProgramHelp(CCmdUI* pCmdUI);
    void OnHelpFamily();
    void OnUpdateHelpFamily(CCmdUI* pCmdUI);
    // The printer set-up: the printer and paper of the following jobs.
    void OnFilePrintSetup();
    void OnUpdateFilePrintSetup(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

    CQvToolBar m_wndToolBar;
    CQvStatusBar m_wndStatusBar;

private:
    static CQvWinApp* App();
    CString ProgramHelpFile() const;
    CString FamilyHelpFile() const;
    CQvPrintViewLink* GetPrintView(CObject* pRequest);
    void DeleteBrushes();

    UINT m_nArrangeCommand = 0;
    CQvPrintViewLink* m_pPrintView = nullptr; // a child window of the frame
    std::unique_ptr<CBrush> m_pHelpWindowBrush;
    std::unique_ptr<CBrush> m_pResultFieldBrush;
    std::unique_ptr<CBrush> m_pExceedanceBrush;
};
