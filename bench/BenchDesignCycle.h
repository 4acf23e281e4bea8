#pragma once
// CBenchDesignCycle: the whole design cycle of a bench beam timed, the best
// of three rounds on a fresh beam each: the time of every pass (from the
// progress texts that start a pass), the profile every member ends on, and
// the statics alone on those final profiles (the same calculation with the
// checks off).

#include <functional>
#include <memory>
#include <vector>

class CBenchSteelBeam;
class CProLibProfilTabell;

class CBenchDesignCycle {
public:
    using MakeBeam = std::function<std::unique_ptr<CBenchSteelBeam>()>;
    // What looks at the beam of the first round when its cycle is done:
    // false when its result is wrong.
    using CheckBeam = std::function<bool(CBenchSteelBeam&)>;

    CBenchDesignCycle(CProLibProfilTabell* pTable, MakeBeam makeBeam);

    // The three rounds and the statics; false (said on the output) when a
    // cycle failed or the check of the first round did not hold.
    bool Run(const CheckBeam& checkFirstRound = {});
    // "profiles (index in the table, 0 = 80 mm): …" without its line end.
    void PrintProfiles() const;

    double best = 1e9;          // the whole cycle, s
    double statics = 1e9;       // the statics of a pass alone, s
    std::vector<double> passes; // each pass of the best round, s
    std::vector<int> profiles;  // each member's final profile, its index in the table

private:
    void TimeStatics();

    CProLibProfilTabell* m_pTable;
    MakeBeam m_makeBeam;
};
