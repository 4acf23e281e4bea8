// The calculation of the largest continuous beam: 500 calculation nodes
// (24 spans cut into elements of a twentieth, 19 of them cut once more by a
// normal force), second order in both planes with the bow imperfection,
// 50 combinations of a permanent load, a normal force, a span-wise live
// load over three spans and a horizontal load: 1600 load-factor
// alternatives. The engine's band solvers beside the plain dense inverses
// that the calculation was first written with (each system inverted once,
// one matrix-vector product per alternative), on one core. The two give
// the same envelopes to round-off (checked first; exit code 1 when not).
//
// Then the time of a first-order run of the same beam whose 50
// combinations are one load case each, side by side with the default
// allocator, in fresh memory (every page freed before the run given back
// to the system, as the first run of a program finds it) and in reused
// memory (the allocator keeps what was freed), with the most memory a run
// holds and all it allocates.
#include "bench/PlainSolvers.h"
#include "statics/engine/BeamEngine.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "statics/matrix/QvMatrise.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <ctime>
#include <memory>
#include <new>
#include <vector>

// What the program holds and has allocated, counted by the global
// operator new and delete below.
namespace memory {

std::size_t live = 0, peak = 0, total = 0;

void* Allocate(std::size_t n)
{
    void* p = std::malloc(n ? n : 1);
    if (!p)
        throw std::bad_alloc();
    live += malloc_usable_size(p);
    total += malloc_usable_size(p);
    peak = std::max(peak, live);
    return p;
}

void Free(void* p)
{
    if (!p)
        return;
    live -= malloc_usable_size(p);
    std::free(p);
}

} // namespace memory

void* operator new(std::size_t n)
{
    return memory::Allocate(n);
}
void* operator new[](std::size_t n)
{
    return memory::Allocate(n);
}
void operator delete(void* p) noexcept
{
    memory::Free(p);
}
void operator delete[](void* p) noexcept
{
    memory::Free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    memory::Free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    memory::Free(p);
}

namespace {

constexpr int kSpans = 24;
constexpr int kCutSpans = 19;
constexpr int kCombinations = 50;
constexpr double kLength = 6000;

SBeamLoad Load(int kind, int direction, double position, double value)
{
    return SBeamLoad{kind, direction, position, 0, value, 0};
}

// nSpans spans, nCut of them with a normal force; spans at most 24.
// Second order with the bow imperfection, or first order with every
// combination one load case at a fixed factor.
SBeamEngineInput Model(int nSpans, int nCut, bool bSecondOrder = true)
{
    SBeamEngineInput input;
    input.secondOrder = input.imperfection = bSecondOrder;
    input.horizontal = true;
    for (int s = 0; s < nSpans; ++s) {
        SBeamSpan span;
        span.length = kLength;
        span.segments.push_back(SBeamSegment{0, kLength, 5380, 5.41e7, 2.0e7, false, false});
        for (int i = 0; i <= 20; ++i)
            span.sections.push_back(kLength * i / 20);
        input.spans.push_back(span);
    }
    for (int i = 0; i <= nSpans; ++i) {
        SBeamNode node;
        node.locked[2] = node.locked[3] = true;
        node.locked[1] = i == 0;
        input.nodes.push_back(node);
    }
    using L = CEnkLastQvRec;
    SBeamLoadCase dead, axial, wind;
    for (int s = 0; s < nSpans; ++s) {
        dead.loads.push_back({s, Load(L::kindUniform, 2, 0, 4)});
        wind.loads.push_back({s, Load(L::kindUniform, 3, 0, 1.5)});
        if (s < nCut)
            axial.loads.push_back({s, Load(L::kindNormalForce, 1, 150, -2000)});
    }
    input.loadCases = {dead, axial, wind};
    for (int c = 0; c < kCombinations; ++c) {
        SBeamLoadCase live;
        for (int s : {c % nSpans, (c + 7) % nSpans, (c + 13) % nSpans}) {
            live.loads.push_back({s, Load(L::kindUniform, 2, 0, 6)});
            live.loads.push_back({s, Load(L::kindPoint, 2, 2000, 20000)});
        }
        input.loadCases.push_back(live);
        SBeamCombination comb;
        comb.type = c % 5 == 4 ? SBeamCombination::typeServiceability : SBeamCombination::typeUltimate;
        comb.entries = {SBeamEntry{0, SBeamEntry::kindPermanent, 1.2, 1.0, 1},
                        SBeamEntry{1, SBeamEntry::kindPermanent, 1.0, 1.0, 1},
                        SBeamEntry{2 + c + 1, SBeamEntry::kindSpanwise, 1.5, 0, 1},
                        SBeamEntry{2, SBeamEntry::kindVariable, 1.5, 0, 0.6}};
        if (!bSecondOrder)
            comb.entries = {SBeamEntry{2 + c + 1, SBeamEntry::kindPermanent, 1.5, 1.5, 1}};
        input.combinations.push_back(comb);
    }
    return input;
}

// The dense form: the inverse of the whole system, applied by a full
// matrix-vector product for every load vector.
class CDenseInverse : public CBeamSystemSolver {
public:
    explicit CDenseInverse(bool bBending) : m_bBending(bBending) {}

    int Factor(const CBandMatrix& a) override
    {
        const int n = a.GetSize();
        CQvMatrise dense(n, n);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                dense.Element(i, j) = a.Get(i, j);
        int nError = 0;
        if (m_bBending) {
            CPlainSolvers::InvertCholesky(dense, m_inverse, nError);
        } else {
            VERIFY(m_inverse.Resize(n, n));
            nError = CPlainSolvers::InvertGaussJordan(dense, m_inverse);
        }
        return nError;
    }

    void Solve(const double* b, double* x) const override
    {
        const int n = m_inverse.GetRows();
        const double* p = m_inverse.GetData();
        for (int i = 0; i < n; ++i) {
            double s = 0;
            for (int k = 0; k < n; ++k)
                s += p[std::size_t(i) * std::size_t(n) + std::size_t(k)] * b[k];
            x[i] = s;
        }
    }

private:
    bool m_bBending;
    CQvMatrise m_inverse;
};

void UseDense(CBeamEngine& engine)
{
    engine.SetSolverFactory([](bool bBending) { return std::make_unique<CDenseInverse>(bBending); });
}

// The largest relative difference of the section envelopes of two runs.
double Difference(const SBeamEngineResults& a, const SBeamEngineResults& b)
{
    double worst = 0;
    for (std::size_t c = 0; c < a.combinations.size(); ++c)
        for (std::size_t s = 0; s < a.combinations[c].sections.size(); ++s)
            for (std::size_t j = 0; j < a.combinations[c].sections[s].size(); ++j)
                for (int f = 1; f <= 10; ++f) {
                    const double x = a.combinations[c].sections[s][j].f[std::size_t(f)];
                    const double y = b.combinations[c].sections[s][j].f[std::size_t(f)];
                    worst = std::max(worst, std::fabs(x - y) / std::max(1.0, std::fabs(x)));
                }
    return worst;
}

void Calculate(benchmark::State& state, const SBeamEngineInput* pInput, bool bDense)
{
    long long nAlternatives = 0;
    for (auto _ : state) {
        CBeamEngine engine;
        if (bDense)
            UseDense(engine);
        if (!engine.Run(*pInput))
            state.SkipWithError("the calculation failed");
        nAlternatives = engine.GetResults().alternativesSolved;
        benchmark::DoNotOptimize(engine.GetResults());
    }
    state.counters["alternatives"] = double(nAlternatives);
    state.counters["per_alternative"]
        = benchmark::Counter(double(nAlternatives), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The processor time of the program, ms: the run's own work and that of
// the system for it (the pages it touches first), whatever else the
// machine runs.
double ProcessTime()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct SRunTimes {
    double median = 0;    // ms of processor time
    double peak = 0;      // MB held at most during a run
    double allocated = 0; // MB allocated by a run
};

// How the allocator treats the memory a run frees.
enum class EMemory {
    defaultAllocator, // as the C library does by itself
    fresh,            // all of it given back to the system before each run
    reused,           // all of it kept for the next run
};

// The median time of runs of a new engine each.
SRunTimes TimeRuns(const SBeamEngineInput& input, EMemory memoryState)
{
    constexpr int kRuns = 21;
    if (memoryState == EMemory::reused) {
        // Cannot be undone: the last of the three.
        mallopt(M_TRIM_THRESHOLD, 1 << 30);
        mallopt(M_MMAP_THRESHOLD, 1 << 30);
    }
    std::vector<double> times;
    SRunTimes result;
    for (int i = 0; i <= kRuns; ++i) {
        if (memoryState == EMemory::fresh)
            malloc_trim(0);
        const std::size_t before = memory::live, totalBefore = memory::total;
        memory::peak = before;
        const double start = ProcessTime();
        {
            CBeamEngine engine;
            if (!engine.Run(input))
                std::printf("the first-order run FAILED\n");
            benchmark::DoNotOptimize(engine.GetResults());
        }
        const double elapsed = ProcessTime() - start;
        if (i == 0)
            continue; // the first run finds the program's own start-up memory
        times.push_back(elapsed);
        result.peak = double(memory::peak - before) / 1e6;
        result.allocated = double(memory::total - totalBefore) / 1e6;
    }
    std::sort(times.begin(), times.end());
    result.median = times[times.size() / 2];
    return result;
}

void CompareMemory()
{
    const SBeamEngineInput input = Model(kSpans, kCutSpans, false);
    const SRunTimes plain = TimeRuns(input, EMemory::defaultAllocator);
    const SRunTimes fresh = TimeRuns(input, EMemory::fresh);
    const SRunTimes reused = TimeRuns(input, EMemory::reused);
    std::printf("First-order run, %d combinations of one load case (processor time, median of 21 runs):\n",
                kCombinations);
    std::printf("  default allocator %8.2f ms   %.2f times the reused memory's\n", plain.median,
                plain.median / reused.median);
    std::printf("  fresh memory      %8.2f ms   %.2f times (freed memory given back before each run)\n",
                fresh.median, fresh.median / reused.median);
    std::printf("  reused memory     %8.2f ms   (the allocator keeps freed memory)\n", reused.median);
    std::printf("  peak memory of a run %.2f MB, allocated by a run %.2f MB\n", fresh.peak, fresh.allocated);
}

} // namespace

int main(int argc, char** argv)
{
    const SBeamEngineInput input = Model(kSpans, kCutSpans);
    // Half the model, for the growth of the cost per alternative.
    const SBeamEngineInput half = Model(kSpans / 2, kCutSpans / 2);
    CBeamEngine band, dense;
    UseDense(dense);
    const std::size_t before = memory::live;
    memory::peak = before;
    const bool bBand = band.Run(input);
    const double peak = double(memory::peak - before) / 1e6;
    const bool bDense = dense.Run(input);
    const double difference = bBand && bDense ? Difference(band.GetResults(), dense.GetResults()) : 1;
    std::printf("Model: %zu calculation nodes, %zu elements, %lld load-factor alternatives in %d combinations\n",
                band.GetMesh().Nodes().size(), band.GetMesh().Elements().size(),
                band.GetResults().alternativesSolved, kCombinations);
    std::printf("Band and dense runs %s; largest relative difference of the envelopes %.3g\n",
                bBand && bDense ? "succeed" : "FAIL", difference);
    std::printf("Peak memory of the band run %.2f MB\n", peak);

    benchmark::RegisterBenchmark("BeamEngine/band", Calculate, &input, false)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("BeamEngine/band/half", Calculate, &half, false)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("BeamEngine/dense", Calculate, &input, true)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CompareMemory();
    return bBand && bDense && difference < 1e-6 ? 0 : 1;
}
