#pragma once
// CBeamRunLink: what a record of the continuous beam asks of its run and
// tells it, without knowing the run record itself. The run record
// implements it; the records, lists and spreadsheet bindings of the beam
// reach their run through it (CBeamRunLink::Of their root or owner record).

#include "platform/core/ValueScope.h"
#include "platform/core/WinTypes.h"
#include "statics/beam/common/BeamTopologyLink.h"
#include "statics/model/ProgramKind.h"
#include "statics/model/TekKjoringRec.h"

#include <optional>
#include <vector>

class CBeamProgram;
class CGenMatQvRec;
class CObject;
class COleDataObject;
class CQvChangeView;
class CQvRecord;
class CQvRecordList;
class CStaBjeUtsRec;
class CStavQvElem;
class CTGeomQvRec;

class CBeamRunLink {
public:
    // What CheckInput checks.
    enum : int {
        checkAllShow = 0, checkAll = 2, checkMaterials = 11, checkMembers = 14, checkMember = 17,
        checkGeometries = 20, checkGeometry = 23, checkLoadCases = 32, checkLoadCase = 35,
        checkCombinations = 38, checkCombination = 41,
    };

    // Members shorter than this have no calculation end node.
    static constexpr float kMinSpanLength = 1.0f;

    // The object's run, when it is the run record of a beam; else none.
    static CBeamRunLink* Of(CObject* pObject);

    // The run as a record: its document, its child lists by id, its
    // messages, the root of a spreadsheet binding.
    virtual CTekKjoringRec& Record() = 0;
    virtual CQvRecordList* List(int nListId) = 0;
    virtual EProgramKind GetProgramKind() = 0;
    // The program of the run's document (what the beam programs differ
    // in), handed to the run by the template that made the document.
    // Asking before the run knows it fails in a debug build.
    virtual const CBeamProgram& Program() const = 0;
    virtual int GetReliabilityClass() = 0;
    virtual CGenMatQvRec* GetMaterial() = 0;
    virtual BOOL HasBruddKombinasjon() = 0;
    virtual BOOL HasBrukKombinasjon() = 0;
    virtual CTGeomQvRec* GetStandardGeometri() = 0;
    virtual void ApplyStandardGeometri(int nMemberIndex) = 0;
    // The position of the span's start plus the offset.
    virtual double GetMemberStart(CStavQvElem* pMember, float offset) = 0;

    // Self-weight renewal; none while the renewal is suspended.
    virtual int RecalcEgenvekt() = 0;
    virtual int RecalcEgenvektForGeometri(CTGeomQvRec* pGeometry) = 0;
    virtual int RecalcEgenvektForMember(CStavQvElem* pMember) = 0;

    // Suspends the run's self-weight renewal for its lifetime (a member
    // that changes kind, a design pass whose profile changes count only
    // for the next pass); nothing without a run. Nested scopes unwind in
    // order, exceptions included.
    class CSelfWeightSuspension {
    public:
        explicit CSelfWeightSuspension(CBeamRunLink* pRun);
        CSelfWeightSuspension(const CSelfWeightSuspension&) = delete;
        CSelfWeightSuspension& operator=(const CSelfWeightSuspension&) = delete;

    private:
        std::optional<CFlagScope> m_scope;
    };
    // Marks the run's calculations for its lifetime as a repeated pass of
    // a design cycle (bRepeated; a first pass when FALSE): only profiles
    // changed since the pass before, so each member keeps its
    // cross-section points while their layout stands
    // (CStavQvElem::KeepOrBuildSnitt) and what a pass tells once is not
    // told again.
    class CRepeatedPass {
    public:
        explicit CRepeatedPass(CBeamRunLink& run, bool bRepeated = true);
        CRepeatedPass(const CRepeatedPass&) = delete;
        CRepeatedPass& operator=(const CRepeatedPass&) = delete;

    private:
        CFlagScope m_scope;
    };
    bool IsSelfWeightSuspended() const { return m_bSelfWeightSuspended; }
    bool IsRepeatedPass() const { return m_bRepeatedPass; }

    // The chain of nodes and members (the run's topology).
    virtual CBeamTopologyLink& Topology() = 0;
    // The printout keeps one choice per span of the model: a span inserted
    // at the index (the last one added at the end), a span removed.
    virtual void AddSpanChoice(int nIndex) = 0;
    virtual void RemoveSpanChoice(int nIndex) = 0;
    // The printout's settings, or none.
    virtual CStaBjeUtsRec* GetPrintSettings() = 0;

    // The input check: 1 when nothing was found.
    virtual int CheckInput(int nWhat, int nIndex) = 0;
    // Before a record is deleted: FALSE when the user cancelled.
    virtual BOOL ConfirmDeleteGeometri(CTGeomQvRec* pGeometry) = 0;
    virtual BOOL ConfirmDeleteFromCombinations(CQvRecord* pRecord) = 0;
    virtual BOOL ConfirmDeleteSoyleGeometri(CQvRecord* pColumn) = 0;

    // The clipboard of the cross-section and column geometries.
    virtual UINT GetSoyleGeomClipFormat() = 0;
    virtual void AddTverrGeomClipFormats(CQvChangeView* pView) = 0;
    virtual void AddSoyleGeomClipFormats(CQvChangeView* pView) = 0;
    virtual std::optional<std::vector<BYTE>> GetTverrGeomClipData(COleDataObject* pData, BOOL& rbAll) = 0;
    virtual std::optional<std::vector<BYTE>> GetSoyleGeomClipData(COleDataObject* pData, BOOL& rbAll) = 0;
    virtual void OnGeometriesPasted() = 0;

    // The calculation.
    virtual int RunCalculation(BOOL bSecondOrder, BOOL bImperfection, BOOL bHorizontal) = 0;
    virtual BOOL HorizontalLoadsLeftOut() const = 0;
    virtual int CollectSpanDisplacements() = 0;

protected:
    CBeamRunLink() = default;
    CBeamRunLink(const CBeamRunLink&) = default;
    CBeamRunLink& operator=(const CBeamRunLink&) = default;
    ~CBeamRunLink() = default;

private:
    bool m_bSelfWeightSuspended = false;
    bool m_bRepeatedPass = false;
};
