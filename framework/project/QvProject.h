#pragma once
// CQvProject: a project of the page set-up: the path of its project or
// template file and its title, which by default is the file's title.

#include "platform/core/Object.h"
#include "platform/core/String.h"

class CQvProject : public CObject {
    DECLARE_DYNAMIC(CQvProject)
public:
    // Longest title taken from a path.
    static constexpr int kMaxTitleChars = 255;

    CQvProject() = default;
    CQvProject(const CQvProject&) = delete;
    CQvProject& operator=(const CQvProject&) = delete;

    // The path, and the title from it (the file name without its
    // extension; the file need not exist).
    virtual void SetProjectPath(const char* pszPath);
    // None gives an empty title.
    void SetProjectTitle(const char* pszTitle);
    // Writes a new settings file for the project. Nothing here.
    virtual BOOL InitSettingsFile() { return TRUE; }

    const CString& GetProjectPath() const { return m_strPath; }
    const CString& GetProjectTitle() const { return m_strTitle; }

private:
    CString m_strPath;
    CString m_strTitle;
};
