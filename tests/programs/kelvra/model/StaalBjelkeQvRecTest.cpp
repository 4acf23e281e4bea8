#include "programs/kelvra/model/StaalBjelkeQvRec.h"

#include <gtest/gtest.h>

TEST(StaalBjelkeQvRec, FindsTheRunOnlyInAnObjectOfItsClass)
{
    CStaalBjelkeQvRec run;
    CProLibKjorQvRec other;
    EXPECT_EQ(ToStaalBjelkeQvRec(&run), &run);
    EXPECT_EQ(ToStaalBjelkeQvRec(&other), nullptr);
    EXPECT_EQ(ToStaalBjelkeQvRec(nullptr), nullptr);
}
