#pragma once
// The number with which the views of a model document learn that a
// cross-section or a support changed: a span took another cross-section, a
// support or its releases changed, a geometry links another profile. It
// comes as an update hint and as a private message to the views (wparam
// set, or the changed geometry in lparam); views show their values again
// or draw again. It lies above the framework's own messages.

#include "platform/core/WinTypes.h"

constexpr UINT kSectionChangedHint = 0x8067;
