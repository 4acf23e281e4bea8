#pragma once
// The family directory and the user's initials as the programs take them
// at start: from the family configuration first, then from the
// environment. Environment texts are data only, bounded in length.

#include "platform/core/String.h"

namespace FamilyConfig {

// Longest environment value taken; a longer one counts as not set.
constexpr std::size_t kMaxEnvironmentBytes = 4096;
// Longest variable name looked up.
constexpr std::size_t kMaxVariableName = 255;
// Initials keep this many characters.
constexpr int kInitialsChars = 3;

// The value of a variable (UTF-8 when valid, else Windows-1252); FALSE
// when it is not set, its name is unusable or its value too long.
bool GetEnvironmentText(const char* pszName, CString& rValue);

// The family configuration's directory, else "VANTODIR"; with a trailing
// separator when not empty.
CString FamilyDirectory();
// The family directory followed by "VANTO.HLP".
CString HelpFilePath();
// The configured user, else "VANTOUSER", else the variable that the family
// settings name in "Nett"/"Uservar"; cut to three characters.
CString UserInitials();

} // namespace FamilyConfig
