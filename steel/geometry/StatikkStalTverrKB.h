#pragma once
// CStatikkStalTverrKB: the statics object of a cross-section point of a
// steel run's beam (list 146 of the point). It carries the section forces
// of each ultimate or fire combination into the point's capacity records
// (list 135) and keeps the point's summary over those combinations: one
// check result record in its own list 1314.
//
// Signs: the statics keep a hogging moment in the vertical plane positive
// and show it negated; a capacity record holds that moment as shown
// (sagging positive), whether it comes from a combination's results or
// from a load case's working results. Shears, the horizontal moment and
// the normal force (compression negative) are taken as stored. The
// rotation of the profile about the member's axis then turns the pairs
// into the profile's axes.

#include "statics/model/StatikkTverr.h"

class CKombQvRec;
class CStaalKapSnittRec;
class CStalKapTverrResult;
class CStalTverrsnitt;
class CTKombSnittRec;

class CStatikkStalTverrKB : public CStatikkTverr {
    DECLARE_SERIAL(CStatikkStalTverrKB)
public:
    static constexpr int kSummaryListId = 1314;

    // The summary record; none before the list has it.
    CStalKapTverrResult* GetSummary() const;
    // The statics object of a point (the first of its list 146); none
    // where it has none of this class.
    static CStatikkStalTverrKB* OfPoint(CQvRecord* pPoint);
    // The point that owns this object.
    CStalTverrsnitt* GetSection() const;

    // A new object gets its one summary record.
    void OnAttach(BOOL bLoadingOrReplaying) override;
    // The summary list, obtained from the run and owned by this object.
    void OnInitNew() override;
    CQvRecord* CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId) override;
    CQvRecordList* GetChildListById(int nListId) override;
    int GetChildListId(CQvRecordList* pList) override;

    // The forces of the section's result record of the combination, as the
    // run found it (kN, kNm): per component the extreme of the larger
    // magnitude (the smaller value on a tie), the normal force as
    // compression where there is any. The steel beam program's record
    // holds the vertical plane alone: the moment of its largest and
    // smallest moment groups (fields 1 and 4) and the shear of its shear
    // groups (7 and 10), turned by the rotation as its own table has it.
    // They go into the section's capacity record of the combination, found
    // or else appended, with the member's capacity record linked. FALSE
    // without a result record or a capacity list.
    BOOL FillFromCombination(CStalTverrsnitt* pSection, CTKombSnittRec* pForces, CKombQvRec* pCombination,
                             CQvRecord* pMemberCapacity, int nRotation);
    // The forces of one load-factor alternative at a point, as the
    // calculation gives them (N, N mm; the vertical moment hogging
    // positive): the run's scratch, never a load case's records.
    struct SWorkingForces {
        double mv = 0, vv = 0, n = 0, mh = 0, vh = 0;
    };
    // The section's capacity record of the combination, found or else
    // appended, linked to the combination and to the member's capacity
    // record, of kind 0: what the forces of the combination's alternatives
    // are written into. None without a capacity list.
    static CQvRecord* LinkCapacity(CStalTverrsnitt* pSection, CKombQvRec* pCombination, CQvRecord* pMemberCapacity);
    // The same with the section's capacity list (135) and result list
    // (782) at hand.
    static CQvRecord* LinkCapacity(CQvRecordList* pCapacities, CQvRecordList* pResults, CKombQvRec* pCombination,
                                   CQvRecord* pMemberCapacity);
    // The moments in the profile's axes as a capacity record holds them.
    struct SProfileMoments {
        float my = 0, mz = 0;
    };
    // The forces of one alternative into such a record; answers the
    // moments written, which the moment factors then need not read back.
    static SProfileMoments WriteWorkingForces(CQvRecord& rCapacity, const SWorkingForces& forces, int nRotation);

    // The summary emptied: no combination, every value 0.
    void ResetSummary();
    static void ResetSummary(CStalKapTverrResult& rSummary);
    // The section's result of an ultimate or fire combination folded into
    // the summary: the utilisations by the take-over rule, each with what
    // belongs to it.
    static void FoldInto(CStalKapTverrResult& rSummary, CStalKapTverrResult& rResult);
    // The governing utilisations over every result of the section, each
    // from 0. TRUE.
    BOOL CollectResults();
    // The section's result record of a combination takes the summary's
    // values.
    static void StoreInto(CStalKapTverrResult& rResult, CStalKapTverrResult& rSummary);

private:
    // The vertical plane's moment and shear of the beam program turned by
    // the rotation into the capacity record.
    static BOOL StorePlanarForces(CStalTverrsnitt* pSection, CKombQvRec* pCombination, CQvRecord* pMemberCapacity,
                                  int nRotation, float M, float V);
    // The capacity record of the combination, found or appended, with its
    // link, its kind and the forces turned by the rotation.
    static BOOL StoreForces(CStalTverrsnitt* pSection, CKombQvRec* pCombination, CQvRecord* pMemberCapacity,
                            int nRotation, float Mv, float Vv, float Mh, float Vh, float N);
    // The forces in the profile's axes into the capacity record.
    static void WriteForceBlock(CQvRecord& rCapacity, float N, float Mz, float My, float Vz, float Vy);
    // The forces turned by the rotation into the capacity record; answers
    // the moments written.
    static SProfileMoments WriteForces(CQvRecord& rCapacity, int nRotation, float Mv, float Vv, float Mh, float Vh,
                                       float N);

    CQvRecordList* m_pSummary = nullptr; // owned through the sub-list registration
};
