#pragma once
// The checks of the vertical-plane solution before it runs: a model must
// be one supported chain from left to right whose members are all stiff,
// and a combination must have sound entries.

#include "platform/core/WinTypes.h"
#include "statics/planar/PlanarModel.h"

#include <vector>

struct SPlanarRefusal {
    enum EReason : int {
        none,
        noChain,            // no member, or not one node more than members
        interiorCantilever, // a free end ("Utkrager") between two members
        noSupportedEnd,     // a member free at both ends
        notStiff,           // length, second moment of area or E not finite and positive
    };
    EReason reason = none;
    int index = 0;  // the node or member concerned, from 0
};

SPlanarRefusal CheckPlanarModel(const SPlanarModel& model);
// The message id of a refusal; the messages of members take the member's
// number (from 1) for their "%i".
UINT PlanarRefusalMessage(const SPlanarRefusal& refusal);

// The answer of a combination's entry check, from the answers of its
// entries (0 fine, -1 no load case, -2 min factor above max, -3 long-term
// share above psi): 0, or the message id.
UINT CheckPlanarEntries(const std::vector<int>& entryAnswers, int nCombinationType, bool bCheckLongTermShares);

// The message of a solver error code: a zero pivot or anything else.
UINT PlanarSolverMessage(int nCode);
