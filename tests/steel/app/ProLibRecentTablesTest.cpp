// The recent profile tables in the user settings: each list under its own
// section and entry names; a path of a file that is gone is dropped and the
// gap closes.
#include "framework/settings/AppUserFile.h"
#include "resources/prolib_resourcesIds.h"
#include "steel/app/ProLibRecentTables.h"
#include "tests/steel/ProLibTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

class ProLibRecentTablesTest : public testing::Test {
protected:
    std::string Touch(const char* pszName)
    {
        const std::string path = m_dir / pszName;
        std::ofstream(path) << "x";
        return path;
    }
    void SetUp() override { ASSERT_TRUE(m_app.Start()); }

    TempConfigRoot m_root;
    ScratchDir m_dir;
    CProLibTestApp m_app; // the program whose settings keep the lists
};

TEST_F(ProLibRecentTablesTest, ListsKeepTheirSectionsAndEntries)
{
    const std::string a = Touch("a.spr");
    const std::string b = Touch("b.spr");
    const std::string gone = m_dir / "borte.spr";
    {
        CProLibRecentTables own("SisteSveisProfiler", "SveisProfil%d", ID_PROLIB_RECENT_OWN1, 4);
        own.Add(a.c_str());
        own.Add(gone.c_str());
        own.Add(b.c_str());
        own.Save();
        CProLibRecentTables one("SisteProfiler", "Profil", 0, 1);
        one.Add(b.c_str());
        one.Add(a.c_str());
        one.Save();
    }
    CString stored;
    CAppUserFile().GetPrivateString("SisteSveisProfiler", "SveisProfil2", "", stored, 1024);
    EXPECT_EQ(stored, CString(gone));
    CAppUserFile().GetPrivateString("SisteProfiler", "Profil", "", stored, 1024);
    EXPECT_EQ(stored, CString(a)) << "one entry: the most recent";

    CProLibRecentTables own("SisteSveisProfiler", "SveisProfil%d", ID_PROLIB_RECENT_OWN1, 4);
    own.Load();
    EXPECT_EQ(own.GetList()[0], CString(b));
    EXPECT_EQ(own.GetList()[1], CString(a)) << "the path of a file that is gone is dropped";
    EXPECT_TRUE(own.GetList()[2].IsEmpty());
    CProLibRecentTables one("SisteProfiler", "Profil", 0, 1);
    one.Load();
    EXPECT_EQ(one.GetFirst(), CString(a));
}

} // namespace
