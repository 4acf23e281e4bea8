// libFuzzer target: any bytes read as an archive of the sample classes
// (text, numbers, a child object, object lists, a versionable schema,
// chains) must either read or fail with an archive or file exception,
// without crash, leak or hang. What reads is written back, and that form
// must read again and write back byte for byte the same.
//
// Built with -DQV_ARCHIVE_FUZZ_SEEDS instead, the same file is the seed
// writer: `fuzz_archive_seeds DIR` fills DIR with valid archives.
#include "platform/core/LargeStack.h"
#include "tests/support/ArchiveSamples.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

void CheckOneInput(const BYTE* pData, std::size_t nSize)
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

std::vector<std::pair<std::string, ArchiveBytes>> Seeds()
{
    std::vector<std::pair<std::string, ArchiveBytes>> seeds;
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

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    for (const auto& seed : Seeds()) {
        const ArchiveBytes& bytes = seed.second;
        // A seed that the target would refuse is no seed.
        CLargeStack::Run([&] { CheckOneInput(bytes.data(), bytes.size()); });
        const std::string path = std::string(argv[1]) + "/seed-" + seed.first;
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
