#pragma once
// Command and window ids of the framework's frames.

#include "platform/core/WinTypes.h"

// The help window shown or hidden.
constexpr UINT ID_QV_HELP_WINDOW = 26020;
// Keys forwarded to the object tree: page up, page down, end, home, left,
// up, right, down, in that order.
constexpr UINT ID_QV_KEY_PGUP = 26032;
constexpr UINT ID_QV_KEY_DOWN = 26039;
// Help: search, instructions, the family's help.
constexpr UINT ID_QV_HELP_SEARCH = 26048;
constexpr UINT ID_QV_HELP_INSTRUCTIONS = 26050;
constexpr UINT ID_QV_HELP_FAMILY = 26051;
// The help contents.
constexpr UINT ID_QV_HELP_CONTENTS = 57666;
// The hidden print view of the main frame (the last pane id).
constexpr UINT ID_QV_PRINT_VIEW = 59903;
