// The system check mark and its copy onto an image: SRCCOPY puts the
// bitmap's pixels, SRCAND keeps the background under its white and
// blackens it under its black; only the part inside the bitmap is copied.

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/ImageDC.h"
#include "platform/gfx/RecordingDC.h"
#include "tests/platform/gfx/PlainColours.h"

#include <gtest/gtest.h>

namespace {

// Neither black nor white, so a pixel left alone, one blackened and one overwritten with white can
// all be told apart.
constexpr COLORREF kBackground = 0x40C080;

} // namespace

TEST(BitmapTest, CheckMarkIsBlackOnWhite)
{
    CBitmap check;
    ASSERT_TRUE(check.LoadOEMBitmap(OBM_CHECK));
    BITMAP size;
    ASSERT_TRUE(check.GetBitmap(&size));
    EXPECT_EQ(size.bmWidth, 13);
    EXPECT_EQ(size.bmHeight, 13);
    int nBlack = 0;
    for (int y = 0; y < size.bmHeight; ++y)
        for (int x = 0; x < size.bmWidth; ++x) {
            const COLORREF c = check.GetPixel(x, y);
            EXPECT_TRUE(c == kBlack || c == kWhite);
            nBlack += c == kBlack ? 1 : 0;
        }
    // Without a minimum of black pixels, an entirely white bitmap would pass the loop above.
    EXPECT_GT(nBlack, 10);
    EXPECT_EQ(check.GetPixel(0, 0), kWhite);
    // The columns run from 0 to 12, so x = 13 is the first one outside and answers the invalid
    // colour, not white.
    EXPECT_EQ(check.GetPixel(13, 0), 0xFFFFFFFFu);

    CBitmap other;
    EXPECT_FALSE(other.LoadOEMBitmap(OBM_CHECK + 1));
    EXPECT_FALSE(other.CreateBitmap(0, 5));
    EXPECT_TRUE(other.IsNull());
}

TEST(BitmapTest, AndCopyKeepsTheBackgroundUnderWhite)
{
    CBitmap check;
    ASSERT_TRUE(check.LoadOEMBitmap(OBM_CHECK));
    struct SCase {
        DWORD dwRop;
        COLORREF underWhite;
    };
    // Black source pixels come out black under both operations, so the cases differ only in what
    // lies under white. Each case gets a new image, so no copy works on the result of the one
    // before.
    for (const SCase& c : {SCase{SRCAND, kBackground}, SCase{SRCCOPY, kWhite}}) {
        CImageDC dc(40, 30);
        dc.FillSolidRect(0, 0, 40, 30, kBackground);
        ASSERT_TRUE(QvBitBlt(dc, 5, 7, 13, 13, check, 0, 0, c.dwRop));
        for (int y = 0; y < 13; ++y)
            for (int x = 0; x < 13; ++x)
                EXPECT_EQ(dc.GetPixel(5 + x, 7 + y), check.GetPixel(x, y) == kBlack ? kBlack : c.underWhite)
                    << x << "," << y << " rop " << c.dwRop;
        // The copy covers x 5 to 17 and y 7 to 19. These two pixels lie just left of it and just
        // right of it.
        EXPECT_EQ(dc.GetPixel(4, 7), kBackground);
        EXPECT_EQ(dc.GetPixel(18, 19), kBackground);
    }
}

TEST(BitmapTest, OnlyThePartInsideTheBitmapIsCopied)
{
    CBitmap check;
    ASSERT_TRUE(check.LoadOEMBitmap(OBM_CHECK));
    CImageDC dc(40, 30);
    dc.FillSolidRect(0, 0, 40, 30, kBackground);
    // From (-3, -3) a 20 by 20 piece: the bitmap lands at (3, 3).
    ASSERT_TRUE(QvBitBlt(dc, 0, 0, 20, 20, check, -3, -3, SRCCOPY));
    // Source column 0 lands on x = 3 and source column 12 on x = 15, so 2 and 16 are the nearest
    // coordinates that must keep the background.
    EXPECT_EQ(dc.GetPixel(2, 2), kBackground);
    EXPECT_EQ(dc.GetPixel(3, 3), kWhite);
    EXPECT_EQ(dc.GetPixel(16, 16), kBackground);
    // Source x = 13 is one past the last column, so the clipped piece is empty and the call
    // answers false.
    EXPECT_FALSE(QvBitBlt(dc, 0, 0, 5, 5, check, 13, 0, SRCAND)) << "nothing inside";
    EXPECT_FALSE(QvBitBlt(dc, 0, 0, 5, 5, check, 0, 0, 0x00EE0086)) << "SRCPAINT is not known";
    CRecordingDC recording;
    EXPECT_FALSE(QvBitBlt(recording, 0, 0, 13, 13, check, 0, 0, SRCAND)) << "no pixels to combine";
}
