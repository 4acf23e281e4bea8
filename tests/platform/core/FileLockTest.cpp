// The lock of a data file: it leaves nothing beside the file, and holders
// take turns although each removes the lock file as it lets go.
#include "platform/core/FileBytes.h"
#include "platform/core/FileLock.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

// Takes the lock of a path in a fresh scratch folder, first from one thread and then from four at
// once. Both tests list the folder once the locks are gone, so a lock file left behind shows up as
// an extra name. The data file itself need not exist for its lock to be taken.
std::vector<std::string> FilesIn(const std::string& dir)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    return names;
}

TEST(FileLockTest, AWriteLeavesNothingBesideTheFile)
{
    ScratchDir dir;
    const std::string path = dir / "mal.vqb";
    {
        const CFileLock lock(path.c_str());
        EXPECT_TRUE(std::filesystem::exists(path + ".lock")) << "held beside the file";
    }
    EXPECT_TRUE(FilesIn(dir.path()).empty());
    ASSERT_TRUE(FileBytes::Update(path.c_str(), 1024, [](std::string& bytes) {
        bytes = "[Fonts]\r\nCount=0\r\n";
        return true;
    }));
    EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"mal.vqb"});
}

TEST(FileLockTest, HoldersTakeTurnsWhileEachRemovesTheLockFile)
{
    ScratchDir dir;
    const std::string path = dir / "shared.ini";
    constexpr int kThreads = 4, kTurns = 200;
    std::atomic<int> holders{0}, overlaps{0}, turns{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < kTurns; ++i) {
                const CFileLock lock(path.c_str());
                // fetch_add answers the count before the addition, so anything but 0 means that
                // another thread was inside the lock at the same moment.
                if (holders.fetch_add(1) != 0)
                    ++overlaps;
                // Giving up the processor while holding the lock lets the other threads run into
                // it, so two holders at once would be likelier to show.
                std::this_thread::yield();
                holders.fetch_sub(1);
                ++turns;
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(overlaps.load(), 0);
    // Four threads of 200 turns make 800.
    EXPECT_EQ(turns.load(), kThreads * kTurns);
    EXPECT_TRUE(FilesIn(dir.path()).empty());
}

} // namespace
