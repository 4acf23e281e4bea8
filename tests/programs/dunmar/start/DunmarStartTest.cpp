// The steel beam program's application object built as the program builds
// it, with nothing installed before: its program object is installed for
// the field registration from its first base application on, and given up
// with it; the application answers as the program, and the slot of the main
// geometry's clipboard format holds the program's own format.
#include "programs/dunmar/app/QvDunmarApp.h"
#include "statics/beam/clipboard/BeamClipboard.h"
#include "statics/model/BeamFieldRegistration.h"
#include "statics/model/BeamProgram.h"

#include <gtest/gtest.h>

TEST(DunmarStartTest, TheApplicationAnswersAsTheProgramFromItsFirstBaseOn)
{
    ASSERT_FALSE(FieldRegistrationProgram().HasVerticalLayouts());
    const UINT nBeamColumn = CBeamClipboard::Format(CBeamClipboard::mainGeometry);
    {
        CQvDunmarApp app;
        EXPECT_EQ(app.GetProgramType(), kDunmarProgramType);
        EXPECT_TRUE(FieldRegistrationProgram().HasVerticalLayouts());
        EXPECT_EQ(&app.GetBeamProgram(), &FieldRegistrationProgram());
        const UINT nOwn = CBeamClipboard::Format(CBeamClipboard::MainGeometry(app.GetBeamProgram()));
        EXPECT_NE(nOwn, nBeamColumn);
        EXPECT_EQ(app.GetClipboardFormat(CBjelkeApp::cfMainGeometry), nOwn);
    }
    EXPECT_FALSE(FieldRegistrationProgram().HasVerticalLayouts());
}
