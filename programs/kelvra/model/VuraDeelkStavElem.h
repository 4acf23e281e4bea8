#pragma once
// CVuraDeelkStavElem: a member (span) of a steel run's beam, a steel member
// checked to NS 3472. Around the checks of the steel layer it keeps one
// capacity record per combination (with the constants C1 to C3 and zg that
// the user gives), computes the equivalent uniform moment factors from the
// moments of its points, chooses elastic or plastic checks, moves the
// geometry where the check failed to the next profile of its table, and
// places calculation points around a change of cross-section.

#include "steel/member/StalStavQvElem.h"

#include <vector>

class CKombQvRec;
class CStatikkStalStavKB;
class CTGeomQvRec;

class CVuraDeelkStavElem : public CStalStavQvElem {
    DECLARE_SERIAL(CVuraDeelkStavElem)
public:
    // The axes of the moment factors.
    enum : int { axisY = 0, axisZ = 1 };
    // Points laid out around a change of geometry lie this far from it.
    static constexpr float kChangeOffset = 0.15f;

    CStatikkStalStavKB* GetStalStatics();

    // ---- The checks of a combination ----
    // Checks the member for the combination with the method (0 elastic, 1
    // plastic); with bIncrease moves to the next profile while it fails
    // (rbChanged: it did). FALSE when the check could not be made.
    BOOL CheckForCombination(CKombQvRec* pCombination, int nIndex, int nMethod, BOOL bIncrease, BOOL& rbChanged);
    // The equivalent uniform moment factor of the moments My (axisY) or Mz
    // (axisZ) of the points' capacity records of the combination; 0 for a
    // member without length or without points that have such a record.
    double ComputeMomentFactor(CQvRecord* pCombination, int nAxis);
    // Both factors into the capacity record of the combination, as
    // ComputeBetaMz then ComputeBetaMy store them, the points read once.
    void ComputeMomentFactors(CQvRecord* pCombination);
    // A point's position (mm) with its moments My and Mz of the combination.
    struct SPointMoments {
        double x, My, Mz;
    };
    // The same from the moments of the points given in order of position,
    // which the caller has at hand: no point or record is read.
    void ComputeMomentFactors(CQvRecord* pCombination, const std::vector<SPointMoments>& moments);
    // Around a change of geometry at x: a point each side at x -/+ 0.15
    // with the left and right geometry, existing points within the
    // tolerance moved there.
    void PlaceSectionsAroundChange(float x, float tolerance, CTGeomQvRec* pLeft, CTGeomQvRec* pRight);
    // Of the geometries at the start of the segments, the last one whose
    // profile has an area; none when none has.
    CStalGeomQvRec* GetGoverningGeometry();

    // ---- The steel member's questions ----
    // The factors, stored into the capacity record of the combination.
    double ComputeBetaMy(CQvRecord* pCombination) override;
    double ComputeBetaMz(CQvRecord* pCombination) override;
    double GetC1(CQvRecord* pCombination) override { return GetMomentFactorC1(pCombination); }
    double GetC2(CQvRecord* pCombination) override { return GetMomentFactorC2(pCombination); }
    double GetC3(CQvRecord* pCombination) override { return GetMomentFactorC3(pCombination); }
    BOOL IsPlasticCalculation() override { return m_nMethod == 1; }
    // "Kombinasjon: <name>, felt <span number>."
    CString CheckPlace(CStaalKapStavRec* pCapacity) override;
    // At the governing failure within the span, the geometry there moves
    // on; otherwise the member's geometry.
    BOOL SelectNextProfil() override;
    CStalGeomQvRec* GetGeometry() override { return GetGoverningGeometry(); }

    // ---- Record ----
    void DoFieldExchange(CQvDataExchange* pDX) override;
    CQvRecord* CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId) override;
    // One segment always spans the whole member.
    void SetAvsnittGeometri(CTGeomQvRec* pGeometry, BOOL bFlag) override;
    // A capacity record per combination, in step with the combinations.
    void AddCombination(CKombQvRec* pCombination, int nIndex) override;
    // The capacity record of the combination, made at the end of the list
    // (with its result, as for a new combination) when the member has none.
    CQvRecord* GiveCapacityRecord(CKombQvRec* pCombination);
    void RemoveCombination(CKombQvRec* pCombination, int nIndex) override;
    // The span's capacity record of each combination (C1 to C3, zg and the
    // rest it keeps) into this part's record of the combination.
    void TakeSplitSpanRecords(CStavQvElem& rSpan) override;
    void ClearCombinations() override;

private:
    struct SMomentFactors {
        double y = 0.0, z = 0.0;
    };
    // The factors of both axes (ComputeMomentFactor) from one walk of the
    // points.
    SMomentFactors MomentFactors(CQvRecord* pCombination);
    // The factors of both axes from the points' moments in order of
    // position.
    SMomentFactors MomentFactorsOf(const std::vector<SPointMoments>& moments);
    // Both factors into the capacity record of the combination.
    void StoreMomentFactors(CQvRecord* pCombination, const SMomentFactors& factors);
    // A capacity record of the combination at the index (at the end for
    // -1), with the result it links.
    CQvRecord* InsertCapacityRecord(CKombQvRec* pCombination, int nIndex);
    // The capacity record of the combination, kept or looked up.
    CStaalKapStavRec* CapacityOf(CQvRecord* pCombination);

    int m_nMethod = 0; // set for each check from the calculation options
};
