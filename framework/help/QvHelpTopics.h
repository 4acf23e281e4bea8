#pragma once
// Where the manuals lie and which of their pages each way into the help
// opens. A manual is a compiled help file "<name>.qch": the program's
// ("kelvra.qch") and the family's ("vanto.qch"). Its pages carry keyword
// ids: "hid-<hex>" for a view's help context or a dialog (0x20000 + its
// template), "hid-<hex>-<control id>" for a field of one, "msg-<id>" for a
// message, "hid-0" for the start page.

#include "platform/core/String.h"
#include "platform/ui/help/HelpRequest.h"

#include <vector>

namespace QvHelpTopics {

// The family's manual.
inline constexpr const char* kFamilyName = "vanto";
// The page of the instructions: how to get started.
inline constexpr const char* kInstructions = "hid-kom-i-gang";
// A dialog's help context is its template id above this base.
inline constexpr UINT kDialogBase = 0x20000;

// The file "<name>.qch" in the family directory, else in the program's own
// directory; empty when it is in neither (or the name is no file name).
CString FindHelpFile(const char* pszName, const CString& familyDirectory, const CString& moduleDirectory);

// The keyword ids of a target, the most particular first: the field's, the
// view's or dialog's, then the start page; for a message its own, then the
// list of messages ("msg-0"), then the start page.
std::vector<CString> KeywordsOf(const SHelpTarget& target);

// The name of the program's manual ("kelvra" for kelvra.qch), set by the
// program's application; none by default.
void SetProgramName(const char* pszName);
// The manuals of the running program and of the family, found in the
// application's family directory or its program directory; empty when
// missing.
CString ProgramFile();
CString FamilyFile();
// The help of the windows (F1, Shift+F1, message boxes) goes to the help
// window while the application runs: Install at its start, Uninstall at
// its end (the help window closes).
void Install();
void Uninstall();
// The help window at the page of the target: the first of its keywords that
// the program's manual (else the family's) has; else the contents.
void Show(const SHelpTarget& target);
// The help window at the program's contents, at the index (its search
// field focused), at the instructions and at the family's manual. FALSE
// when the manual is missing.
BOOL ShowContents();
BOOL ShowIndex();
BOOL ShowInstructions();
BOOL ShowFamily();

} // namespace QvHelpTopics
