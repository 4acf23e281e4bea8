// Dunmar's graphic editor worked with the mouse (the tests both steel beam
// programs run).
#include "tests/programs/dunmar/app/DunmarAppTestSupport.h"
#include "tests/programs/kelvra/BeamEditorTests.h"

INSTANTIATE_TYPED_TEST_SUITE_P(Dunmar, BeamEditorTest, ::testing::Types<DunmarAppTest>);
