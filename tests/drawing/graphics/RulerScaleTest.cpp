// The scale walk of the rulers: labelled and plain ticks at their pixels,
// the labels in the view's format, and no minus zero where a walk over
// negated values passes zero.

#include "drawing/graphics/RulerScale.h"
#include "platform/gfx/ImageDC.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

TEST(RulerScaleTest, TicksAndLabelsFollowTheStepsAndShowNoMinusZero)
{
    CImageDC dc(200, 20);
    struct Case {
        double sign;
        std::vector<std::pair<int, std::string>> labels;
    };
    const Case cases[] = {
        {1, {{0, "-100"}, {50, "0"}, {100, "100"}}},
        {-1, {{0, "100"}, {50, "0"}, {100, "-100"}}},
    };
    for (const Case& c : cases) {
        const QvRulerScale scale{-100, 100, 0.5, 0, 100, 50, c.sign, "%.0f"};
        std::vector<std::pair<int, std::string>> labels;
        std::vector<int> plain;
        QvDrawRulerScale(
            &dc, scale, [&](int n, const char* pszText) { labels.emplace_back(n, pszText); },
            [&](int n) { plain.push_back(n); });
        EXPECT_EQ(labels, c.labels) << c.sign;
        EXPECT_EQ(plain, (std::vector<int>{0, 25, 50, 75, 100}));
    }
    // No format: labelled ticks without text; no label step: plain ticks only.
    int nLabels = 0;
    QvDrawRulerScale(
        &dc, QvRulerScale{0, 100, 1, 3, 100, 0, 1, ""},
        [&](int n, const char* pszText) {
            EXPECT_STREQ(pszText, "");
            EXPECT_TRUE(n == 3 || n == 103) << n;
            ++nLabels;
        },
        [](int) { ADD_FAILURE() << "no plain step"; });
    EXPECT_EQ(nLabels, 2);
}

} // namespace
