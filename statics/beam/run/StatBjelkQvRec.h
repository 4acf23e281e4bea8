#pragma once
// CStatBjelkQvRec: the run record of the continuous beam, the root of every
// beam document. It owns the model lists (settings, printout, materials,
// cross-section geometries, members, nodes, columns, load cases,
// combinations) and the working copies of a calculation, creates every
// record and list of the model by id, owns the topology that keeps the
// chain of nodes and members consistent (CBeamTopology), and checks the
// input before a calculation.

#include "statics/beam/common/BeamRunLink.h"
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
class CLastQvRec;
class CStaBjeUtsRec;
class CTGeomQvRec;
class CBeamEngine;
class CBeamMesh;
class CBeamPointForces;
class CEnkKombQvRec;
class CBeamProgram;
class CBeamRun;
class CBeamTopology;
class CPendingResultResets;

class CStatBjelkQvRec : public CTekKjoringRec, public CBeamRunLink {
    DECLARE_SERIAL(CStatBjelkQvRec)

public:
    enum : int { fldProgramKind = 14, fldReliabilityClass = 15 };
    static constexpr int kReliabilityClassVersion = 617;

    CStatBjelkQvRec();
    ~CStatBjelkQvRec() override;

    // The object as a beam run record, or none.
    static CStatBjelkQvRec* ToStatBjelkRec(CObject* pObject);

    CTekKjoringRec& Record() override { return *this; }
    CQvRecordList* List(int nListId) override { return m_lists.Find(nListId); }
    CLasterKBList* GetLoadCaseList();

    // Program kind: a new kind gets fresh settings and material and, on an
    // empty beam, its first node.
    virtual void SetProgramKind(EProgramKind kind);
    EProgramKind GetProgramKind() override { return EProgramKind(GetFieldInt(fldProgramKind)); }
    const CBeamProgram& Program() const override;
    // The program of the document, from the template that makes it; the
    // run's solver is the program's.
    void SetProgram(const CBeamProgram& program);
    int GetReliabilityClass() override { return GetFieldInt(fldReliabilityClass); }
    virtual BOOL IsDesignRun() { return FALSE; }
    CGenMatQvRec* GetMaterial() override;
    BOOL HasBruddKombinasjon() override;
    // Limit state 1; in the steel beam program also 8.
    BOOL HasBrukKombinasjon() override;

    // The standard geometry: the first one flagged, else the first one.
    CTGeomQvRec* GetStandardGeometri() override;
    void ClearStandardGeometri(CTGeomQvRec* pExcept);
    void ApplyStandardGeometri(int nMemberIndex) override;
    // The cross-section kind the graphic draws for the member: 0 here (no
    // symbol of its own); a design run answers its geometry's kind.
    virtual int GetMemberGeometryKind(int nMemberIndex) { return 0; }

    // Self-weight renewal; 0 while suspended (CSelfWeightSuspension) or
    // without a self-weight case.
    int RecalcEgenvekt() override;
    int RecalcEgenvektForGeometri(CTGeomQvRec* pGeometry) override;
    int RecalcEgenvektForMember(CStavQvElem* pMember) override;
    // The chain of nodes and members (CBeamTopology).
    CBeamTopologyLink& Topology() override;
    // The first span (of the model, else of the calculation elements) that
    // holds position x, with x's offset from its start; at a joint the
    // following span when side is 0. None (offset 0) before the beam and
    // beyond its end.
    CStavQvElem* FindMemberAt(float x, float side, float& rOffset, BOOL bModel);
    // The position of the span's start plus the offset; 0 without a start.
    double GetMemberStart(CStavQvElem* pMember, float offset) override;

    // The input check: 1 when nothing was found; with checkAllShow every
    // message is shown in order. The messages found last time.
    int CheckInput(int nWhat, int nIndex) override;
    const std::vector<UINT>& GetInputMessages() const { return m_messages; }
    // The text of the message at the index as it is shown: its number put
    // in, and for a load the place of the load on a line of its own.
    CString GetInputMessageText(std::size_t nIndex) const;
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
    UINT SolverErrorMessage(int nCode) const;

    // Before a span is deleted: its loads in every load case go after one
    // question (Yes removes them, No keeps them); FALSE when the user
    // cancelled.
    virtual BOOL ConfirmDeleteFromLoadCases(CQvRecord* pRecord);
    // Before a cross-section geometry is deleted: after one question the
    // spans that use it go (a span of one segment) or lose the segments
    // that use it; No keeps them (their references are cleared with the
    // geometry). FALSE when the user cancelled.
    BOOL ConfirmDeleteGeometri(CTGeomQvRec* pGeometry) override;
    // Before a load case is deleted: after one question its entries leave
    // every combination; FALSE when the user cancelled.
    BOOL ConfirmDeleteFromCombinations(CQvRecord* pRecord) override;
    // Before a column geometry is deleted: after one question the supports
    // that use it become simple supports; FALSE when the user cancelled.
    BOOL ConfirmDeleteSoyleGeometri(CQvRecord* pColumn) override;

    // The clipboard formats of the cross-section and column geometries:
    // the one of all geometries, and both offered by a change view.
    virtual UINT GetTverrGeomClipFormat();
    UINT GetSoyleGeomClipFormat() override;
    void AddTverrGeomClipFormats(CQvChangeView* pView) override;
    void AddSoyleGeomClipFormats(CQvChangeView* pView) override;
    // The block of all geometries (rbAll TRUE) when the data offers one,
    // else the block of one geometry; none without either.
    std::optional<std::vector<BYTE>> GetTverrGeomClipData(COleDataObject* pData, BOOL& rbAll) override;
    std::optional<std::vector<BYTE>> GetSoyleGeomClipData(COleDataObject* pData, BOOL& rbAll) override;
    // After a paste of cross-section or column geometries; the programs
    // that link profiles check the document against their open tables.
    void OnGeometriesPasted() override {}
    // The cross-section geometry kinds this program offers, as the items of
    // a grid column.
    virtual void AddGeometriKindItems(CSpreadControl* pGrid, int nColumn);
    // The views of the kinds: 0 the supports (the node list), 1 the load
    // cases, 2 to 4 the span forces.
    CQvChangeView* GetChangeView(int nKind, BOOL bQueryOnly = FALSE) override;

    // The printout's settings (the first record of list 1212), or none.
    CStaBjeUtsRec* GetPrintSettings() override;
    // The calculation settings, the printout's settings and the material
    // are each there.
    BOOL HasRequiredRecords() override;
    // The printout keeps one choice per combination of the model.
    void AddCombinationChoice(CKombQvRec* pCombination) override;
    void RemoveCombinationChoice(CKombQvRec* pCombination) override;
    void ClearCombinationChoices() override;
    void AddSpanChoice(int nIndex) override;
    void RemoveSpanChoice(int nIndex) override;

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
    int RunCalculation(BOOL bSecondOrder, BOOL bImperfection, BOOL bHorizontal) override;
    BOOL IsCalculating() const { return m_bCalculating; }
    // The span displacements of the serviceability combinations, the
    // displacement step of a calculation after its statics: 1 when every
    // member holds them (its extreme record and one per serviceability
    // combination). This run puts them into the records with the statics;
    // a run that computes them afterwards does so here.
    int CollectSpanDisplacements() override;
    // The last successful run left out loads of the horizontal plane.
    BOOL HorizontalLoadsLeftOut() const override { return m_bHorizontalLeftOut; }

private:
    // The lists the input check passes over: the working copies, the
    // beam's results and the program's (GetProgramResultListIds).
    std::vector<int> SkippedByInputCheck() const;
    void CheckMaterials();
    void CheckGeometries(int nIndex);
    void CheckMembersAndNodes(int nMemberIndex);
    void CheckLoadCases(int nIndex);
    // The place of the case's first load that gives the error, for the
    // errors that name one; empty otherwise.
    CString LoadPlace(CLastQvRec* pCase, UINT nError);
    void CheckCombinations(int nIndex);
    void Report(UINT nStringId) { Report(nStringId, 0); }
    CKnuteOpplKBElem* NodeAt(int nIndex);
    // Before a calculation: the cross-section points laid out anew and
    // every result record reset (but those the run resets itself).
    void PrepareResultRecords(const CPendingResultResets& pending);
    CStavQvElem* MemberAt(int nIndex);

    void Report(UINT nStringId, int nNumber, const CString& place = CString())
    {
        m_messages.push_back(nStringId);
        m_messageNumbers.push_back(nNumber);
        m_messagePlaces.push_back(place);
    }

    // The solver of the program, with its check, run and error texts.
    std::unique_ptr<CBeamRun> m_pSolver;
    const CBeamProgram* m_pProgram = nullptr;
    const std::unique_ptr<CBeamTopology> m_pTopology;
    int m_nProgramKind = 0;
    int m_nReliabilityClass = 3;
    CQvOwnedLists m_lists;
    bool m_bCalculating = false;
    bool m_bHorizontalLeftOut = false;
    std::vector<UINT> m_messages;
    // The number each message puts in for its "%i" (0: none).
    std::vector<int> m_messageNumbers;
    // The place each message names on a line of its own (empty: none).
    std::vector<CString> m_messagePlaces;
};
