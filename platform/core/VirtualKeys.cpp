/*
 * Finds a key's code by an exact, case-sensitive search of a fixed table, then by computing
 * function keys from their number; null and unknown names give 0.
 */
#include "platform/core/VirtualKeys.h"

#include <cstring>
#include <string>

UINT VirtualKeyFromName(const char* pszName)
{
    static const struct {
        const char* name;
        UINT key;
    } kKeys[] = {
        {"VK_BACK", VK_BACK},     {"VK_TAB", VK_TAB},       {"VK_RETURN", VK_RETURN}, {"VK_ESCAPE", VK_ESCAPE},
        {"VK_SPACE", VK_SPACE},   {"VK_PRIOR", VK_PRIOR},   {"VK_NEXT", VK_NEXT},     {"VK_END", VK_END},
        {"VK_HOME", VK_HOME},     {"VK_LEFT", VK_LEFT},     {"VK_UP", VK_UP},         {"VK_RIGHT", VK_RIGHT},
        {"VK_DOWN", VK_DOWN},     {"VK_INSERT", VK_INSERT}, {"VK_DELETE", VK_DELETE},
    };
    if (!pszName)
        return 0;
    for (const auto& k : kKeys)
        if (std::strcmp(k.name, pszName) == 0)
            return k.key;
    // VK_F1 .. VK_F12
    if (std::strncmp(pszName, "VK_F", 4) == 0) {
        const std::string digits = pszName + 4;
        // The two-digit limit keeps stoi from throwing on overflow, and a leading zero is refused,
        // so "VK_F01" gives 0.
        if (!digits.empty() && digits.size() <= 2 && digits.find_first_not_of("0123456789") == std::string::npos &&
            digits[0] != '0') {
            const int n = std::stoi(digits);
            // The function-key codes are consecutive: "VK_F5" gives 0x70 + 4 = 0x74.
            if (n >= 1 && n <= 12)
                return VK_F1 + UINT(n - 1);
        }
    }
    return 0;
}
