#pragma once
// Clipboard formats registered by name. A name gets a number from 0xC000 on
// that stays the same for the life of the process; registering the same
// name again (letters compared without case) answers the same number. On
// the desktop clipboard a registered format travels under a MIME type made
// from its name, the same in every program of the suite.

#include "platform/core/String.h"

// The longest name that can be registered, in bytes.
constexpr int kMaxClipboardFormatName = 255;

// The number of the named format; 0 for an empty or too long name.
UINT RegisterClipboardFormat(const char* pszFormat);
// The name of a registered format, as first registered; FALSE (and an empty
// name) for a number that is not registered.
BOOL GetClipboardFormatName(UINT nFormat, CString& rName);
// "application/x-qmtw-" and the percent-encoded name of a registered
// format; empty for a number that is not registered.
CString GetClipboardFormatMimeType(UINT nFormat);
