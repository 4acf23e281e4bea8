#pragma once
// CQmtProject: a project with its settings file (page layout, texts, blank
// lines and fonts) over the project's path. A new path gives a new
// settings file; without a path there is none.

#include "framework/project/QvProject.h"
#include "framework/settings/ProjectIniFile.h"

#include <memory>

class CQmtProject : public CQvProject {
    DECLARE_DYNAMIC(CQmtProject)
public:
    explicit CQmtProject(const char* pszPath);
    ~CQmtProject() override;

    void SetProjectPath(const char* pszPath) override;
    // The title and every page-layout, page-text, blank-line and font key
    // with its default, written through to the file. FALSE without a
    // settings file or when a write fails.
    BOOL InitSettingsFile() override;

    // The settings file, or none.
    CProjectIniFile* GetSettingsFile() const { return m_pSettings.get(); }

private:
    std::unique_ptr<CProjectIniFile> m_pSettings;
};
