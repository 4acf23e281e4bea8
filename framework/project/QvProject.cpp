/*
 * Stores a project's path and title; setting the path replaces the title, so a custom one comes
 * afterwards.
 */
#include "framework/project/QvProject.h"

#include "platform/core/PathUtil.h"

IMPLEMENT_DYNAMIC(CQvProject, CObject)

void CQvProject::SetProjectPath(const char* pszPath)
{
    m_strPath = pszPath;
    SetProjectTitle(PathUtil::FileTitle(m_strPath).LeftChars(kMaxTitleChars));
}

void CQvProject::SetProjectTitle(const char* pszTitle)
{
    m_strTitle = pszTitle;
}
