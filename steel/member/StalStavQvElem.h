#pragma once
// CStalStavQvElem: a steel member of the statics model (record type 751).
// Besides the member's cross-section points (CStalTverrsnitt) it owns one
// capacity record (list 781) and one result record (list 783) per
// combination, and its concentrated loads (list 752). It checks itself to
// NS 3472 for the ultimate (or fire) combinations: every point's section,
// flexural buckling about both axes, torsional and lateral-torsional
// buckling, shear buckling of the web, the interaction of them, and in fire
// the critical temperature. Calculate also walks the member's profile
// table until a profile holds.
//
// Fields 11-13 are the buckling lengths of free buckling (about z, also
// torsional), braced buckling (about y) and lateral-torsional buckling,
// tied to the length and the factors of the base member's fields 4, 3, 5.

#include "statics/model/StavQvElem.h"
#include "steel/member/StalTverrsnitt.h"

#include <vector>

class CStaalKapSnittRec;
class CStaalKapStavRec;
class CStaalMatQvRec;
class CStalGeomQvRec;
class CStalKapStavResult;
class CStalKapTverrResult;

class CStalStavQvElem : public CStavQvElem {
    DECLARE_SERIAL(CStalStavQvElem)
public:
    enum : int {
        fldFreeBuckling = 8,     // about z, "Fri knekking"
        fldBracedBuckling = 9,   // about y, "Styrt knekking"
        fldLateralBuckling = 10, // "Vipping"
        fldFreeLength = 11,      // mm, also the torsional buckling length
        fldBracedLength = 12,    // mm
        fldLtbLength = 13,       // mm
    };
    static constexpr int kRecordType = 751;
    enum : int { kCapacityListId = 781, kResultListId = 783, kLoadListId = 752 };
    static constexpr int kFirstVersionWithLoads = 616;
    static constexpr int kLastVersionWithFlags = 615;
    static constexpr double kNoFailure = 1e19;

    // ---- The checks ----
    // Checks, and while a profile fails moves the member to the next profile
    // of its table; the final run shows its warnings. TRUE when it passed.
    virtual BOOL Calculate(CQvRecord* pCombination, CStaalKapStavRec* pCapacity);
    // Every point, then the member for the selected capacity records: the
    // given one, else the combination's, else all. FALSE when a check could
    // not be carried out or a point failed.
    virtual BOOL CheckAllCombinations(CQvRecord* pCombination, CStaalKapStavRec* pCapacity);
    virtual BOOL CriticalTemperature(CQvRecord* pCombination, CStaalKapStavRec* pCapacity);
    // One combination; TRUE when the check could be carried out, rPassed
    // whether it held. The records of the capacity record's combination are
    // found once first (FindCapacityRecords).
    virtual BOOL CheckMember(CStaalKapStavRec* pCapacity, CStalKapStavResult* pResult, BOOL& rPassed);
    // Not available here (-1): the programs compute or keep them.
    virtual double ComputeBetaMy(CQvRecord* pCombination) { return -1.0; }
    virtual double ComputeBetaMz(CQvRecord* pCombination) { return -1.0; }
    virtual double GetC1(CQvRecord* pCombination) { return -1.0; }
    virtual double GetC2(CQvRecord* pCombination) { return -1.0; }
    virtual double GetC3(CQvRecord* pCombination) { return -1.0; }
    // Elastic section theory here; the programs have a setting.
    virtual BOOL IsPlasticCalculation() { return FALSE; }
    // Where a refused check of the capacity record stands, as its message
    // names it on a line of its own; none here, the programs name it.
    virtual CString CheckPlace(CStaalKapStavRec* pCapacity) { return CString(); }
    // The combination type under which a capacity record that refers to the
    // combination is checked; a program without combinations answers its own.
    virtual int CombinationTypeOf(CQvRecord* pCombination);
    virtual BOOL SelectNextProfil();
    virtual CStalGeomQvRec* GetGeometry();

    // A part of a split span keeps the span's lateral-torsional length.
    std::vector<float> GetSplitKeptLengths() override { return {GetFieldFloat(fldLtbLength)}; }
    void SetSplitKeptLengths(const std::vector<float>& lengths) override;

    // ---- What the checks ask ----
    CStaalMatQvRec* GetSteel();
    BOOL IsFriKnekkingChecked(CStaalKapStavRec* pCapacity);
    BOOL IsStyrtKnekkingChecked(CStaalKapStavRec* pCapacity);
    BOOL IsTorsionalBucklingChecked(CStaalKapStavRec* pCapacity);
    BOOL IsVippingChecked(int& rAxis, CStaalKapStavRec* pCapacity);
    BOOL HasWeb();
    double LtbLength();
    // Whether the member has a lateral-torsional length Llt above 0.
    bool HasLateralTorsionalLength();
    // Whether the member is checked for lateral-torsional buckling: the
    // check asked for, over a length Llt above 0 (whether it applies in a
    // combination: IsVippingChecked).
    bool IsCheckedForLateralTorsional();
    // The buckling checks asked for over a length of 0 (their flag fields:
    // braced, free, lateral-torsional), which the check refuses.
    std::vector<int> ChecksWithoutLength() const;
    int BucklingCurveOf(int nAxis);
    double GetMomentFactorC1(CQvRecord* pCombination);
    double GetMomentFactorC2(CQvRecord* pCombination);
    double GetMomentFactorC3(CQvRecord* pCombination);
    CStaalKapStavRec* CapacityRecordOf(CQvRecord* pCombination);
    CStalKapStavResult* ResultRecordOf(CQvRecord* pCombination);
    BOOL WasProfilChanged() const { return m_bProfilChanged; }

    // ---- One combination's records, found once ----
    // A point with its geometry, forces and result in the combination.
    struct SPreparedPoint {
        CStalTverrsnitt* pPoint;
        CStalGeomQvRec* pGeometry;
        CStaalKapSnittRec* pForces;
        CStalKapTverrResult* pResult;
    };
    // What the checks of a combination look up: its type, the member's
    // capacity and result record and the member's points in order, each
    // with the one forces record that both the section check (by the
    // combination) and the member check (by the capacity record) find.
    struct SPreparedCombination {
        CQvRecord* pCombination = nullptr;
        int nType = 0;
        CStaalKapStavRec* pCapacity = nullptr;
        CStalKapStavResult* pResult = nullptr;
        std::vector<SPreparedPoint> points;
    };
    // Finds the combination's records for the checks that follow, which
    // then look none up, for as long as the records stay as they are (the
    // caller forgets them before they change). FALSE, with nothing kept,
    // where the records do not pair one to one: the checks look them up
    // as without.
    BOOL PrepareCombination(CQvRecord* pCombination);
    void ForgetPreparedCombination();
    // The records kept for the combination; none for another.
    const SPreparedCombination* PreparedCombination(CQvRecord* pCombination) const;
    // For the lifetime of the scope the member's records of the combination
    // are prepared when it keeps none: found now and forgotten at the end,
    // so that the checks of the combination look up none per point.
    class CPreparedScope {
    public:
        CPreparedScope(CStalStavQvElem& rMember, CQvRecord* pCombination);
        ~CPreparedScope();
        CPreparedScope(const CPreparedScope&) = delete;
        CPreparedScope& operator=(const CPreparedScope&) = delete;

    private:
        CStalStavQvElem& m_rMember;
        bool m_bPrepared = false;
    };
    BOOL AllPassed() const { return m_bAllPassed; }
    // Position (mm) of the first point that failed the last check run.
    double FirstFailurePosition() const { return m_dFirstFailure; }

    // ---- Record ----
    void DoFieldExchange(CQvDataExchange* pDX) override;
    BOOL ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId) override;
    void OnInitNew() override;
    void CopyFrom(CQvRecord* pRecord) override;
    BOOL GetFormatFlags(DWORD& rFlags) override;
    // The point results of an earlier pass that this pass never asked for
    // back on their start values (CStalTverrsnitt::ResetResultsStillAwaiting).
    void ResetPointResultsStillAwaiting();
    BOOL IsChildListInFile(CQvDataSource* pList) override;

protected:
    CQvRecord* CreateDefaultChild(int nListId, int nKindValue) override;
    // The steel points all together (CStalTverrsnitt::PrepareAllForRepeatedPass).
    void PreparePointsForRepeatedPass() override;
    // A program that moves the geometry at the failure itself forgets the
    // position; one that only checks clears the mark of a changed profile.
    void ClearFirstFailure() { m_dFirstFailure = kNoFailure; }
    void ClearProfilChanged() { m_bProfilChanged = FALSE; }

    BOOL m_bFreeBuckling = FALSE;
    BOOL m_bBracedBuckling = FALSE;
    BOOL m_bLateralBuckling = FALSE;
    float m_fFreeLength = 0;
    float m_fBracedLength = 0;
    float m_fLtbLength = 0;

private:
    // What the member check of one combination works with.
    struct SCheck;
    // A point with its forces and result in a combination.
    struct SCheckPoint {
        CStalTverrsnitt* pPoint;
        CStaalKapSnittRec* pForces;
        CStalKapTverrResult* pResult;
        CStalTverrsnitt::SSection section;
        // The class the point's section check used (elastic theory: 3 for
        // a stored 1 or 2); found with the member's class.
        int nDesignClass = 0;
    };
    // The points of a run of CheckAllCombinations with their sections,
    // looked up once for all its combinations, and the prepared records of
    // its combination; the run's scope drops them.
    using Sections = std::vector<CStalTverrsnitt::SSection>;
    struct SRun {
        std::vector<CStalTverrsnitt*> points;
        Sections sections;
    };
    // The run over the prepared records: their points, and each point's
    // section, worked out once per geometry.
    void PrepareRun(SRun& rRun, const SPreparedCombination& prepared, CStaalMatQvRec* pSteel);
    // The records of the capacity record's combination at the points of
    // the run in progress (else at the member's points), found once, with
    // the points' sections: the points up to the first that lacks them.
    void FindCapacityRecords(CStaalKapStavRec* pCapacity, SPreparedCombination& rRecords, Sections& rSections);
    // The member check of the records of a selected capacity record with
    // its result into the run's outcome; rbExceeded is set when the check
    // was made and did not hold.
    void CheckSelected(const SPreparedCombination& records, const Sections& sections, CStalKapStavResult* pResult,
                       bool bFire, BOOL& rbResult, bool& rbExceeded);
    // CheckMember on records found once.
    BOOL CheckRecords(const SPreparedCombination& records, const Sections& sections, CStalKapStavResult* pResult,
                      BOOL& rPassed);
    // Every point's records of the combination, with its section; false
    // when the records leave a point out.
    static bool CheckPointsOf(const SPreparedCombination& records, const Sections& sections,
                              std::vector<SCheckPoint>& rPoints);
    // The member check of one combination once its points are found; false
    // when it cannot be carried out.
    bool RunMemberCheck(SCheck& rCheck, BOOL& rPassed);
    struct SFlexuralFields;
    // The stability checks (reduction factors into the result record);
    // each answers 1 for a check that is not active, 0 when an active one
    // cannot be carried out.
    double FlexuralBuckling(SCheck& rCheck, const SFlexuralFields& fields, double dLength, bool bActive,
                            double& rRelSlenderness);
    double TorsionalBuckling(SCheck& rCheck);
    double CriticalMoment(SCheck& rCheck, double dLength);
    double LtbSlenderness(SCheck& rCheck, double fy);
    double LateralTorsionalBuckling(SCheck& rCheck);
    bool ShearBuckling(SCheck& rCheck);
    // The interaction of one point into its result and the member maxima;
    // FALSE when the point has no section to check.
    bool CheckPoint(SCheck& rCheck, const SCheckPoint& point);
    // Some point has a moment about the lateral-torsional axis and some
    // corner is compressed by it (IsVippingChecked of the combination).
    static bool LateralMomentApplies(const std::vector<SCheckPoint>& points, int nAxis);
    void WriteMemberResult(SCheck& rCheck);
    // The slenderness of a buckling length, warning above 250 when active.
    double RelativeSlenderness(double dRadius, double dLength, bool bActive, double dEps, double dBetaA,
                               double& rSlenderness);
    // chi of flexural buckling; the phi guard warns for an active check.
    double Reduction(const SCheck& check, double dRelSlenderness, double dAlpha, bool bActive);
    static bool IsHotFire(CStaalMatQvRec* pSteel);
    static int BucklingCurveOf(CStalGeomQvRec* pGeometry, CStaalMatQvRec* pSteel, int nAxis);
    // The member's points in order.
    std::vector<CStalTverrsnitt*> Points();
    // The capacity records of a selection (see CheckAllCombinations).
    std::vector<CStaalKapStavRec*> SelectCapacities(CQvRecord* pCombination, CStaalKapStavRec* pCapacity);
    bool IsMemberCheckedType(int nType);
    // The place of the capacity record in its list (GetListIndex), tried
    // first right after the one prepared before.
    int CapacityIndexOf(CStaalKapStavRec* pCapacity);
    bool AnyPointCompressed(CStaalKapStavRec* pCapacity);
    // The first whole degree up to dUpTo at which the fire classification
    // of some point gives class 4 under the forces of the capacity record;
    // the largest float when none does.
    double FirstClass4Temperature(CStaalKapStavRec* pCapacity, double dUpTo);

    bool m_bInCriticalRun = false;
    bool m_bAdjusting = false;
    BOOL m_bAllPassed = FALSE;
    BOOL m_bProfilChanged = FALSE;
    // While Calculate searches the profiles and checks the one it ends on:
    // it tells of a failure its own way.
    bool m_bSearching = false;
    double m_dFirstFailure = kNoFailure;
    // The run in progress; none outside CheckAllCombinations.
    const SRun* m_pRun = nullptr;
    // The records of one combination, while kept; pCombination is none
    // otherwise.
    SPreparedCombination m_prepared;
    // The place of the capacity record prepared last (CapacityIndexOf).
    int m_nPreparedIndex = -1;
};
