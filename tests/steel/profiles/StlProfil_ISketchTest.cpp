// The sketch of an I section: the picture's extents, the dimension texts,
// the name and the markers on a recording device, and the painted sketch of
// HEA 200 (left in the test folder as StlProfil_I_HEA200.png).
#include "drawing/ClientDCDrawing.h"
#include "platform/gfx/ImageDC.h"
#include "platform/gfx/RecordingDC.h"
#include "steel/profiles/StlProfil_I.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A window drawing that keeps the values its pictures were begun with and
// the orientation it was drawn in.
class CPictureDrawing : public CClientDCDrawing {
public:
    using CClientDCDrawing::CClientDCDrawing;
    // Records all nine arguments as floats in parameter order, so a test can compare the whole
    // call with one vector. It then forwards them to the base class, because the coordinate
    // mapping the tests query afterwards still has to be set up.
    void BeginPicture(int nWidth, int nHeight, int nMarginX, int nMarginY, float fOffsetX, float fOffsetY,
                      float fWorldWidth, float fWorldHeight, DWORD dwFlags) override
    {
        picture = {float(nWidth), float(nHeight), float(nMarginX), float(nMarginY), fOffsetX, fOffsetY,
                   fWorldWidth, fWorldHeight, float(dwFlags)};
        // Taken while the picture is being begun, so a temporary change of orientation during
        // drawing would show up even if it were undone afterwards.
        nOrientationInPicture = m_nOrientation;
        CClientDCDrawing::BeginPicture(nWidth, nHeight, nMarginX, nMarginY, fOffsetX, fOffsetY, fWorldWidth,
                                       fWorldHeight, dwFlags);
    }
    std::vector<float> picture;
    // Matches neither orientation under test (0 and 1), so a sketch that never begins a picture
    // fails the comparison.
    int nOrientationInPicture = -2;
};

// Dimensions in mm.
struct SISection {
    const char* pszName;
    double h, b, tw, tf, r;
};

// The profile's fields hold metres, so each dimension is divided by 1000: a height of 190 mm is
// stored as 0.19.
void SetDimensions(CStlProfil_I& rProfil, const SISection& s)
{
    rProfil.SetFieldString(s.pszName, CProLibProfil::fldName);
    rProfil.SetFieldFloat(float(s.h / 1000), CStlProfil_I::fldHeight);
    rProfil.SetFieldFloat(float(s.b / 1000), CStlProfil_I::fldWidth);
    rProfil.SetFieldFloat(float(s.tw / 1000), CStlProfil_I::fldWeb);
    rProfil.SetFieldFloat(float(s.tf / 1000), CStlProfil_I::fldFlange);
    rProfil.SetFieldFloat(float(s.r / 1000), CStlProfil_I::fldRadius);
}

constexpr SISection kHea200{"HEA 200", 190, 200, 6.5, 10, 18};
constexpr int kClient = 700;

} // namespace

TEST(StlProfil_ISketchTest, PictureDimensionsNameAndMarkers)
{
    struct SCase {
        SISection section;
        std::vector<std::string> texts;
    };
    // The expected texts are listed in plain character order, capitals before small letters,
    // because the recorded ones are sorted before comparison. "tf" appears twice since both
    // flanges are labelled.
    const SCase cases[] = {
        {kHea200, {"HEA 200", "Sc", "Tp", "b = 200", "h = 190", "r = 18,0", "tf = 10,0", "tf = 10,0", "tw = 6,5"}},
        // Welded: no root radius, no radius label; b is the larger dimension.
        {{"I 250x300", 250, 300, 8, 15, 0},
         {"I 250x300", "Sc", "Tp", "b = 300", "h = 250", "tf = 15,0", "tf = 15,0", "tw = 8,0"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.section.pszName);
        CStlProfil_I profil;
        SetDimensions(profil, c.section);
        // The margin unit e is a tenth of the larger outer dimension. For HEA 200 it is 20, so the
        // upright window has offsets 60 and 20 and measures 280 by 270; turned, the offsets are
        // 250 and 60 and the size is 270 by 280.
        const float h = float(c.section.h), b = float(c.section.b), e = 0.1f * std::max(h, b);
        // The sketch turns as the caller's drawing says: upright, and a
        // quarter turn (width and height of the world window swap).
        const struct {
            int nOrientation;
            std::vector<float> picture;
        } turns[] = {
            {0, {700, 700, 40, 40, 3 * e, e, b + 4 * e, h + 4 * e, 52}},
            {1, {700, 700, 40, 40, h + 3 * e, 3 * e, h + 4 * e, b + 4 * e, 52}},
        };
        for (const auto& turn : turns) {
            SCOPED_TRACE(turn.nOrientation);
            // A new device for each turn keeps the recorded calls of one sketch out of the counts
            // of the next.
            CRecordingDC dc;
            CPictureDrawing drawing(&dc, FALSE, kClient, kClient);
            drawing.m_nOrientation = turn.nOrientation;
            profil.DrawProfil(&drawing, 0);

            EXPECT_EQ(drawing.picture, turn.picture);
            EXPECT_EQ(drawing.nOrientationInPicture, turn.nOrientation) << "sketches turn with the drawing";
            EXPECT_EQ(drawing.m_nOrientation, turn.nOrientation);
            const RECT bounds = drawing.GetBounds();
            EXPECT_GE(bounds.left, 0);
            EXPECT_GE(bounds.top, 0);
            EXPECT_LE(bounds.right, kClient);
            EXPECT_LE(bounds.bottom, kClient);

            std::vector<std::string> texts;
            for (const QvRecordedCall& call : dc.CallsOf("TextOut"))
                texts.push_back(call.text);
            // Sorting makes the check independent of drawing order, while missing or repeated
            // labels still fail.
            std::sort(texts.begin(), texts.end());
            EXPECT_EQ(texts, c.texts);
            EXPECT_EQ(dc.CallsOf("StrokeAndFillPath").size(), c.section.r > 0 ? 2u : 1u)
                << "the outline, and the radius label's arrow head";
            // The checks below pair world x with device x, which holds only for the upright
            // sketch.
            if (turn.nOrientation != 0)
                continue;
            // The world window is the picture's viewport.
            EXPECT_NEAR(drawing.WorldToDeviceX(-3 * e), drawing.GetMarginX(), 1);
            EXPECT_NEAR(drawing.WorldToDeviceX(b + e), drawing.GetMarginX() + drawing.GetViewportWidth(), 1);
            // World y grows upwards and device y downwards, so the highest world value lands on
            // the top margin. The tolerance of one pixel absorbs rounding.
            EXPECT_NEAR(drawing.WorldToDeviceY(h + 3 * e), drawing.GetMarginY(), 1);
            EXPECT_NEAR(drawing.WorldToDeviceY(-e), drawing.GetMarginY() + drawing.GetViewportHeight(), 1);
        }
    }
}

TEST(StlProfil_ISketchTest, ProfileWithoutOuterDimensionsDrawsNothing)
{
    CStlProfil_I profil;
    // Only the height is zero; the other dimensions are valid, so one missing outer dimension must
    // be enough to suppress the drawing.
    SetDimensions(profil, {"Tom", 0, 200, 6.5, 10, 18});
    CRecordingDC dc;
    CClientDCDrawing drawing(&dc, FALSE, kClient, kClient);
    profil.DrawSection(&drawing, 0);
    EXPECT_TRUE(dc.CallsOf("LineTo").empty());
    EXPECT_TRUE(dc.CallsOf("TextOut").empty());
}

TEST(StlProfil_ISketchTest, PaintedSketchOfHea200)
{
    CStlProfil_I profil;
    SetDimensions(profil, kHea200);
    CImageDC dc(kClient, kClient, 254, 254);
    CClientDCDrawing drawing(&dc, FALSE, kClient, kClient);
    profil.DrawProfil(&drawing, 0);
    // Saved before the pixel checks, so the image can be inspected when one of them fails.
    ASSERT_TRUE(dc.SavePng("StlProfil_I_HEA200.png"));

    // Takes section coordinates in mm with the origin at the lower left of the outline, y upwards.
    // It relies on the mapping that DrawProfil leaves in the drawing.
    const auto at = [&](float x, float y) { return dc.GetPixel(drawing.WorldToDeviceX(x), drawing.WorldToDeviceY(y)); };
    const COLORREF fill = CStlProfil::SketchColour(CStlProfil::colourSectionFill);
    EXPECT_EQ(at(50, 185), fill) << "top flange";
    EXPECT_EQ(at(150, 5), fill) << "bottom flange";
    EXPECT_EQ(at(100, 60), fill) << "web";
    // The web's right face is at 100 + 6.5 / 2 = 103.25 and the bottom flange's top at 10. The
    // fillet's centre lies 18 mm from both: a point 2 mm out is about 22.6 mm from it, beyond the
    // radius and so in steel, while one 17 mm out is only 1.4 mm away, in the open bay.
    EXPECT_EQ(at(103.25f + 2, 10 + 2), fill) << "root fillet";
    EXPECT_EQ(at(103.25f + 17, 10 + 17), RGB(255, 255, 255)) << "bay beyond the fillet";
    EXPECT_EQ(at(-10, 100), RGB(255, 255, 255)) << "left of the section, between the dimension texts";
}
