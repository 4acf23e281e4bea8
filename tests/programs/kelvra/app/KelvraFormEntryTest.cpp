// Kelvra's input forms worked with the keys and the menus (the tests both
// steel beam programs run).
#include "tests/programs/kelvra/FormEntryTests.h"
#include "tests/programs/kelvra/app/KelvraAppTestSupport.h"

INSTANTIATE_TYPED_TEST_SUITE_P(Kelvra, FormEntryTest, ::testing::Types<KelvraAppTest>);
