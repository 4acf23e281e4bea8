// The main of every test executable: tests run in the C locale with the
// message-box responder answering for the user, never a real window.
#include "tests/support/FixedPrintClock.h"

#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "C");
    testing::InitGoogleTest(&argc, argv);
    FixPrintClockForTests();
    return RUN_ALL_TESTS();
}
