// Damaged archives: every truncation and thousands of seeded mutations of
// valid archives read cleanly (a result or an archive/file exception, no
// crash, no leak), and the deepest allowed nesting reads and writes on a
// large stack while one level more is refused.
#include "platform/core/Archive.h"
#include "platform/core/LargeStack.h"
#include "platform/core/MemFile.h"
#include "platform/core/ObList.h"

#include <gtest/gtest.h>

#include <memory>
#include <pthread.h>
#include <random>
#include <vector>

namespace {

using Bytes = std::vector<BYTE>;

// A bit of everything the documents hold: text, numbers, a time, a child
// object, a list written in place and a list written as an object. Owns
// nothing: whoever read it deletes what the archive created.
class CRobTestNode : public CObject {
    DECLARE_SERIAL(CRobTestNode)
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_name << m_number << m_ratio << m_time << m_pChild;
        else
            ar >> m_name >> m_number >> m_ratio >> m_time >> m_pChild;
        m_items.Serialize(ar);
        if (ar.IsStoring())
            ar << m_pRefs;
        else
            ar >> m_pRefs;
    }

    CString m_name;
    std::int32_t m_number = 0;
    double m_ratio = 0;
    CTime m_time;
    CObject* m_pChild = nullptr;
    CObList m_items;
    CObList* m_pRefs = nullptr;
};

class CRobTestChain : public CObject {
    DECLARE_SERIAL(CRobTestChain)
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_pNext;
        else
            ar >> m_pNext;
    }

    CRobTestChain* m_pNext = nullptr;
};

IMPLEMENT_SERIAL(CRobTestNode, CObject, 3)
IMPLEMENT_SERIAL(CRobTestChain, CObject, 1)

// Object graphs built for writing; they own their objects.
struct Graph {
    std::vector<std::unique_ptr<CObject>> objects;

    template <class T>
    T* New()
    {
        objects.push_back(std::make_unique<T>());
        return static_cast<T*>(objects.back().get());
    }

    CRobTestNode* Node(const char* name, std::int32_t number)
    {
        auto* p = New<CRobTestNode>();
        p->m_name = name;
        p->m_number = number;
        p->m_ratio = number / 7.0;
        p->m_time = CTime(std::time_t(1700000000 + number));
        return p;
    }
};

Bytes Write(const CObject* pRoot)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar << pRoot;
    ar.Close();
    return file.Detach();
}

// Reads one object from bytes; answers the archive cause (none when it was
// read, -1 for a file exception). When pRewritten is given and the read
// succeeded, it gets the object written back. Everything created is deleted.
int Read(const Bytes& bytes, Bytes* pRewritten = nullptr)
{
    CMemFile file(bytes.data(), bytes.size());
    CArchive ar(&file, CArchive::load);
    int cause = CArchiveException::none;
    try {
        const CObject* pRoot = ar.ReadObject(nullptr);
        if (pRewritten)
            *pRewritten = Write(pRoot);
    } catch (const CArchiveException& e) {
        cause = e.m_cause;
    } catch (const CFileException&) {
        cause = -1;
    }
    for (CObject* pOb : ar.GetCreatedObjects())
        delete pOb;
    return cause;
}

// A tree with shared and cyclic references, lists of both kinds, long and
// non-ASCII text.
Bytes TreeArchive()
{
    Graph g;
    CRobTestNode* pRoot = g.Node("rot æøå", 1);
    CRobTestNode* pChild = g.Node("barn", -2);
    pChild->m_name = CString('L', 300);
    pRoot->m_pChild = pChild;
    pChild->m_pChild = pRoot; // back up to the root
    pRoot->m_pRefs = g.New<CObList>();
    for (int i = 0; i < 4; ++i) {
        CRobTestNode* pItem = g.Node("element", 10 + i);
        pRoot->m_items.AddTail(pItem);
        pRoot->m_pRefs->AddTail(pItem);
        pItem->m_items.AddTail(pChild);
        pItem->m_items.AddTail(static_cast<CObject*>(nullptr));
    }
    pChild->m_pRefs = pRoot->m_pRefs; // one list, two owners
    pChild->m_items.AddTail(g.New<CRobTestChain>());
    return Write(pRoot);
}

// Many siblings: counts above a byte, and class references throughout.
Bytes WideArchive()
{
    Graph g;
    CRobTestNode* pRoot = g.Node("bred", 0);
    for (int i = 0; i < 300; ++i) {
        CRobTestNode* pItem = g.Node(i % 2 ? "x" : "", i);
        pRoot->m_items.AddTail(pItem);
        if (i % 3 == 0)
            pRoot->m_items.AddTail(pItem);
    }
    return Write(pRoot);
}

Bytes ChainArchive(int nLength)
{
    Graph g;
    CRobTestChain* pHead = nullptr;
    for (int i = 0; i < nLength; ++i) {
        auto* p = g.New<CRobTestChain>();
        p->m_pNext = pHead;
        pHead = p;
    }
    return Write(pHead);
}

std::vector<Bytes> ValidArchives()
{
    return {TreeArchive(), WideArchive(), ChainArchive(40)};
}

// The written form of a chain of n objects, by hand.
Bytes ChainBytes(int n)
{
    Bytes bytes{0xFF, 0xFF, 0x01, 0x00, 13, 0};
    const std::string_view name = "CRobTestChain";
    bytes.insert(bytes.end(), name.begin(), name.end());
    for (int i = 1; i < n; ++i)
        bytes.insert(bytes.end(), {0x01, 0x80});
    bytes.insert(bytes.end(), {0x00, 0x00});
    return bytes;
}

int ChainLength(const CRobTestChain* p)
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
    const Bytes written = CLargeStack::Run([&] { return ChainArchive(nMax); });
    EXPECT_EQ(written, ChainBytes(nMax));

    const int nLength = CLargeStack::Run([&] {
        CMemFile file(written.data(), written.size());
        CArchive ar(&file, CArchive::load);
        CRobTestChain* pHead = nullptr;
        ar >> pHead;
        const int n = ChainLength(pHead);
        for (CObject* pOb : ar.GetCreatedObjects())
            delete pOb;
        return n;
    });
    EXPECT_EQ(nLength, nMax);
}

TEST(ArchiveRobustnessTest, OneLevelDeeperIsRefused)
{
    const int nTooDeep = CArchive::kMaxObjectDepth + 1;
    EXPECT_EQ(CLargeStack::Run([&] { return Read(ChainBytes(nTooDeep)); }), CArchiveException::badIndex);

    const int cause = CLargeStack::Run([&] {
        try {
            ChainArchive(nTooDeep);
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
