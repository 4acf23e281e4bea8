#pragma once
// CStatBjelkQvRec: the run record of the continuous beam, the root of every
// beam document. It owns the model lists (settings, printout, materials,
// cross-section geometries, members, nodes, columns, load cases,
// combinations) and the working copies of a calculation, creates every
// record and list of the model by id, keeps the chain of nodes and members
// consistent (node 0 - member 0 - node 1 - member 1 - ...), with the node
// positions the running sums of the member lengths, and checks the input
// before a calculation.

#include "statics/model/ProgramKind.h"
#include "statics/model/QvOwnedLists.h"
#include "statics/model/TekKjoringRec.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class CGenMatQvRec;
class COleDataObject;
class CQvDrawing;
class CSpreadControl;
class CKnuteOpplKBElem;
class CLasterKBList;
class CStaBjeUtsRec;
class CTGeomQvRec;
class CBeamEngine;
class CBeamMesh;
class CBeamPointForces;
struct SBeamEngineInput;
struct SBeamEngineResults;
class CEnkKombQvRec;
class CPendingResultResets;
class CPlanarResultRecords;
struct SPlanarCaseResult;
struct SPlanarLoadCase;
struct SPlanarModel;

class CStatBjelkQvRec : public CTekKjoringRec {
    DECLARE_SERIAL(CStatBjelkQvRec)
public:
    enum : int { fldProgramKind = 14, fldReliabilityClass = 15 };
    // What CheckInput checks.
    enum : int {
        checkAllShow = 0, checkAll = 2, checkMaterials = 11, checkMembers = 14, checkMember = 17,
        checkGeometries = 20, checkGeometry = 23, checkLoadCases = 32, checkLoadCase = 35,
        checkCombinations = 38, checkCombination = 41,
    };
    static constexpr int kReliabilityClassVersion = 617;
    // Members shorter than this have no calculation end node.
    static constexpr float kMinSpanLength = 1.0f;

    CStatBjelkQvRec();
    ~CStatBjelkQvRec() override;

    // The object as a beam run record, or none.
    static CStatBjelkQvRec* ToStatBjelkRec(CObject* pObject);

    CQvRecordList* List(int nListId) { return m_lists.Find(nListId); }
    CLasterKBList* GetLoadCaseList();

    // Program kind: a new kind gets fresh settings and material and, on an
    // empty beam, its first node.
    virtual void SetProgramKind(EProgramKind kind);
    EProgramKind GetProgramKind() { return EProgramKind(GetFieldInt(fldProgramKind)); }
    virtual BOOL IsDesignRun() { return FALSE; }
    CGenMatQvRec* GetMaterial();
    BOOL HasBruddKombinasjon();
    // Limit state 1; in the steel beam program also 8.
    BOOL HasBrukKombinasjon();

    // The standard geometry: the first one flagged, else the first one.
    CTGeomQvRec* GetStandardGeometri();
    void ClearStandardGeometri(CTGeomQvRec* pExcept);
    void ApplyStandardGeometri(int nMemberIndex);
    // The cross-section kind the graphic draws for the member: 0 here (no
    // symbol of its own); a design run answers its geometry's kind.
    virtual int GetMemberGeometryKind(int nMemberIndex) { return 0; }

    // Self-weight renewal; 0 while suspended or without a self-weight case.
    int RecalcEgenvekt();
    int RecalcEgenvektForGeometri(CTGeomQvRec* pGeometry);
    int RecalcEgenvektForMember(CStavQvElem* pMember);
    // Suspends the renewal while a member changes kind.
    bool& SelfWeightSuspended() { return m_bSelfWeightSuspended; }
    // Raised by a design cycle for each pass after its first, when only
    // profiles changed since the pass before: each member then keeps its
    // cross-section points while their layout stands
    // (CStavQvElem::KeepOrBuildSnitt).
    bool& RepeatedPass() { return m_bRepeatedPass; }

    // The topology of the chain (0 at once while another operation runs).
    int UpdateNodePositions(CStavQvElem* pMember, DWORD dwPutFlags);
    int OnMemberInserted(CStavQvElem* pMember, DWORD dwPutFlags);
    int OnNodeInserted(CKnuteOpplKBElem* pNode, DWORD dwPutFlags);
    int OnMemberRemoved(CStavQvElem* pMember, DWORD dwPutFlags);
    int OnNodeRemoved(CKnuteOpplKBElem* pNode, DWORD dwPutFlags);
    // TRUE while the run writes node positions (they leave the member
    // lengths alone).
    BOOL IsPlacingNodes() const { return m_bPlacingNodes; }
    // TRUE while a structural change re-derives the node positions: both
    // guards are up, and what the nodes tell meanwhile is not an edit.
    BOOL IsRederivingNodes() const { return m_bTopologyBusy && m_bPlacingNodes; }
    // The first span (of the model, else of the calculation elements) that
    // holds position x, with x's offset from its start; at a joint the
    // following span when side is 0. None (offset 0) before the beam and
    // beyond its end.
    CStavQvElem* FindMemberAt(float x, float side, float& rOffset, BOOL bModel);
    // The position of the span's start plus the offset; 0 without a start.
    double GetMemberStart(CStavQvElem* pMember, float offset);

    // The input check: 1 when nothing was found; with checkAllShow every
    // message is shown in order. The messages found last time.
    virtual int CheckInput(int nWhat, int nIndex);
    const std::vector<UINT>& GetInputMessages() const { return m_messages; }
    // The ids of the result lists that a program built on the beam gives
    // the beam's records besides the beam's own (none here): lists of
    // records its calculation writes and nobody enters, which the input
    // check passes over as it passes over the beam's results.
    virtual std::vector<int> GetProgramResultListIds() const { return {}; }
    virtual void ShowSolverError(int nCode);
    // Views of the kinds: 0 the input (the whole check), 1 the loads (load
    // cases and combinations), 2 the results (statics and displacements
    // calculated).
    BOOL IsViewAvailable(CQvChangeView* pView) override;
    // The segment geometries of a span drawn at their midpoints (one
    // segment, or all with -1).
    void DrawAvsnittGeometri(int nMemberIndex, CQvDrawing* pDrawing, float x, float a, float b, float c, int nSegment);
    // The string id of a solver error.
    static UINT SolverErrorMessage(int nCode);

    // Before a span is deleted: its loads in every load case go after one
    // question (Yes removes them, No keeps them); FALSE when the user
    // cancelled.
    virtual BOOL ConfirmDeleteFromLoadCases(CQvRecord* pRecord);
    // Before a cross-section geometry is deleted: after one question the
    // spans that use it go (a span of one segment) or lose the segments
    // that use it; No keeps them (their references are cleared with the
    // geometry). FALSE when the user cancelled.
    virtual BOOL ConfirmDeleteGeometri(CTGeomQvRec* pGeometry);
    // Before a load case is deleted: after one question its entries leave
    // every combination; FALSE when the user cancelled.
    virtual BOOL ConfirmDeleteFromCombinations(CQvRecord* pRecord);
    // Before a column geometry is deleted: after one question the supports
    // that use it become simple supports; FALSE when the user cancelled.
    virtual BOOL ConfirmDeleteSoyleGeometri(CQvRecord* pColumn);

    // The clipboard formats of the cross-section and column geometries:
    // the one of all geometries, and both offered by a change view.
    virtual UINT GetTverrGeomClipFormat();
    virtual UINT GetSoyleGeomClipFormat();
    virtual void AddTverrGeomClipFormats(CQvChangeView* pView);
    virtual void AddSoyleGeomClipFormats(CQvChangeView* pView);
    // The block of all geometries (rbAll TRUE) when the data offers one,
    // else the block of one geometry; none without either.
    virtual std::optional<std::vector<BYTE>> GetTverrGeomClipData(COleDataObject* pData, BOOL& rbAll);
    virtual std::optional<std::vector<BYTE>> GetSoyleGeomClipData(COleDataObject* pData, BOOL& rbAll);
    // After a paste of cross-section or column geometries; the programs
    // that link profiles check the document against their open tables.
    virtual void OnGeometriesPasted() {}
    // The cross-section geometry kinds this program offers, as the items of
    // a grid column.
    virtual void AddGeometriKindItems(CSpreadControl* pGrid, int nColumn);
    // The views of the kinds: 0 the supports (the node list), 1 the load
    // cases, 2 to 4 the span forces.
    CQvChangeView* GetChangeView(int nKind, BOOL bQueryOnly = FALSE) override;

    // The printout's settings (the first record of list 1212), or none.
    CStaBjeUtsRec* GetPrintSettings();
    // The calculation settings, the printout's settings and the material
    // are each there.
    BOOL HasRequiredRecords() override;
    // The printout keeps one choice per combination of the model.
    void AddCombinationChoice(CKombQvRec* pCombination) override;
    void RemoveCombinationChoice(CKombQvRec* pCombination) override;
    void ClearCombinationChoices() override;

    // Around each combination of a calculation; empty here.
    virtual void BeforeCombination(CKombQvRec* pCombination) {}
    virtual void AfterCombination(CKombQvRec* pCombination) {}
    // After each load-factor alternative of a combination, with the forces
    // of every cross-section point of the model (members in order, each
    // member's points in order), read-only; FALSE fails the run, and then
    // whoever refused has told the user. TRUE here.
    virtual BOOL MergeKombResults(CKombQvRec* pCombination, const CBeamPointForces& forces) { return TRUE; }
    // Once the beam is cut into its calculation model, after the working
    // copies are made; FALSE fails the run as a model the mesh refuses.
    virtual BOOL OnMeshBuilt(const CBeamMesh& mesh) { return TRUE; }

    void OnInitNew() override;
    void DoFieldExchange(CQvDataExchange* pDX) override;
    void DoChildFieldExchange(CQvDataExchange* pDX, CQvRecord* pChild, int nListId) override;
    CQvRecordList* CreateRecordList(int nListId) override;
    CAppAdministrator* CreateAppAdministrator(int nElemTypeId) override;
    CQvRecord* CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId) override;
    CQvRecordList* GetChildListById(int nListId) override { return m_lists.Find(nListId); }
    int GetChildListId(CQvRecordList* pList) override { return m_lists.IdOf(pList); }
    BOOL GetFormatFlags(DWORD& rFlags) override;
    BOOL IsFieldInFile(int nFieldId) override;
    BOOL IsChildListInFile(CQvDataSource* pList) override;
    // Stores no working copies; a file that the document refuses
    // (CanOpenProgramFile) does not load; a document of the sibling planar
    // program loses its calculation status.
    void Serialize(CArchive& ar) override;
    // The working copies of a calculation are emptied.
    void ClearWorkingLists();

    // The calculation of every combination and of the extremes, the plane
    // 3 only with bHorizontal: 1 when the results are in the records. A
    // failure shows its message and answers 0; a failed or cancelled run
    // (the framework's cancel exception passes through) leaves the
    // document's result status cleared and no working copies.
    virtual int RunCalculation(BOOL bSecondOrder, BOOL bImperfection, BOOL bHorizontal);
    BOOL IsCalculating() const { return m_bCalculating; }
    // The span displacements of the serviceability combinations, the
    // displacement step of a calculation after its statics: 1 when every
    // member holds them (its extreme record and one per serviceability
    // combination). This run puts them into the records with the statics;
    // a run that computes them afterwards does so here.
    virtual int CollectSpanDisplacements();
    // The last successful run left out loads of the horizontal plane.
    BOOL HorizontalLoadsLeftOut() const { return m_bHorizontalLeftOut; }
    // The model in the solver's units.
    SBeamEngineInput MakeEngineInput(BOOL bSecondOrder, BOOL bImperfection, BOOL bHorizontal);
    // The steel beam program (Dunmar) calculates the vertical plane alone,
    // by the slope-deflection solution, and checks its model for it.
    SPlanarModel MakePlanarModel();

private:
    // The lists the input check passes over: the working copies, the
    // beam's results and the program's (GetProgramResultListIds).
    std::vector<int> SkippedByInputCheck() const;
    void CheckMaterials();
    void CheckGeometries(int nIndex);
    void CheckMembersAndNodes(int nMemberIndex);
    void CheckLoadCases(int nIndex);
    void CheckCombinations(int nIndex);
    void Report(UINT nStringId) { Report(nStringId, 0); }
    CKnuteOpplKBElem* NodeAt(int nIndex);
    // Before a calculation: the cross-section points laid out anew and
    // every result record reset (but those the run resets itself).
    void PrepareResultRecords(const CPendingResultResets& pending);
    void ShowCalculationProgress(UINT nStringId);
    void ShowRunError(const CBeamEngine& engine);
    void CopyResults(const SBeamEngineResults& results);
    // The working copies of the calculation model: its nodes (list 1264),
    // its elements with their points (1263) and the working load case
    // (1261); FALSE when one could not be made.
    bool FillWorkingCopies(const CBeamMesh& mesh);
    // The working copy of a combination that the run calculates (list
    // 1262), kept to the end of the run.
    void AddWorkingCombination(CKombQvRec* pCombination);
    CStavQvElem* MemberAt(int nIndex);

    // The vertical-plane run on the prepared records: every load case
    // solved once, the combinations built from their entries into the
    // result records, then the extremes and the span forces; 0 when it
    // failed (a solver error is shown). It takes the pending resets as it
    // comes to them.
    int RunPlanarCalculation(CPendingResultResets& pending);
    SPlanarLoadCase MakePlanarLoadCase(CLastQvRec* pLoadCase, const SPlanarModel& model);
    // A load case's or working combination's result records, found once
    // in a run.
    struct SPlanarRecords {
        CQvRecord* pLoadSet;
        std::shared_ptr<const CPlanarResultRecords> pRecords;
    };
    // The working records of a span-wise entry, with what they hold: the
    // load case by the factors of the working entry, none before they were
    // filled (or after a fill that failed).
    struct SPlanarWorking {
        struct SHeld {
            const CLastQvRec* pLoadCase = nullptr;
            // The factor fields bit for bit: 0 and -0 may add differently.
            std::array<std::uint32_t, 5> factors{};
            bool operator==(const SHeld&) const = default;
        };
        std::shared_ptr<const CPlanarResultRecords> pRecords;
        SHeld held;
    };
    // The working records of the span-wise entries of a run, by their
    // number in a combination.
    using PlanarRecordsKept = std::vector<SPlanarWorking>;
    // The working combination (list 1262) of a "Variabel feltvis" entry,
    // with its result records: the load case span by span (spans, its
    // solution member by member) with the entry's factors, chosen by sign;
    // nWorking counts the span-wise entries of the combination before it.
    // Working records that hold the load case by the same factors from an
    // earlier combination are not filled again. The records are looked up
    // at the points and nodes of layout. None when it could not be made.
    std::shared_ptr<const CPlanarResultRecords> SolvePlanarSpanwise(CLastQvRec* pLoadCase, CEnkKombQvRec* pEntry,
                                                                    const std::vector<SPlanarCaseResult>& spans,
                                                                    int nWorking, const CPlanarResultRecords& layout,
                                                                    PlanarRecordsKept& rKept);
    // The combination (into its records) from its entries: a load case
    // through its records (those of loadCases), a span-wise entry through
    // its working combination's (pLoadSet the entry). 0 at the first
    // refusal.
    int CalculatePlanarEntries(CKombQvRec* pCombination, CPlanarResultRecords& records,
                               const std::vector<SPlanarRecords>& loadCases,
                               const std::vector<SPlanarRecords>& spanwise);
    // Names the combination in work; a requested cancel throws.
    void ShowCombinationProgress(CKombQvRec* pCombination, int nNumber);
    void Report(UINT nStringId, int nNumber)
    {
        m_messages.push_back(nStringId);
        m_messageNumbers.push_back(nNumber);
    }
    // The vertical-plane solution's own refusal of the model.
    void CheckPlanarModelInput();

    int m_nProgramKind = 0;
    int m_nReliabilityClass = 3;
    CQvOwnedLists m_lists;
    bool m_bSelfWeightSuspended = false;
    bool m_bRepeatedPass = false;
    bool m_bTopologyBusy = false;
    bool m_bPlacingNodes = false;
    bool m_bCalculating = false;
    bool m_bHorizontalLeftOut = false;
    std::vector<UINT> m_messages;
    // The number each message puts in for its "%i" (0: none).
    std::vector<int> m_messageNumbers;
};
