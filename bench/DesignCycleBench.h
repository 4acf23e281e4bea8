#pragma once
// The figures of a design benchmark's cycle (KelvraDesignBench.cpp,
// DunmarCalcBench.cpp): the best of three rounds of the whole cycle with
// the time of each pass (from the progress texts that start them) and the
// profiles each pass calculated with; then per pass the statics alone, the
// same calculation on the pass's profiles with the checks off (the best of
// three), the checks as the rest of the pass, and their ratio; and the
// peak resident memory of the process so far.
//
// A beam of the benchmarks offers: a constructor of the profile table and
// its own arguments, MemberCount(), Geometry(i), options and ChecksOff().

#include "bench/BenchBeamRecords.h"
#include "bench/BenchPassClock.h"
#include "bench/BenchProfileTable.h"
#include "framework/document/QmtDocument.h"
#include "steel/geometry/StalGeomKBInfo.h"
#include "steel/geometry/StalGeomKBRec.h"
#include "steel/tables/ProLibProfil.h"
#include "steel/tables/ProLibProfilTabell.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

struct SDesignCycle {
    // Each member's profile as its index in the table.
    using Profiles = std::vector<int>;

    bool bDesigned = false;
    double whole = 1e9;
    std::vector<double> passes;
    // The profiles each pass calculated with, and those the cycle ended on.
    std::vector<Profiles> passProfiles;
    Profiles final;
    // The statics alone of each pass.
    std::vector<double> statics;
    // The calculations a pass makes (the load-factor alternatives, or the
    // combinations where the program solves span-wise) and their name.
    int nCalculations = 0;
    const char* pszCalculation = "alternative";

    // The peak resident memory of the process, MB.
    static double PeakResidentMB()
    {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return double(usage.ru_maxrss) / 1024.0;
    }

    // Per pass the statics, the checks and their ratio, the whole cycle and
    // its time per calculation, and the peak resident memory.
    void Print(const char* pszModel) const
    {
        std::printf("%s: passes %zu, %d %ss a pass\n", pszModel, passes.size(), nCalculations, pszCalculation);
        for (std::size_t p = 0; p < passes.size(); ++p) {
            const double checks = std::max(0.0, passes[p] - statics[p]);
            std::printf("  pass %zu: %.3f s = statics %.3f s + checks %.3f s, checks/statics %.2f\n", p + 1, passes[p],
                        statics[p], checks, statics[p] > 0.0 ? checks / statics[p] : 0.0);
        }
        const std::size_t nSolved = std::size_t(nCalculations) * passes.size();
        std::printf("  whole cycle: %.3f s, %.3f ms a%s %s\n", whole, nSolved ? 1000.0 * whole / double(nSolved) : 0.0,
                    *pszCalculation == 'a' ? "n" : "", pszCalculation);
        std::printf("  peak resident memory so far: %.1f MB\n", PeakResidentMB());
    }
};

template <class Beam>
class CDesignCycleBench {
public:
    using Clock = std::chrono::steady_clock;
    using Make = std::function<std::unique_ptr<Beam>()>;
    // A check of the designed beam after the first round; false stops.
    using Check = std::function<bool(Beam&)>;

    CDesignCycleBench(CProLibProfilTabell* pTable, Make make) : m_pTable(pTable), m_make(std::move(make)) {}

    SDesignCycle Run(int nCalculations, const char* pszCalculation, const Check& check = {})
    {
        SDesignCycle cycle;
        cycle.nCalculations = nCalculations;
        cycle.pszCalculation = pszCalculation;
        for (int nRound = 0; nRound < 3; ++nRound) {
            const std::unique_ptr<Beam> pBeam = m_make();
            std::vector<SDesignCycle::Profiles> passProfiles;
            CHookedPassClock clock([&] { passProfiles.push_back(Profiles(*pBeam)); });
            const Clock::time_point start = Clock::now();
            const DWORD dwFlags = pBeam->options->GetRunFlags(0);
            const Clock::time_point end = Clock::now();
            if (!(dwFlags & CQmtDocument::kDesignResults))
                return cycle;
            const double seconds = CPassClock::Seconds(end - start);
            if (seconds < cycle.whole) {
                cycle.whole = seconds;
                cycle.passes = clock.PassSeconds(end);
                cycle.passProfiles = passProfiles;
                cycle.final = Profiles(*pBeam);
            }
            if (nRound == 0 && check && !check(*pBeam))
                return cycle;
        }
        for (const SDesignCycle::Profiles& profiles : cycle.passProfiles)
            cycle.statics.push_back(StaticsAlone(profiles));
        cycle.bDesigned = cycle.statics.size() == cycle.passes.size();
        return cycle;
    }

private:
    // The pass clock that also calls the hook at the start of every pass.
    class CHookedPassClock : public CPassClock {
    public:
        explicit CHookedPassClock(std::function<void()> hook) : CPassClock("Forbereder"), m_hook(std::move(hook)) {}
        void ShowText(const char* pszText) override
        {
            const std::size_t nBefore = starts.size();
            CPassClock::ShowText(pszText);
            if (starts.size() != nBefore)
                m_hook();
        }

    private:
        std::function<void()> m_hook;
    };

    SDesignCycle::Profiles Profiles(Beam& beam) const
    {
        SDesignCycle::Profiles profiles;
        for (int s = 0; s < beam.MemberCount(); ++s)
            profiles.push_back(m_pTable->IndexOf(ProfilOf(beam.Geometry(s))));
        return profiles;
    }

    // The best of three statics runs without checks on the profiles.
    double StaticsAlone(const SDesignCycle::Profiles& profiles) const
    {
        const std::unique_ptr<Beam> pBeam = m_make();
        for (int s = 0; s < pBeam->MemberCount(); ++s) {
            CStalGeomKBInfo info;
            info.SetRecord(pBeam->Geometry(s));
            info.ApplyProfil(static_cast<CProLibProfil*>(m_pTable->GetAt(profiles[std::size_t(s)])));
        }
        pBeam->ChecksOff();
        double best = 1e9;
        for (int nRound = 0; nRound < 3; ++nRound) {
            const Clock::time_point start = Clock::now();
            pBeam->options->GetRunFlags(0);
            best = std::min(best, CPassClock::Seconds(Clock::now() - start));
        }
        return best;
    }

    CProLibProfilTabell* m_pTable;
    Make m_make;
};
