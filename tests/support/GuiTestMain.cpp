// The main of the test executables that open windows: the toolkit runs on
// its offscreen platform (no display needed), the tests in the C locale.
#include "platform/ui/UiSession.h"
#include "tests/support/FixedPrintClock.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    FixPrintClockForTests();
    CUiSession session(argc, argv);
    // The toolkit takes the locale of the environment at start.
    std::setlocale(LC_ALL, "C");
    return RUN_ALL_TESTS();
}
