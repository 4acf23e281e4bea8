// The file system: finding files by pattern, the environment and its folders,
// private temporary files, and the atomic writer that never leaves half a file.
#include "platform/core/AtomicFileWriter.h"
#include "platform/core/Environment.h"
#include "platform/core/FileFind.h"
#include "platform/core/PathUtil.h"
#include "platform/core/TempFile.h"

#include "tests/support/ChildProcess.h"
#include "tests/support/EnvVarScope.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <fcntl.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Runs the file layer against real files in scratch folders and then looks at what is left on the
// disk. Failures are told apart by the cause inside the thrown CFileException. Temporary files are
// recognised by the prefix "~qv", and the writer tests count that prefix to see that a save leaves
// none behind. Whatever would harm the test process itself, such as a kill, a file size limit or
// the loss of root's rights, happens in a child process. Saves into hard-linked files are stopped
// at chosen steps by a hook that throws or waits.
mode_t ModeOf(const std::string& path)
{
    struct stat st {};
    // lstat looks at the name itself, so for a symbolic link this is the mode of the link and not
    // of the file behind it.
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    // The mask drops the file type bits and keeps the permissions with the set-ID and sticky bits,
    // so a private regular file gives plain 0600.
    return st.st_mode & 07777;
}

// Because of lstat a symbolic link counts as existing even when the file it points to does not.
bool Exists(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// Runs f and answers the cause of the CFileException it throws, or -1 when it returns normally. An
// exception of another type passes through and fails the test.
template <class F>
int CauseOf(F f)
{
    try {
        f();
    } catch (const CFileException& e) {
        return e.m_cause;
    }
    return -1;
}

// Restores the current directory at the end of a test.
class CwdGuard {
public:
    CwdGuard() { EXPECT_TRUE(AfxGetCurrentDirectory(m_old)); }
    // This also runs when a failed ASSERT returns early from the test body, so the following tests
    // still start in the directory they expect.
    ~CwdGuard() { AfxSetCurrentDirectory(m_old); }

private:
    CString m_old;
};

// ---------------------------------------------------------------- finding

class FileFindTest : public testing::Test {
protected:
    // Sizes 1, 2 and 3 let a test tell from the length which file is current. The dot file and the
    // two-byte "ø" are there for the matching and ordering rules.
    void SetUp() override
    {
        m_dir.Write("a.txt", "1");
        m_dir.Write("b.txt", "22");
        m_dir.Write("ab.qvh", "333");
        m_dir.Write(".hidden", "");
        m_dir.Write("ø.txt", "");
        ASSERT_EQ(::mkdir((m_dir / "sub").c_str(), 0755), 0);
    }

    // Every name found, in order, checking the FindNextFile protocol.
    std::vector<std::string> FindAll(const std::string& pattern)
    {
        std::vector<std::string> names;
        CFileFind finder;
        BOOL bMore = finder.FindFile(pattern.c_str());
        while (bMore) {
            // FindNextFile makes the next match current and answers whether another one follows
            // it. The name must therefore be read after the call even when the answer is FALSE, or
            // the last match would be lost.
            bMore = finder.FindNextFile();
            names.push_back(finder.GetFileName().str());
            EXPECT_EQ(finder.GetFilePath(), CString(m_dir.path() + "/" + names.back()));
            EXPECT_EQ(finder.GetRoot(), CString(m_dir.path()));
        }
        // Past the last match nothing more comes, and the last stays current.
        EXPECT_FALSE(finder.FindNextFile());
        if (!names.empty()) {
            EXPECT_EQ(finder.GetFileName(), CString(names.back()));
        }
        return names;
    }

    ScratchDir m_dir;
};

// In byte order '.' (0x2E) comes before the letters, so "a.txt" precedes "ab.qvh", and "ø", which
// starts with 0xC3 in UTF-8, comes last.
TEST_F(FileFindTest, PatternsSelectNamesInByteOrder)
{
    using Names = std::vector<std::string>;
    // "*.*" stands for every name, even "sub", which has no dot. A folder that is missing, or a
    // plain file used as a folder, gives no matches and not an error.
    const std::pair<std::string, Names> cases[] = {
        {"*.txt", {"a.txt", "b.txt", "ø.txt"}},
        {"?.txt", {"a.txt", "b.txt", "ø.txt"}}, // '?' is one character, not one byte
        {"a*", {"a.txt", "ab.qvh"}},
        {"*", {".", "..", ".hidden", "a.txt", "ab.qvh", "b.txt", "sub", "ø.txt"}},
        {"*.*", {".", "..", ".hidden", "a.txt", "ab.qvh", "b.txt", "sub", "ø.txt"}},
        {"A.TXT", {}}, // names match case-sensitively
        {"*.TXT", {}},
        {"a.txt", {"a.txt"}},
        {"sub", {"sub"}},
        {"nothing*", {}},
        {"missing/*", {}},
        {"a.txt/*", {}},
    };
    for (const auto& [pattern, expected] : cases)
        EXPECT_EQ(FindAll(m_dir / pattern), expected) << pattern;
}

TEST_F(FileFindTest, AnswersTheFoundFilesDetails)
{
    // utimensat takes the access time first and the modification time second; the second is the
    // one read back through GetLastWriteTime.
    const timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (m_dir / "ab.qvh").c_str(), times, 0), 0);

    CFileFind finder;
    ASSERT_TRUE(finder.FindFile((m_dir / "a*").c_str()));
    // Nothing is current before the first step.
    EXPECT_TRUE(finder.GetFileName().IsEmpty());
    EXPECT_FALSE(finder.IsDirectory());
    EXPECT_TRUE(finder.FindNextFile());
    EXPECT_EQ(finder.GetFileName(), "a.txt");
    EXPECT_EQ(finder.GetLength(), 1u);
    // FALSE says that nothing follows "ab.qvh", not that the step failed: that file is now current
    // and its details are read below.
    EXPECT_FALSE(finder.FindNextFile());
    EXPECT_EQ(finder.GetFileName(), "ab.qvh");
    EXPECT_EQ(finder.GetFileTitle(), "ab");
    EXPECT_EQ(finder.GetLength(), 3u);
    EXPECT_FALSE(finder.IsDirectory());
    CTime mtime;
    EXPECT_TRUE(finder.GetLastWriteTime(mtime));
    EXPECT_EQ(mtime.GetTime(), 1000000000);

    // A new FindFile on the same object starts a new search, with no Close in between.
    ASSERT_TRUE(finder.FindFile((m_dir / "*").c_str()));
    std::vector<std::string> dots, dirs;
    for (BOOL bMore = TRUE; bMore;) {
        bMore = finder.FindNextFile();
        if (finder.IsDots())
            dots.push_back(finder.GetFileName().str());
        // "." and ".." are folders too, so code that walks down into folders has to ask IsDots
        // first or it would go round for ever.
        if (finder.IsDirectory())
            dirs.push_back(finder.GetFileName().str());
    }
    EXPECT_EQ(dots, (std::vector<std::string>{".", ".."}));
    EXPECT_EQ(dirs, (std::vector<std::string>{".", "..", "sub"}));

    // Close drops the search and its root, and a further step then answers FALSE.
    finder.Close();
    EXPECT_FALSE(finder.FindNextFile());
    EXPECT_TRUE(finder.GetRoot().IsEmpty());
}

TEST_F(FileFindTest, RelativePatternsStartInTheCurrentDirectory)
{
    CwdGuard cwd;
    ASSERT_TRUE(AfxSetCurrentDirectory(m_dir.path().c_str()));
    // The directory is read back and not taken from m_dir, because it comes back with symbolic
    // links resolved and the scratch path may run through one.
    CString current;
    ASSERT_TRUE(AfxGetCurrentDirectory(current));

    CFileFind finder;
    ASSERT_TRUE(finder.FindFile("sub"));
    finder.FindNextFile();
    EXPECT_EQ(finder.GetFilePath(), current + "/sub");
    EXPECT_TRUE(finder.IsDirectory());

    // The default pattern is every name here.
    ASSERT_TRUE(finder.FindFile());
    int count = 0;
    for (BOOL bMore = TRUE; bMore; ++count)
        bMore = finder.FindNextFile();
    // The loop counts the step that answers FALSE as well: the six entries from SetUp with "." and
    // ".." make 8.
    EXPECT_EQ(count, 8);

    EXPECT_TRUE(AfxFileExistsWild("*.qvh"));
    EXPECT_FALSE(AfxFileExistsWild("*.qvx"));
}

TEST_F(FileFindTest, ExistsWithAndWithoutWildcards)
{
    ASSERT_EQ(::symlink("gone", (m_dir / "dangling").c_str()), 0);
    // "a?txt" finds a.txt because '?' takes the dot like any other character. The dangling link
    // exists as a name, which is enough here.
    const std::pair<const char*, BOOL> cases[] = {
        {"a.txt", TRUE}, {"a?txt", TRUE}, {"*.qvh", TRUE}, {"sub", TRUE}, {"dangling", TRUE},
        {"c.txt", FALSE}, {"*.doc", FALSE}, {"sub/*.txt", FALSE}, {"missing/a.txt", FALSE},
    };
    for (const auto& [pattern, expected] : cases)
        EXPECT_EQ(AfxFileExistsWild((m_dir / pattern).c_str()), expected) << pattern;
    EXPECT_FALSE(AfxFileExistsWild(nullptr));
    EXPECT_FALSE(AfxFileExistsWild(""));
}

TEST(FilePatternTest, MatchesStarAndQuestionMark)
{
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    // "aXbYbc" against "a*bc" needs a second try: the star first stops before the 'b' after X,
    // fails on Y, and has to stretch on to the last "bc". "a.b.c" fails "*.b" because a pattern
    // must reach the end of the name.
    const Case cases[] = {
        {"abc", "abc", true},     {"abc", "abd", false},    {"abc", "a?c", true},
        {"ac", "a?c", false},     {"abc", "a*c", true},     {"ac", "a*c", true},
        {"abcd", "a*c", false},   {"aXbYc", "a*b*c", true}, {"aXbYbc", "a*bc", true},
        {"", "*", true},          {"", "?", false},         {"abc", "", false},
        {"abc", "*.*", true},     {"a.b", "*.b", true},     {"a.b.c", "*.b", false},
        {"ø", "?", true},         {"øx", "?", false},       {"æøå", "*å", true},
        {"Abc", "abc", false},    {"a*c", "a*c", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CFileFind::MatchesPattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;

    // Many stars against a long near-miss stay fast.
    const std::string name(20000, 'a');
    // The name holds no 'b', so the match must fail. A matcher that tried every way of placing the
    // eight a's among 20000 would practically never end, while going back only to the latest star
    // is bounded by name length times pattern length. There is no clock here: slowness shows as a
    // test that hangs.
    EXPECT_FALSE(CFileFind::MatchesPattern(name, "*a*a*a*a*a*a*a*a*b"));
}

// ---------------------------------------------------------------- environment

TEST(EnvironmentTest, VariablesAreBounded)
{
    EnvVarScope var("QV_TEST_VARIABLE");
    // The variable starts out filled to show that a failed lookup clears it and does not leave the
    // old text standing.
    CString value = "stale";
    var.Unset();
    EXPECT_FALSE(AfxGetEnvironmentVariable("QV_TEST_VARIABLE", value));
    EXPECT_TRUE(value.IsEmpty());

    // A variable set to nothing and one not set both give an empty value; only the return value
    // tells them apart.
    var.Set("");
    EXPECT_TRUE(AfxGetEnvironmentVariable("QV_TEST_VARIABLE", value));
    EXPECT_TRUE(value.IsEmpty());

    var.Set("C:\\VANTO");
    EXPECT_TRUE(AfxGetEnvironmentVariable("QV_TEST_VARIABLE", value));
    EXPECT_EQ(value, "C:\\VANTO");

    // A value over the limit is cut and still answered with TRUE, so a caller learns of the cut
    // only from the length.
    var.Set(std::string(40000, 'x'));
    EXPECT_TRUE(AfxGetEnvironmentVariable("QV_TEST_VARIABLE", value));
    EXPECT_EQ(value.GetLength(), kMaxEnvironmentValue);

    // The cut never splits a character: 32767 is odd, "ø" two bytes.
    std::string wide;
    for (int i = 0; i < 20000; ++i)
        wide += "ø";
    // This is 40000 bytes. The limit of 32767 has room for 16383 whole characters, which is 32766
    // bytes, hence one less than the limit below.
    var.Set(wide);
    EXPECT_TRUE(AfxGetEnvironmentVariable("QV_TEST_VARIABLE", value));
    EXPECT_EQ(value.GetLength(), kMaxEnvironmentValue - 1);
    EXPECT_TRUE(CString::IsValidUtf8(value.view()));

    // An environment entry has the form NAME=value, so a name that is empty or holds '=' cannot be
    // looked up; it is refused just like a null pointer.
    for (const char* name : {"", "A=B", static_cast<const char*>(nullptr)})
        EXPECT_FALSE(AfxGetEnvironmentVariable(name, value));
}

TEST(EnvironmentTest, CurrentAndStartDirectories)
{
    CwdGuard guard;
    ScratchDir dir;
    CString start, before;
    ASSERT_TRUE(AfxGetStartDirectory(start));
    ASSERT_TRUE(AfxGetCurrentDirectory(before));
    // Tests leave the current directory as they found it.
    EXPECT_EQ(start, before);
    EXPECT_TRUE(AfxCaptureStartDirectory());

    ASSERT_TRUE(AfxSetCurrentDirectory(dir.path().c_str()));
    CString now;
    ASSERT_TRUE(AfxGetCurrentDirectory(now));
    // The current directory is compared with the resolved path, since the scratch folder may have
    // been reached through a symbolic link.
    char real[PATH_MAX];
    ASSERT_NE(::realpath(dir.path().c_str(), real), nullptr);
    EXPECT_EQ(now, real);

    // The start directory stays what it was.
    EXPECT_TRUE(AfxCaptureStartDirectory());
    CString again;
    EXPECT_TRUE(AfxGetStartDirectory(again));
    EXPECT_EQ(again, start);

    // A change that fails must leave the current directory where it was, as the next reading
    // shows.
    EXPECT_FALSE(AfxSetCurrentDirectory((dir / "missing").c_str()));
    EXPECT_FALSE(AfxSetCurrentDirectory(""));
    EXPECT_FALSE(AfxSetCurrentDirectory(nullptr));
    ASSERT_TRUE(AfxGetCurrentDirectory(now));
    EXPECT_EQ(now, real);

    // The root comes back as a lone slash, whereas other directories come without one at the end,
    // so joining a name on with "/" doubles the slash here.
    ASSERT_TRUE(AfxSetCurrentDirectory("/"));
    ASSERT_TRUE(AfxGetCurrentDirectory(now));
    EXPECT_EQ(now, "/");
}

TEST(EnvironmentTest, ModuleDirectoryHoldsTheProgram)
{
    CString dir;
    ASSERT_TRUE(AfxGetModuleDirectory(dir));
    ASSERT_FALSE(dir.IsEmpty());
    EXPECT_EQ(dir[0], '/');
    // Unlike the current directory, this one ends in a slash, so a file name can be added
    // directly.
    EXPECT_EQ(dir[dir.GetLength() - 1], '/');
    // The name is that of the running test program; renaming the program means changing it here as
    // well.
    EXPECT_TRUE(Exists((dir + "test_platform_core").str()));
}

TEST(EnvironmentTest, TempDirectoryFallsBackToTmp)
{
    EnvVarScope tmpdir("TMPDIR");
    ScratchDir dir;
    const std::string file = dir.Write("file", "");
    // TMPDIR is taken only if it is an absolute path to an existing folder, and the result ends in
    // exactly one slash whether or not the variable had it. The case "file" exists but is no
    // folder, and "relative" would change its meaning with the current directory.
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {std::nullopt, "/tmp/"},
        {dir.path(), dir.path() + "/"},
        {dir.path() + "/", dir.path() + "/"},
        {"", "/tmp/"},
        {dir / "missing", "/tmp/"},
        {file, "/tmp/"},
        {"relative", "/tmp/"},
    };
    for (const auto& [value, expected] : cases) {
        if (value)
            tmpdir.Set(*value);
        else
            tmpdir.Unset();
        EXPECT_EQ(AfxGetTempDirectory(), CString(expected)) << value.value_or("(unset)");
    }
    // A folder the user cannot write to is passed over (root writes anywhere).
    EXPECT_TRUE(ChildProcess::RunAsOrdinaryUser(
        [&] {
            // Mode 0500 takes away only the right to write. The folder still exists and can be
            // entered, so nothing but a check for writing can turn it down.
            ASSERT_EQ(::chmod(dir.path().c_str(), 0500), 0);
            tmpdir.Set(dir.path());
            EXPECT_EQ(AfxGetTempDirectory(), "/tmp/");
        },
        {dir.path()}));
}

// A path that exists but names a regular file is not a directory and answers FALSE, as do an empty
// path and a null pointer.
TEST(EnvironmentTest, DirectoryExists)
{
    ScratchDir dir;
    const std::string file = dir.Write("file", "");
    EXPECT_TRUE(AfxDirectoryExists(dir.path().c_str()));
    EXPECT_TRUE(AfxDirectoryExists("/"));
    EXPECT_FALSE(AfxDirectoryExists(file.c_str()));
    EXPECT_FALSE(AfxDirectoryExists((dir / "missing").c_str()));
    EXPECT_FALSE(AfxDirectoryExists(""));
    EXPECT_FALSE(AfxDirectoryExists(nullptr));
}

// ---------------------------------------------------------------- temporary files

class TempFileTest : public testing::Test {
protected:
    // A CTempFile made without a folder goes where TMPDIR points, so in these tests it lands in
    // m_dir and can be counted there.
    void SetUp() override { m_tmpdir.Set(m_dir.path()); }

    ScratchDir m_dir;
    EnvVarScope m_tmpdir{"TMPDIR"};
};

TEST_F(TempFileTest, IsPrivateAndGoesWithTheObject)
{
    std::string path;
    {
        CTempFile temp;
        path = temp.GetPath().str();
        // rfind from position 0 can match only at the very start, so the result 0 means that the
        // path has this prefix.
        EXPECT_EQ(path.rfind(m_dir.path() + "/~qv", 0), 0u) << path;
        EXPECT_EQ(ModeOf(path), 0600u);
        // With close-on-exec set, a program started while the file is open does not inherit its
        // descriptor.
        const int flags = ::fcntl(temp.GetDescriptor(), F_GETFD);
        EXPECT_TRUE(flags & FD_CLOEXEC);

        temp.GetFile().Write("data", 4);
        // After the write the position is at 4, the end of the file; without going back the read
        // would return nothing.
        temp.GetFile().SeekToBegin();
        char buf[8] = {};
        EXPECT_EQ(temp.GetFile().Read(buf, sizeof buf), 4u);
        EXPECT_STREQ(buf, "data");
        EXPECT_EQ(temp.GetFile().GetFilePath(), CString(path));
    }
    EXPECT_FALSE(Exists(path));
    EXPECT_EQ(m_dir.CountStartingWith("~qv"), 0);
}

TEST_F(TempFileTest, IsRemovedWhenAnExceptionLeavesTheScope)
{
    std::string path;
    EXPECT_THROW(
        {
            CTempFile temp;
            path = temp.GetPath().str();
            temp.GetFile().Write("x", 1);
            throw std::runtime_error("failed half way");
        },
        std::runtime_error);
    // Had the constructor thrown, the path would be empty and the check below would pass without
    // any file having been made.
    EXPECT_FALSE(path.empty());
    EXPECT_FALSE(Exists(path));
}

TEST_F(TempFileTest, KeepAndRemove)
{
    std::string kept;
    {
        CTempFile temp;
        kept = temp.GetPath().str();
        temp.GetFile().Write("kept", 4);
        // Keep gives the file up: the destructor closes it but no longer removes it.
        temp.Keep();
    }
    EXPECT_EQ(ScratchDir::Read(kept), "kept");

    CTempFile temp;
    const std::string path = temp.GetPath().str();
    EXPECT_NE(path, kept);
    temp.Remove();
    EXPECT_FALSE(Exists(path));
    // Remove closes the file as well as deleting its name, so the object has no descriptor left to
    // use.
    EXPECT_EQ(temp.GetDescriptor(), -1);
    // A file of the same name made meanwhile is not the object's to remove.
    m_dir.Write(path.substr(m_dir.path().size() + 1), "other");
    // The first call gave the name up, so this one has nothing to remove and must leave the
    // newcomer alone.
    temp.Remove();
    EXPECT_TRUE(Exists(path));
}

TEST_F(TempFileTest, GoesIntoAGivenFolder)
{
    ScratchDir other;
    {
        // A folder given to the constructor wins over TMPDIR, which still points at m_dir.
        CTempFile temp(other.path().c_str());
        EXPECT_EQ(temp.GetPath().str().rfind(other.path() + "/~qv", 0), 0u);
        EXPECT_EQ(other.CountStartingWith("~qv"), 1);
    }
    EXPECT_EQ(other.CountStartingWith("~qv"), 0);
    // A missing folder and a plain file standing in the folder's place are reported with the same
    // cause.
    EXPECT_EQ(CauseOf([&] { CTempFile temp((other / "missing").c_str()); }), CFileException::badPath);
    EXPECT_EQ(CauseOf([&] { CTempFile temp(other.Write("file", "").c_str()); }), CFileException::badPath);
}

TEST_F(TempFileTest, AnUnnamedFileShowsOnlyOnceLinked)
{
    std::string path;
    {
        CTempFile temp(m_dir.path().c_str(), CTempFile::Naming::unnamed);
        EXPECT_TRUE(temp.GetPath().IsEmpty());
        temp.GetFile().Write("data", 4);
        // The file is open and holds data but has no entry in the folder, so a process that died
        // here would leave nothing to clear away.
        EXPECT_EQ(m_dir.CountStartingWith(""), 0);

        temp.Link();
        path = temp.GetPath().str();
        EXPECT_EQ(path.rfind(m_dir.path() + "/~qv", 0), 0u) << path;
        EXPECT_EQ(ModeOf(path), 0600u);
        // What was written before Link is there under the new name: the same file gets a name and
        // nothing is written again.
        EXPECT_EQ(ScratchDir::Read(path), "data");
        temp.Link(); // keeps its name
        EXPECT_EQ(temp.GetPath(), CString(path));
    }
    // Linked, it goes with the object like a named one.
    EXPECT_FALSE(Exists(path));
    EXPECT_EQ(CauseOf([&] { CTempFile temp((m_dir / "missing").c_str(), CTempFile::Naming::unnamed); }),
              CFileException::badPath);
}

// Each call creates an empty file under the name it answers, which keeps the next call from
// choosing the same one. No object owns these files, so the caller has to remove them.
TEST_F(TempFileTest, MakeTempFileNameReservesTheName)
{
    CString first, second;
    AfxMakeTempFileName(first);
    AfxMakeTempFileName(second);
    EXPECT_NE(first, second);
    for (const CString& name : {first, second}) {
        EXPECT_EQ(name.str().rfind(m_dir.path() + "/~qv", 0), 0u);
        EXPECT_TRUE(Exists(name.str()));
        EXPECT_EQ(ScratchDir::Read(name.str()), "");
    }
}

// ---------------------------------------------------------------- one file by two names

// An existing file is the same by any name that reaches it (a hard link,
// a symbolic link, ".."); files not there yet compare by their paths.
TEST(PathUtilTest, TheSameFileByAnyName)
{
    ScratchDir dir;
    const std::string file = dir.Write("doc.qvh", "x");
    // The same contents in a separate file: the comparison asks which file it is, not what is in
    // it.
    dir.Write("copy.qvh", "x");
    ASSERT_EQ(::link(file.c_str(), (dir / "hard.qvh").c_str()), 0);
    ASSERT_EQ(::symlink(file.c_str(), (dir / "soft.qvh").c_str()), 0);
    // The folder has to exist, since the system walks through "sub" to resolve "sub/../doc.qvh".
    ASSERT_EQ(::mkdir((dir / "sub").c_str(), 0755), 0);
    const struct {
        std::string other;
        bool bSame;
    } cases[] = {
        {file, true},
        {dir / "hard.qvh", true},
        {dir / "soft.qvh", true},
        {dir / "sub/../doc.qvh", true},
        {dir / "copy.qvh", false},
        {dir / "missing.qvh", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PathUtil::IsSameFile(file.c_str(), c.other.c_str()), c.bSame) << c.other;
    // With no file there to identify, "sub/../new.qvh" is folded to "new.qvh" and the two paths
    // come out equal.
    EXPECT_TRUE(PathUtil::IsSameFile((dir / "new.qvh").c_str(), (dir / "sub/../new.qvh").c_str()));
    EXPECT_FALSE(PathUtil::IsSameFile((dir / "new.qvh").c_str(), (dir / "newer.qvh").c_str()));
}

// ---------------------------------------------------------------- atomic save

class AtomicFileWriterTest : public testing::Test {
protected:
    // Writes everything and commits. Without the Commit the writer would drop the new contents as
    // it goes out of scope and the target would stay as it was.
    static void Save(const std::string& path, const std::string& contents)
    {
        CAtomicFileWriter writer(path.c_str());
        writer.GetFile().Write(contents.data(), UINT(contents.size()));
        writer.Commit();
    }

    ScratchDir m_dir;
};

TEST_F(AtomicFileWriterTest, CreatesANewFileWithTheUsualPermissions)
{
    // A new file gets 0666 less the umask: 0666 without 027 is 0640. The umask belongs to the
    // whole process, so it is put back straight after the save.
    const mode_t old = ::umask(027);
    Save(m_dir / "new.qvh", "contents");
    ::umask(old);
    EXPECT_EQ(ScratchDir::Read(m_dir / "new.qvh"), "contents");
    EXPECT_EQ(ModeOf(m_dir / "new.qvh"), 0640u);
    EXPECT_EQ(m_dir.CountStartingWith("~qv"), 0);
}

TEST_F(AtomicFileWriterTest, ReplacesAFileAndKeepsItsPermissions)
{
    // The old text is the longer one, so a tail of it left behind the new text would be noticed.
    const std::string path = m_dir.Write("doc.qvh", "old contents, longer than the new");
    // 0604 differs from the 0600 of a temporary file, which shows that the mode is carried over
    // from the file being replaced.
    ASSERT_EQ(::chmod(path.c_str(), 0604), 0);
    {
        CAtomicFileWriter writer(path.c_str());
        // Until the commit the old file is there as it was, and nothing else.
        writer.GetFile().Write("new", 3);
        EXPECT_EQ(ScratchDir::Read(path), "old contents, longer than the new");
        EXPECT_EQ(m_dir.CountStartingWith("~qv"), 0);
        writer.Commit();
        writer.Commit(); // does nothing more
    }
    EXPECT_EQ(ScratchDir::Read(path), "new");
    EXPECT_EQ(ModeOf(path), 0604u);
    EXPECT_EQ(m_dir.CountStartingWith("~qv"), 0);
}

// The exception comes from outside the writer. The old file survives because the writer is
// destroyed without a Commit, whatever the reason for leaving.
TEST_F(AtomicFileWriterTest, AFailedWriteLeavesTheOldFile)
{
    const std::string path = m_dir.Write("doc.qvh", "old");
    EXPECT_THROW(
        {
            CAtomicFileWriter writer(path.c_str());
            writer.GetFile().Write("half of the new", 15);
            AfxThrowArchiveException(CArchiveException::genericException);
        },
        CArchiveException);
    EXPECT_EQ(ScratchDir::Read(path), "old");
    EXPECT_EQ(m_dir.CountStartingWith("~qv"), 0);
}

TEST_F(AtomicFileWriterTest, AWriterKilledHalfWayLeavesTheOldFileAndNothingElse)
{
    const std::string path = m_dir.Write("doc.qvh", "old");
    int halfWritten[2];
    // Through this pipe the child reports that its half is written, so the kill cannot come too
    // early.
    ASSERT_EQ(::pipe(halfWritten), 0);
    const pid_t writer = ChildProcess::Start([&] {
        CAtomicFileWriter atomic(path.c_str());
        const std::string half(100000, 'x');
        atomic.GetFile().Write(half.data(), UINT(half.size()));
        const char c = 'h';
        ASSERT_EQ(::write(halfWritten[1], &c, 1), 1);
        for (;;)
            ::pause(); // killed here, as by a power cut
    });
    ::close(halfWritten[1]);
    ASSERT_GT(writer, 0);
    char c = 0;
    // This waits for the child. The parent has closed its own writing end, so if the child dies
    // early the read ends with 0 and does not wait for ever.
    EXPECT_EQ(::read(halfWritten[0], &c, 1), 1);
    ::close(halfWritten[0]);
    ::kill(writer, SIGKILL);
    // Wait answers -1 for a child ended by a signal; one that ran through without a failed check
    // gives 0.
    EXPECT_EQ(ChildProcess::Wait(writer), -1);

    EXPECT_EQ(ScratchDir::Read(path), "old");
    int files = 0;
    // SIGKILL runs no destructors, so the new contents must not have had a name yet. Every name
    // but the target counts here, not only those with the usual prefix.
    for (const auto& entry : std::filesystem::directory_iterator(m_dir.path()))
        files += entry.path().filename() != "doc.qvh";
    EXPECT_EQ(files, 0);
}

TEST_F(AtomicFileWriterTest, AFailedCommitLeavesTheTargetAndNoTemporaryFile)
{
    const std::string path = m_dir.Write("doc.qvh", "old");
    {
        CAtomicFileWriter writer(path.c_str());
        writer.GetFile().Write("new", 3);
        // The target turns into a folder that the rename cannot replace.
        ASSERT_EQ(::unlink(path.c_str()), 0);
        ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
        m_dir.Write("doc.qvh/inside", "");
        // CauseOf would be enough for the cause. The exception is caught here to see that it names
        // the target the caller asked for and not a temporary file.
        try {
            writer.Commit();
            ADD_FAILURE() << "the commit went through";
        } catch (const CFileException& e) {
            EXPECT_EQ(e.m_cause, CFileException::accessDenied);
            EXPECT_EQ(e.m_strFileName, CString(path));
        }
    }
    EXPECT_TRUE(Exists(m_dir / "doc.qvh/inside"));
    EXPECT_EQ(m_dir.CountStartingWith("~qv"), 0);
}

TEST_F(AtomicFileWriterTest, FollowsLinksAndKeepsThem)
{
    ASSERT_EQ(::mkdir((m_dir / "real").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir((m_dir / "links").c_str(), 0755), 0);
    const std::string target = m_dir.Write("real/doc.qvh", "old");
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    // A relative link to a link to the real file.
    ASSERT_EQ(::symlink("../real/doc.qvh", (m_dir / "links/first").c_str()), 0);
    ASSERT_EQ(::symlink((m_dir / "links/first").c_str(), (m_dir / "doc.qvh").c_str()), 0);

    {
        CAtomicFileWriter writer((m_dir / "doc.qvh").c_str());
        // The links are followed one by one: doc.qvh leads to links/first, whose "../real/doc.qvh"
        // is relative to its own folder "links". The two are joined as they stand, so "links/.."
        // remains in the path.
        EXPECT_EQ(writer.GetTargetPath(), CString(m_dir / "links/../real/doc.qvh"));
        writer.GetFile().Write("new", 3);
        writer.Commit();
    }
    EXPECT_EQ(ScratchDir::Read(target), "new");
    EXPECT_EQ(ModeOf(target), 0640u);
    char buf[PATH_MAX] = {};
    // readlink adds no terminator; the zeroed buffer, offered with one byte less than its size,
    // supplies it.
    ASSERT_GT(::readlink((m_dir / "doc.qvh").c_str(), buf, sizeof buf - 1), 0);
    EXPECT_EQ(std::string(buf), m_dir / "links/first");
    EXPECT_EQ(m_dir.CountStartingWith("~qv"), 0);

    // A link to a file not there yet makes the file where the link points.
    ASSERT_EQ(::symlink("real/later.qvh", (m_dir / "later").c_str()), 0);
    Save(m_dir / "later", "made");
    EXPECT_EQ(ScratchDir::Read(m_dir / "real/later.qvh"), "made");
    struct stat st {};
    // A rename onto the link's own name would have turned it into a regular file, which lstat
    // would show.
    ASSERT_EQ(::lstat((m_dir / "later").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
}

// A file with other hard links is written in place: every name of it sees
// the new contents, and its mode stays. A write that fails half way (here
// the file size limit) puts the old contents back, and nothing is left.
TEST_F(AtomicFileWriterTest, KeepsTheHardLinksOfAFile)
{
    const std::string path = m_dir.Write("doc.qvh", "old contents, longer than the new");
    ASSERT_EQ(::chmod(path.c_str(), 0604), 0);
    ASSERT_EQ(::link(path.c_str(), (m_dir / "other.qvh").c_str()), 0);
    // The inode number is kept for comparison: replacing by rename would put a new file under
    // doc.qvh and leave other.qvh with the old contents.
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    {
        CAtomicFileWriter writer(path.c_str());
        writer.GetFile().Write("new", 3);
        EXPECT_EQ(ScratchDir::Read(path), "old contents, longer than the new");
        writer.Commit();
    }
    struct stat after {};
    ASSERT_EQ(::stat((m_dir / "other.qvh").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_nlink, 2u);
    EXPECT_EQ(ScratchDir::Read(m_dir / "other.qvh"), "new");
    EXPECT_EQ(ModeOf(path), 0604u);
    EXPECT_EQ(m_dir.CountStartingWith("~qv"), 0);

    const std::string longer(8192, 'x');
    const pid_t child = ChildProcess::Start([&] {
        CAtomicFileWriter writer(path.c_str());
        // Written before the limit is set, so that this call goes through and the failure comes
        // inside Commit.
        writer.GetFile().Write(longer.data(), UINT(longer.size()));
        ::signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, a write beyond 4096 bytes fails with an error and does not end the
        // process; the 8192 bytes must run into it. The hard limit is lowered too, which an
        // ordinary process cannot undo, hence the child.
        const rlimit limit{4096, 4096};
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        EXPECT_EQ(CauseOf([&] { writer.Commit(); }), CFileException::diskFull);
    });
    ASSERT_GT(child, 0);
    EXPECT_EQ(ChildProcess::Wait(child), 0);
    // The old contents of this second save are the "new" of the first one.
    EXPECT_EQ(ScratchDir::Read(m_dir / "other.qvh"), "new");
    EXPECT_EQ(m_dir.CountStartingWith("~qv"), 0);
}

// An in-place write of a hard-linked file, stopped at each of its moments
// as a kill would stop it: the file is whole (old or new) under every
// name, or it is a cut piece of the new contents and the copy from before
// the save, found from every name, holds the old contents whole. The copy
// goes only once the new contents are on the disk.
class InPlaceWriteStopped : public AtomicFileWriterTest {
protected:
    // A type of its own, so that SaveStoppedAt catches only the stop it asked for and a genuine
    // error still fails the test.
    struct Stop {};
    using Step = CAtomicFileWriter::Step;

    // Old and new contents of three blocks and more each, told apart.
    static std::string Contents(char fill, std::size_t nSize)
    {
        // Every 1000th byte is a digit that counts up and wraps round, for example '2' at 12000.
        // The fill letter tells old from new, and the digits reveal a block that is lost, repeated
        // or misplaced.
        std::string contents(nSize, fill);
        for (std::size_t i = 0; i < nSize; i += 1000)
            contents[i] = char('0' + i / 1000 % 10);
        return contents;
    }

    // The file under two names.
    void SetUp() override { Prepare(); }
    // The second name is what makes the writer work in place. When this is called again both names
    // must be gone first, as link fails if the new name exists.
    void Prepare()
    {
        m_path = m_dir.Write("bjelke.qvh", m_old);
        ASSERT_EQ(::chmod(m_path.c_str(), 0640), 0);
        ASSERT_EQ(::link(m_path.c_str(), (m_dir / "annen.qvh").c_str()), 0);
    }

    // Saves the new contents, stopped at the nth time the step is reached.
    void SaveStoppedAt(Step stop, int nth)
    {
        int nReached = 0;
        // The hook refers to local variables, so it must not stay set after this call; the
        // previous one is kept to be put back.
        const auto previous = CAtomicFileWriter::SetStepHook([&](Step step) {
            // The count rises only when the wanted step is reached, since the second half of the
            // condition is skipped for the others.
            if (step == stop && ++nReached == nth)
                throw Stop{};
        });
        try {
            Save(m_path, m_new);
            ADD_FAILURE() << "the save was not stopped";
        } catch (const Stop&) {
        }
        CAtomicFileWriter::SetStepHook(previous);
    }

    // Written in blocks of 65536 bytes, the old contents take four writes (three full ones and
    // 3392 bytes) and the new ones three (two full ones and 18928 bytes).
    const std::string m_old = Contents('o', 200000);
    const std::string m_new = Contents('n', 150000);
    std::string m_path;
};

TEST_F(InPlaceWriteStopped, TheFileOrTheCopyBesideItIsWholeAtEveryMoment)
{
    const std::string copyName = "bjelke.før-lagring.qvh";
    // A piece is a beginning of the new contents that is shorter than the whole, and it may be
    // empty.
    enum class Target { old, piece, whole };
    // The rows follow the order of a save. A writing step is reported after its block is written:
    // the second copyWriting has 131072 bytes in the copy, and the third targetWriting already has
    // all 150000 in the target. From copySynced until copyRemoved the copy is complete, which
    // covers the whole time the target may be cut.
    const struct {
        Step step;
        int nth;
        Target target;
        std::size_t nCopy; // bytes of the old contents in the copy; npos: no copy
    } cases[] = {
        {Step::copyMade, 1, Target::old, 0},
        {Step::copyWriting, 2, Target::old, 2 * 65536},
        {Step::copySynced, 1, Target::old, 200000},
        {Step::targetCut, 1, Target::piece, 200000},
        {Step::targetWriting, 1, Target::piece, 200000},
        {Step::targetWriting, 3, Target::whole, 200000},
        {Step::targetSynced, 1, Target::whole, 200000},
        {Step::copyRemoved, 1, Target::whole, std::string::npos},
    };
    // SetUp has already made both names, and Prepare makes them anew for each case.
    for (const char* name : {"bjelke.qvh", "annen.qvh"})
        std::filesystem::remove(m_dir / name);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << int(c.step) << " #" << c.nth);
        // A failed ASSERT inside Prepare returns only from Prepare; this wrapper ends the test as
        // well.
        ASSERT_NO_FATAL_FAILURE(Prepare());
        SaveStoppedAt(c.step, c.nth);
        const std::string target = ScratchDir::Read(m_path);
        EXPECT_EQ(ScratchDir::Read(m_dir / "annen.qvh"), target);
        switch (c.target) {
        case Target::old:
            EXPECT_EQ(target, m_old);
            break;
        case Target::piece:
            EXPECT_LT(target.size(), m_new.size());
            EXPECT_EQ(target, m_new.substr(0, target.size()));
            break;
        case Target::whole:
            EXPECT_EQ(target, m_new);
            break;
        }
        if (c.nCopy == std::string::npos) {
            EXPECT_FALSE(Exists(m_dir / copyName));
            EXPECT_EQ(CAtomicFileWriter::FindCopyBeforeSave(m_path.c_str()), "");
        } else {
            EXPECT_EQ(ScratchDir::Read(m_dir / copyName), m_old.substr(0, c.nCopy));
            // The copy holds the same contents as the file, so it gets the same permissions and is
            // open to nobody new.
            EXPECT_EQ(ModeOf(m_dir / copyName), 0640u);
            // The copy is called after bjelke.qvh, the name that was saved, but asking by the
            // other name has to find it too.
            for (const char* name : {"bjelke.qvh", "annen.qvh"})
                EXPECT_EQ(CAtomicFileWriter::FindCopyBeforeSave((m_dir / name).c_str()), CString(m_dir / copyName))
                    << name;
        }
        EXPECT_EQ(m_dir.CountStartingWith("~qv"), 0);
        // remove merely answers false for a name that is not there, so the case without a copy
        // needs no special treatment.
        for (const char* name : {"bjelke.qvh", "annen.qvh", "bjelke.før-lagring.qvh"})
            std::filesystem::remove(m_dir / name);
    }
}

// A copy left by an earlier save is never written over: the next save's
// copy takes the next free name, and the newest copy is the one found.
// Names that only look like copies are not taken for them.
TEST_F(InPlaceWriteStopped, ACopyLeftBeforeIsKeptAndTheNewestIsFound)
{
    const std::string kept = m_dir.Write("bjelke.før-lagring.qvh", "kept");
    const timespec past[2] = {{1000000000, 0}, {1000000000, 0}};
    // Dated far back, so that the copy made by the next save is clearly the newer one.
    ASSERT_EQ(::utimensat(AT_FDCWD, kept.c_str(), past, 0), 0);
    // These are all newer than the back-dated copy, so taking one for a copy would change the
    // answers below. Even "-1" is no copy's name: the first copy carries no number and the second
    // is "-2".
    for (const char* name : {"bjelke.før-lagring-1.qvh", "bjelke.før-lagring-02.qvh", "bjelke.før-lagring-x.qvh",
                             "bjelke.før-lagring.qvh.qvh", "annen.før-lagring.spr", "før-lagring.qvh"})
        m_dir.Write(name, "no copy");
    SaveStoppedAt(Step::targetCut, 1);
    EXPECT_EQ(ScratchDir::Read(kept), "kept");
    EXPECT_EQ(ScratchDir::Read(m_dir / "bjelke.før-lagring-2.qvh"), m_old);
    EXPECT_EQ(CAtomicFileWriter::FindCopyBeforeSave((m_dir / "annen.qvh").c_str()),
              CString(m_dir / "bjelke.før-lagring-2.qvh"));
    std::filesystem::remove(m_dir / "bjelke.før-lagring-2.qvh");
    // With the newest copy gone the older one is found, past the newer files that only look like
    // copies.
    EXPECT_EQ(CAtomicFileWriter::FindCopyBeforeSave(m_path.c_str()), CString(kept));
    std::filesystem::remove(kept);
    EXPECT_EQ(CAtomicFileWriter::FindCopyBeforeSave(m_path.c_str()), "");

    // A whole save leaves the earlier copies as they are.
    Save(m_path, m_new);
    EXPECT_EQ(ScratchDir::Read(m_path), m_new);
    EXPECT_EQ(ScratchDir::Read(m_dir / "bjelke.før-lagring-1.qvh"), "no copy");
    // This name was free again, so the copy made by the last save would have taken it; that it is
    // missing shows the copy was removed at the end.
    EXPECT_FALSE(Exists(m_dir / "bjelke.før-lagring.qvh"));
}

// The same with a real kill in the middle of the new contents.
TEST_F(InPlaceWriteStopped, AKilledWriteLeavesTheCopy)
{
    int reached[2];
    ASSERT_EQ(::pipe(reached), 0);
    const pid_t writer = ChildProcess::Start([&] {
        // The hook is set in the child alone. It never returns from its first targetWriting, so it
        // needs no count of the visits.
        CAtomicFileWriter::SetStepHook([&](Step step) {
            if (step != Step::targetWriting)
                return;
            const char c = 'w';
            ASSERT_EQ(::write(reached[1], &c, 1), 1);
            for (;;)
                ::pause(); // killed here
        });
        Save(m_path, m_new);
    });
    ::close(reached[1]);
    ASSERT_GT(writer, 0);
    char c = 0;
    EXPECT_EQ(::read(reached[0], &c, 1), 1);
    ::close(reached[0]);
    ::kill(writer, SIGKILL);
    EXPECT_EQ(ChildProcess::Wait(writer), -1);

    // The first report comes after one block, so exactly 65536 bytes of the new contents are in
    // the file.
    EXPECT_EQ(ScratchDir::Read(m_path), m_new.substr(0, 65536));
    const CString copy = CAtomicFileWriter::FindCopyBeforeSave((m_dir / "annen.qvh").c_str());
    EXPECT_EQ(copy, CString(m_dir / "bjelke.før-lagring.qvh"));
    EXPECT_EQ(ScratchDir::Read(copy.str()), m_old);
}

TEST_F(AtomicFileWriterTest, RelativeTargetsAreMadeAbsolute)
{
    CwdGuard cwd;
    ASSERT_TRUE(AfxSetCurrentDirectory(m_dir.path().c_str()));
    CString current;
    ASSERT_TRUE(AfxGetCurrentDirectory(current));
    // The path is made absolute on construction. Were that left to the Commit, the move to "/"
    // would send the file there.
    CAtomicFileWriter writer("rel.qvh");
    EXPECT_EQ(writer.GetTargetPath(), current + "/rel.qvh");
    ASSERT_TRUE(AfxSetCurrentDirectory("/"));
    // Committing without having written anything still makes the file, an empty one.
    writer.Commit();
    EXPECT_TRUE(Exists(m_dir / "rel.qvh"));
}

TEST_F(AtomicFileWriterTest, RefusesTargetsThatCannotBeReplaced)
{
    ASSERT_EQ(::mkdir((m_dir / "folder").c_str(), 0755), 0);
    ASSERT_EQ(::symlink("loop2", (m_dir / "loop1").c_str()), 0);
    ASSERT_EQ(::symlink("loop1", (m_dir / "loop2").c_str()), 0);
    ASSERT_EQ(::mkfifo((m_dir / "fifo").c_str(), 0644), 0);
    m_dir.Write("file", "");
    const std::pair<std::string, int> cases[] = {
        {m_dir / "folder", CFileException::accessDenied},
        {m_dir / "fifo", CFileException::accessDenied},
        {m_dir / "missing/doc.qvh", CFileException::badPath},
        {m_dir / "file/doc.qvh", CFileException::badPath},
        {m_dir / "loop1", CFileException::badPath},
        {"", CFileException::badPath},
    };
    // Each target is refused by the constructor, so a caller learns of it before writing any
    // contents.
    for (const auto& c : cases)
        EXPECT_EQ(CauseOf([&] { CAtomicFileWriter writer(c.first.c_str()); }), c.second) << c.first;

    // Permissions bind an ordinary user, not root.
    EXPECT_TRUE(ChildProcess::RunAsOrdinaryUser(
        [&] {
            const std::string readOnly = m_dir.Write("readonly.qvh", "keep");
            // Replacing by rename needs rights only on the folder, so a read-only file has to be
            // refused by a check on the file itself.
            ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
            EXPECT_EQ(CauseOf([&] { CAtomicFileWriter writer(readOnly.c_str()); }), CFileException::accessDenied);
            // Here the file does not exist yet, and it is the folder that allows no new entry.
            ASSERT_EQ(::chmod((m_dir / "folder").c_str(), 0555), 0);
            EXPECT_EQ(CauseOf([&] { CAtomicFileWriter writer((m_dir / "folder/doc.qvh").c_str()); }),
                      CFileException::accessDenied);
            EXPECT_EQ(ScratchDir::Read(readOnly), "keep");
        },
        {m_dir.path()}));
    EXPECT_EQ(m_dir.CountStartingWith("~qv"), 0);
}

} // namespace
