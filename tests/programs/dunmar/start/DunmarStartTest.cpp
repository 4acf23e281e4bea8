// The steel beam program's application object built as the program builds
// it, with nothing installed before: its program object answers from its
// first base application on, so that the slot of the main geometry's
// clipboard format holds the program's own format, and is given up with it.
#include "programs/dunmar/app/QvDunmarApp.h"
#include "statics/beam/clipboard/BeamClipboard.h"
#include "statics/model/BeamProgram.h"

#include <gtest/gtest.h>

TEST(DunmarStartTest, TheApplicationAnswersAsTheProgramFromItsFirstBaseOn)
{
    ASSERT_FALSE(CBeamProgram::Get().HasVerticalLayouts());
    const UINT nBeamColumn = CBeamClipboard::Format(CBeamClipboard::mainGeometry);
    {
        CQvDunmarApp app;
        EXPECT_EQ(app.GetProgramType(), kDunmarProgramType);
        EXPECT_TRUE(CBeamProgram::Get().HasVerticalLayouts());
        const UINT nOwn = CBeamClipboard::Format(CBeamClipboard::mainGeometry);
        EXPECT_NE(nOwn, nBeamColumn);
        EXPECT_EQ(app.GetClipboardFormat(CBjelkeApp::cfMainGeometry), nOwn);
    }
    EXPECT_FALSE(CBeamProgram::Get().HasVerticalLayouts());
}
