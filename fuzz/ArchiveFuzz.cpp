// libFuzzer target: any bytes read as an archive of a few registered
// classes (text, numbers, a child object, object lists, a versionable
// schema) must either read or fail with an archive or file exception,
// without crash, leak or hang. What reads is written back, and that form
// must read again and write back byte for byte the same.
//
// Built with -DQV_ARCHIVE_FUZZ_SEEDS instead, the same file is the seed
// writer: `fuzz_archive_seeds DIR` fills DIR with valid archives.
#include "platform/core/Archive.h"
#include "platform/core/LargeStack.h"
#include "platform/core/MemFile.h"
#include "platform/core/ObList.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<BYTE>;

class CFuzzNode : public CObject {
    DECLARE_SERIAL(CFuzzNode)
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_name << m_number << m_word << m_ratio << m_time << m_pChild;
        else
            ar >> m_name >> m_number >> m_word >> m_ratio >> m_time >> m_pChild;
        m_items.Serialize(ar);
        if (ar.IsStoring())
            ar << m_pRefs;
        else
            ar >> m_pRefs;
    }

    CString m_name;
    std::int32_t m_number = 0;
    WORD m_word = 0;
    double m_ratio = 0;
    CTime m_time;
    CObject* m_pChild = nullptr; // none of the pointers owns
    CObList m_items;
    CObList* m_pRefs = nullptr;
};

// Schema 2 added the note; older objects are read without it.
class CFuzzLeaf : public CObject {
    DECLARE_SERIAL(CFuzzLeaf)
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar << m_value << m_note;
            return;
        }
        const UINT nSchema = ar.GetObjectSchema();
        ar >> m_value;
        if (nSchema >= 2)
            ar >> m_note;
    }

    float m_value = 0;
    CString m_note;
};

IMPLEMENT_SERIAL(CFuzzNode, CObject, 1)
IMPLEMENT_SERIAL(CFuzzLeaf, CObject, VERSIONABLE_SCHEMA | 2)

// Reads objects until the bytes end; the created objects are deleted when
// the reader goes, whatever happened.
class Reader {
public:
    Reader(const BYTE* pData, std::size_t nSize) : m_file(pData, nSize), m_ar(&m_file, CArchive::load) {}
    ~Reader()
    {
        for (CObject* pOb : m_ar.GetCreatedObjects())
            delete pOb;
    }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // The objects read; false when the archive was refused.
    bool ReadAll(std::vector<CObject*>& roots)
    {
        try {
            while (m_ar.GetBytesLeft() > 0)
                roots.push_back(m_ar.ReadObject(nullptr));
            return true;
        } catch (const CArchiveException&) {
        } catch (const CFileException&) {
        }
        return false;
    }

private:
    CMemFile m_file;
    CArchive m_ar;
};

Bytes WriteAll(const std::vector<CObject*>& roots)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    for (const CObject* pOb : roots)
        ar << pOb;
    ar.Close();
    return file.Detach();
}

void CheckOneInput(const BYTE* pData, std::size_t nSize)
{
    Bytes once;
    {
        Reader reader(pData, nSize);
        std::vector<CObject*> roots;
        if (!reader.ReadAll(roots))
            return;
        once = WriteAll(roots);
    }
    Reader reader(once.data(), once.size());
    std::vector<CObject*> roots;
    if (!reader.ReadAll(roots) || WriteAll(roots) != once) {
        std::fprintf(stderr, "archive written back does not read back the same\n");
        std::abort();
    }
}

} // namespace

#ifndef QV_ARCHIVE_FUZZ_SEEDS

// Runs on the fuzzer's main thread, not on a large stack as documents do:
// a thread per input costs nine tenths of the speed, and the deepest nesting
// the archive lets through needs about 4 MiB here (scripts/fuzz raises the
// stack limit to be sure).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize)
{
    CheckOneInput(pData, nSize);
    return 0;
}

#else

namespace {

struct Graph {
    std::vector<std::unique_ptr<CObject>> objects;

    template <class T>
    T* New()
    {
        objects.push_back(std::make_unique<T>());
        return static_cast<T*>(objects.back().get());
    }
};

std::vector<std::pair<std::string, Bytes>> Seeds()
{
    std::vector<std::pair<std::string, Bytes>> seeds;
    {
        Graph g;
        auto* pRoot = g.New<CFuzzNode>();
        pRoot->m_name = "rot æøå";
        pRoot->m_number = -5;
        pRoot->m_ratio = 0.25;
        pRoot->m_time = CTime(std::time_t(1700000000));
        auto* pChild = g.New<CFuzzNode>();
        pChild->m_name = CString('x', 300);
        pChild->m_pChild = pRoot;
        pRoot->m_pChild = pChild;
        pRoot->m_pRefs = g.New<CObList>();
        for (int i = 0; i < 3; ++i) {
            auto* pLeaf = g.New<CFuzzLeaf>();
            pLeaf->m_value = float(i);
            pLeaf->m_note = i ? "note" : "";
            pRoot->m_items.AddTail(pLeaf);
            pRoot->m_pRefs->AddTail(pLeaf);
            pChild->m_items.AddTail(pLeaf);
        }
        pChild->m_items.AddTail(static_cast<CObject*>(nullptr));
        pChild->m_pRefs = pRoot->m_pRefs;
        seeds.emplace_back("tree", WriteAll({pRoot, pChild, nullptr}));
    }
    {
        Graph g;
        auto* pRoot = g.New<CFuzzNode>();
        for (int i = 0; i < 300; ++i)
            pRoot->m_items.AddTail(i % 2 ? static_cast<CObject*>(g.New<CFuzzLeaf>()) : g.New<CFuzzNode>());
        seeds.emplace_back("wide", WriteAll({pRoot}));
    }
    for (int nDepth : {50, CArchive::kMaxObjectDepth}) {
        Graph g;
        CFuzzNode* pHead = nullptr;
        for (int i = 0; i < nDepth; ++i) {
            auto* p = g.New<CFuzzNode>();
            p->m_pChild = pHead;
            pHead = p;
        }
        const Bytes bytes = CLargeStack::Run([&] { return WriteAll({pHead}); });
        seeds.emplace_back("chain-" + std::to_string(nDepth), bytes);
    }
    {
        // Strings at the length-form boundaries, in one node each.
        Graph g;
        std::vector<CObject*> roots;
        for (int nLength : {0, 254, 255, 1000}) {
            auto* p = g.New<CFuzzNode>();
            p->m_name = CString('s', nLength);
            roots.push_back(p);
        }
        seeds.emplace_back("strings", WriteAll(roots));
    }
    {
        // A leaf of the old schema, without its note.
        const Bytes old = {0xFF, 0xFF, 0x01, 0x00, 9, 0, 'C', 'F', 'u', 'z', 'z', 'L', 'e', 'a', 'f', 0, 0, 0x80, 0x3F};
        seeds.emplace_back("old-leaf", old);
    }
    return seeds;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    for (const auto& seed : Seeds()) {
        const auto& [name, bytes] = seed;
        // A seed that the target would refuse is no seed.
        CLargeStack::Run([&] { CheckOneInput(seed.second.data(), seed.second.size()); });
        const std::string path = std::string(argv[1]) + "/seed-" + name;
        std::FILE* pFile = std::fopen(path.c_str(), "wb");
        bool ok = pFile && std::fwrite(bytes.data(), 1, bytes.size(), pFile) == bytes.size();
        if (pFile && std::fclose(pFile) != 0)
            ok = false;
        if (!ok) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}

#endif
