// libFuzzer target: any bytes read as an archive of the sample classes
// (text, numbers, a child object, object lists, a versionable schema,
// chains) must either read or fail with an archive or file exception,
// without crash, leak or hang. What reads is written back, and that form
// must read again and write back byte for byte the same. The seeds are
// valid archives.
#include "fuzz/FuzzTarget.h"
#include "platform/core/LargeStack.h"
#include "tests/support/ArchiveSamples.h"

#include <cstdio>
#include <cstdlib>

void FuzzCheck(const std::uint8_t* pData, std::size_t nSize)
{
    ArchiveBytes once;
    {
        CArchiveSampleReader reader(pData, nSize);
        std::vector<CObject*> roots;
        if (reader.Read(roots, true) != CArchiveException::none)
            return;
        once = WriteArchiveSamples({roots.begin(), roots.end()});
    }
    CArchiveSampleReader reader(once);
    std::vector<CObject*> roots;
    if (reader.Read(roots, true) != CArchiveException::none || WriteArchiveSamples({roots.begin(), roots.end()}) != once) {
        std::fprintf(stderr, "archive written back does not read back the same\n");
        std::abort();
    }
}

std::vector<FuzzSeed> FuzzSeeds()
{
    std::vector<FuzzSeed> seeds;
    seeds.emplace_back("tree", SampleTreeArchive());
    seeds.emplace_back("wide", SampleWideArchive());
    for (int nDepth : {50, CArchive::kMaxObjectDepth})
        seeds.emplace_back("chain-" + std::to_string(nDepth),
                           CLargeStack::Run([&] { return SampleChainArchive(nDepth); }));
    {
        // Strings at the length-form boundaries, in one node each.
        CArchiveSampleGraph g;
        std::vector<const CObject*> roots;
        for (int nLength : {0, 254, 255, 1000}) {
            auto* p = g.New<CArchiveSampleNode>();
            p->m_name = CString('s', nLength);
            roots.push_back(p);
        }
        seeds.emplace_back("strings", WriteArchiveSamples(roots));
    }
    {
        // A leaf of the old schema, without its note.
        const std::string name = "CArchiveSampleLeaf";
        ArchiveBytes old{0xFF, 0xFF, 0x01, 0x00, BYTE(name.size()), 0};
        old.insert(old.end(), name.begin(), name.end());
        old.insert(old.end(), {0, 0, 0x80, 0x3F});
        seeds.emplace_back("old-leaf", old);
    }
    return seeds;
}
