// Dunmar's input forms worked with the keys and the menus (the tests both
// steel beam programs run).
#include "tests/programs/dunmar/app/DunmarAppTestSupport.h"
#include "tests/programs/kelvra/FormEntryTests.h"

INSTANTIATE_TYPED_TEST_SUITE_P(Dunmar, FormEntryTest, ::testing::Types<DunmarAppTest>);
