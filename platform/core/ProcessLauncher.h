#pragma once
// CProcessLauncher: starts another program without a shell and without
// waiting for it. The program is named by its full path and gets its
// arguments as they are, so no character of a file name is ever
// interpreted. Tests install a stand-in that records the starts instead.

#include "platform/core/String.h"

#include <vector>

class CProcessLauncher {
public:
    virtual ~CProcessLauncher() = default;
    // FALSE and the system's reason in rError when the program could not
    // be started (missing, not executable, no resources).
    virtual BOOL Start(const char* pszProgram, const std::vector<CString>& arguments, CString& rError) = 0;
    // Whether the program is there to be started (an executable file).
    virtual BOOL CanStart(const char* pszProgram) const;

    // The installed launcher, else the one that starts real processes.
    static CProcessLauncher& Get();
};

// Installs a launcher for the lifetime of this object and puts the previous
// one back afterwards.
class CProcessLauncherScope {
public:
    explicit CProcessLauncherScope(CProcessLauncher& launcher);
    ~CProcessLauncherScope();
    CProcessLauncherScope(const CProcessLauncherScope&) = delete;
    CProcessLauncherScope& operator=(const CProcessLauncherScope&) = delete;

private:
    CProcessLauncher* m_pPrevious;
};
