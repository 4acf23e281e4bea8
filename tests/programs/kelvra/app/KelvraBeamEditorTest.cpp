// Kelvra's graphic editor worked with the mouse and its main geometry's grids
// beside it (the tests both steel beam programs run).
#include "tests/programs/kelvra/BeamEditorTests.h"
#include "tests/programs/kelvra/SpanGridTests.h"
#include "tests/programs/kelvra/app/KelvraAppTestSupport.h"

INSTANTIATE_TYPED_TEST_SUITE_P(Kelvra, BeamEditorTest, ::testing::Types<KelvraAppTest>);
INSTANTIATE_TYPED_TEST_SUITE_P(Kelvra, SpanGridTest, ::testing::Types<KelvraAppTest>);
