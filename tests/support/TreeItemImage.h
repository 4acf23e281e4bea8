/*
 * Compares two pictures pixel by pixel and returns a gtest result whose failure text tells the
 * first mismatch found.
 */
#pragma once
// Whether a tree item shows image n of a strip bitmap as the tree draws it:
// the same pixels, with the mask colour (0, 128, 128) transparent.

#include "platform/ui/UiTest.h"

#include <gtest/gtest.h>

#include <cstdint>

inline testing::AssertionResult ShowsBitmapImage(CWnd* pTree, HTREEITEM hItem, UINT nIDBitmap, int nIndex, int cx)
{
    constexpr std::uint32_t kMask = 0x008080;
    const CUiTest::Picture shown = CUiTest::TreeItemPicture(pTree, hItem);
    const CUiTest::Picture stored = CUiTest::BitmapPicture(nIDBitmap, nIndex, cx);
    if (stored.argb.empty())
        return testing::AssertionFailure() << "the bitmap has no image " << nIndex;
    // The loop indexes both pictures with the same i, so differing sizes must stop here.
    if (shown.cx != stored.cx || shown.cy != stored.cy)
        return testing::AssertionFailure() << "shown " << shown.cx << "x" << shown.cy << ", image " << nIndex << " is "
                                           << stored.cx << "x" << stored.cy;
    int nOpaque = 0;
    for (std::size_t i = 0; i < stored.argb.size(); ++i) {
        const std::uint32_t rgb = stored.argb[i] & 0xFFFFFF;
        const bool bMasked = rgb == kMask;
        // A masked pixel needs only alpha 0, whatever its colour; any other must be fully opaque,
        // so stored 0x123456 requires shown 0xFF123456.
        const bool bSame = bMasked ? (shown.argb[i] >> 24) == 0 : shown.argb[i] == (0xFF000000 | rgb);
        if (!bSame)
            return testing::AssertionFailure() << "image " << nIndex << " differs at pixel " << i;
        nOpaque += bMasked ? 0 : 1;
    }
    // An image of nothing but mask colour would match an item that shows nothing, so it fails
    // instead of passing emptily.
    if (nOpaque == 0)
        return testing::AssertionFailure() << "image " << nIndex << " is empty";
    return testing::AssertionSuccess();
}
