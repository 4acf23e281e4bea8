#pragma once
// CBjelkeMainFrame: the main window of the continuous-beam programs. It
// owns the docking help window, builds a document's print file from the
// run's print settings when the print view asks for one, and keeps the
// bars' state and the window placement when it closes. The programs'
// frames create the bars.

#include "drawing/help/HelpDockingWnd.h"
#include "framework/frame/QvMDIFrameWnd.h"

class CQmtDocument;

class CBjelkeMainFrame : public CQvMDIFrameWnd {
    DECLARE_DYNCREATE(CBjelkeMainFrame)
public:
    CBjelkeMainFrame();
    ~CBjelkeMainFrame() override;

    // The framework's default: no value, printing goes on.
    BOOL CheckPrint(int& rValue) override { return CQvMDIFrameWnd::CheckPrint(rValue); }
    // The report of the document that asks to be printed.
    BOOL CreatePrintFile(CObject* pRequest, std::unique_ptr<CQvPrintFile>& rpFile) override;
    CWnd* GetHelpWindow() override;
    CHelpDockingWnd& GetHelpDockingWnd() { return m_wndHelp; }

    // The run's print settings write the report of the document; a report
    // that throws is reported and leaves no file (FALSE). TRUE with the
    // finished file, or without one when none could be made (the print
    // view says so).
    BOOL BuildPrintFile(CQmtDocument& document, std::unique_ptr<CQvPrintFile>& rpFile);

protected:
    int OnCreate(CREATESTRUCT* lpCreateStruct) override;
    // The state of the help window and the tool bars under "MainToolBar"
    // and the placement are saved, then the frame closes.
    void OnClose() override;

    CHelpDockingWnd m_wndHelp;
};
