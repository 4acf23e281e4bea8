// The standard profile table that the build puts next to the programs: it
// opens as a standard table without a message, holds every profile of its
// text source in the same tables and order, and carries the catalogue
// values in SI units.
#include "tests/steel/SteelTestSupport.h"
#include "steel/tables/ProLibProfil.h"
#include "steel/tables/ProLibProfilGruppeHolder.h"
#include "steel/tables/ProLibProfilTabell.h"
#include "steel/tables/ProLibProfilTabellHolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Put in front of the table codes the tests write out; codes read from the text source are looked
// up without it, so they already carry it.
constexpr const char* kPrefix = "//STD/NOR";

struct SStandardRow {
    std::string name;
    int nNumber;
};

// The profiles of the text source by table code, in file order.
std::map<std::string, std::vector<SStandardRow>> ReadSource()
{
    // A source that can't be opened gives an empty map rather than an error; the caller has to
    // check for that.
    std::map<std::string, std::vector<SStandardRow>> tables;
    std::ifstream in(QV_STANDARD_TABLE_SOURCE, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        // Empty lines and lines starting with an exclamation mark hold no profile.
        if (line.empty() || line[0] == '!')
            continue;
        // Returns the n-th semicolon-separated field, counted from zero. For a;7;'X' field(1)
        // moves start to 2, finds the next semicolon at 3 and returns 7. The last field needs no
        // closing semicolon, since substr stops at the end of the line. The line must have the
        // field: a failed find gives npos, and npos + 1 sets start back to 0.
        const auto field = [&line](int n) {
            std::size_t start = 0;
            for (int i = 0; i < n; ++i)
                start = line.find(';', start) + 1;
            return line.substr(start, line.find(';', start) - start);
        };
        std::string name = field(2);
        // Keeps what stands between the first pair of quotes. A name without quotes passes through
        // whole, as npos + 1 is 0 and substr then takes everything.
        name = name.substr(name.find('\'') + 1);
        name = name.substr(0, name.find('\''));
        // Rows are appended, so each table keeps the file order even though the map sorts the
        // codes.
        tables[field(0)].push_back({name, std::stoi(field(1))});
    }
    return tables;
}

// Opens the standard table anew for each test and looks up tables and profiles in it by walking
// the record lists.
class StandardTableTest : public CSteelDocumentTest<CStalTableDocument, CProLibProfilKjoringRec::kProgramType> {
protected:
    void SetUp() override
    {
        pDocument = Open(QV_STANDARD_TABLE);
        // A fatal failure here keeps the test body from running with a null document. The last
        // message is read only if there is one.
        ASSERT_TRUE(pDocument) << (responder.GetCount() ? responder.GetLast().text.c_str() : "");
    }

    // The table is needed as well as the name: SHS 100x100x5 is in both the VKR and the KKR table,
    // with different values. Returns null if the table or the name is not found.
    CProLibProfil* Find(const char* pszTable, const char* pszName)
    {
        CProLibProfilTabell* pTable = FindTable(std::string(kPrefix) + pszTable);
        for (int i = 0; pTable && i < pTable->GetCount(); ++i) {
            if (pTable->GetProfil(i)->GetFieldString(CProLibProfil::fldName) == pszName)
                return pTable->GetProfil(i);
        }
        return nullptr;
    }

    // Looks without creating: FindTableByCode would make a missing table.
    CProLibProfilTabell* FindTable(const std::string& code)
    {
        CQvRecordList* pGroups = pDocument->Root()->GetGroupList();
        for (POSITION groupPos = pGroups->GetHeadPosition(); groupPos;) {
            auto* pGroup = static_cast<CProLibProfilGruppeHolder*>(pGroups->GetNextRecord(groupPos));
            for (POSITION pos = pGroup->GetTableList()->GetHeadPosition(); pos;) {
                auto* pHolder = static_cast<CProLibProfilTabellHolder*>(pGroup->GetTableList()->GetNextRecord(pos));
                // A holder may be without a table, so that is tested before the code is compared.
                if (pHolder->GetTable() && pHolder->GetTable()->GetTableCode() == code.c_str())
                    return pHolder->GetTable();
            }
        }
        return nullptr;
    }

    DocumentPtr<CStalTableDocument> pDocument;
};

TEST_F(StandardTableTest, OpensAsALockedStandardTableWithoutAMessage)
{
    EXPECT_EQ(responder.GetCount(), 0);
    EXPECT_EQ(pDocument->Root()->GetOrigin(), CProLibProfilKjoringRec::originStandard);
    EXPECT_FALSE(pDocument->Root()->CanModify());
    EXPECT_FALSE(pDocument->Root()->IsOwnTableLocked());
}

TEST_F(StandardTableTest, EveryTableHoldsItsSourceProfilesInCatalogueOrder)
{
    const auto source = ReadSource();
    ASSERT_FALSE(source.empty());
    // The plain I shape is always there; other series follow their shapes.
    ASSERT_TRUE(FindTable(std::string(kPrefix) + "/STL/I/IPE"));
    int nTables = 0;
    for (const auto& [code, rows] : source) {
        CProLibProfilTabell* pTable = FindTable(code);
        // A source table that the archive lacks is passed over, not failed; nTables counts just
        // those found, for the comparison at the end.
        if (!pTable)
            continue;
        SCOPED_TRACE(code);
        ++nTables;
        // Must be fatal, because the loop below uses the table's count to index the source rows.
        ASSERT_EQ(pTable->GetCount(), int(rows.size()));
        for (int i = 0; i < pTable->GetCount(); ++i) {
            CProLibProfil* pProfil = pTable->GetProfil(i);
            EXPECT_EQ(pProfil->GetFieldString(CProLibProfil::fldName), rows[i].name.c_str());
            EXPECT_EQ(pProfil->GetFieldInt(CProLibProfil::fldNumber), rows[i].nNumber);
            // Catalogue numbers run from 1 without gaps, so the row at index 0 has number 1.
            EXPECT_EQ(rows[i].nNumber, i + 1);
        }
    }
    // No table in the archive that the source does not have.
    int nArchived = 0;
    CQvRecordList* pGroups = pDocument->Root()->GetGroupList();
    for (POSITION pos = pGroups->GetHeadPosition(); pos;)
        nArchived += static_cast<CProLibProfilGruppeHolder*>(pGroups->GetNextRecord(pos))->GetTableList()->GetCount();
    // Each source code found was counted once, so an archived table with an unknown code, or a
    // second one with the same code, makes nArchived the larger.
    EXPECT_EQ(nArchived, nTables);
}

TEST_F(StandardTableTest, SampleProfilesCarryTheCatalogueValuesInSIUnits)
{
    struct SValue {
        // Field index as GetFieldFloat takes it. Its meaning depends on the shape: field 6 is 42.2
        // for IPE 300 but 0.1683 for VKR 168.3x8.
        int nField;
        double dValue;
    };
    struct SSample {
        const char* pszTable;
        const char* pszName;
        std::vector<SValue> values;
    };
    // Catalogue values converted by hand: cm2 1e-4, cm3 1e-6, cm4 1e-8,
    // dm6 1e-6 m6, mm and cm to m.
    const SSample kSamples[] = {
        {"/STL/I/HEA", "HEA 200", {{4, 5.38e-3}, {7, 0.190}, {12, 3.692e-5}, {16, 4.295e-4}, {19, 1.08e-7}}},
        {"/STL/I/HEB", "HEB 300", {{4, 1.491e-2}, {10, 0.027}, {12, 2.517e-4}, {18, 1.85e-6}}},
        {"/STL/I/HEM", "HEM 400", {{4, 3.258e-2}, {7, 0.432}, {13, 1.934e-4}, {19, 7.41e-6}}},
        {"/STL/I/INP", "INP 200", {{4, 3.34e-3}, {9, 0.0113}, {12, 2.14e-5}, {16, 2.5e-4}, {18, 1.35e-7}}},
        {"/STL/I/IPE", "IPE 300", {{4, 5.381e-3}, {6, 42.2}, {12, 8.356e-5}, {15, 8.05e-5}, {19, 1.259e-7}}},
        {"/STL/CH/PIPE", "VKR 168.3x8", {{4, 4.03e-3}, {6, 0.1683}, {7, 0.008}, {8, 1.3e-5}, {11, 2.6e-5}}},
        {"/STL/CH/PIPE", "KKR 33.7x3", {{4, 2.89e-4}, {6, 0.0337}, {8, 3.44e-8}, {10, 2.84e-6}}},
        {"/STL/RH/VKR", "SHS 100x100x5", {{4, 1.87e-3}, {9, 2.79e-6}, {10, 2.79e-6}, {13, 4.39e-6}, {16, 0.0075}}},
        {"/STL/RH/VKR", "RHS 200x100x8", {{4, 4.48e-3}, {9, 2.23e-5}, {10, 7.39e-6}, {14, 2.82e-4}, {13, 1.8e-5}}},
        {"/STL/RH/KKR", "SHS 100x100x5", {{4, 1.84e-3}, {9, 2.71e-6}, {16, 0.010}}},
        {"/STL/RH/KKR", "RHS 200x100x8", {{4, 4.32e-3}, {6, 0.200}, {7, 0.100}, {9, 2.09e-5}}},
        {"/STL/U/UNP", "UNP 200", {{4, 3.22e-3}, {10, 0.0201}, {11, 1.91e-5}, {14, 2.7e-5}, {16, 0.0193}, {18, 9.07e-9}}},
        {"/STL/U/UPE", "UPE 200", {{4, 2.9e-3}, {10, 0.0256}, {11, 1.91e-5}, {17, 8.89e-8}, {18, 1.1e-8}}},
        {"/STL/L/LEQ", "L 100x100x10", {{4, 1.92e-3}, {9, 0.0282}, {10, 0.0282}, {11, 1.77e-6}, {15, 2.8e-6},
                                         {16, 7.3e-7}, {20, 1.0}, {21, 6.97e-8}}},
        {"/STL/L/LNEQ", "L 150x100x10", {{4, 2.42e-3}, {6, 0.150}, {7, 0.100}, {9, 0.0481}, {10, 0.0234},
                                          {11, 5.53e-6}, {12, 1.99e-6}, {15, 6.37e-6}, {16, 1.14e-6}, {20, 0.438}}},
        {"/STL/T/T", "T 50x50x6", {{4, 5.64e-4}, {6, 0.050}, {7, 0.050}, {8, 0.006}, {20, 0.006}}},
    };
    int nChecked = 0;
    for (const SSample& sample : kSamples) {
        if (!FindTable(std::string(kPrefix) + sample.pszTable))
            continue;
        SCOPED_TRACE(::testing::Message() << sample.pszTable << " " << sample.pszName);
        CProLibProfil* pProfil = Find(sample.pszTable, sample.pszName);
        ASSERT_TRUE(pProfil);
        ++nChecked;
        // The tolerance is relative, 0.05 percent, because the values run from about 1e-8 to 42.2;
        // for 5.38e-3 it allows 2.69e-6 either way. An expected value of zero would leave no
        // tolerance at all.
        for (const SValue& value : sample.values)
            EXPECT_NEAR(pProfil->GetFieldFloat(value.nField), value.dValue, 5e-4 * value.dValue) << "field " << value.nField;
    }
    // Samples of absent tables are skipped above, so this keeps the test from passing with next to
    // nothing checked.
    EXPECT_GE(nChecked, 5);
}

} // namespace
