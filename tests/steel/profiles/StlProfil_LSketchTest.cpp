// The sketch of an angle: the dimension texts, the principal axes, the name
// and the markers on a recording device, and the painted sketch of
// L 150x90x10 (left in the test folder as StlProfil_L_150x90x10.png); the
// double angle's pair (StlDobbel_L_80x80x8.png).
#include "steel/profiles/StlDobbel_L_Profil.h"
#include "steel/profiles/StlProfil_L.h"
#include "tests/steel/profiles/SketchTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Dimensions in mm.
struct SLSection {
    const char* pszName;
    double h, b, t, r, cy, cz, tanAlpha;
};

// Lengths are scaled from mm to the metres the fields hold, while the tangent of the principal
// angle is a plain ratio and goes in unscaled. The base class reference lets the same helper fill
// the double angle further down.
void SetDimensions(CStlProfil_L& rProfil, const SLSection& s)
{
    rProfil.SetFieldString(s.pszName, CProLibProfil::fldName);
    rProfil.SetFieldFloat(float(s.h / 1000), CStlProfil_L::fldHeight);
    rProfil.SetFieldFloat(float(s.b / 1000), CStlProfil_L::fldWidth);
    rProfil.SetFieldFloat(float(s.t / 1000), CStlProfil_L::fldThickness);
    rProfil.SetFieldFloat(float(s.r / 1000), CStlProfil_L::fldRadius);
    rProfil.SetFieldFloat(float(s.cy / 1000), CStlProfil_L::fldCy);
    rProfil.SetFieldFloat(float(s.cz / 1000), CStlProfil_L::fldCz);
    rProfil.SetFieldFloat(float(s.tanAlpha), CStlProfil_L::fldTanAlpha);
}

constexpr SLSection kL150x90{"L 150x90x10", 150, 90, 10, 12, 50.3, 20.4, 0.354};

} // namespace

TEST(StlProfil_LSketchTest, DimensionsAxesNameAndMarkers)
{
    struct SCase {
        SLSection section;
        // The vector is compared as a whole, so the number of texts and their order count too.
        // Upper case sorts before lower case here, and "t = 10,0" stands twice because both legs
        // carry a thickness text.
        std::vector<std::string> texts;
    };
    const SCase cases[] = {
        {kL150x90,
            {"L 150x90x10", "Sc", "Tp", "U", "V", "b = 90", "cy = 50,3", "cz = 20,4", "h = 150", "r = 12,0", "t = 10,0",
                "t = 10,0"}},
        // Welded, being typed: no radius; without a centroid neither its
        // dimensions, its marker nor the principal axes.
        {{"L 80x80x8", 80, 80, 8, 0, 0, 0, 1}, {"L 80x80x8", "Sc", "b = 80", "h = 80", "t = 8,0", "t = 8,0"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.section.pszName);
        CStlProfil_L profil;
        SetDimensions(profil, c.section);
        CRecordingDC dc;
        CClientDCDrawing drawing(&dc, FALSE, kSketchClient, kSketchClient);
        // A value other than zero is set first, so that a drawing routine that resets the
        // orientation instead of restoring it is noticed.
        drawing.m_nOrientation = 1;
        profil.DrawProfil(&drawing, 0);
        EXPECT_EQ(drawing.m_nOrientation, 1) << "the drawing keeps its orientation";
        const RECT bounds = drawing.GetBounds();
        EXPECT_TRUE(
            bounds.left >= 0 && bounds.top >= 0 && bounds.right <= kSketchClient && bounds.bottom <= kSketchClient);
        EXPECT_EQ(SketchTexts(profil), c.texts);
    }
}

TEST(StlProfil_LSketchTest, ProfileWithoutOuterDimensionsDrawsNothing)
{
    CStlProfil_L profil;
    // Only the height is missing. Width, thickness and radius are given, so one absent outer
    // dimension must be enough to suppress both the lines and the texts.
    SetDimensions(profil, {"Tom", 0, 90, 10, 12, 0, 0, 0});
    CRecordingDC dc;
    CClientDCDrawing drawing(&dc, FALSE, kSketchClient, kSketchClient);
    profil.DrawSection(&drawing, 0);
    EXPECT_TRUE(dc.CallsOf("LineTo").empty());
    EXPECT_TRUE(SketchTexts(profil).empty());
}

TEST(StlProfil_LSketchTest, PaintedSketchOfAnUnequalAngle)
{
    CStlProfil_L profil;
    SetDimensions(profil, kL150x90);
    const CPaintedSketch sketch(profil, "StlProfil_L_150x90x10.png");
    ASSERT_TRUE(sketch.IsSaved());
    // Points are given in mm from the heel, x along the horizontal leg and y up the vertical one.
    const auto at = [&](float x, float y) { return sketch.At(x, y); };
    const COLORREF fill = CStlProfil::SketchColour(CStlProfil::colourSectionFill);
    const COLORREF white = RGB(255, 255, 255);
    EXPECT_EQ(at(5, 110), fill) << "vertical leg";
    EXPECT_EQ(at(70, 5), fill) << "horizontal leg";
    // The inner faces meet at (10, 10) and the 12 mm fillet has its centre at (22, 22). This point
    // lies 14.8 mm from that centre, outside the arc and therefore in steel.
    EXPECT_EQ(at(11.5f, 11.5f), fill) << "root fillet";
    // This point is 4 and 9 mm from the fillet centre, 9.8 mm in all. That is less than the radius
    // of 12, so it is outside the steel.
    EXPECT_EQ(at(18, 13), white) << "bay beyond the fillet";
    // The sample is half a millimetre inside the square outline of the leg, so it would be filled
    // if the toe were not rounded.
    EXPECT_NE(at(89.5f, 9.5f), fill) << "rounded toe of the horizontal leg";
    EXPECT_NE(at(9.5f, 149.5f), fill) << "rounded toe of the vertical leg";
    EXPECT_EQ(at(89.5f, 1), fill) << "square outer corner";
    EXPECT_EQ(at(60, 60), white) << "between the legs";
}

TEST(StlProfil_LSketchTest, DoubleAngleDrawsBothAnglesBackToBack)
{
    CStlDobbel_L_Profil pair;
    // A tangent of 1 is entered on purpose: the pair must leave out the U and V axes even when an
    // angle is stored.
    SetDimensions(pair, {"2 * L 80x80x8", 80, 80, 8, 10, 22.6, 22.6, 1});
    EXPECT_EQ(SketchTexts(pair),
        (std::vector<std::string> {
            "2 * L 80x80x8", "Sc", "Tp", "b = 80", "cy = 22,6", "cz = 22,6", "h = 80", "r = 10,0", "t = 8,0"}))
        << "no principal axes";
    const CPaintedSketch sketch(pair, "StlDobbel_L_80x80x8.png");
    ASSERT_TRUE(sketch.IsSaved());
    const auto at = [&](float x, float y) { return sketch.At(x, y); };
    const COLORREF fill = CStlProfil::SketchColour(CStlProfil::colourSectionFill);
    EXPECT_EQ(at(60, 4), fill) << "right horizontal leg";
    // The pair is drawn about x = 0, with the backs of the vertical legs meeting there, so the
    // left angle is the mirror image at negative x.
    EXPECT_EQ(at(-60, 4), fill) << "left horizontal leg";
    EXPECT_EQ(at(-4, 60), fill) << "left vertical leg";
    EXPECT_EQ(at(50, 50), RGB(255, 255, 255)) << "above the right leg";
    EXPECT_EQ(at(-50, 50), RGB(255, 255, 255)) << "above the left leg";
}
