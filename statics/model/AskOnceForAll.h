#pragma once
// One Yes/No/Cancel question for many records (removing loads from the
// combinations, releasing the supports of a column geometry): asked at the
// first record it applies to, its answer holds for all the others.

#include "platform/core/WinTypes.h"

// Asks the question unless rAsked; rYes takes the answer. FALSE when the
// user cancelled, which stops the whole operation.
BOOL AskOnceForAll(UINT nQuestion, BOOL& rAsked, BOOL& rYes);
