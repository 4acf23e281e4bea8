// The form of the run's cross-section: the profile's name, a length that can be typed only while its check is on,
// and the principal axes offered only for an angle.
#include "tests/programs/pelsto/views/PelstoViewTestSupport.h"

#include "platform/ui/Button.h"
#include "programs/pelsto/geometry/StalGeometriView.h"
#include "programs/pelsto/model/StalAnalStavElem.h"
#include "programs/pelsto/model/StalGeomAnalRec.h"
#include "steel/geometry/StalGeomShapes.h"
#include "resources/pelsto_resourcesIds.h"
#include "statics/model/SectionChangedHint.h"
#include "steel/profiles/StlProfil_L.h"

#include <gtest/gtest.h>

// The I-profile is linked before the form is shown, so the form opens with a name and without the
// choice of axes.
class StalGeometriViewTest : public PelstoViewTest {
protected:
    void SetUp() override
    {
        UseHea();
        form = Show<CStalGeometriView>(460, 260);
    }
    int Member(int nFieldId) { return Run()->GetMember()->GetFieldInt(nFieldId); }

    CStalGeometriView* form = nullptr;
};

// Works from whatever state each check starts in: if a flag is 1, its length must be open, and one
// click must turn the flag to 0 and close the length; a flag of 0 goes the other way. The
// document's field and the control are compared separately, so a click that reaches only one of
// them fails.
TEST_F(StalGeometriViewTest, ALengthIsOpenOnlyWhileItsCheckIsOn)
{
    EXPECT_EQ(Text(form, IDC_STANAL_GEOM_NAME), "HEA 200");
    struct SCase {
        int nCheck, nLength, nFieldId;
    };
    const SCase cases[] = {
        {IDC_STANAL_GEOM_KNEKK_Y, IDC_STANAL_GEOM_LKY, CStalStavQvElem::fldBracedBuckling},
        {IDC_STANAL_GEOM_KNEKK_Z, IDC_STANAL_GEOM_LKZ, CStalStavQvElem::fldFreeBuckling},
        {IDC_STANAL_GEOM_VIPP, IDC_STANAL_GEOM_LLT, CStalStavQvElem::fldLateralBuckling},
    };
    for (const SCase& c : cases) {
        const BOOL bOn = Member(c.nFieldId) != 0;
        EXPECT_EQ(Enabled(form, c.nLength), bOn) << c.nCheck;
        CUiTest::Click(form->GetDlgItem(c.nCheck));
        CUiTest::ProcessEvents();
        EXPECT_EQ(Member(c.nFieldId) != 0, !bOn) << c.nCheck;
        EXPECT_EQ(Enabled(form, c.nLength), !bOn) << c.nCheck;
    }
    EXPECT_FALSE(form->GetDlgItem(IDC_STANAL_GEOM_UV)->IsWindowVisible()) << "an HEA has no principal axes";
    CUiTest::SaveScreenshot(m_pFrame, "pelsto_geometry_view.png");
}

TEST_F(StalGeometriViewTest, ThePrincipalAxesAreOfferedForAnAngle)
{
    CStlProfil_L* pAngle = table.Add<CStlProfil_L>("L 100x100x10");
    // The shape is set before the profile, so the geometry is already an angle's when it gets the
    // L profile.
    Run()->GetGeometry()->PutFieldInt(CStalGeomShapes::shapeL, QVP_VALIDATEAFTER, nullptr, CTGeomQvRec::fldKind);
    ASSERT_TRUE(Run()->GetGeometry()->SetProfil(pAngle));
    // The geometry was changed behind the form's back, so the test sends the hint itself before it
    // looks at the controls.
    form->SendMessage(kSectionChangedHint, TRUE, 0);
    EXPECT_TRUE(form->GetDlgItem(IDC_STANAL_GEOM_UV)->IsWindowVisible());
    EXPECT_EQ(Text(form, IDC_STANAL_GEOM_NAME), "L 100x100x10");
    CUiTest::Click(form->GetDlgItem(IDC_STANAL_GEOM_UV));
    EXPECT_EQ(Run()->GetGeometry()->GetFieldInt(CStalGeomQvRec::fldFlag), 1);
    EXPECT_TRUE(Run()->GetGeometry()->UsesPrincipalAxes());
}
