// Dunmar's graphic editor worked with the mouse and its main geometry's grids
// beside it (the tests both steel beam programs run).
#include "tests/programs/dunmar/app/DunmarAppTestSupport.h"
#include "tests/programs/kelvra/BeamEditorTests.h"
#include "tests/programs/kelvra/SpanGridTests.h"

INSTANTIATE_TYPED_TEST_SUITE_P(Dunmar, BeamEditorTest, ::testing::Types<DunmarAppTest>);
INSTANTIATE_TYPED_TEST_SUITE_P(Dunmar, SpanGridTest, ::testing::Types<DunmarAppTest>);
