// The member check of a steel member: one member of 200 cross-section
// points checked in 50 ultimate combinations (every section, flexural,
// torsional and lateral-torsional buckling, shear buckling, interaction),
// and the profile search of a member that walks an I table of 18 profiles
// from its smallest to the first one that holds.
#include "bench/BenchProfileTable.h"
#include "framework/document/QmtDocument.h"
#include "framework/records/QvRecordList.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/QvOwnedLists.h"
#include "statics/model/TekKjoringRec.h"
#include "statics/model/results/ResultLists.h"
#include "steel/checks/StaalKapSnittRec.h"
#include "steel/checks/StaalKapStavRec.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/member/StalGeomQvRec.h"
#include "steel/member/StalStavQvElem.h"
#include "steel/member/StalTverrsnitt.h"
#include "steel/profiles/StlProfil_I.h"
#include "steel/tables/ProLibGeomQvRec.h"
#include "steel/tables/ProLibProfilGruppeHolder.h"
#include "steel/tables/ProLibProfilKjoringRec.h"
#include "steel/tables/ProLibProfilTabell.h"
#include "steel/tables/ProLibProfilTabellHolder.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

// A model run: steel members, geometries, materials, combinations and the
// copies of the profiles in use; plain lists for everything else.
class CBenchRun : public CTekKjoringRec {
public:
    void OnInitNew() override
    {
        CTekKjoringRec::OnInitNew();
        // Add looks its list up by id and uses the result without a null test, so each id it is
        // called with has to be in this set.
        for (const int nListId : {QVL_MATERIALS, QVL_GEOMETRIES, QVL_MEMBERS, QVL_COMBINATIONS,
                                  CProLibGeomQvRec::kCopyListId})
            m_lists.Add(this, nListId, new CQvRecordList);
    }
    CQvRecordList* CreateRecordList(int nListId) override { return new CQvRecordList; }
    CQvRecordList* GetChildListById(int nListId) override { return m_lists.Find(nListId); }
    int GetChildListId(CQvRecordList* pList) override { return m_lists.IdOf(pList); }
    // The id of the list alone picks the class; nKindValue and nFieldId play no part. The list of
    // profile copies has no case here and gets nullptr.
    CQvRecord* CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId) override
    {
        switch (GetChildListId(pList)) {
        case QVL_MATERIALS: return new CStaalMatQvRec;
        case QVL_GEOMETRIES: return new CStalGeomQvRec;
        case QVL_MEMBERS: return new CStalStavQvElem;
        case QVL_COMBINATIONS: return new CKombQvRec;
        default: return nullptr;
        }
    }
    // Appends a record to the list and hands it back as T. The cast is unchecked, so T has to
    // agree with the class CreateChildRecord names for nListId, for example CStalStavQvElem for
    // QVL_MEMBERS.
    template <class T>
    T* Add(int nListId)
    {
        CQvRecordList* pList = m_lists.Find(nListId);
        return static_cast<T*>(pList->GetRecordAt(pList->AddTail()));
    }

private:
    CQvOwnedLists m_lists;
};

// A model document with one 12 m member of nPoints points in
// nCombinations ultimate combinations of a uniform load q (kN/m, scaled
// per combination) with an axial force, all checks asked for.
class CBenchModel : public CQmtDocument {
public:
    // Builds from the bottom up: the lists, then material and geometry, then the member that
    // refers to both, then its points, and the combinations last. nPoints has to be at least 2,
    // because the spacing divides by nPoints - 1.
    CBenchModel(CProLibProfil* pProfil, int nPoints, int nCombinations, double q)
    {
        SetRootRecord(run = new CBenchRun);
        // Creates the lists, so it has to come before the first Add.
        run->OnInitNew();
        SetWarningsOn(FALSE);
        auto* pSteel = run->Add<CStaalMatQvRec>(QVL_MATERIALS);
        for (const auto& [nFieldId, value] : {std::pair<int, double>{CStaalMatQvRec::fldYield, 355.0}, {CGenMatQvRec::fldModulus, 210000.0},
                                              {CStaalMatQvRec::fldShearModulus, 80000.0}, {CStaalMatQvRec::fldGammaM, 1.1}})
            pSteel->SetFieldFloat(float(value), nFieldId);
        geometry = run->Add<CStalGeomQvRec>(QVL_GEOMETRIES);
        geometry->SetProfil(pProfil);
        constexpr double L = 12000.0;
        member = run->Add<CStalStavQvElem>(QVL_MEMBERS);
        member->SetFieldRecord(pSteel, CStavQvElem::fldMaterial);
        member->SetFieldFloat(float(L), CStavQvElem::fldLength);
        member->SetAvsnittGeometri(geometry, FALSE);
        for (const int nField : {CStalStavQvElem::fldFreeBuckling, CStalStavQvElem::fldBracedBuckling,
                                 CStalStavQvElem::fldLateralBuckling})
            member->SetFieldBool(TRUE, nField);
        // Free and lateral-torsional buckling get a quarter of the span, 3000 mm, and braced
        // buckling the full 12000 mm.
        member->SetFieldFloat(float(L / 4), CStalStavQvElem::fldFreeLength);
        member->SetFieldFloat(float(L), CStalStavQvElem::fldBracedLength);
        member->SetFieldFloat(float(L / 4), CStalStavQvElem::fldLtbLength);
        // The points run from end to end at equal spacing: 21 points lie 600 mm apart, with point
        // 10 at midspan. All of them share the one geometry, so a new profile set on it applies to
        // the whole member.
        for (int i = 0; i < nPoints; ++i)
            member->AddSnitt(float(L * i / (nPoints - 1)), geometry);
        // The factor rises evenly from 0.5 to 1: q = 40 in 5 combinations gives 20, 25, 30, 35 and
        // 40 kN/m. With a single combination max keeps the divisor at 1 and the load is q / 2.
        for (int c = 0; c < nCombinations; ++c)
            AddCombination(q * (0.5 + 0.5 * c / std::max(1, nCombinations - 1)), L);
    }

private:
    // Adds one combination with a result and a capacity record on the member and the same pair on
    // each point. It walks the points that exist at the time of the call, so a point added later
    // would have no forces for this combination.
    void AddCombination(double q, double L)
    {
        auto* pCombination = run->Add<CKombQvRec>(QVL_COMBINATIONS);
        pCombination->SetFieldInt(QV_COMB_ULTIMATE, CKombQvRec::fldType);
        member->GetChildListById(CStalStavQvElem::kResultListId)->AddTail();
        // One capacity record for the member per combination; the force records of all points link
        // to it below.
        auto* pCapacity = new CStaalKapStavRec;
        member->GetChildListById(CStalStavQvElem::kCapacityListId)->AddTail(pCapacity);
        pCapacity->SetFieldRecord(pCombination, 0);
        for (CQvRecord* pRecord : RecordsOf(member->GetChildListById(QVL_SECTIONS))) {
            auto* pPoint = static_cast<CStalTverrsnitt*>(pRecord);
            pPoint->GetChildListById(CStalTverrsnitt::kResultListId)->AddTail();
            auto* pForces = new CStaalKapSnittRec;
            pPoint->GetChildListById(QVL_CAPACITYRESULTS)->AddTail(pForces);
            pForces->SetFieldRecord(pCombination, 0);
            pForces->SetFieldRecord(pCapacity, CStaalKapSnittRec::fldMemberCapacity);
            // A simple beam: M = q x (L - x)/2, V = q (L/2 - x), in kN and m.
            const double x = pPoint->GetPosition() / 1000.0, l = L / 1000.0;
            pForces->SetFieldFloat(float(-2.0 * q), CStaalKapSnittRec::fldN);
            pForces->SetFieldFloat(float(q * x * (l - x) / 2.0), CStaalKapSnittRec::fldMy);
            pForces->SetFieldFloat(float(q * (l / 2.0 - x)), CStaalKapSnittRec::fldVz);
        }
    }

public:
    // Shortcuts to the root record and to the one geometry and member in its lists, for the
    // benchmarks to use directly.
    CBenchRun* run = nullptr;
    CStalGeomQvRec* geometry = nullptr;
    CStalStavQvElem* member = nullptr;
};

// Times the check alone: table and model are built once, before the loop. The table is declared
// first and so is destroyed after the model that was given one of its profiles.
void BM_CheckMember(benchmark::State& state)
{
    CBenchProfileTable table;
    const int nPoints = int(state.range(0)), nCombinations = int(state.range(1));
    // IPE 500 proportions under 10 to 20 kN/m.
    CBenchModel model(static_cast<CProLibProfil*>(table.table->GetAt(15)), nPoints, nCombinations, 20.0);
    for (auto _ : state)
        benchmark::DoNotOptimize(model.member->CheckAllCombinations(nullptr, nullptr));
    // The rate flag multiplies the value by the iterations and divides by the time, so the counter
    // needs the work of one pass: 200 points x 50 combinations = 10000 checks.
    state.counters["point checks/s"] =
        benchmark::Counter(double(nPoints) * nCombinations, benchmark::Counter::kIsIterationInvariantRate);
}
// The second and third runs halve the points and the combinations in turn, which shows how the
// time grows with each of them.
BENCHMARK(BM_CheckMember)->Args({200, 50})->Args({100, 50})->Args({200, 25})->Unit(benchmark::kMillisecond);

// Times the profile search on a smaller model of 21 points and 5 combinations; the argument is the
// full load in kN/m.
void BM_WalkTable(benchmark::State& state)
{
    CBenchProfileTable table;
    auto* pFirst = static_cast<CProLibProfil*>(table.table->GetAt(0));
    CBenchModel model(pFirst, 21, 5, double(state.range(0)));
    int nSteps = 0;
    for (auto _ : state) {
        // The search leaves its chosen profile on the geometry, so each pass has to start again
        // from the first one, or later passes would time a search that is already done. The reset
        // is kept out of the measured time.
        state.PauseTiming();
        model.geometry->SetProfil(pFirst);
        state.ResumeTiming();
        benchmark::DoNotOptimize(model.member->Calculate(nullptr, nullptr));
        // The index counts from 0, so the counter tells how many places past the first profile the
        // search ended: 0 means that the first one held.
        nSteps = table.table->IndexOf(model.geometry->GetProfil()->FindLibraryProfil());
    }
    state.counters["profiles walked"] = nSteps;
}
BENCHMARK(BM_WalkTable)->Arg(40)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
