#pragma once
// A program's application whose program folder and start folder are the
// test's scratch folder.

#include "platform/core/String.h"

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
