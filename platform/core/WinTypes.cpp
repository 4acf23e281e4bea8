#include "platform/core/WinTypes.h"

#include <cstdint>
#include <cstdlib>

int MulDiv(int number, int numerator, int denominator)
{
    if (denominator == 0)
        return -1;
    const std::int64_t product = std::int64_t(number) * numerator;
    const bool negative = (product < 0) != (denominator < 0);
    // Unsigned, so that 2 * |INT_MIN * INT_MIN| does not overflow.
    const std::uint64_t magnitude = product < 0 ? std::uint64_t(-(product + 1)) + 1 : std::uint64_t(product);
    const std::uint64_t divisor = std::uint64_t(std::llabs(denominator));
    // Half away from zero: floor((2|p| + |d|) / 2|d|).
    const std::uint64_t quotient = (2 * magnitude + divisor) / (2 * divisor);
    if (quotient > std::uint64_t(INT32_MAX))
        return -1;
    return negative ? -int(quotient) : int(quotient);
}
