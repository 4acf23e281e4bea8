#include "platform/core/WinTypes.h"

int MulDiv(int number, int numerator, int denominator)
{
    if (denominator == 0)
        return -1;
    // Every step fits in 64 bits: |product| <= 2^62, |half| <= 2^30.
    std::int64_t product = std::int64_t(number) * numerator;
    std::int64_t divisor = denominator;
    if (divisor < 0) {
        product = -product;
        divisor = -divisor;
    }
    const std::int64_t half = divisor / 2;
    const std::int64_t result = (product >= 0 ? product + half : product - half) / divisor;
    // As the system does, -2^31 is refused along with everything outside int.
    if (result > 2147483647 || result < -2147483647)
        return -1;
    return int(result);
}
