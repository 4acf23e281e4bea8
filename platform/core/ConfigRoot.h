#pragma once
// Where per-user settings live: the folder that stands in for the Windows
// directory (VANTO.CFG, QMT_32.INI) and, below it, the registry tree.
// VANTO_CONFIG_ROOT overrides the folder (tests point it at a temporary
// folder); else $XDG_CONFIG_HOME/vanto, else ~/.config/vanto.

#include "platform/core/String.h"

namespace ConfigRoot {

// The stand-in for the Windows directory, with a trailing '/'; created when
// missing. Empty when no folder can be found or made.
CString WindowsDirectory();
// The root folder of the registry tree, with a trailing '/'.
CString RegistryDirectory();
// The folder of files the programs make again when they are gone (the help
// collection), with a trailing '/'; created when missing: "cache" below
// VANTO_CONFIG_ROOT, else $XDG_CACHE_HOME/vanto, else ~/.cache/vanto.
// Empty when no folder can be found or made.
CString CacheDirectory();

} // namespace ConfigRoot
