// The list of a profile table shows each dimension in millimetres with
// three decimals fewer than the metres, in the decimal sign it was given.
#include "steel/views/StlProfilListControl.h"

#include <gtest/gtest.h>

TEST(StlProfilListControlTest, MetresBecomeMillimetresWithThreeDecimalsFewer)
{
    const struct {
        const char* pszMetres;
        float fMetres;
        const char* pszShown;
    } cases[] = {
        {"0,190", 0.19f, "190"},      {"0,0100", 0.01f, "10,0"},  {"0.0065", 0.0065f, "6.5"},
        {"1,2", 1.2f, "1200"},        {"-0,050", -0.05f, "-50"},  {"2,100e-03", 0.0021f, "2,100e-03"},
        {"", 0.0f, ""},               {"12", 12.0f, "12"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CStlProfilListControl::ToMillimetres(c.pszMetres, c.fMetres), CString(c.pszShown)) << c.pszMetres;
}
