/*
 * Runs the design calculation on three freshly built beams and keeps the total time, pass times
 * and final profile indices of the fastest. TimeStatics then puts those profiles on one more beam,
 * turns the steel checks off and times the same call again. It needs the indices, so it follows
 * the rounds.
 */
#include "bench/BenchDesignCycle.h"

#include "bench/BenchPassClock.h"
#include "bench/BenchSteelBeam.h"
#include "programs/kelvra/model/VuraDeeBerRec.h"
#include "programs/steelgeom/StalGeomKBInfo.h"
#include "programs/steelgeom/StalGeomKBRec.h"
#include "steel/tables/ProLibProfil.h"
#include "steel/tables/ProLibProfilTabell.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

// The progress text that starts each statics run of the cycle.
constexpr const char* kPassStart = "Forbereder";

double Seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

} // namespace

CBenchDesignCycle::CBenchDesignCycle(CProLibProfilTabell* pTable, MakeBeam makeBeam)
    : m_pTable(pTable), m_makeBeam(std::move(makeBeam))
{
}

bool CBenchDesignCycle::Run(const CheckBeam& checkFirstRound)
{
    for (int nRound = 0; nRound < 3; ++nRound) {
        const std::unique_ptr<CBenchSteelBeam> pBeam = m_makeBeam();
        // Created after the beam, so texts shown while building it are not counted as passes.
        CPassClock clock(kPassStart);
        const Clock::time_point start = Clock::now();
        const DWORD dwFlags = pBeam->Options()->GetRunFlags(0);
        const Clock::time_point end = Clock::now();
        // Tested before anything is stored, so a failed round leaves the figures of earlier rounds
        // as they were.
        if (!(dwFlags & CQmtDocument::kDesignResults)) {
            std::printf("the design cycle failed\n");
            return false;
        }
        if (Seconds(end - start) < best) {
            best = Seconds(end - start);
            passes.clear();
            // A pass lasts until the next start, the last one until end: starts at 0.1 s and 0.5 s
            // with end at 0.8 s give 0.4 s and 0.3 s. The 0.1 s before the first text counts in
            // best but in no pass.
            for (std::size_t p = 0; p < clock.starts.size(); ++p)
                passes.push_back(Seconds((p + 1 < clock.starts.size() ? clock.starts[p + 1] : end) - clock.starts[p]));
            profiles.clear();
            for (int s = 0; s < pBeam->MemberCount(); ++s)
                profiles.push_back(m_pTable->IndexOf(BenchProfilOf(pBeam->Geometry(s))));
        }
        // Called after the clock is read, so the check's own time stays out of the figures.
        if (nRound == 0 && checkFirstRound && !checkFirstRound(*pBeam))
            return false;
    }
    TimeStatics();
    return true;
}

void CBenchDesignCycle::TimeStatics()
{
    const std::unique_ptr<CBenchSteelBeam> pBeam = m_makeBeam();
    // Geometry s is taken as member s's, so the beam maker must create one geometry per member, in
    // member order.
    for (int s = 0; s < pBeam->MemberCount(); ++s) {
        CStalGeomKBInfo info;
        info.SetRecord(pBeam->Geometry(s));
        info.ApplyProfil(static_cast<CProLibProfil*>(m_pTable->GetAt(profiles[std::size_t(s)])));
    }
    pBeam->Options()->SetSteelCheck(FALSE, FALSE);
    for (int nRound = 0; nRound < 3; ++nRound) {
        const Clock::time_point start = Clock::now();
        pBeam->Options()->GetRunFlags(0);
        statics = std::min(statics, Seconds(Clock::now() - start));
    }
}

void CBenchDesignCycle::PrintProfiles() const
{
    std::printf("profiles (index in the table, 0 = 80 mm):");
    for (const int nIndex : profiles)
        std::printf(" %d", nIndex);
}
