#pragma once
// A program's application whose program folder and start folder are the
// test's scratch folder.

#include "platform/core/String.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/Wnd.h"

#include <string>
#include <utility>

template <class TApp>
class CScratchFolderApp : public TApp {
public:
    template <class... TArgs>
    explicit CScratchFolderApp(std::string folder, TArgs&&... args)
        : TApp(std::forward<TArgs>(args)...), m_folder(std::move(folder))
    {
    }

    // Closes the documents and the main window, as the program's end does.
    void CloseWindows()
    {
        this->CloseAllDocuments(FALSE);
        if (this->m_pMainWnd)
            this->m_pMainWnd->DestroyWindow();
        this->m_pMainWnd = nullptr;
        CUiTest::ProcessEvents();
    }

protected:
    BOOL QueryStartDirectory(CString& rDir) override
    {
        rDir = m_folder.c_str();
        return TRUE;
    }
    BOOL QueryModuleDirectory(CString& rDir) override
    {
        rDir = m_folder.c_str();
        return TRUE;
    }

private:
    std::string m_folder;
};
