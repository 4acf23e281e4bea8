// libFuzzer target: any bytes pasted as clipboard rows into a list of three
// items shown by a binding with a column of every field type. The first
// byte chooses the reading (bit 0: in place; bit 1: the binding can make a
// record for rows it drops), the rest is the block. A paste either reads,
// and undoing it gives back the list as it was, or is refused with the
// paste failure shown and nothing changed; never a crash, undefined
// behaviour, leak or hang. The seeds are blocks the binding wrote.
#include "fuzz/FuzzTarget.h"
#include "framework/undo/QvUndoList.h"
#include "platform/core/ScriptedResponder.h"
#include "tests/framework/binding/RowsTestSupport.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* kPasteFailed = "Dette gikk til @&* @@£$!";

[[noreturn]] void Fail(const char* pszWhat)
{
    std::fprintf(stderr, "%s\n", pszWhat);
    std::abort();
}

} // namespace

void FuzzCheck(const std::uint8_t* pData, std::size_t nSize)
{
    if (nSize == 0)
        return;
    CScriptedResponder boxes;
    CTestDocument doc;
    FillSample(doc, 3);
    CAllTypesInfo info(doc, (pData[0] & 2) != 0);
    const std::string before = WriteBlock(info);
    const std::string block(reinterpret_cast<const char*>(pData + 1), nSize - 1);
    if (!PasteBlock(info, block, (pData[0] & 1) != 0)) {
        if (boxes.GetCount() != 1 || boxes.GetLast().text != kPasteFailed)
            Fail("a refused paste is not reported once");
        if (WriteBlock(info) != before)
            Fail("a refused paste changed the list");
        return;
    }
    if (boxes.GetCount() != 0)
        Fail("a paste that read reported a failure");
    doc.GetUndoList()->Undo();
    if (WriteBlock(info) != before)
        Fail("undoing a paste does not give the list back");
}

std::vector<FuzzSeed> FuzzSeeds()
{
    std::vector<FuzzSeed> seeds;
    for (int n : {0, 1, 3, 6}) {
        CTestDocument doc;
        FillSample(doc, n);
        CAllTypesInfo info(doc);
        const std::string block = WriteBlock(info);
        for (std::uint8_t mode : {0, 1, 3}) {
            std::vector<std::uint8_t> bytes{mode};
            bytes.insert(bytes.end(), block.begin(), block.end());
            seeds.emplace_back("rows" + std::to_string(n) + "-mode" + std::to_string(mode), bytes);
        }
    }
    return seeds;
}
