// results_dump <folder> [model]: every figure of the steel beams of the
// design benchmarks (KelvraDesignBeam.h, DunmarDesignBeam.h) and of the
// example documents of Kelvra and Dunmar, written so that two builds can be
// compared to the bit. Each model is built (the examples by the programs
// themselves, off the screen), calculated, and every registered field of
// every record of its record tree written to <model>.calc1.txt; then it is
// calculated once more into <model>.calc2.txt and saved as <model>.<ext>,
// with a copy <model>.notime.<ext> whose creation and save times are 0.
// Numbers are exact (doubles %.17g, floats %.9g), a link is the index of
// the linked record in its list. Without a model every model runs, each in
// a process of its own; the exit code is 0 when every one was written.
#include "bench/BenchProfileTable.h"
#include "bench/DunmarDesignBeam.h"
#include "bench/KelvraDesignBeam.h"
#include "framework/records/QvRecordInfo.h"
#include "platform/core/StringTable.h"
#include "programs/dunmar/app/QvDunmarApp.h"
#include "programs/dunmar/example/DunmarExample.h"
#include "programs/exampletool/ExampleTool.h"
#include "programs/kelvra/app/QvVuradeelkApp.h"
#include "programs/kelvra/app/QvVuradeelkDoc.h"
#include "programs/kelvra/example/VuraDeelkExample.h"
#include "steel/checks/StalKapTverrResult.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

const CResourceModule& QvKelvraModelResources();
const CResourceModule& QvStaticsResources();

namespace {

namespace fs = std::filesystem;

// Every registered field of the record in the order of registration.
void DescribeFields(std::string& rText, CQvRecord* pRecord)
{
    char buffer[96];
    const CWordArray& order = pRecord->GetRecordInfo()->GetRegistrationOrder();
    for (int i = 0; i < int(order.GetSize()); ++i) {
        const int nFieldId = order[i];
        switch (pRecord->GetFieldType(nFieldId)) {
        case QVT_BYTE:
            std::snprintf(buffer, sizeof buffer, " %d=%u", nFieldId, unsigned(pRecord->GetFieldByte(nFieldId)));
            break;
        case QVT_BOOL:
        case QVT_INT:
        case QVT_LONG:
            std::snprintf(buffer, sizeof buffer, " %d=%d", nFieldId, pRecord->GetFieldInt(nFieldId));
            break;
        case QVT_FLOAT:
            std::snprintf(buffer, sizeof buffer, " %d=%.9g", nFieldId, double(pRecord->GetFieldFloat(nFieldId)));
            break;
        case QVT_DOUBLE:
            std::snprintf(buffer, sizeof buffer, " %d=%.17g", nFieldId, pRecord->GetFieldDouble(nFieldId));
            break;
        case QVT_STRING:
            rText += " " + std::to_string(nFieldId) + "='"
                     + static_cast<const char*>(pRecord->GetFieldString(nFieldId)) + "'";
            continue;
        case QVT_TIME:
            std::snprintf(buffer, sizeof buffer, " %d=%lu", nFieldId,
                          static_cast<unsigned long>(pRecord->GetFieldTime(nFieldId).GetTime32()));
            break;
        case QVT_RECORD: {
            CQvRecord* pLinked = pRecord->GetFieldRecord(nFieldId);
            std::snprintf(buffer, sizeof buffer, " %d=@%d", nFieldId, pLinked ? pLinked->GetListIndex() : -1);
            break;
        }
        default:
            std::snprintf(buffer, sizeof buffer, " %d:type%d", nFieldId, pRecord->GetFieldType(nFieldId));
            break;
        }
        rText += buffer;
    }
    rText += '\n';
}

// The record and every record below it, list by list, the corners of a
// cross-section result too.
void DescribeTree(std::string& rText, const std::string& indent, CQvRecord* pRecord)
{
    rText += indent;
    rText += pRecord->GetRuntimeClass()->m_lpszClassName;
    DescribeFields(rText, pRecord);
    for (CQvRecordList* pList : pRecord->GetChildLists()) {
        rText += indent + "list " + std::to_string(pRecord->GetChildListId(pList)) + "\n";
        for (CQvRecord* pChild : RecordsOf(pList))
            DescribeTree(rText, indent + " ", pChild);
    }
    if (auto* pResult = dynamic_cast<CStalKapTverrResult*>(pRecord)) {
        rText += indent + "corners\n";
        for (CQvRecord* pCorner : RecordsOf(pResult->GetCornerList()))
            DescribeTree(rText, indent + " ", pCorner);
    }
}

bool WriteText(const fs::path& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    if (!file)
        std::fprintf(stderr, "results_dump: %s was not written\n", path.c_str());
    return bool(file);
}

// What the calculation answered (of an example's first one, that the
// example was made), the document's status and its whole record tree into
// <model>.calc<n>.txt.
bool WriteCalculation(const fs::path& base, int nCalculation, long long nAnswer, const CQmtDocument& document)
{
    std::string text = "answer " + std::to_string(nAnswer) + "\n";
    text += "status " + std::to_string(document.GetCalcStatus()) + "\n";
    if (CQvRecord* pRoot = document.GetRootRecord())
        DescribeTree(text, "", pRoot);
    return WriteText(base.string() + ".calc" + std::to_string(nCalculation) + ".txt", text);
}

// The position after the archive's string at nAt (a header's strings are
// short: one byte of length, or 0xFF and two bytes), or past the end.
std::size_t SkipString(const std::vector<char>& bytes, std::size_t nAt)
{
    if (nAt >= bytes.size())
        return bytes.size();
    const auto byteAt = [&bytes](std::size_t n) { return std::size_t(static_cast<unsigned char>(bytes[n])); };
    if (byteAt(nAt) != 0xFF)
        return nAt + 1 + byteAt(nAt);
    if (nAt + 3 > bytes.size())
        return bytes.size();
    return nAt + 3 + (byteAt(nAt + 1) | byteAt(nAt + 2) << 8);
}

// A copy of the saved document with the times of its header (creation and
// save) set to 0. The header: its number, the marker, the program type, the
// norm and the language, the creation time, its user, the save time.
bool WriteWithoutTimes(const fs::path& saved, const fs::path& copy)
{
    std::ifstream in(saved, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t nCreated = SkipString(bytes, 4) + 12;
    const std::size_t nSaved = SkipString(bytes, nCreated + 4);
    if (nSaved + 4 > bytes.size()) {
        std::fprintf(stderr, "results_dump: the header of %s is not understood\n", saved.c_str());
        return false;
    }
    std::memset(bytes.data() + nCreated, 0, 4);
    std::memset(bytes.data() + nSaved, 0, 4);
    std::ofstream out(copy, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    out.close();
    return bool(out);
}

// A benchmark beam: built on the benchmark's table, calculated twice as the
// benchmark calculates it, saved.
template <class TBeam>
int DumpBenchBeam(const fs::path& base, const char* pszExtension)
{
    const CResourceModuleScope staticsStrings(QvStaticsResources());
    const CResourceModuleScope strings(QvKelvraModelResources());
    CBenchProfileTable table;
    TBeam beam(table.table);
    const fs::path saved = base.string() + pszExtension;
    for (int nCalculation = 1; nCalculation <= 2; ++nCalculation) {
        if (!WriteCalculation(base, nCalculation, beam.options->GetRunFlags(0), beam))
            return EXIT_FAILURE;
    }
    if (!beam.OnSaveDocument(saved.c_str()))
        return EXIT_FAILURE;
    return WriteWithoutTimes(saved, base.string() + ".notime" + pszExtension) ? EXIT_SUCCESS : EXIT_FAILURE;
}

// A program's example document, made by the program as its example tool
// makes it, written after that calculation and after one more, then saved
// by the tool.
template <class TApp>
class CExampleDumpApp : public CExampleToolApp<TApp> {
public:
    using Make = BOOL (*)(CQvVuradeelkDoc&);
    CExampleDumpApp(fs::path base, Make pMake)
        : CExampleToolApp<TApp>("results_dump"), m_base(std::move(base)), m_pMake(pMake)
    {
    }

private:
    void NewDocument() override { this->StartProgramKind(EProgramKind::steel); }
    BOOL MakeExample(CQvDocument& rDocument) override
    {
        auto* pDocument = dynamic_cast<CQvVuradeelkDoc*>(&rDocument);
        if (!pDocument || !m_pMake(*pDocument) || !WriteCalculation(m_base, 1, TRUE, *pDocument))
            return FALSE;
        return WriteCalculation(m_base, 2, pDocument->CalculateResults(), *pDocument);
    }

    fs::path m_base;
    Make m_pMake;
};

template <class TApp>
int DumpExample(char* pszProgram, const fs::path& base, const char* pszExtension,
                BOOL (*pMake)(CQvVuradeelkDoc&))
{
    CExampleDumpApp<TApp> app(base, pMake);
    std::string path = base.string() + pszExtension;
    char* args[] = {pszProgram, path.data(), nullptr};
    if (RunExampleTool(2, args, "results_dump", pszExtension, app.m_path) != EXIT_SUCCESS)
        return EXIT_FAILURE;
    return WriteWithoutTimes(path, base.string() + ".notime" + pszExtension) ? EXIT_SUCCESS : EXIT_FAILURE;
}

struct SModel {
    const char* pszName;
    int (*pDump)(char* pszProgram, const fs::path& base);
};

const SModel kModels[] = {
    {"kelvra_design_bench", [](char*, const fs::path& base) { return DumpBenchBeam<CKelvraDesignBeam>(base, ".qvh"); }},
    {"dunmar_calc_bench",
     [](char*, const fs::path& base) {
         CDunmarIdentity program;
         const CQvAppInfoScope identity(program);
         return DumpBenchBeam<CDunmarDesignBeam>(base, ".qvb");
     }},
    {"kelvra_example",
     [](char* pszProgram, const fs::path& base) {
         return DumpExample<CQvVuradeelkApp>(pszProgram, base, ".qvh", &CVuraDeelkExample::Make);
     }},
    {"dunmar_example",
     [](char* pszProgram, const fs::path& base) {
         return DumpExample<CQvDunmarApp>(pszProgram, base, ".qvb", &CDunmarExample::Make);
     }},
};

// The model in a process of its own, this program run again; its exit code.
int RunInOwnProcess(char* pszFolder, const char* pszModel)
{
    char self[] = "/proc/self/exe";
    std::string model = pszModel;
    char* args[] = {self, pszFolder, model.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, self, nullptr, nullptr, args, environ) != 0)
        return EXIT_FAILURE;
    int nStatus = 0;
    if (waitpid(pid, &nStatus, 0) != pid || !WIFEXITED(nStatus))
        return EXIT_FAILURE;
    return WEXITSTATUS(nStatus);
}

int Usage()
{
    std::fprintf(stderr, "usage: results_dump <folder> [model]\nmodels:");
    for (const SModel& model : kModels)
        std::fprintf(stderr, " %s", model.pszName);
    std::fprintf(stderr, "\n");
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    constexpr std::size_t kMaxPath = 4096;
    if (argc < 2 || argc > 3 || !*argv[1] || std::strlen(argv[1]) >= kMaxPath)
        return Usage();
    std::error_code error;
    const fs::path folder = fs::absolute(argv[1], error);
    if (!error)
        fs::create_directories(folder, error);
    if (error || !fs::is_directory(folder)) {
        std::fprintf(stderr, "results_dump: no folder %s\n", argv[1]);
        return EXIT_FAILURE;
    }
    if (argc == 2) {
        int nResult = EXIT_SUCCESS;
        for (const SModel& model : kModels)
            if (RunInOwnProcess(argv[1], model.pszName) != EXIT_SUCCESS) {
                std::fprintf(stderr, "results_dump: %s failed\n", model.pszName);
                nResult = EXIT_FAILURE;
            }
        return nResult;
    }
    for (const SModel& model : kModels)
        if (std::strcmp(argv[2], model.pszName) == 0)
            return model.pDump(argv[0], folder / model.pszName);
    return Usage();
}
