// Starting other programs: without a shell, a failure with its reason for a
// missing program, and the stand-in a test installs.
#include "platform/core/ProcessLauncher.h"

#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace {

bool WaitForFile(const std::string& path)
{
    for (int i = 0; i < 500; ++i) {
        if (std::filesystem::exists(path))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

} // namespace

// The argument reaches the program as it is: no shell splits it at blanks
// or runs what follows a semicolon.
TEST(ProcessLauncherTest, StartsWithoutAShell)
{
    ScratchDir dir;
    const std::string target = dir / "a b;touch injected";
    CString error;
    ASSERT_TRUE(CProcessLauncher::Get().Start("/usr/bin/touch", {CString(target)}, error)) << error;
    EXPECT_TRUE(WaitForFile(target));
    EXPECT_FALSE(std::filesystem::exists(dir / "a"));
    EXPECT_FALSE(std::filesystem::exists("injected"));
}

TEST(ProcessLauncherTest, AMissingProgramIsAFailureWithAReason)
{
    ScratchDir dir;
    CString error;
    EXPECT_FALSE(CProcessLauncher::Get().CanStart((dir / "kelvra").c_str()));
    EXPECT_FALSE(CProcessLauncher::Get().Start((dir / "kelvra").c_str(), {}, error));
    EXPECT_FALSE(error.IsEmpty());
    // A file that is no program cannot be started either.
    EXPECT_FALSE(CProcessLauncher::Get().CanStart(dir.Write("dunmar", "tekst").c_str()));
    EXPECT_TRUE(CProcessLauncher::Get().CanStart("/usr/bin/touch"));
}

TEST(ProcessLauncherTest, AScopeInstallsAStandIn)
{
    struct Recorder : CProcessLauncher {
        BOOL Start(const char* pszProgram, const std::vector<CString>&, CString&) override
        {
            started = pszProgram;
            return TRUE;
        }
        CString started;
    } recorder;
    {
        CProcessLauncherScope scope(recorder);
        CString error;
        EXPECT_TRUE(CProcessLauncher::Get().Start("/opt/x/dunmar", {}, error));
    }
    EXPECT_EQ(recorder.started, "/opt/x/dunmar");
    EXPECT_NE(&CProcessLauncher::Get(), &recorder);
}
