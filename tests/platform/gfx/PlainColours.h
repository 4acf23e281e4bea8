#pragma once
// Black and white as the device contexts' colour values, for the tests that
// look at the pixels drawn.
#include "platform/core/WinTypes.h"

constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kWhite = 0xFFFFFF;
