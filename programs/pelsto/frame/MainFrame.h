#pragma once
// CMainFrame: the main window of the cross-section program: the tool bar
// of the program's commands, the status bar with the key indicators and
// the docking help window. It writes a document's print file from the
// run's printout contents when the print view asks for one, and keeps the
// bars' state and the window placement when it closes. The user docks the
// tool bar at any side or lets it float.

#include "drawing/help/HelpDockingWnd.h"
#include "framework/frame/QvMDIFrameWnd.h"

#include <memory>

class CQmtDocument;
class CQmtPrintFile;
class CStanalUtsRec;

class CMainFrame : public CQvMDIFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    // The help window: its title and first width.
    static constexpr const char* kHelpWindowTitle = "Hjelpeinfo";
    static constexpr int kHelpWindowWidth = 220;

    CMainFrame();
    ~CMainFrame() override;

    // The framework's default: no value, printing goes on.
    BOOL CheckPrint(int& rValue) override { return CQvMDIFrameWnd::CheckPrint(rValue); }
    // The print file of the document that asks to be printed.
    BOOL CreatePrintFile(CObject* pRequest, std::unique_ptr<CQvPrintFile>& rpFile) override;
    CWnd* GetHelpWindow() override;
    CHelpDockingWnd& GetHelpDockingWnd() { return m_wndHelp; }

    // The run's printout contents write the document's print file. A
    // failure on the way is shown and leaves no file (FALSE); TRUE with
    // the finished file, or without one when none could be opened (the
    // print view says so).
    BOOL GetPrintFile(CQmtDocument& document, std::unique_ptr<CQvPrintFile>& rpFile);

protected:
    // The tool bar, the status bar and the help window; the placement and
    // the bars' state of the last session.
    int OnCreate(CREATESTRUCT* lpCreateStruct) override;
    // The bars' state and the placement are saved, then the frame closes.
    void OnClose() override;
    // The printout of the run.
    virtual std::unique_ptr<CQmtPrintFile> WriteReport(CStanalUtsRec& rContents);

    CHelpDockingWnd m_wndHelp;
};
