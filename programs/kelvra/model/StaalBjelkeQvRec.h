#pragma once
// CStaalBjelkeQvRec: the root record of a steel beam/column document (a
// run). In the steel model (program kind 4) it creates the program's
// records in the beam's lists, gives the steel records their formats and
// limits, offers the program's views and clipboard formats, and checks
// every member inside the combination loop of the calculation, right after
// each load-factor alternative of an ultimate or fire combination. In the
// statics model (kind 0) it is the plain continuous-beam run.
//
// The check writes no load case's results: each alternative's forces go
// into a scratch of the run's own, from which the members' statics objects
// fill the capacity records of the combination.

#include "programs/kelvra/model/StatikkStalStavKB.h"
#include "steel/geometry/StatikkStalTverrKB.h"
#include "steel/tables/ProLibKjorQvRec.h"

#include <memory>
#include <vector>

class CStaalFireState;
class CStavQvElem;

class CStaalBjelkeQvRec : public CProLibKjorQvRec {
    DECLARE_SERIAL(CStaalBjelkeQvRec)
public:
    // The lists of the steel records that the run makes as plain lists:
    // members' capacity (781) and result (783) records, sections' capacity
    // (135) and result (782) records, and the summaries of the statics
    // objects (1313, 1314).
    enum : int {
        listSectionCapacities = 135,
        listMemberCapacities = 781,
        listSectionResults = 782,
        listMemberResults = 783,
        listMemberLoads = 784,
        listMemberSummary = 1313,
        listSectionSummary = 1314,
    };
    // The change views of the run: 5 the summary of the checks, 6 and up
    // the empty view.
    enum : int { viewChecks = 5, viewEmpty = 6 };
    // The check methods of the calculation options.
    enum : int { methodElastic = 0, methodPlastic = 1 };

    CStaalBjelkeQvRec();
    ~CStaalBjelkeQvRec() override;

    BOOL IsSteelModel() { return GetProgramKind() == EProgramKind::steel; }
    BOOL IsDesignRun() override { return GetProgramKind() != EProgramKind::statics; }

    // ---- Records and lists ----
    void DoChildFieldExchange(CQvDataExchange* pDX, CQvRecord* pChild, int nRecordType) override;
    CQvRecordList* CreateRecordList(int nListId) override;
    CAppAdministrator* CreateAppAdministrator(int nElemTypeId) override;
    CQvRecord* CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId) override;
    // The shape code (field 1) of the geometry that member n has at its
    // start; 0 without such a member or geometry.
    int GetMemberGeometryKind(int nMember);

    // The check's results: each point's result records (782) with the
    // corner stresses below them, and each member's (783). Not the members'
    // capacity records (781), which hold the moment factors the user
    // enters; nor id 784 by itself, which this run also gives its member
    // loads (listMemberLoads).
    std::vector<int> GetProgramResultListIds() const override { return {listSectionResults, listMemberResults}; }

    // ---- Views and clipboard ----
    CQvChangeView* GetChangeView(int nKind, BOOL bQueryOnly = FALSE) override;
    BOOL IsViewAvailable(CQvChangeView* pView) override;
    UINT GetTverrGeomClipFormat() override;
    UINT GetSoyleGeomClipFormat() override;
    void AddTverrGeomClipFormats(CQvChangeView* pView) override;
    void AddSoyleGeomClipFormats(CQvChangeView* pView) override;
    std::optional<std::vector<BYTE>> GetTverrGeomClipData(COleDataObject* pData, BOOL& rbAll) override;
    std::optional<std::vector<BYTE>> GetSoyleGeomClipData(COleDataObject* pData, BOOL& rbAll) override;
    void AddGeometriKindItems(CSpreadControl* pGrid, int nColumn) override;

    // ---- The check in the combination loop ----
    // At the start of every pass of a calculation: the check on or off, and
    // the buckling settings the members take once the beam is cut.
    void SetCheckMode(BOOL bCheckOn, BOOL bSecondOrder, int nPlanes);
    // The options of the check: elastic or plastic, and whether a failing
    // member takes the next profile of its table.
    void SetCheckMethod(int nMethod, BOOL bIncrease);
    // Ends a pass: whether a member took another profile in it.
    BOOL TakeProfileChanged();
    // Whether a member's check in this pass was refused because its
    // section is class 4 in fire, which the user was told once with the
    // combination and the span. Outside the growing cycle the statics go on
    // without checks and stand; in the growing cycle the refusal fails the
    // calculation as any check that could not be made. Cleared with the
    // mode of a pass.
    BOOL WasCheckRefused() const { return m_bCheckRefused; }
    BOOL HasFireCombination();
    // Lets the progress window take its pending message; a requested
    // cancel throws the framework's cancel.
    static void HonourCancel();
    CKombQvRec* GetCombinationInCheck() const { return m_pCombinationInCheck; }
    // Checks the members for the combination alone (bOnly) or for every
    // ultimate or fire combination, each at its own temperature (a fire
    // combination's in fire mode); FALSE at the first member whose check
    // could not be made. rbChanged: a member took another profile.
    BOOL CheckMembersForCombinations(CKombQvRec* pCombination, BOOL bOnly, int nMethod, BOOL bIncrease,
                                     BOOL& rbChanged);
    // The section forces of every ultimate or fire combination into the
    // capacity records, one per combination, member by member; FALSE at
    // the first member that could not take them.
    BOOL FillCapacitiesFromCombinations();
    // The members' statics objects over their summaries, in member order,
    // up to the first that answers FALSE.
    BOOL CollectMemberResults();
    // The point results of an earlier pass that the last pass never asked
    // for back on their start values: before the cycle ends, whichever way.
    void ResetResultsStillAwaiting();
    BOOL ResetMemberSummaries();

    // The steel at the fire combination's temperature, and back at 20
    // degrees outside fire mode; other combinations leave it alone.
    virtual void SetFireState(CKombQvRec* pCombination);
    virtual void ResetFireState(CKombQvRec* pCombination);

    // The calculation, which leaves the steel outside fire mode and no
    // combination in check on every path (a cancel or failure included).
    int RunCalculation(BOOL bSecondOrder, BOOL bImperfection, BOOL bHorizontal) override;
    // In Dunmar the deflections of the sections and spans, computed from
    // the statics of the serviceability combinations.
    int CollectSpanDisplacements() override;
    void BeforeCombination(CKombQvRec* pCombination) override;
    void AfterCombination(CKombQvRec* pCombination) override;
    BOOL MergeKombResults(CKombQvRec* pCombination, const CBeamPointForces& forces) override;
    BOOL OnMeshBuilt(const CBeamMesh& mesh) override;
    // The buckling settings of a pass into the members of a steel model,
    // which both design cycles pass once the statics are laid out: every
    // member is checked for lateral-torsional buckling where its span has a
    // length for it; where the program checks flexural buckling, the
    // members the cut beam (pMesh) reached take its buckling lengths of the
    // planes and the checks the order and the planes ask for.
    void PassBucklingSettings(const CBeamMesh* pMesh);

private:
    class CRunScope;
    std::vector<CStavQvElem*> Members();
    // Each member's statics object, in member order; none for a member
    // without one.
    std::vector<CStatikkStalStavKB*> MemberStatics();
    // Calls f on each of the statics objects up to the first FALSE.
    template <class F>
    static BOOL ForEachOf(const std::vector<CStatikkStalStavKB*>& statics, F f);
    // Calls f on each member's statics object up to the first FALSE.
    template <class F>
    BOOL ForEachMemberStatics(F f);
    // The scratch laid out for the members' points: an offset per member;
    // each member's points laid out for the pass with it.
    void LayOutScratch();
    // The points the members of the scratch laid out, forgotten.
    void ForgetMemberPoints();
    // The members checked for one combination, up to the first whose check
    // could not be made.
    BOOL CheckMembers(const std::vector<CStavQvElem*>& members, CKombQvRec* pCombination, int nMethod,
                      BOOL bIncrease, BOOL& rbChanged);
    // After a refused check outside the growing cycle: the statics go on
    // without the checks of the combination in check or any later one.
    bool StaticsGoOnUnchecked() const { return m_bCheckRefused && !m_bIncrease; }
    // The records of the combination in check found once for its
    // alternatives (CStatikkStalStavKB::PrepareCombination), and forgotten.
    // A member whose records cannot be made is told with the span and the
    // combination, and none are kept: the alternatives' checks are refused.
    bool PrepareMembers(CKombQvRec* pCombination);
    void ForgetPreparedMembers();
    // The members' summaries of the combination in check into its results.
    void StoreMemberSummaries();

    CKombQvRec* m_pCombinationInCheck = nullptr;
    BOOL m_bCheckOn = FALSE;
    BOOL m_bProfileChanged = FALSE;
    BOOL m_bCheckRefused = FALSE;
    BOOL m_bSecondOrder = FALSE;
    int m_nPlanes = 0;
    int m_nMethod = methodElastic;
    BOOL m_bIncrease = FALSE;
    std::unique_ptr<CStaalFireState> m_pFireState;
    // The forces of the current alternative at every point of the model,
    // members in order; m_scratchStart[m] is member m's first point.
    std::vector<CStatikkStalTverrKB::SWorkingForces> m_scratch;
    std::vector<std::size_t> m_scratchStart;
    // The members and their statics objects the scratch is laid out for.
    std::vector<CStavQvElem*> m_scratchMembers;
    std::vector<CStatikkStalStavKB*> m_scratchStatics;
    // The records of the combination in check, one per member of the
    // scratch while kept.
    std::vector<const CStatikkStalStavKB::SPrepared*> m_prepared;
};

// The object as a steel beam/column run, none when it is not one.
CStaalBjelkeQvRec* ToStaalBjelkeQvRec(CObject* pObject);
