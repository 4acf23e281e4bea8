// Damaged archives: every truncation and thousands of seeded mutations of
// valid archives read cleanly (a result or an archive/file exception, no
// crash, no leak), and the deepest allowed nesting reads and writes on a
// large stack while one level more is refused.
#include "platform/core/LargeStack.h"
#include "tests/support/ArchiveSamples.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <random>
#include <vector>

namespace {

using Bytes = ArchiveBytes;

// Reads one object from bytes; answers the archive cause (none when it was
// read, -1 for a file exception). When pRewritten is given and the read
// succeeded, it gets the object written back. Everything created is deleted.
int Read(const Bytes& bytes, Bytes* pRewritten = nullptr)
{
    CArchiveSampleReader reader(bytes);
    std::vector<CObject*> roots;
    const int cause = reader.Read(roots, false);
    if (cause == CArchiveException::none && pRewritten)
        *pRewritten = WriteArchiveSamples({roots.begin(), roots.end()});
    return cause;
}

std::vector<Bytes> ValidArchives()
{
    return {SampleTreeArchive(), SampleWideArchive(), SampleChainArchive(40)};
}

int ChainLength(const CArchiveSampleChain* p)
{
    int n = 0;
    for (; p; p = p->m_pNext)
        ++n;
    return n;
}

// Asked on the thread that runs it.
std::size_t CurrentStackSize()
{
    pthread_attr_t attr;
    if (pthread_getattr_np(pthread_self(), &attr) != 0)
        return 0;
    std::size_t nSize = 0;
    pthread_attr_getstacksize(&attr, &nSize);
    pthread_attr_destroy(&attr);
    return nSize;
}

} // namespace

TEST(ArchiveRobustnessTest, ValidArchivesReadAndWriteBackTheSame)
{
    for (const Bytes& bytes : ValidArchives()) {
        Bytes rewritten;
        ASSERT_EQ(Read(bytes, &rewritten), CArchiveException::none);
        EXPECT_EQ(rewritten, bytes);
    }
}

TEST(ArchiveRobustnessTest, EveryTruncationEndsTheFile)
{
    for (const Bytes& bytes : ValidArchives()) {
        for (std::size_t n = 0; n < bytes.size(); ++n)
            ASSERT_EQ(Read(Bytes(bytes.begin(), bytes.begin() + std::ptrdiff_t(n))), CArchiveException::endOfFile)
                << "cut at " << n << " of " << bytes.size();
    }
}

TEST(ArchiveRobustnessTest, SeededMutationsFailCleanly)
{
    std::mt19937 random(20240611);
    const std::vector<Bytes> valid = ValidArchives();
    const BYTE interesting[] = {0x00, 0x01, 0x7F, 0x80, 0xFE, 0xFF};
    int nRead = 0;
    for (int round = 0; round < 4000; ++round) {
        Bytes bytes = valid[std::size_t(round) % valid.size()];
        auto at = [&] { return std::size_t(random() % bytes.size()); };
        const int nChanges = 1 + int(random() % 3);
        for (int i = 0; i < nChanges && !bytes.empty(); ++i) {
            switch (random() % 5) {
            case 0:
                bytes[at()] = BYTE(random());
                break;
            case 1:
                bytes[at()] = interesting[random() % std::size(interesting)];
                break;
            case 2:
                bytes.insert(bytes.begin() + std::ptrdiff_t(at()), BYTE(random()));
                break;
            case 3: {
                const std::size_t from = at();
                const std::size_t n = std::min<std::size_t>(1 + random() % 8, bytes.size() - from);
                bytes.erase(bytes.begin() + std::ptrdiff_t(from), bytes.begin() + std::ptrdiff_t(from + n));
                break;
            }
            default: {
                // A piece copied elsewhere: tags and references out of place.
                const std::size_t from = at();
                const std::size_t n = std::min<std::size_t>(1 + random() % 16, bytes.size() - from);
                const Bytes piece(bytes.begin() + std::ptrdiff_t(from), bytes.begin() + std::ptrdiff_t(from + n));
                bytes.insert(bytes.begin() + std::ptrdiff_t(at()), piece.begin(), piece.end());
                break;
            }
            }
        }
        // What reads at all writes back in a form that is stable from then on.
        Bytes once, twice;
        const int cause = Read(bytes, &once);
        ASSERT_TRUE(cause >= CArchiveException::none && cause <= CArchiveException::badSchema) << "round " << round;
        if (cause == CArchiveException::none) {
            ++nRead;
            ASSERT_EQ(Read(once, &twice), CArchiveException::none) << "round " << round;
            ASSERT_EQ(twice, once) << "round " << round;
        }
    }
    // Both outcomes were exercised.
    EXPECT_GT(nRead, 0);
    EXPECT_LT(nRead, 4000);
}

TEST(ArchiveRobustnessTest, DeepestNestingReadsAndWritesOnALargeStack)
{
    const int nMax = CArchive::kMaxObjectDepth;
    const Bytes written = CLargeStack::Run([&] { return SampleChainArchive(nMax); });
    EXPECT_EQ(written, SampleChainBytes(nMax));

    const int nLength = CLargeStack::Run([&] {
        CArchiveSampleReader reader(written);
        CArchiveSampleChain* pHead = nullptr;
        reader.GetArchive() >> pHead;
        return ChainLength(pHead);
    });
    EXPECT_EQ(nLength, nMax);
}

TEST(ArchiveRobustnessTest, OneLevelDeeperIsRefused)
{
    const int nTooDeep = CArchive::kMaxObjectDepth + 1;
    EXPECT_EQ(CLargeStack::Run([&] { return Read(SampleChainBytes(nTooDeep)); }), CArchiveException::badIndex);

    const int cause = CLargeStack::Run([&] {
        try {
            SampleChainArchive(nTooDeep);
        } catch (const CArchiveException& e) {
            return e.m_cause;
        }
        return int(CArchiveException::none);
    });
    EXPECT_EQ(cause, CArchiveException::genericException);
}

TEST(LargeStackTest, RunsOnAStackOfTheAskedSize)
{
    EXPECT_GE(CLargeStack::Run(CurrentStackSize), CLargeStack::kDefaultStackSize);
    const std::size_t nSmall = CLargeStack::Run(CurrentStackSize, std::size_t(1) << 20);
    EXPECT_GE(nSmall, std::size_t(1) << 20);
    EXPECT_LT(nSmall, CLargeStack::kDefaultStackSize);

    bool ran = false;
    CLargeStack::Run([&] { ran = true; });
    EXPECT_TRUE(ran);
}

TEST(LargeStackTest, RethrowsInTheCaller)
{
    try {
        CLargeStack::Run([] { AfxThrowArchiveException(CArchiveException::badSchema, "a.qvk"); });
        FAIL() << "nothing thrown";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::badSchema);
        EXPECT_EQ(e.m_strFileName, "a.qvk");
    }
    EXPECT_THROW(CLargeStack::Run([]() -> int { throw std::bad_alloc(); }), std::bad_alloc);
}
