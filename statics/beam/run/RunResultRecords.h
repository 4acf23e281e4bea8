#pragma once
// CRunResultRecords: the result records of one load case and/or one
// combination at every point, member end and node of a run, found once.
// Both runs write through them: the planar run writes and adds load cases
// and combinations point by point many times over, the engine run writes
// its envelopes; with the records at hand no step searches the result
// lists again. Records of two instances meet only when both were made from
// the same lists in the same run.

#include "statics/beam/results/EnvelopeGroups.h"
#include "statics/beam/results/TKombKBSnittRec.h"
#include "statics/planar/PlanarModel.h"

#include <vector>

class CBeamProgram;
class CEnkKombQvRec;
class CFeltKreftQvRec;
class CKnuteOpplElem;
class CKnuteQvElem;
class CKnutKForskyRec;
class CKnutLForskyRec;
class CKombQvRec;
class CLastQvRec;
class COpplKKreftRec;
class COpplLKreftRec;
class CQvEndKreftRec;
class CQvRecordList;
class CQvTverrElem;
class CStavQvElem;
class CTKombKBSnittRec;
class CTExtrBDSnittRec;
class CTExtrKBSnittRec;
class CTKombSnittRec;
class CTLastSnittRec;
class CTverrForskyKBRec;
struct SBeamEngineResults;

class CRunResultRecords {
public:
    // The records of pLoadCase and of pCombination (either may be none)
    // of the members and nodes of the lists, in their order.
    CRunResultRecords(CQvRecordList* pMembers, CQvRecordList* pNodes, CLastQvRec* pLoadCase,
                         CKombQvRec* pCombination = nullptr);
    // The same at the points and nodes of other records: only the records
    // are looked up.
    CRunResultRecords(const CRunResultRecords& layout, CLastQvRec* pLoadCase, CKombQvRec* pCombination);
    // The combination's records at the points and nodes of layout with
    // those an envelope fills besides: the points' displacements and the
    // members' span forces.
    static CRunResultRecords Envelopes(const CRunResultRecords& layout, CKombQvRec* pCombination);

    // The combination whose records these are; none for a load case's.
    CKombQvRec* Combination() const { return m_pCombination; }
    // The combination's section-force records at the points of member
    // nMember (in the order of the lists), in the order of its points;
    // none where a point has none.
    std::vector<CTKombSnittRec*> SectionForces(std::size_t nMember) const;

    // The load case's end forces, section values, rotations and support
    // forces from the solution; false when a member's end-force record
    // refused its end forces.
    bool Write(const SPlanarCaseResult& result) const;
    // The load case's section values as its records hold them now, held
    // for the combinations that add them (ResetAndAddEntries): no step of
    // the run writes the records after them.
    void HoldLoadCaseValues();
    // The combination's records reset, points then nodes.
    void ResetCombination() const;
    // The load case into the combination by the entry, point by point and
    // node by node: 0 at the first point or node that refuses it (one
    // without its combination record refuses).
    int AddEntry(CEnkKombQvRec* pEntry) const;
    // The same with the load case of the other records.
    int AddLoadCaseEntry(const CRunResultRecords& loadCase, CEnkKombQvRec* pEntry) const;
    // The other records' combination nested into this one by the entry.
    int AddCombinationEntry(const CRunResultRecords& nested, CEnkKombQvRec* pEntry) const;
    // An entry of the combination with the records whose load case
    // (AddLoadCaseEntry) or whose combination (bNested, AddCombinationEntry)
    // it adds.
    struct SEntryRecords {
        const CRunResultRecords* pRecords;
        CEnkKombQvRec* pEntry;
        bool bNested;
    };
    // ResetCombination, then the entries in turn; Dunmar's section records
    // are reset and add all of them on values held apart and are written
    // once, and their fields stay held for MergeExtreme and
    // UpdateSpanForces (no step between writes them). 0 at the first
    // refusal, as the adds. When an exception passes, the section records
    // not yet written are reset.
    int ResetAndAddEntries(const std::vector<SEntryRecords>& entries);
    // A point's extreme record, and the same when it is Dunmar's.
    struct SPointExtreme {
        CTExtrBDSnittRec* pExtreme;
        CTExtrKBSnittRec* pDunmar;
    };
    // The extreme records nIndex of the points, in their order (none where
    // a point has none), for the merges of every combination.
    std::vector<SPointExtreme> FindPointExtremes(int nIndex) const;
    // The combination merged into extreme nIndex of every point (those
    // FindPointExtremes(nIndex) found on records of the same lists) and
    // node: 0 at the first that refuses it (one without either record
    // refuses).
    int MergeExtreme(int nIndex, const std::vector<SPointExtreme>& pointExtremes) const;
    // Every member's span forces of the combination from its points'
    // records, as CStavQvElem::UpdateFeltKreft finds them (a member's point
    // list holds points alone): FALSE when a member refused, every member
    // updated.
    bool UpdateSpanForces() const;
    // ResetCombination, then each result in turn written and added by the
    // entry, as Write and AddEntry one after the other; Dunmar's section
    // records are reset and add all of them on values held apart and are
    // written once. 0 as Write and AddEntry.
    int ResetAndAddEach(const std::vector<SPlanarCaseResult>& results, CEnkKombQvRec* pEntry) const;

    // The engine's results of a run written at the points and nodes of
    // layout: per combination, through its Envelopes (in the order of the
    // results' combinations), the envelopes of the points, supports and
    // spans, the displacements of the points and nodes and the span
    // displacements; then the extremes of both limit states.
    static void WriteEngineResults(const CRunResultRecords& layout, const std::vector<CRunResultRecords>& combinations,
                                   const SBeamEngineResults& results);

private:
    struct SPoint {
        CQvTverrElem* pPoint;
        // The point's combination results, found with the layout: a run
        // adds and removes records of a point's lists, never the lists.
        CQvRecordList* pCombinationList;
        CTLastSnittRec* pLoadCase;
        CTKombSnittRec* pCombination;
        CTKombKBSnittRec* pDunmar; // the combination record when it is Dunmar's
        // Fields 1 to 3 of the load-case record once HoldLoadCaseValues
        // has read them.
        bool bLoadHeld = false;
        CTKombKBSnittRec::SLoadValues load{};
        // The point's displacement results, found with the layout, and the
        // combination's record there when an envelope asked for it.
        CQvRecordList* pDisplacementList = nullptr;
        CTverrForskyKBRec* pDisplacement = nullptr;
    };
    struct SMember {
        CStavQvElem* pMember;
        CQvEndKreftRec* pEndForces;
        std::vector<SPoint> points;
        // The combination's span forces when an envelope asked for them.
        CFeltKreftQvRec* pSpanForces = nullptr;
    };
    struct SNode {
        CKnuteQvElem* pNode;
        CKnuteOpplElem* pSupported; // the node with support forces: the solution's nodes
        CKnutLForskyRec* pRotation;
        CKnutKForskyRec* pCombinedRotation;
        COpplLKreftRec* pSupport;
        COpplKKreftRec* pCombinedSupport;
    };

    // Every point's, member's and node's records of the load case and the
    // combination.
    void FindRecords(CLastQvRec* pLoadCase, CKombQvRec* pCombination);
    // False when a member's end-force record refused its end forces.
    bool WriteMembers(const SPlanarCaseResult& result, bool bPoints) const;
    void WriteNodes(const SPlanarCaseResult& result) const;
    int AddNodeEntry(const CRunResultRecords& loadCase, CEnkKombQvRec* pEntry) const;
    int AddNestedNodeEntry(const CRunResultRecords& nested, CEnkKombQvRec* pEntry) const;
    // Every point has Dunmar's record and every entry the records it adds,
    // point by point.
    bool AddsHeld(const std::vector<SEntryRecords>& entries) const;
    // ResetAndAddEntries in the records, and on held values; rWritten
    // counts the points whose section record was written (in their order).
    int ResetAndAddInRecords(const std::vector<SEntryRecords>& entries, std::size_t& rWritten);
    int ResetAndAddHeld(const std::vector<SEntryRecords>& entries, std::size_t& rWritten);
    std::size_t PointCount() const;
    // The combination's section records of the points from nFirst on
    // (counted over all members in order) reset.
    void ResetPointsFrom(std::size_t nFirst) const;
    // Every point's record reset and the section values of all results
    // added at once.
    void AddPointsOfEach(const std::vector<SPlanarCaseResult>& results, CEnkKombQvRec* pEntry) const;
    // WriteEngineResults of member s and of node n.
    void WriteEngineSpan(std::size_t s, const std::vector<CRunResultRecords>& combinations, std::size_t nCombinations,
                         const SBeamEngineResults& results) const;
    void WriteEngineNode(std::size_t n, const std::vector<CRunResultRecords>& combinations, std::size_t nCombinations,
                         const SBeamEngineResults& results) const;

    // The program of the lists' run.
    const CBeamProgram& m_program;
    CKombQvRec* m_pCombination;
    std::vector<SMember> m_members;
    std::vector<SNode> m_nodes;
    // The fields the combination's section records were given at every
    // point, in order, when they were written at once; else none. The
    // steps after read them here rather than from records all over memory.
    std::vector<CTKombKBSnittRec::CFieldValues> m_held;
};
