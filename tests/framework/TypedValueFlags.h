#pragma once
// Put flags of a value the user typed: checked before and after it is
// stored, and stored as the user's entry.

#include "framework/records/QvFieldFlags.h"

constexpr DWORD kTyped = QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER | QVP_USERENTRY;
