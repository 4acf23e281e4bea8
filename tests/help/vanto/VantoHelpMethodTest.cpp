// The family manual's method chapters against the code that computes what
// they state: the psi factors of the load categories and the factors of the
// generated combinations, the steel grades and material defaults, the
// strength reductions at high temperature, the self-weight example and the
// standard profile table's contents. Each number stands in a marked span of
// its page; a change of the calculation that the page does not follow fails.
#include "statics/beam/loads/EgenLastKBRec.h"
#include "statics/beam/loads/LastKBRec.h"
#include "steel/checks/StaalMatQvRec.h"
#include "tests/support/HelpValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Compares the numbers marked in the manual's pages with what the calculation classes give. A test
// reads its page into a map from key to shown text, computes the same quantities and passes both
// to ExpectShown, which allows for the rounding of the shown decimals. Keys are put together from
// category names, grade numbers or temperatures, so page marks and loops must spell them alike.
// StandardTableSource parses the profile table's source for the tests that need profile counts or
// an area.
std::string Page(const char* pszName)
{
    return std::string(QV_HELP_SOURCE_DIR) + "/vanto/" + pszName;
}

// The number a page shows ("1,188", "210000", "0"), read with the decimal
// comma; NaN for a text that is no number.
double ShownNumber(const std::string& text)
{
    std::string c = text;
    for (char& ch : c)
        if (ch == ',')
            ch = '.';
    char* pEnd = nullptr;
    const double v = std::strtod(c.c_str(), &pEnd);
    // The whole text must be used up: "12 mm" stops at the space and gives NaN. Empty text is
    // tested separately, since strtod would leave pEnd at its terminator. NaN makes the later
    // EXPECT_NEAR fail.
    return !c.empty() && pEnd && *pEnd == '\0' ? v : std::nan("");
}

// The page's marked value of the key compared with the computed one, to the
// decimals the page shows.
void ExpectShown(const std::map<std::string, std::string>& values, const std::string& key, double computed)
{
    const auto it = values.find(key);
    // Returns from this function before the end iterator is dereferenced; the calling test goes on
    // with its next key.
    ASSERT_NE(it, values.end()) << "the page marks no " << key;
    const std::string& shown = it->second;
    const std::size_t comma = shown.find(',');
    // "1,188" has its comma at 1 and length 5, which gives 3 decimals and a tolerance of 0.0005;
    // "210000" gives 0 decimals and 0.5. The added 1e-9 admits a value exactly on the rounding
    // border despite floating-point error.
    const int decimals = comma == std::string::npos ? 0 : int(shown.size() - comma - 1);
    const double tolerance = 0.5 * std::pow(10.0, -decimals) + 1e-9;
    EXPECT_NEAR(ShownNumber(shown), computed, tolerance) << key << " shows " << shown;
}

TEST(VantoHelpMethodTest, LoadCategoriesShowThePsiFactorsOfTheGenerator)
{
    const auto values = ReadHelpValues(Page("lastkategorier.html"));
    const std::pair<int, const char*> categories[] = {
        {CLastKBRec::categoryA, "A"},       {CLastKBRec::categoryB, "B"},     {CLastKBRec::categoryC, "C"},
        {CLastKBRec::categoryD, "D"},       {CLastKBRec::categoryE, "E"},     {CLastKBRec::categoryF, "F"},
        {CLastKBRec::categoryG, "G"},       {CLastKBRec::categoryH, "H"},     {CLastKBRec::categorySnow, "sno"},
        {CLastKBRec::categoryWind, "vind"}, {CLastKBRec::categoryTemperature, "temperatur"},
    };
    // The keys become "psi0-A", "psi1-A", "psi2-A" and so on to "psi2-temperatur".
    for (const auto& [nCategory, pszKey] : categories) {
        float psi[3] = {};
        CLastKBRec::GetPsi(nCategory, psi[0], psi[1], psi[2]);
        for (int i = 0; i < 3; ++i)
            ExpectShown(values, "psi" + std::to_string(i) + "-" + pszKey, psi[i]);
    }
}

TEST(VantoHelpMethodTest, LoadCategoriesShowTheUltimateFactorsOfTheGenerator)
{
    const auto values = ReadHelpValues(Page("lastkategorier.html"));
    CLastKBRec selfWeight;
    selfWeight.ApplyFieldDefaults();
    // Set after the defaults, so that they cannot replace the category.
    selfWeight.SetFieldInt(CLastKBRec::categorySelfWeight, CLastKBRec::fldCategory);
    CLastKBRec variable;
    variable.ApplyFieldDefaults();
    variable.SetFieldInt(CLastKBRec::categoryA, CLastKBRec::fldCategory);

    SLoadFactors f;
    // f is reused by all the calls, so a refused call must end the test before the previous call's
    // factors are compared under the wrong key.
    ASSERT_TRUE(selfWeight.GetUltimateFactors(0, nullptr, f));
    ExpectShown(values, "gmax-egenvekt", f.largest);
    ExpectShown(values, "gmin-egenvekt", f.smallest);
    ExpectShown(values, "psi-egenvekt", f.psi);
    ASSERT_TRUE(selfWeight.GetUltimateFactors(0, &variable, f));
    ExpectShown(values, "gmax-egenvekt-dominerende", f.largest);
    // The load is passed as its own second argument, which gives the psi that the page marks as
    // dominating.
    ASSERT_TRUE(variable.GetUltimateFactors(0, &variable, f));
    ExpectShown(values, "gmax-variabel", f.largest);
    ExpectShown(values, "gmin-variabel", f.smallest);
    ExpectShown(values, "psi-dominerende", f.psi);
    ASSERT_TRUE(variable.GetUltimateFactors(1, nullptr, f));
    ExpectShown(values, "gmax-variabel-klasse1", f.largest);
}

TEST(VantoHelpMethodTest, SteelGradesShowTheStrengthsByThickness)
{
    const auto values = ReadHelpValues(Page("stalsorter.html"));
    // Grade 0 is not looked up. Raising kGradeCount makes this test fail until the page marks five
    // values for the new grade.
    for (int nGrade = 1; nGrade < CStaalMatQvRec::kGradeCount; ++nGrade) {
        const std::string n = std::to_string(nGrade);
        ExpectShown(values, "fy-a-" + n, CStaalMatQvRec::GradeYield(nGrade, false));
        ExpectShown(values, "fu-a-" + n, CStaalMatQvRec::GradeUltimate(nGrade, false));
        ExpectShown(values, "fy-b-" + n, CStaalMatQvRec::GradeYield(nGrade, true));
        ExpectShown(values, "fu-b-" + n, CStaalMatQvRec::GradeUltimate(nGrade, true));
        ExpectShown(values, "tmaks-" + n, CStaalMatQvRec::GradeThicknessLimit(nGrade));
    }
}

TEST(VantoHelpMethodTest, SteelGradesShowTheMaterialDefaults)
{
    const auto values = ReadHelpValues(Page("stalsorter.html"));
    CStaalMatQvRec steel;
    steel.ApplyFieldDefaults();
    ExpectShown(values, "standard-fy", steel.GetFieldFloat(CStaalMatQvRec::fldYield));
    ExpectShown(values, "standard-fu", steel.GetFieldFloat(CStaalMatQvRec::fldUltimate));
    ExpectShown(values, "standard-gammam", steel.GetFieldFloat(CStaalMatQvRec::fldGammaM));
    ExpectShown(values, "standard-e", steel.GetFieldFloat(CStaalMatQvRec::fldModulus));
    ExpectShown(values, "standard-g", steel.GetFieldFloat(CStaalMatQvRec::fldShearModulus));
    ExpectShown(values, "standard-rho", steel.GetFieldFloat(CStaalMatQvRec::fldWeight));
}

TEST(VantoHelpMethodTest, SteelGradesShowTheReductionsAtHighTemperature)
{
    const auto values = ReadHelpValues(Page("stalsorter.html"));
    CStaalMatQvRec steel;
    steel.ApplyFieldDefaults();
    for (int nTemperature : {100, 200, 300, 400, 450, 500, 600, 700, 800, 900, 1000, 1100, 1200}) {
        // One record goes through all the temperatures, so each call has to replace the
        // temperature set before it.
        steel.SetFireMode(nTemperature);
        const std::string t = std::to_string(nTemperature);
        ExpectShown(values, "ky-" + t, steel.FireReduction(CStaalMatQvRec::colYield));
        ExpectShown(values, "ke-" + t, steel.FireReduction(CStaalMatQvRec::colModulus));
    }
}

// The standard table's source: the data lines by table code, and the values
// of a profile's line.
class StandardTableSource {
public:
    StandardTableSource()
    {
        // If the file cannot be opened the loop reads nothing: Count then answers 0 and Value NaN.
        std::ifstream in(QV_STANDARD_TABLE_SOURCE, std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            // Lines starting with '!' hold no data. A line of just "\r" is not empty here, but
            // falls at the field count below.
            if (line.empty() || line[0] == '!')
                continue;
            std::vector<std::string> fields;
            std::stringstream split(line);
            for (std::string field; std::getline(split, field, ';');)
                fields.push_back(Trimmed(field));
            // Seven fixed fields and at least one value.
            if (fields.size() < 8)
                continue;
            // Field 0 is the table code and field 2 the profile name with its quotes. A repeated
            // name is counted again, but its last line replaces the earlier one.
            ++m_counts[fields[0]];
            m_lines[fields[2]] = fields;
        }
    }
    int Count(const std::string& code) const { return m_counts.count(code) ? m_counts.at(code) : 0; }
    // Value k (from 0) after the seven fixed fields of the profile's line.
    double Value(const std::string& quotedName, std::size_t k) const
    {
        const auto it = m_lines.find(quotedName);
        // k = 1 reads field 8, so the line needs nine fields. An unknown name or a short line
        // gives NaN, which no comparison accepts.
        return it != m_lines.end() && 7 + k < it->second.size() ? std::atof(it->second[7 + k].c_str()) : std::nan("");
    }

private:
    static std::string Trimmed(const std::string& s)
    {
        const auto first = s.find_first_not_of(" \t\r");
        const auto last = s.find_last_not_of(" \t\r");
        // Blank text must be caught first, because substr from npos would throw.
        return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
    }
    std::map<std::string, int> m_counts;
    std::map<std::string, std::vector<std::string>> m_lines;
};

TEST(VantoHelpMethodTest, ProfileTablesShowTheStandardTablesContents)
{
    const auto values = ReadHelpValues(Page("profiltabeller.html"));
    const StandardTableSource table;
    int nMarked = 0;
    for (const auto& [key, shown] : values) {
        // rfind from position 0 can match at the start only, so this is a prefix test.
        if (key.rfind("antall-", 0) != 0)
            continue;
        // "antall-" is 7 characters and the fixed prefix 14, so a key "antall-A-B" becomes
        // "//STD/NOR/STL/A/B".
        std::string code = "//STD/NOR/STL/" + key.substr(7);
        for (std::size_t i = 14; i < code.size(); ++i)
            if (code[i] == '-')
                code[i] = '/';
        ExpectShown(values, key, table.Count(code));
        ++nMarked;
    }
    // Without the count, a page that had lost its marks would pass with nothing compared. It
    // changes when a table is added to or taken off the page.
    EXPECT_EQ(nMarked, 13);
}

TEST(VantoHelpMethodTest, UnitsShowTheSelfWeightOfTheExample)
{
    const auto values = ReadHelpValues(Page("enheter.html"));
    const StandardTableSource table;
    // The area is the second value of a profile's line, in m2.
    const double area = table.Value("'IPE 220'", 1) * 1e6;
    // The factor 1e6 turned m2 into mm2: 0.00334 becomes 3340. The weight below is computed from
    // this same area.
    ExpectShown(values, "areal-ipe220", area);
    CStaalMatQvRec steel;
    steel.ApplyFieldDefaults();
    ExpectShown(values, "egenvekt-ipe220",
                CEgenLastKBRec::Intensity(float(area), steel.GetFieldFloat(CStaalMatQvRec::fldWeight)));
}

} // namespace
