#pragma once
// The desktop clipboard as plain text (UTF-8).

#include "platform/core/String.h"
#include "platform/core/WinTypes.h"

BOOL QvHasClipboardText();
// FALSE when the clipboard holds no text.
BOOL QvGetClipboardText(CString& rText);
void QvSetClipboardText(const char* pszText);
// The first cell of a copied table row: the text up to the first tab or
// line break (CR LF) that comes after the first character.
CString QvFirstCell(const CString& text);
