// The value scope gives back the old value, also when scopes nest and when an
// exception leaves them.
#include "platform/core/ValueScope.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

TEST(ValueScopeTest, NestedScopesGiveBackEachOldValue)
{
    bool bBusy = false;
    {
        CFlagScope outer(bBusy);
        {
            CFlagScope inner(bBusy);
            EXPECT_TRUE(bBusy);
        }
        EXPECT_TRUE(bBusy); // the inner scope does not clear the outer flag
    }
    EXPECT_FALSE(bBusy);
}

TEST(ValueScopeTest, RestoresOnAnException)
{
    std::string text = "old";
    EXPECT_THROW(
        {
            CValueScope<std::string> scope(text, "new");
            EXPECT_EQ(scope.GetOldValue(), "old");
            throw std::runtime_error("fail");
        },
        std::runtime_error);
    EXPECT_EQ(text, "old");
}

} // namespace
