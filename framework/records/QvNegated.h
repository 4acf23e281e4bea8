#pragma once
// The negation of a value of a field shown negated. Ints negate in 64 bits
// and saturate to +-2147483647, so the smallest int cannot overflow; bytes
// keep the low 8 bits.

#include "platform/core/WinTypes.h"

#include <algorithm>
#include <type_traits>

template <class T>
T QvNegated(T value)
{
    if constexpr (std::is_same_v<T, int>) {
        const long long n = -static_cast<long long>(value);
        return int(std::clamp<long long>(n, -2147483647LL, 2147483647LL));
    } else if constexpr (std::is_same_v<T, BYTE>) {
        return BYTE(0u - value);
    } else {
        return -value;
    }
}
