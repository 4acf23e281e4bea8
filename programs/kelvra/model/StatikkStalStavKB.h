#pragma once
// CStatikkStalStavKB: the statics object of a member of a steel run (list
// 146 of the member). It carries the section forces of each ultimate or
// fire combination into the capacity records of the member's points, has
// the member compute its moment factors, keeps the member's summary over
// the checks (one result record in its own list 1313, and the moment
// factors of the governing lateral-torsional check), passes the buckling
// settings of a calculation to the member, and places calculation points
// around a change of cross-section between two segments.

#include "programs/kelvra/model/VuraDeelkStavElem.h"
#include "steel/geometry/StatikkStalTverrKB.h"
#include "steel/member/StalStavQvElem.h"
#include "statics/beam/spans/StatikkStavKB.h"

#include <cstddef>
#include <optional>
#include <vector>

class CKombQvRec;
class CRunResultRecords;
class CStaalKapStavRec;
class CStavQvElem;
class CTekKjoringRec;
class CStalKapStavResult;
class CStalKapTverrResult;
class CStalTverrsnitt;

class CStatikkStalStavKB : public CStatikkStavKB {
    DECLARE_SERIAL(CStatikkStalStavKB)
public:
    static constexpr int kSummaryListId = 1313;

    // The summary record; none before the list has it.
    CStalKapStavResult* GetSummary() const;
    // The member that owns this object.
    CVuraDeelkStavElem* GetMember() const;
    // The points' statics objects, in the order of the member's points.
    std::vector<CStatikkStalTverrKB*> SectionStatics() const;
    // The member's points as the calculation's beam was built on them, each
    // with its statics object, its summary and its position, found once for
    // every combination and alternative of the pass; forgotten at the end
    // of the calculation (ForgetPoints) or when the points are laid out
    // anew. The combinations look the points up again where the member's
    // points are no longer these.
    void LayOutPoints();
    void ForgetPoints();
    // The moment factors of the governing lateral-torsional check; the
    // largest float while none is known.
    float GetBetaMy() const { return m_fBetaMy; }
    float GetBetaMz() const { return m_fBetaMz; }

    void OnAttach(BOOL bLoadingOrReplaying) override;
    void OnInitNew() override;
    CQvRecord* CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId) override;
    CQvRecordList* GetChildListById(int nListId) override;
    int GetChildListId(CQvRecordList* pList) override;
    // The member's points were laid out anew: points around every change
    // of geometry between two segments.
    void OnSnittChanged() override;

    // Points at x - 0.15 and x + 0.15 around each change of geometry
    // between neighbouring segments, the tolerance 0.005 x the length.
    void PlaceSectionsAtSegmentChanges(CVuraDeelkStavElem* pMember);
    // The forces of the combinations' results into the points' capacity
    // records, then the moment factors, for each ultimate or fire
    // combination of the records: the result records of the run found once
    // per combination, this member the nMember-th of their members. FALSE
    // when a point lacks its statics object or its result record of a
    // combination.
    BOOL FillFromCombinations(const std::vector<CRunResultRecords>& combinations, std::size_t nMember);
    // The records of an ultimate or fire combination found once for all
    // its alternatives (PrepareCombination): the member's records of the
    // combination (CStalStavQvElem::PrepareCombination), the rotation, and
    // the points' summaries and positions (mm) in the order of the member's
    // prepared points.
    struct SPrepared {
        CKombQvRec* pCombination = nullptr;
        CVuraDeelkStavElem* pMember = nullptr;
        const CStalStavQvElem::SPreparedCombination* pRecords = nullptr;
        int nRotation = 0;
        std::vector<CStalKapTverrResult*> pointSummaries;
        std::vector<float> positions;
    };
    // Each point's capacity record made and linked as the fill makes it,
    // then the records kept; the fill, the checks and the fold of the
    // alternatives look none up. None where a record could not be found or
    // made, or for another type of combination: the member cannot be
    // checked for it.
    const SPrepared* PrepareCombination(CKombQvRec* pCombination);
    void ForgetCombination();

    // The forces of one alternative, one per point in the member's order,
    // into the prepared points' capacity records, then the moment factors.
    // FALSE when the forces do not match the points.
    BOOL FillFromWorkingResults(const CStatikkStalTverrKB::SWorkingForces* pForces, std::size_t nCount,
                                const SPrepared& prepared);

    // The summary: emptied, folded after each checked alternative, rebuilt
    // over every combination, stored into the combination's results.
    BOOL ResetSummary();
    void FoldResults(const SPrepared& prepared);
    // The points' results of the prepared combination and their summaries
    // lie far apart: all of them asked for without waiting for them, one
    // member ahead of its fold (bIntoResults false: the summaries are
    // written) or its store (the results are written).
    static void FetchPointSummaries(const SPrepared& prepared, bool bIntoResults);
    // The summaries of the points laid out for the pass, which the reset
    // writes, asked for likewise one member ahead of its reset.
    void FetchPointSummariesToReset() const;
    BOOL CollectResults();
    void StoreSummary(const SPrepared& prepared);

    // What a calculation asks of flexural buckling: the order, the planes
    // and the member's buckling lengths of the planes (mm, from the cut
    // beam).
    struct SFlexuralSettings {
        BOOL bSecondOrder;
        int nPlanes;
        double dLengthV;
        double dLengthH;
    };
    // The checks the calculation asks the member for: braced and free
    // buckling by the order and the planes with their lengths (none in a
    // program without flexural buckling), lateral-torsional buckling where
    // the member has a length for it.
    void PassBucklingSettings(const std::optional<SFlexuralSettings>& flexural);

    // Dunmar's deflections of the member for a serviceability combination
    // (types 1 and 8; another type gets none and answers FALSE): the
    // sections' curvatures, integrated by the moment-area method (first
    // order) into each section's deflection of every kind and the end
    // slopes at the member's first and last section.
    BOOL IntegrateDeflections(CKombQvRec* pCombination);
    // A cantilever's deflections completed by the rigid rotation of its
    // support, taken from the neighbouring member's end slope. Side 0: a
    // cantilever to the right (the member's end node is free), 1: to the
    // left (its start node is free); with bAll every serviceability
    // combination of the run, else the one given. FALSE without effect for
    // a member that is no cantilever on that side.
    BOOL AddCantileverRotation(CStavQvElem* pMember, int nSide, CKombQvRec* pCombination, BOOL bAll);
    // Dunmar's deflections of the run: every member for every
    // serviceability combination, the cantilevers completed, then each
    // section's extremes over those combinations. FALSE when a member
    // lacks its statics object or its deflection records.
    // The span deflections (list 145) follow: of every member the extreme
    // record and one per serviceability combination over its sections.
    static BOOL CalculateDeflections(CTekKjoringRec& run);

private:
    // A member's span deflections made anew from its sections' deflection
    // records: the extremes, then one record per combination.
    static BOOL CollectSpanDeflections(CStavQvElem* pMember, const std::vector<CKombQvRec*>& serviceability);
    // The rotation of the profile about the member's axis (0-3) at the
    // member's start.
    int RotationCode() const;
    // The member's part of FoldResults: its result into the summary, with
    // the moment factors of its capacity record.
    void FoldMember(CStalKapStavResult& rSummary, CStalKapStavResult& rResult, CStaalKapStavRec* pCapacity,
                    CKombQvRec* pCombination);
    // A point with its statics object, and with its summary, position,
    // capacity list and result list where it was laid out for the pass.
    struct SPointStatics {
        CStalTverrsnitt* pSection;
        CStatikkStalTverrKB* pStatics;
        CStalKapTverrResult* pSummary = nullptr;
        float position = 0.0f;
        CQvRecordList* pCapacities = nullptr;
        CQvRecordList* pResults = nullptr;
        bool bLaidOut = false;
    };
    // The point at the index of the member's points: the one laid out for
    // the pass where it is still that point, else looked up.
    SPointStatics PointAt(std::size_t nIndex, CQvRecord* pPoint) const;
    // Each point's capacity record of the combination, found or made, the
    // points with their statics objects into rLinked in order; FALSE where
    // a point is no steel point or has no statics object, whose fill fails.
    BOOL LinkPointCapacities(CVuraDeelkStavElem& rMember, CKombQvRec* pCombination,
                             std::vector<SPointStatics>& rLinked);

    CQvRecordList* m_pSummary = nullptr; // owned through the sub-list registration
    // What PrepareCombination keeps; its member is none while it keeps
    // nothing.
    SPrepared m_prepared;
    // The points laid out for the pass (LayOutPoints), every one with its
    // summary and position.
    std::vector<SPointStatics> m_passPoints;
    // The points of the alternative in FillFromWorkingResults, kept for
    // its room.
    std::vector<CVuraDeelkStavElem::SPointMoments> m_moments;
    float m_fBetaMy = 3.4028235e38f;
    float m_fBetaMz = 3.4028235e38f;
    // No fire result has been folded into the summary since its reset.
    bool m_bNoTemperatureFolded = true;
};
