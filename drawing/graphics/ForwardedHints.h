#pragma once
// The update hints that a graphics or output view sends on to itself as
// private messages (wparam 1, the hint object as lparam).

#include "framework/binding/QvMessages.h"

#include <algorithm>
#include <iterator>

inline bool QvIsForwardedHint(LPARAM lHint)
{
    constexpr LPARAM hints[] = {QVM_VALUECHANGED, QVM_MODELCHANGED, QVM_HINT_802A, QVM_UNDOHINT, QVM_PASTEHINT};
    return std::find(std::begin(hints), std::end(hints), lHint) != std::end(hints);
}
