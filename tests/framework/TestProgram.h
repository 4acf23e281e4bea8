#pragma once
// A headless program layer for the document tests: an application that
// records what the documents ask of its windows, a run record with entries
// of every field type, its document and template, and recording stand-ins
// for the calculation dialog, the process launcher, menu items and views.

#include "framework/app/QvAppInfo.h"
#include "framework/document/QmtDocument.h"
#include "framework/document/QvCalcWindow.h"
#include "framework/document/QvMultiDocTemplate.h"
#include "framework/records/QvDataExchange.h"
#include "framework/records/QvRecordList.h"
#include "framework/run/KjoringRecord.h"
#include "platform/core/ProcessLauncher.h"
#include "platform/core/ScriptedResponder.h"
#include "platform/core/StringTable.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/View.h"
#include "resources/framework_resourcesIds.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TempConfigRoot.h"

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

using Bytes = std::string;

// The application of the test program: Kelvra's identity by default.
class CTestAppInfo : public CQvAppInfo {
public:
    int GetProgramType() const override { return programType; }
    int GetNormId() const override { return normId; }
    int GetFormatVersion() const override { return version; }
    CString GetUserInitials() const override { return initials; }
    CString GetModuleDirectory() const override { return moduleDirectory; }
    int GetCancelSetting() const override { return cancelSetting; }
    void ShowStatusMessage(UINT nId, BOOL) override { log.push_back("status " + std::to_string(nId)); }
    void BeginWaitCursor() override { ++waitDepth; }
    void EndWaitCursor() override { --waitDepth; }
    void EnableMainWindow(BOOL bEnable) override { log.push_back(bEnable ? "enable" : "disable"); }
    void SetMainWindowFocus() override { log.push_back("focus"); }
    void AddToRecentFileList(const char* pszPath) override { recentFiles.emplace_back(pszPath); }
    std::unique_ptr<CQvCalcWindow> CreateCalcDialog(BOOL bCancelAllowed) override;
    BOOL PromptSaveFileName(CQvDocument&, CString& rPath) override
    {
        rPath = savePath;
        return !savePath.IsEmpty();
    }

    int programType = 17;
    int normId = 1;
    int version = 622;
    CString initials = "ABC";
    CString moduleDirectory = "/opt/vanto/bin";
    int cancelSetting = 0;
    BOOL dialogHasFocus = TRUE;
    CString savePath; // the name a save-as dialog answers; empty: cancelled
    int waitDepth = 0;
    std::vector<std::string> log; // window services and dialog lifetimes, in order
    std::vector<CString> recentFiles;

private:
    CQvAppInfoScope m_scope{*this};
};

// The calculation dialog: its life goes to the application's log.
class CTestCalcWindow : public CQvCalcWindow {
public:
    CTestCalcWindow(CTestAppInfo& app, BOOL bCancelAllowed) : CQvCalcWindow(bCancelAllowed), m_app(app)
    {
        m_app.log.push_back(bCancelAllowed ? "dialog with cancel" : "dialog without cancel");
    }
    ~CTestCalcWindow() override { m_app.log.push_back("dialog destroyed"); }
    void PumpMessage() override { ++pumped; }
    void ShowText(const char*) override {}
    BOOL HasFocus() const override { return m_app.dialogHasFocus; }
    int pumped = 0;

private:
    CTestAppInfo& m_app;
};

// Records the programs started instead of starting them.
class CRecordingLauncher : public CProcessLauncher {
public:
    BOOL Start(const char* pszProgram, const std::vector<CString>& arguments, CString& rError) override
    {
        started.emplace_back(pszProgram, arguments);
        rError = failure;
        return failure.IsEmpty();
    }
    BOOL CanStart(const char*) const override { return installed; }
    std::vector<std::pair<CString, std::vector<CString>>> started;
    CString failure; // not empty: every start fails with this reason
    BOOL installed = TRUE; // the programs of the suite are there

private:
    CProcessLauncherScope m_scope{*this};
};

class CRecordingCmdUI : public CCmdUI {
public:
    explicit CRecordingCmdUI(UINT nID) : CCmdUI(nID) {}
    void Enable(BOOL bOn) override { enabled = bOn; }
    void SetText(const char* pszText) override { text = pszText; }
    BOOL enabled = -1;
    CString text;
};

// A view that logs private messages ("m8022") and update hints ("h8031").
class CLogView : public CView {
public:
    LRESULT OnQvMessage(UINT message, WPARAM wParam, LPARAM) override
    {
        char buf[32];
        std::snprintf(buf, sizeof buf, "m%04x/%d", message, int(wParam));
        log.emplace_back(buf);
        return 1;
    }
    void OnUpdate(CView*, LPARAM lHint, CObject*) override
    {
        char buf[32];
        std::snprintf(buf, sizeof buf, "h%04x", unsigned(lHint));
        log.emplace_back(buf);
    }
    std::vector<std::string> log;
};

// A list that, when set, writes the records of another list as its own:
// the way to make a file in which one record sits in two lists.
class CAliasList : public CQvRecordList {
public:
    void Serialize(CArchive& ar) override;
    CQvRecordList* pWriteAs = nullptr;
};

// An entry of the test program: every field type, and a list of entries.
class CProgEntry : public CQvRecord {
    DECLARE_SERIAL(CProgEntry)
public:
    enum : int { F_BYTE, F_BOOL, F_INT, F_LONG, F_FLOAT, F_DOUBLE, F_NAME, F_TIME, F_REF };
    CProgEntry() { AddSubList(&m_children); }
    void DoFieldExchange(CQvDataExchange* pDX) override;
    CQvRecord* CreateChildRecord(CQvRecordList*, int, int) override { return new CProgEntry; }

    BYTE m_byte = 0;
    BOOL m_bool = FALSE;
    int m_int = 0;
    LONG m_long = 0;
    float m_float = 0;
    double m_double = 0;
    CString m_name;
    CTime m_time;
    CQvRecordPtr m_ref;
    CAliasList m_children;
};

// The run record of the test program: the framework's run, then two lists
// of entries. Files newer than the program are refused with
// IDS_FILE_OF_NEWER_VERSION.
class CProgRun : public CKjoringRecord {
    DECLARE_SERIAL(CProgRun)
public:
    void OnInitNew() override;
    BOOL GetFormatFlags(DWORD& rFlags) override;
    CQvRecord* CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId) override;

    CQvRecordList m_entries;
    CAliasList m_others;
};

// The run record as program versions before 605 wrote it: without the two
// project texts. Only used to write such files (the root is written in
// place, so its class is not in the file).
class COldRun : public CProgRun {
    DECLARE_SERIAL(COldRun)
public:
    void DoFieldExchange(CQvDataExchange* pDX) override;
};

class CProgDocument : public CQmtDocument {
    DECLARE_DYNCREATE(CProgDocument)
public:
    CProgDocument() { SetRootRecord(new CProgRun); }
    CProgRun* Run() const { return static_cast<CProgRun*>(GetRootRecord()); }
    CQvRecordList& Entries() const { return Run()->m_entries; }

    int CalculateResults() override { return calculate ? calculate() : 1; }
    void OnCalculationDone(int nResult) override { done.emplace_back(nResult, GetCalcOutcome()); }
    int ReportCheckWarnings(UINT nBit, int nIndex) override { return nBit == 1 ? int(IDS_MIXED_SELECTION) : 0; }
    void Serialize(CArchive& ar) override;

    std::function<int()> calculate;
    std::vector<std::pair<int, CalcOutcome>> done;
    bool bFailWhileWriting = false;
};

// Everything a document test stands on: settings in a private folder, the
// application, scripted message boxes, a launcher stand-in, a template and
// a folder for files.
class CTestProgram {
public:
    CTestProgram() = default;

    // A new untitled document through the template.
    CProgDocument* NewDocument();
    // Opens through the template; none when the open fails.
    CProgDocument* Open(const std::string& path);
    // A new document with two entries (the first pointing at the second),
    // saved under the name; the document stays open.
    CProgDocument* MakeSample(const std::string& name);

    CResourceModuleScope strings{QvFrameworkResources()};
    TempConfigRoot configRoot;
    CTestAppInfo app;
    CScriptedResponder responder;
    CRecordingLauncher launcher;
    CQvMultiDocTemplate docTemplate{100, RUNTIME_CLASS(CProgDocument), nullptr, nullptr};
    ScratchDir dir;
};

// A document that closes itself when the test ends.
struct DocumentCloser {
    void operator()(CQvDocument* pDocument) const { delete pDocument; }
};
using DocumentPtr = std::unique_ptr<CProgDocument, DocumentCloser>;

// The start of the message on a file the archive cannot read.
inline const CString kArchiveError = "Feil har oppstått ved serialisering.\n";

// Fills an entry with values of every type.
void FillEntry(CProgEntry* pEntry, int nSeed);
