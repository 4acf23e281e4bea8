// The result views of a calculated beam read through the object tree.
#include "tests/beamviews/results/ResultViewsTestSupport.h"

#include "platform/core/RuntimeClass.h"

#include <iostream>

namespace {

class ResultViewsTest : public ResultViewsFixture {};

TEST_F(ResultViewsTest, Dump)
{
    CalculateWith({{"Brudd", QV_COMB_ULTIMATE, 1.5f}, {"Bruks", QV_COMB_SERVICEABILITY, 1.0f}, {"Ikke", QV_COMB_SKIPPED, 1.0f}});
    for (const std::string& t : TreeTexts())
        std::cout << t << "\n";
    std::cout << "alfa " << (Alfa() ? Alfa()->GetRuntimeClass()->m_lpszClassName : "-") << " title " << Title() << "\n";
    for (const std::string& h : Headers()) std::cout << h << "|";
    std::cout << "\n";
    for (long r = 1; r <= 3; ++r) { for (long c = 0; c <= 7; ++c) std::cout << Cell(c, r) << "|"; std::cout << "\n"; }
}

} // namespace
