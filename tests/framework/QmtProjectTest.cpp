// Projects of the page set-up: the title from the path, and a new settings
// file over the project's path.
#include "framework/project/QmtProject.h"
#include "platform/core/StringTable.h"
#include "resources/framework_resourcesIds.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(QvProjectTest, TitleFromThePathAlone)
{
    const struct {
        const char* path;
        const char* title;
    } cases[] = {
        {"/prosjekter/Hall B.vqb", "Hall B"},
        {"C:\\Prosjekt\\Bru.vqb", "Bru"},
        {"uten_filtype", "uten_filtype"},
        {"", ""},
    };
    for (const auto& c : cases) {
        CQvProject project;
        project.SetProjectPath(c.path);
        EXPECT_EQ(project.GetProjectPath(), c.path);
        EXPECT_EQ(project.GetProjectTitle(), c.title);
    }
    CQvProject project;
    project.SetProjectPath(("/p/" + std::string(300, 'x') + "å.vqb").c_str());
    EXPECT_EQ(project.GetProjectTitle().GetCharCount(), CQvProject::kMaxTitleChars);
    project.SetProjectTitle(nullptr);
    EXPECT_EQ(project.GetProjectTitle(), "");
}

// A project over a file that does not exist yet writes it whole: the title
// and every default, readable back through a settings file of its own.
TEST(QmtProjectTest, InitSettingsFileWritesTitleAndDefaults)
{
    CResourceModuleScope strings(QvFrameworkResources());
    ScratchDir dir;
    const std::string first = (dir / "Første.vqb");
    const std::string second = (dir / "Andre.vqb");
    CQmtProject project(first.c_str());
    ASSERT_NE(project.GetSettingsFile(), nullptr);
    EXPECT_EQ(project.GetProjectTitle(), "Første");
    EXPECT_FALSE(std::filesystem::exists(first));

    project.SetProjectPath(second.c_str()); // a new file for the new path
    ASSERT_TRUE(project.InitSettingsFile());
    EXPECT_FALSE(std::filesystem::exists(first));
    CProjectIniFile written(second.c_str());
    CString title;
    written.ReadString("Project", "Title", nullptr, title);
    EXPECT_EQ(title, "Andre");
    EXPECT_EQ(written.ReadInt("PageLayout", "Flag", 0), CProjectIniFile::kDefaultFlag);
    EXPECT_EQ(written.GetFontCount(), CProjectIniFile::kFontTypes);
    EXPECT_EQ(written.GetBlankLinesCount(), CProjectIniFile::kBlankLineTypes);

    CQmtProject none("");
    EXPECT_EQ(none.GetSettingsFile(), nullptr);
    EXPECT_FALSE(none.InitSettingsFile());
}
