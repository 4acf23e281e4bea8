#pragma once
// CQmtWinApp: the application of the framework's document layer, from
// which every program's application derives. It adds the table of graphic
// colours (read at start, one user setting per element), the file commands
// new, open and the recent files with the header check before a file is
// opened, the company-data, colours and about commands, and the purge of
// deleted records when the program runs out of idle work.
//
// The file-open and colours dialogs live in other layers; the hooks below
// are where a program's application reaches them.

#include "framework/app/QvWinApp.h"

#include <vector>

class CQmtWinApp : public CQvWinApp {
    DECLARE_DYNAMIC(CQmtWinApp)
public:
    CQmtWinApp(int nProgramType, int nNormId, int nFlags);

    // The framework's start, then the graphic colours.
    BOOL InitInstance() override;
    // OnExitCleanup(1), then the framework's exit.
    int ExitInstance() override;
    // A quoted path loses its quotes; the file must pass the header check
    // before the first template opens it.
    CDocument* OpenDocumentFile(const char* lpszFileName) override;
    // When the idle work is done, the records that kind changes left behind
    // are deleted.
    BOOL OnIdle(LONG lCount) override;
    BOOL IsOpenDialogRunning() const override { return m_bOpenDialogRunning; }
    void UpdateMainTitle() override;

    // Whether a recent-file item may open its file.
    virtual BOOL CanOpenRecentFile() { return TRUE; }
    virtual void OnExitCleanup(int nCode);
    virtual COLORREF GetFirstTableWord();
    // The program's default colour of a graphic element.
    virtual COLORREF GetColor(int nIndex) { return 0; }

    // Fills the empty table: entry n is the setting "Farge" n + 1, GetColor
    // (n) by default.
    void LoadGraphicColours();
    void SaveGraphicColours();
    int GetColourCount() const { return m_nColourCount; }
    int GetFirstColourNameId() const { return m_nFirstColourNameId; }
    const std::vector<COLORREF>& GetColours() const { return m_colours; }
    std::vector<COLORREF>& GetColours() { return m_colours; }
    // Graphic colour n of the running program; the fallback where no
    // program runs or its table has no such entry.
    static COLORREF GraphicColour(int nIndex, COLORREF fallback);

    // Runs the colours dialog; when it answers non-zero, the main window
    // (its brushes and help window) and every view of the first template's
    // documents take the colours.
    void EditGraphicColours();

protected:
    // The file to open, from the open dialog over the documents of the
    // family, in the active document's folder (else the start directory);
    // FALSE cancels.
    virtual BOOL PromptOpenFileName(CString& rPath);
    // The dialogs that other layers bring; a program's application fills
    // them.
    // The graphic colours dialog, modal; its result.
    virtual int RunGraphicColoursDialog() { return 0; }

    void OnFileNew();
    void OnFileOpen();
    BOOL OnOpenRecentFileChecked(UINT nID);
    // The company data dialog and the about box, modal.
    void OnCompanyData();
    void OnGraphicColours() { EditGraphicColours(); }
    void OnAppAbout();
    void OnUpdateEnabled(CCmdUI* pCmdUI);

    // Set by the program layers.
    int m_nColourCount = 0;
    int m_nFirstColourNameId = 0;

    DECLARE_MESSAGE_MAP()

private:
    std::vector<COLORREF> m_colours;
    BOOL m_bOpenDialogRunning = FALSE;
};
