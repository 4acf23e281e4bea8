#include "fuzz/FuzzTarget.h"

#include "platform/core/LargeStack.h"

#include <cstdio>

#ifndef QV_FUZZ_SEEDS

// Runs on the fuzzer's main thread, not on a large stack as documents do:
// a thread per input costs nine tenths of the speed, and the deepest nesting
// the archive lets through needs about 4 MiB here (scripts/fuzz raises the
// stack limit to be sure).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize)
{
    FuzzCheck(pData, nSize);
    return 0;
}

#else

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    for (const FuzzSeed& seed : FuzzSeeds()) {
        const std::vector<std::uint8_t>& bytes = seed.second;
        // A seed that the target would refuse is no seed.
        CLargeStack::Run([&] { FuzzCheck(bytes.data(), bytes.size()); });
        const std::string path = std::string(argv[1]) + "/seed-" + seed.first;
        std::FILE* pFile = std::fopen(path.c_str(), "wb");
        bool ok = !bytes.empty() && pFile && std::fwrite(bytes.data(), 1, bytes.size(), pFile) == bytes.size();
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
