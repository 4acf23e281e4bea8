// The calculation of the largest continuous beam: 500 calculation nodes
// (24 spans cut into elements of a twentieth, 19 of them cut once more by a
// normal force), second order in both planes with the bow imperfection,
// 50 combinations of a permanent load, a normal force, a span-wise live
// load over three spans and a horizontal load: 1600 load-factor
// alternatives. The engine's band solvers beside the plain dense inverses
// that the calculation was first written with (each system inverted once,
// one matrix-vector product per alternative), on one core. The two give
// the same envelopes to round-off (checked first; exit code 1 when not).
#include "bench/PlainSolvers.h"
#include "statics/engine/BeamEngine.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "statics/matrix/QvMatrise.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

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
SBeamEngineInput Model(int nSpans, int nCut)
{
    SBeamEngineInput input;
    input.secondOrder = input.imperfection = input.horizontal = true;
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

} // namespace

int main(int argc, char** argv)
{
    const SBeamEngineInput input = Model(kSpans, kCutSpans);
    // Half the model, for the growth of the cost per alternative.
    const SBeamEngineInput half = Model(kSpans / 2, kCutSpans / 2);
    CBeamEngine band, dense;
    UseDense(dense);
    const bool bBand = band.Run(input);
    const bool bDense = dense.Run(input);
    const double difference = bBand && bDense ? Difference(band.GetResults(), dense.GetResults()) : 1;
    std::printf("Model: %zu calculation nodes, %zu elements, %lld load-factor alternatives in %d combinations\n",
                band.GetMesh().Nodes().size(), band.GetMesh().Elements().size(),
                band.GetResults().alternativesSolved, kCombinations);
    std::printf("Band and dense runs %s; largest relative difference of the envelopes %.3g\n",
                bBand && bDense ? "succeed" : "FAIL", difference);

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
    return bBand && bDense && difference < 1e-6 ? 0 : 1;
}
