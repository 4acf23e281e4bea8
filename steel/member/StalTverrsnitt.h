#pragma once
// CStalTverrsnitt: a cross-section point along a steel member. Per
// combination it has a capacity record (list 135: the section forces and
// the member's capacity record of the combination) and a point result
// (list 782: class, corner stresses, utilisations). The section check turns
// the forces into the section class, the corner stresses and the
// utilisations; the member check reads them back through the queries here.
// Each point reaches its own profile through its geometry (field 3).

#include "statics/model/QvTverrElem.h"
#include "steel/profiles/StlProfil.h"

#include <functional>
#include <memory>
#include <optional>

class CQvRecordList;
class CStaalKapSnittRec;
class CStaalKapStavRec;
class CStaalMatQvRec;
class CStalGeomQvRec;
class CStalKapTverrResult;
class CStalStavQvElem;

class CStalTverrsnitt : public CQvTverrElem {
    DECLARE_SERIAL(CStalTverrsnitt)
public:
    static constexpr int kResultListId = 782;

    CStalGeomQvRec* GetStalGeometry();
    CStalStavQvElem* GetStalMember();
    CStaalMatQvRec* GetSteel();

    // The section check of every capacity record (none given) or of the
    // combination's; ultimate and fire combinations only. TRUE when every
    // checked combination passed; all are processed.
    BOOL CheckSection(CQvRecord* pCombination);
    // The check of one capacity record; TRUE when it passed (or is of a
    // combination that is not checked).
    BOOL CheckCapacity(CStaalKapSnittRec* pCapacity);
    // The design class of the capacity record; the stored class unless it
    // is unset or bRecompute. 0 without geometry.
    int SectionClass(CStaalKapSnittRec* pCapacity, BOOL bRecompute);
    BOOL CanComputeClass4();

    // What the checks of the point look up once for all its combinations:
    // its geometry, its member, the member's steel, fd (DesignStrength) and
    // whether the thickest wall lies beyond the grade table; and, for a
    // section with a profile (SectionOf), where its checks and those of its
    // copies share the rolled flag of the profile's table (a calculation
    // neither opens nor closes tables) and the values that the
    // classification of every point asks of the profile and the steel.
    struct SSection {
        CStalGeomQvRec* pGeometry = nullptr;
        CStalStavQvElem* pMember = nullptr;
        CStaalMatQvRec* pSteel = nullptr;
        double fd = 0.0;
        bool bBeyondTable = false;
        std::shared_ptr<std::optional<BOOL>> pRolled;
        std::shared_ptr<CStlProfil::SKeptValues> pKept;
    };
    SSection LookUpSection();
    // The section of a point on the geometry, of the member and its steel.
    static SSection SectionOf(CStalGeomQvRec* pGeometry, CStalStavQvElem* pMember, CStaalMatQvRec* pSteel);
    // The check of the forces of a combination of the type into the
    // point's result; TRUE when it passed (or the type is not checked).
    BOOL CheckCapacity(CStaalKapSnittRec* pCapacity, CStalKapTverrResult* pResult, int nType,
                       const SSection& section);
    // SectionClass with the section looked up.
    int SectionClass(CStaalKapSnittRec* pCapacity, BOOL bRecompute, const SSection& section);
    // The same with the capacity record's result known.
    int SectionClassOf(CStaalKapSnittRec* pCapacity, CStalKapTverrResult* pResult, BOOL bRecompute,
                       const SSection& section);

    // By the member's capacity record c of a combination; nIndex, where
    // known, is c's place in the member's list, where the point's record
    // lies as a rule.
    CStaalKapSnittRec* PointCapacityOf(CStaalKapStavRec* c, int nIndex = -1);
    // PointCapacityOf(c, nIndex) when it is the point's one capacity record
    // of the combination, which the section check of the combination then
    // finds too; none otherwise.
    CStaalKapSnittRec* SoleCapacityOf(CQvRecord* pCombination, CStaalKapStavRec* c, int nIndex);
    CStalKapTverrResult* PointResultOf(CStaalKapStavRec* c);
    CStaalKapSnittRec* PointCapacityOfCombination(CQvRecord* pCombination);
    CStalKapTverrResult* PointResultOfCombination(CQvRecord* pCombination);
    int DesignClassOf(CStaalKapStavRec* c, BOOL bRecompute);
    int StoredClassOf(CStaalKapStavRec* c);
    // fy (MPa) at the current temperature for the point's profile; 0 when
    // it cannot be had (no material or geometry, a wall beyond the grade).
    double ReducedYield();
    // fy(reduced) / GammaM (fire-aware).
    double DesignStrength();
    BOOL IsCompressed(CStaalKapStavRec* c);
    BOOL HasMomentY(CStaalKapStavRec* c);
    BOOL HasMomentZ(CStaalKapStavRec* c);

    // Whether a combination of the type is checked at a point.
    static bool IsCheckedType(int nType);
    static int CombinationType(CQvRecord* pCombination);

    void OnInitNew() override;
    void CopyFrom(CQvRecord* pRecord) override;
    // Every capacity record, point result and corner stress of the point
    // back on its start values, its links kept: the pass finds them as a
    // new point makes them, one by one. The capacity records are reset at
    // once; each point result when the pass first asks for it
    // (CStalKapTverrResult::ForThisPass), and those it never asks for by
    // ResetResultsStillAwaiting, which must run before the pass's results
    // are read from the lists or the cycle ends.
    void PrepareForRepeatedPass() override;
    // The same for each of the points, their records taken in turn: the
    // first record of every point, then the second, and so on, in the order
    // the records of one combination were made.
    static void PrepareAllForRepeatedPass(const std::vector<CStalTverrsnitt*>& points);
    void ResetResultsStillAwaiting();

protected:
    // The point result for its list; the administrator is asked first.
    CQvRecord* CreateDefaultChild(int nListId, int nKindValue) override;

private:
    // The capacity record that matches: first at nIndex, then any.
    CStaalKapSnittRec* FindCapacity(int nIndex, const std::function<bool(CStaalKapSnittRec*)>& match);
    BOOL CheckCapacity(CStaalKapSnittRec* pCapacity, const SSection& section);
    BOOL CheckForces(CStaalKapSnittRec* pCapacity, CStalKapTverrResult* pResult, const SSection& section);
    // SoleCapacityOf by walks of the list, where the record of c is not at
    // nIndex.
    CStaalKapSnittRec* SoleCapacityFound(CQvRecord* pCombination, CStaalKapStavRec* c, int nIndex);
    // Whether the record of the list is a capacity record of the combination.
    static bool IsCapacityOf(CQvRecord* pRecord, CQvRecord* pCombination);

    // Results of an earlier pass await their reset (PrepareForRepeatedPass).
    bool m_bResultsAwaitReset = false;
};
