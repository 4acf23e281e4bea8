// The profile graphic of the cross-section program: empty while the run
// has no profile, the section of the linked profile once one is chosen,
// and the new profile's section when the geometry changes its profile or
// is replaced by a record of another shape.
#include "tests/programs/pelsto/views/PelstoViewTestSupport.h"

#include "platform/gfx/RecordingDC.h"
#include "programs/pelsto/geometry/ProfilGeomGrafView.h"
#include "programs/pelsto/model/StalGeomAnalRec.h"
#include "statics/model/SectionChangedHint.h"
#include "steel/profiles/StlProfil.h"

#include <gtest/gtest.h>

class ProfilGeomGrafViewTest : public PelstoViewTest {
protected:
    // How many lines and outlines a paint of the view draws.
    static size_t Strokes(CProfilGeomGrafView& view)
    {
        CRecordingDC dc;
        view.OnDraw(&dc);
        size_t n = 0;
        for (const char* pszOp : {"LineTo", "Polygon", "Polyline", "PolyPolygon", "Rectangle"})
            n += dc.CallsOf(pszOp).size();
        return n;
    }
};

TEST_F(ProfilGeomGrafViewTest, TheGraphicDrawsTheProfileThatTheGeometryLinks)
{
    CProfilGeomGrafView* pView = Show<CProfilGeomGrafView>(420, 420);
    EXPECT_EQ(pView->GetProfil(), nullptr);
    EXPECT_EQ(Strokes(*pView), 0u) << "nothing without a profile";

    // The channel record of a new run is replaced by an I-profile's.
    UseHea();
    pView->SendMessage(kSectionChangedHint, TRUE, 0);
    EXPECT_EQ(pView->GetProfil(), Run()->GetGeometry()->GetStlProfil());
    ASSERT_TRUE(pView->GetProfil());
    EXPECT_EQ(pView->GetProfil()->GetFieldString(CProLibProfil::fldName), "HEA 200");
    EXPECT_GT(Strokes(*pView), 0u);
    CUiTest::ProcessEvents();
    CUiTest::SaveScreenshot(m_pFrame, "pelsto_profile_graphic.png");

    // Another profile of the table is drawn at the next paint.
    ASSERT_TRUE(Run()->GetGeometry()->SetProfil(hea[2]));
    Strokes(*pView);
    EXPECT_EQ(pView->GetProfil()->GetFieldString(CProLibProfil::fldName), "HEA 240");
}
