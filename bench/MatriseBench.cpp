// The inverses of a 500-node continuous beam's systems (bending 1000 x 1000,
// half-bandwidth 3; axial 500 x 500, tridiagonal): the banded solvers of
// CQvMatrise beside the plain dense reference in the same run. The results
// are compared bit for bit first; the speed-up of each pair is printed
// after the timings. Exit code 1 when any result differs. Gauss-Jordan
// inverts only the tridiagonal axial system correctly; it also runs on the
// bending system as a wider banded input of the comparison. Its plain form
// is already O(n^2) and the inverse is dense, so it gains far less than
// Cholesky, whose plain form is O(n^3).
#include "bench/BeamSystems.h"
#include "bench/PlainSolvers.h"
#include "statics/matrix/QvMatrise.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kNodes = 500;
constexpr int kSupportEvery = 10;

using Inverter = int (*)(const CQvMatrise&, CQvMatrise&);

int FastCholesky(const CQvMatrise& a, CQvMatrise& result)
{
    int nError = 0;
    a.InvertCholesky(result, nError);
    return nError;
}

int PlainCholesky(const CQvMatrise& a, CQvMatrise& result)
{
    int nError = 0;
    CPlainSolvers::InvertCholesky(a, result, nError);
    return nError;
}

int FastGaussJordan(const CQvMatrise& a, CQvMatrise& result)
{
    return a.InvertGaussJordan(result);
}

int PlainGaussJordan(const CQvMatrise& a, CQvMatrise& result)
{
    return CPlainSolvers::InvertGaussJordan(a, result);
}

struct CPair {
    std::string name;
    const CQvMatrise* pSystem;
    Inverter fast;
    Inverter plain;
};

bool SameBits(const CQvMatrise& a, const CQvMatrise& b)
{
    if (a.GetRows() != b.GetRows() || a.GetColumns() != b.GetColumns())
        return false;
    const std::size_t n = std::size_t(a.GetRows()) * std::size_t(a.GetColumns());
    return n == 0 || std::memcmp(a.GetData(), b.GetData(), n * sizeof(double)) == 0;
}

void Time(benchmark::State& state, const CQvMatrise* pSystem, Inverter invert)
{
    // The Gauss-Jordan result comes sized, as its callers hand it over.
    CQvMatrise result(pSystem->GetRows(), pSystem->GetColumns());
    for (auto _ : state) {
        benchmark::DoNotOptimize(invert(*pSystem, result));
        benchmark::ClobberMemory();
    }
}

// Keeps the real time per iteration of every benchmark by name.
class CTimeKeeper : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                m_seconds[run.run_name.function_name] = run.GetAdjustedRealTime() * 1e-3; // ms
        ConsoleReporter::ReportRuns(runs);
    }
    double Milliseconds(const std::string& name) const
    {
        auto it = m_seconds.find(name);
        return it == m_seconds.end() ? 0.0 : it->second * 1e3;
    }

private:
    std::map<std::string, double> m_seconds;
};

} // namespace

int main(int argc, char** argv)
{
    const CQvMatrise bending = CBeamSystems::Bending(kNodes, kSupportEvery);
    const CQvMatrise axial = CBeamSystems::Axial(kNodes);
    const std::vector<CPair> pairs = {
        {"InvertCholesky/bending", &bending, FastCholesky, PlainCholesky},
        {"InvertCholesky/axial", &axial, FastCholesky, PlainCholesky},
        {"InvertGaussJordan/axial", &axial, FastGaussJordan, PlainGaussJordan},
        {"InvertGaussJordan/bending", &bending, FastGaussJordan, PlainGaussJordan},
    };

    bool bAllSame = true;
    std::printf("Results (banded vs plain):\n");
    for (const CPair& pair : pairs) {
        CQvMatrise fast(pair.pSystem->GetRows(), pair.pSystem->GetColumns());
        CQvMatrise plain(fast);
        const int nFast = pair.fast(*pair.pSystem, fast);
        const int nPlain = pair.plain(*pair.pSystem, plain);
        const bool bSame = nFast == nPlain && SameBits(fast, plain);
        bAllSame = bAllSame && bSame;
        std::printf("  %-28s %4d x %-4d  code %d/%d  %s\n", pair.name.c_str(), pair.pSystem->GetRows(),
                    pair.pSystem->GetColumns(), nFast, nPlain, bSame ? "identical bits" : "DIFFERENT");
    }

    for (const CPair& pair : pairs) {
        benchmark::RegisterBenchmark((pair.name + "/banded").c_str(), Time, pair.pSystem, pair.fast)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark((pair.name + "/plain").c_str(), Time, pair.pSystem, pair.plain)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    CTimeKeeper keeper;
    benchmark::RunSpecifiedBenchmarks(&keeper);

    std::printf("\nSpeed-up of the banded solvers (plain time / banded time):\n");
    double totalFast = 0;
    double totalPlain = 0;
    for (const CPair& pair : pairs) {
        const double fast = keeper.Milliseconds(pair.name + "/banded");
        const double plain = keeper.Milliseconds(pair.name + "/plain");
        if (fast <= 0 || plain <= 0)
            continue;
        totalFast += fast;
        totalPlain += plain;
        std::printf("  %-28s %10.3f ms  %10.3f ms  x %.1f\n", pair.name.c_str(), fast, plain, plain / fast);
    }
    if (totalFast > 0)
        std::printf("  %-28s %10.3f ms  %10.3f ms  x %.1f\n", "all", totalFast, totalPlain, totalPlain / totalFast);
    benchmark::Shutdown();
    return bAllSame ? 0 : 1;
}
