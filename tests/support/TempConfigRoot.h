#pragma once
// Points the settings root (registry tree and the stand-in for the Windows
// directory) at a fresh temporary folder for the lifetime of the object.

#include "tests/support/EnvVarScope.h"
#include "tests/support/ScratchDir.h"

class TempConfigRoot {
public:
    TempConfigRoot() : m_root("VANTO_CONFIG_ROOT", m_dir.path().c_str()) {}

    // The folder, without a trailing '/'.
    const std::string& Path() const { return m_dir.path(); }

private:
    ScratchDir m_dir;
    EnvVarScope m_root;
};
