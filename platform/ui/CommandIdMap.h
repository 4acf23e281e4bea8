#pragma once
// Message-map entries for commands that share handlers while their ids lie
// among the ids of others: each command on its own.

#include "platform/ui/MessageMap.h"

// One command with void (UINT nID) and its update handler with void
// (CCmdUI*).
#define ON_COMMAND_AND_UPDATE_ID(id, memberFxn, updateFxn) \
    ON_COMMAND_RANGE(id, id, memberFxn) ON_UPDATE_COMMAND_UI_RANGE(id, id, updateFxn)
