// The main of the test executables that draw: as the plain test main, with
// a GUI application object (on the offscreen platform under CTest) so that
// fonts and painting work.
#include "tests/support/FixedPrintClock.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <clocale>
#include <cstdlib>

int main(int argc, char** argv)
{
    // Test discovery runs the executable outside CTest's environment.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    std::setlocale(LC_ALL, "C");
    testing::InitGoogleTest(&argc, argv);
    FixPrintClockForTests();
    return RUN_ALL_TESTS();
}
