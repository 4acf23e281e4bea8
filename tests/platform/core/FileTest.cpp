// Files and memory files: open failures with their cause, reads, writes, seeks,
// sharing, renames, and memory files that keep every byte within their bound.
#include "platform/core/File.h"
#include "platform/core/MemFile.h"

#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Rewinds first, so the position before the call does not matter, and leaves it at the end. Asking
// for 16 bytes more than GetLength reports makes a Read that returns too much show up as a longer
// string; the final resize cuts to the count Read returned.
std::string ReadAll(CFile& file)
{
    file.SeekToBegin();
    std::string out(std::size_t(file.GetLength()) + 16, '\0');
    out.resize(file.Read(out.data(), UINT(out.size())));
    return out;
}

// Writes at the current position. The size is passed along, so zeros inside the text are written
// and no terminator is added.
void WriteText(CFile& file, const std::string& text)
{
    file.Write(text.data(), UINT(text.size()));
}

// ---------------------------------------------------------------- CFile

class FileTest : public testing::Test {
protected:
    // gtest builds a new fixture object for each test, so each test has its own ScratchDir.
    ScratchDir m_dir;
};

TEST_F(FileTest, OpenFailuresGiveTheCause)
{
    const std::string file = m_dir.Write("file.txt", "x");
    // Must exist before the cases run: the two "folder" rows expect accessDenied, and without the
    // folder the reading one would be a plain missing file.
    ASSERT_EQ(::mkdir((m_dir / "folder").c_str(), 0755), 0);
    struct Case {
        std::string path;
        UINT flags;
        int cause;
    };
    // A missing last part of the path is fileNotFound; a parent that is missing or is no folder is
    // badPath. So "missing.txt" and "nofolder/missing.txt" differ, and "file.txt/inside" is
    // badPath because file.txt is a regular file. A name of 5000 characters counts as badPath, an
    // empty path as fileNotFound.
    const Case cases[] = {
        {m_dir / "missing.txt", CFile::modeRead, CFileException::fileNotFound},
        {m_dir / "missing.txt", CFile::modeReadWrite, CFileException::fileNotFound},
        {m_dir / "nofolder/missing.txt", CFile::modeRead, CFileException::badPath},
        {m_dir / "nofolder/new.txt", CFile::modeCreate | CFile::modeWrite, CFileException::badPath},
        {m_dir / "file.txt/inside", CFile::modeRead, CFileException::badPath},
        {m_dir / "folder", CFile::modeRead, CFileException::accessDenied},
        {m_dir / "folder", CFile::modeCreate | CFile::modeWrite, CFileException::accessDenied},
        {"", CFile::modeRead, CFileException::fileNotFound},
        {m_dir / std::string(5000, 'n'), CFile::modeRead, CFileException::badPath},
    };
    for (const Case& c : cases) {
        CFile f;
        CFileException error;
        EXPECT_FALSE(f.Open(c.path.c_str(), c.flags, &error)) << c.path;
        EXPECT_EQ(error.m_cause, c.cause) << c.path;
        EXPECT_EQ(error.m_strFileName, CString(c.path));
        EXPECT_FALSE(f.IsOpen());
        // The throwing constructor reports the same.
        try {
            CFile thrown(c.path.c_str(), c.flags);
            // Reached only when the constructor did not throw; without it such a case would pass
            // unnoticed.
            ADD_FAILURE() << c.path;
        } catch (const CFileException& e) {
            EXPECT_EQ(e.m_cause, c.cause) << c.path;
        }
    }

    // Permissions bind an ordinary user, not root.
    EXPECT_TRUE(ChildProcess::RunAsOrdinaryUser(
        [&] {
            // Mode 0444 takes the write permission from the owner too. A failing ASSERT leaves
            // only this lambda, not the whole test.
            ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
            CFileException error;
            CFile f;
            EXPECT_FALSE(f.Open(file.c_str(), CFile::modeWrite, &error));
            EXPECT_EQ(error.m_cause, CFileException::accessDenied);
        },
        {m_dir.path()}));
}

TEST_F(FileTest, ReadsWritesSeeksAndTruncates)
{
    CFile f((m_dir / "data.bin").c_str(), CFile::modeCreate | CFile::modeReadWrite);
    EXPECT_TRUE(f.IsOpen());
    EXPECT_EQ(f.GetLength(), 0u);
    WriteText(f, "0123456789");
    EXPECT_EQ(f.GetPosition(), 10u);
    EXPECT_EQ(f.GetLength(), 10u);

    // With a length of 10, three back from the end is 7, which leaves "789" for the next read
    // although it asks for 16 bytes.
    EXPECT_EQ(f.Seek(-3, CFile::end), 7u);
    // The zero fill supplies the terminator that EXPECT_STREQ needs, since Read delivers just the
    // three bytes.
    char buf[16] = {};
    // Reading past the end answers what is there, then nothing.
    EXPECT_EQ(f.Read(buf, sizeof buf), 3u);
    EXPECT_STREQ(buf, "789");
    EXPECT_EQ(f.Read(buf, sizeof buf), 0u);
    EXPECT_EQ(f.Seek(2, CFile::begin), 2u);
    // An offset from the current position: 2 + 3 = 5, so the two bytes read next are "56".
    EXPECT_EQ(f.Seek(3, CFile::current), 5u);
    EXPECT_EQ(f.Read(buf, 2), 2u);
    EXPECT_EQ(std::string(buf, 2), "56");
    EXPECT_THROW(f.Seek(-1, CFile::begin), CFileException);
    try {
        f.Seek(-20, CFile::current);
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::badSeek);
    }

    // Writing past the end leaves a gap of zeros.
    f.Seek(12, CFile::begin);
    WriteText(f, "X");
    // Ten digits, zeros at 10 and 11 and the X at 12 make 13 bytes. The explicit count is needed,
    // since a string built from the literal alone would stop at its first zero.
    EXPECT_EQ(ReadAll(f), std::string("0123456789\0\0X", 13));

    f.SetLength(4);
    EXPECT_EQ(ReadAll(f), "0123");
    // Growing again must give zeros at 4 and 5, not the "45" that stood there before the cut.
    f.SetLength(6);
    EXPECT_EQ(ReadAll(f), std::string("0123\0\0", 6));
    f.Flush();
    f.Close();
    EXPECT_FALSE(f.IsOpen());
    // Reads by path after Close, so this checks what reached the disk and not what the CFile
    // object believes.
    EXPECT_EQ(ScratchDir::Read(m_dir / "data.bin"), std::string("0123\0\0", 6));
}

TEST_F(FileTest, CreateTruncatesUnlessToldNotTo)
{
    const std::string path = m_dir.Write("doc.txt", "old contents");
    {
        // modeNoTruncate makes modeCreate keep an existing file's contents. The block ends the
        // life of f before the file is read back by path.
        CFile f(path.c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite);
        EXPECT_EQ(ReadAll(f), "old contents");
        f.SeekToEnd();
        WriteText(f, "+");
    }
    EXPECT_EQ(ScratchDir::Read(path), "old contents+");
    {
        CFile f(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        // Nothing has been written yet, so the length of 0 shows that opening alone emptied the
        // file.
        EXPECT_EQ(f.GetLength(), 0u);
    }
    EXPECT_EQ(ScratchDir::Read(path), "");
}

TEST_F(FileTest, SharingIsRefusedWithoutHarmingTheFile)
{
    const std::string path = m_dir.Write("shared.txt", "precious");
    // Stays open through the loop and the reader below; its exclusive share is what the other
    // openers run into.
    CFile owner(path.c_str(), CFile::modeReadWrite | CFile::shareExclusive);

    // A second opener that would create the file anew must not empty it.
    for (UINT share : {CFile::shareExclusive, CFile::shareDenyWrite, CFile::shareDenyRead}) {
        CFile other;
        CFileException error;
        // The share check has to come before the truncation. An open that emptied the file first
        // and then found it taken would report the right cause with the contents already lost.
        EXPECT_FALSE(other.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | share, &error)) << share;
        EXPECT_EQ(error.m_cause, CFileException::sharingViolation);
    }
    EXPECT_EQ(ScratchDir::Read(path), "precious");

    // Without a share mode nothing is locked.
    CFile reader(path.c_str(), CFile::modeRead | CFile::shareDenyNone);
    EXPECT_EQ(ReadAll(reader), "precious");

    // The exclusive share has to go before the next two opens, which ask for a share mode
    // themselves.
    owner.Close();
    CFile later(path.c_str(), CFile::modeRead | CFile::shareDenyWrite);
    CFile second(path.c_str(), CFile::modeRead | CFile::shareDenyWrite); // readers share
    EXPECT_EQ(ReadAll(second), "precious");
}

TEST_F(FileTest, AFifoDoesNotHangTheOpen)
{
    const std::string path = m_dir / "fifo";
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    // An ordinary blocking open of a fifo for reading waits until a writer appears. None ever does
    // here, so a regression would show as a test that hangs, not one that fails.
    CFile f(path.c_str(), CFile::modeRead);
    char buf[4];
    EXPECT_EQ(f.Read(buf, sizeof buf), 0u); // no writer: the end at once
}

TEST_F(FileTest, AClosedFileRefusesWork)
{
    CFile f;
    EXPECT_FALSE(f.IsOpen());
    char buf[1];
    // Turns an exception into its cause, so each operation can be checked in one line. The -1
    // means nothing was thrown and makes the comparison with invalidFile fail.
    const auto causeOf = [](auto op) {
        try {
            op();
        } catch (const CFileException& e) {
            return e.m_cause;
        }
        return -1;
    };
    EXPECT_EQ(causeOf([&] { f.Read(buf, 1); }), CFileException::invalidFile);
    EXPECT_EQ(causeOf([&] { f.Write(buf, 1); }), CFileException::invalidFile);
    EXPECT_EQ(causeOf([&] { f.Seek(0, CFile::begin); }), CFileException::invalidFile);
    EXPECT_EQ(causeOf([&] { f.GetLength(); }), CFileException::invalidFile);
    EXPECT_EQ(causeOf([&] { f.SetLength(0); }), CFileException::invalidFile);
    f.Close(); // closing twice is harmless
    f.Abort();

    // A file opened for reading refuses writing.
    const std::string path = m_dir.Write("r.txt", "r");
    CFile reader(path.c_str(), CFile::modeRead);
    EXPECT_THROW(reader.Write("w", 1), CFileException);
}

TEST_F(FileTest, NamesAndStatus)
{
    const std::string path = m_dir.Write("Report.final.qvh", "12345");
    // The first entry is the access time, the second the modification time. Fixing them before the
    // file is opened gives GetStatus a known value to report.
    const timespec times[2] = {{1500000000, 0}, {1500000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    CFile f(path.c_str(), CFile::modeRead);
    EXPECT_EQ(f.GetFilePath(), CString(path));
    EXPECT_EQ(f.GetFileName(), "Report.final.qvh");
    // Only the last extension is cut off, so the inner dot stays.
    EXPECT_EQ(f.GetFileTitle(), "Report.final");

    CFileStatus status;
    ASSERT_TRUE(f.GetStatus(status));
    EXPECT_EQ(status.m_size, 5u);
    EXPECT_EQ(status.m_mtime.GetTime(), 1500000000);
    EXPECT_EQ(status.m_attribute & CFile::directory, 0);
    EXPECT_EQ(status.m_szFullName, CString(path));
    ASSERT_TRUE(CFile::GetStatus(m_dir.path().c_str(), status));
    EXPECT_NE(status.m_attribute & CFile::directory, 0);
    // For a path that cannot be found the static GetStatus answers false and does not throw,
    // unlike Remove and Rename below.
    EXPECT_FALSE(CFile::GetStatus((m_dir / "missing").c_str(), status));
    EXPECT_FALSE(CFile::GetStatus("", status));
}

TEST_F(FileTest, RenameAndRemove)
{
    const std::string from = m_dir.Write("a", "1");
    CFile::Rename(from.c_str(), (m_dir / "b").c_str());
    EXPECT_EQ(ScratchDir::Read(m_dir / "b"), "1");
    CFile::Remove((m_dir / "b").c_str());
    CFileStatus status;
    EXPECT_FALSE(CFile::GetStatus((m_dir / "b").c_str(), status));

    // The unary plus turns each lambda into a plain function pointer. Two lambdas never share a
    // type, and the braced list needs one type for both.
    for (const auto& op : {+[](const std::string& p) { CFile::Remove(p.c_str()); },
                           +[](const std::string& p) { CFile::Rename(p.c_str(), (p + "2").c_str()); }}) {
        try {
            op(m_dir / "missing");
            ADD_FAILURE();
        } catch (const CFileException& e) {
            EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
        }
    }
}

// ---------------------------------------------------------------- CMemFile

TEST(MemFileTest, GrowsInStepsAndKeepsEveryByte)
{
    // The pieces run from "0," to "4999," and come to 23890 bytes, far beyond the 16 given here,
    // so the contents must survive many enlargements.
    CMemFile f(16);
    std::string expected;
    for (int i = 0; i < 5000; ++i) {
        const std::string piece = std::to_string(i) + ",";
        WriteText(f, piece);
        expected += piece;
    }
    EXPECT_EQ(f.GetLength(), expected.size());
    EXPECT_EQ(f.GetPosition(), expected.size());
    EXPECT_EQ(f.Bytes(), expected);
    EXPECT_EQ(ReadAll(f), expected);
}

TEST(MemFileTest, SeeksReadsAndSetsTheLength)
{
    const char data[] = "abcdef";
    // The 6 leaves out the terminator of the array.
    CMemFile f(data, 6);
    EXPECT_EQ(f.GetPosition(), 0u);
    char buf[8] = {};
    EXPECT_EQ(f.Read(buf, 4), 4u);
    EXPECT_EQ(std::string(buf, 4), "abcd");
    // Past the end: what is left, then nothing.
    EXPECT_EQ(f.Read(buf, 8), 2u);
    EXPECT_EQ(f.Read(buf, 8), 0u);
    // A position past the end is allowed and does not lengthen the file: reads there give 0, and
    // two back from the end is still 4.
    EXPECT_EQ(f.Seek(10, CFile::begin), 10u);
    EXPECT_EQ(f.Read(buf, 8), 0u);
    EXPECT_EQ(f.Read(nullptr, 0), 0u);
    EXPECT_EQ(f.Seek(-2, CFile::end), 4u);
    EXPECT_EQ(f.Seek(-1, CFile::current), 3u);
    try {
        f.Seek(-4, CFile::current);
        ADD_FAILURE();
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::badSeek);
    }
    // The refused seek, 3 - 4 = -1, must leave the position where it was.
    EXPECT_EQ(f.GetPosition(), 3u);

    f.SetLength(2);
    // Shrinking pulls a position beyond the new end back to it, here from 3 to 2.
    EXPECT_EQ(f.GetPosition(), 2u);
    EXPECT_EQ(f.Bytes(), "ab");
    f.SetLength(4);
    EXPECT_EQ(f.Bytes(), std::string("ab\0\0", 4));

    CFileException error;
    // A memory file cannot be opened by path; Open answers false.
    EXPECT_FALSE(f.Open("anything", CFile::modeRead, &error));
}

TEST(MemFileTest, GapsReadAsZerosEvenAfterShrinking)
{
    CMemFile f;
    WriteText(f, "secret data");
    f.SetLength(2);
    // Bytes 2 to 7 once held "cret d". The write at 8 makes them part of the file again, and they
    // must read as zeros, not as the old text.
    f.Seek(8, CFile::begin);
    WriteText(f, "Z");
    EXPECT_EQ(f.Bytes(), std::string("se\0\0\0\0\0\0Z", 9));
}

TEST(MemFileTest, DetachTakesTheBytesOut)
{
    CMemFile f(1024);
    WriteText(f, "payload");
    const std::vector<BYTE> bytes = f.Detach();
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "payload");
    EXPECT_EQ(f.GetLength(), 0u);
    // The position has to go back to 0 as well; if it stayed at 7, "next" would land behind a gap
    // of seven zeros.
    EXPECT_EQ(f.GetPosition(), 0u);
    // The file is usable again afterwards.
    WriteText(f, "next");
    EXPECT_EQ(f.Bytes(), "next");
    f.Close();
    EXPECT_EQ(f.GetLength(), 0u);
}

TEST(MemFileTest, RefusesToGrowPastItsBound)
{
    CMemFile f;
    // The bound itself is a valid position, but one byte written there would end at kMaxSize + 1,
    // so the write is refused and not the seek.
    EXPECT_EQ(f.Seek(LONGLONG(CMemFile::kMaxSize), CFile::begin), CMemFile::kMaxSize);
    try {
        WriteText(f, "x");
        ADD_FAILURE();
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::diskFull);
    }
    EXPECT_THROW(f.Seek(LONGLONG(CMemFile::kMaxSize) + 1, CFile::begin), CFileException);
    EXPECT_THROW(f.SetLength(CMemFile::kMaxSize + 1), CFileException);
    // Neither the seek to the bound nor any of the refused calls has lengthened the file.
    EXPECT_EQ(f.GetLength(), 0u);
}

} // namespace
