#pragma once
// CStavQvElem: a member (bar) of the statics model between two nodes. It
// owns its cross-section points (list 113, ordered by position), segments
// (121), stiffness (131), end forces per load set (132), span forces (124:
// the two extremes, then one per combination), span displacements (145),
// section division (123) and statics object (146).
//
// The member lays out its cross-section points: a regular layout of an odd
// number of points from 0 to its length, the points of its section
// division, and a pair of points around every concentrated load so that
// the jump of the shear force falls between them. It passes every
// operation of the superposition protocol on to its points in order.

#include "framework/records/QvRecordPtr.h"
#include "statics/model/QvElemData.h"
#include "statics/model/StatikkIds.h"

#include <functional>
#include <span>
#include <unordered_set>
#include <vector>

class CEnkKombQvRec;
class CFeltKreftQvRec;
class CGenMatQvRec;
class CKnuteQvElem;
class CKombQvRec;
class CLastQvRec;
class CQvEndKreftRec;
class CQvMatrise;
class CQvTverrElem;
class CStatikkObject;
class CTGeomQvRec;
class CTKombSnittRec;

class CStavQvElem : public CQvElemData {
    DECLARE_SERIAL(CStavQvElem)
public:
    enum : int {
        fldMaterial = 0,
        fldKind = 1,
        fldLength = 2, // mm
        fldValue3 = 3,
        fldValue4 = 4,
        fldValue5 = 5,
        fldStartNode = 6,
        fldEndNode = 7,
    };
    // Distance of a load section from its load, and the reach within which
    // a load already has its pair.
    static constexpr double kLoadSectionOffset = 0.3;
    static constexpr double kLoadSectionReach = 0.4;

    int GetElemTypeId() const override { return QVL_MEMBERS; }
    // The kind that selects this class.
    virtual int GetClassKind() const { return 0; }

    float GetLength() { return GetFieldFloat(fldLength); }
    CGenMatQvRec* GetMaterial();
    CKnuteQvElem* GetStartNode();
    CKnuteQvElem* GetEndNode();

    // Length.
    // The distance of the end points (statics object, else nodes) into the
    // length when positive; FALSE otherwise.
    virtual BOOL UpdateLengthFromEnds(int nPlane);
    // The distance of the two nodes into the length; FALSE without two
    // different nodes (the length stays).
    virtual BOOL ComputeLength();

    // The lengths (mm) that both parts of a split span keep, read from the
    // span before the split and given to each part after it, each at most
    // the part's own length; none here.
    virtual std::vector<float> GetSplitKeptLengths() { return {}; }
    virtual void SetSplitKeptLengths(const std::vector<float>& lengths) {}
    // The part before the cut of a split span takes what the span (the
    // part after it) keeps per combination; nothing here.
    virtual void TakeSplitSpanRecords(CStavQvElem& rSpan) {}

    // Cross-section points.
    // Lays the points out anew; a spacing that is not positive takes 0.7 x
    // the reference size of the geometry at the start.
    virtual void BuildSnitt(float spacing);
    // For a repeated pass of a design cycle, between whose passes nothing
    // but the geometries' profiles changes (the segments, loads and section
    // division that shape the layout stay): the points stay when the
    // regular layout BuildSnitt(0) would make now is the one it made last
    // and the points stand as it left them; each kept point is then made
    // ready to end the pass as a new one would. Otherwise BuildSnitt(0).
    // TRUE when the points stayed.
    BOOL KeepOrBuildSnitt();
    // A new generated point at x, in order; without a geometry the
    // segment's at x (the following segment's at a boundary).
    virtual CQvTverrElem* AddSnitt(float x, CTGeomQvRec* pGeometry);
    // Puts a point on each side of a concentrated load at x: within the
    // tolerance an existing point moves to the load, else a new one comes;
    // the first and last points never move, and no point goes outside the
    // member.
    void InsertLoadSections(float x, float tolerance, CTGeomQvRec* pGeometry);
    // The nearer of the two points around x (the later on a tie).
    CQvTverrElem* FindSnittNear(float x);

    // Segments.
    virtual int QueryProfile(int nValue);
    // Makes the member one segment of the geometry.
    virtual void SetAvsnittGeometri(CTGeomQvRec* pGeometry, BOOL bFlag);
    // The first segment's geometry at x; with bFollowing a following segment
    // that also answers for x wins.
    CTGeomQvRec* GetAvsnittGeometri(float x, BOOL bFollowing);
    BOOL IsSinglePrismatic();

    // Result records in step with the load cases and combinations.
    virtual void AddLoadCase(CLastQvRec* pLoadCase, int nIndex);
    virtual void RemoveLoadCase(CLastQvRec* pLoadCase, int nIndex);
    virtual void ClearLoadCases();
    virtual void AddCombination(CKombQvRec* pCombination, int nIndex);
    virtual void ChangeCombinationType(CKombQvRec* pCombination, int nNewType, int nIndex);
    virtual void RemoveCombination(CKombQvRec* pCombination, int nIndex);
    // Removes the combination results; the two extreme span-force records
    // stay.
    virtual void ClearCombinations();

    // Passed to every point in order; 1 when all accepted (also without
    // points), 0 at the first refusal.
    virtual int AddCombinationToCombination(CKombQvRec* pCombination, CKombQvRec* pNested, float factor, int nPass);
    virtual int AddLoadCaseToCombination(CKombQvRec* pCombination, CLastQvRec* pLoadCase, int nEntryKind,
                                         float factor, int nPass);
    virtual int AddCombinationEntryToCombination(CKombQvRec* pCombination, CKombQvRec* pNested,
                                                 CEnkKombQvRec* pEntry, int nPass);
    virtual int AddLoadCaseEntryToCombination(CKombQvRec* pCombination, CLastQvRec* pLoadCase,
                                              CEnkKombQvRec* pEntry, int nPass);
    virtual int MergeExtreme(int nIndex, CKombQvRec* pCombination);
    virtual int ResetCombinationIf(CKombQvRec* pCombination, int nFlag);
    virtual int CombineLoadCase(CKombQvRec* pCombination, CLastQvRec* pLoadCase, int a, int b);
    virtual int FinishCombination(CKombQvRec* pCombination);

    // The statics object's answers; 0 without one.
    virtual int StatikkQuery(int a, int b);
    virtual int CollectSpanDisplacements(CKombQvRec* pCombination, BOOL bAll);
    virtual UINT CheckMemberInput();
    virtual int CountHinges(int nPlane);

    CStatikkObject* GetStatikkObject();
    BOOL GetStartPoint(int nPlane, float& x, float& y, float& z);
    BOOL GetEndPoint(int nPlane, float& x, float& y, float& z);
    // The start node's support kind + 256 x the end node's.
    int GetLeddKode();
    // The end forces of the load set, with the length and the hinge code.
    const CQvMatrise* GetEndKreftMatrix(CLastQvRec* pLoadSet, float& rLength, int& rHingeCode);
    CQvEndKreftRec* FindEndKreftRec(CLastQvRec* pLoadSet);
    // The span forces of the combination (index -1) or the extreme at the
    // index.
    CFeltKreftQvRec* FindFeltKreftRec(CKombQvRec* pCombination, int nIndex);
    // Resets the span forces and hands them every point's result; 1 when
    // all points were taken.
    int UpdateFeltKreft(CKombQvRec* pCombination, int nIndex);
    // A record of the member's point list (pPoint none when it is no
    // point) with its section result of the combination or extreme.
    struct SSectionResult {
        CQvTverrElem* pPoint;
        CTKombSnittRec* pResult;
    };
    // The same with the results found beforehand, one for each record of
    // the point list, in its order.
    int UpdateFeltKreft(CKombQvRec* pCombination, int nIndex, std::span<const SSectionResult> sections);
    void CalcLoadCaseSections(CLastQvRec* pLoadSet);
    void ResetEndKreft(CLastQvRec* pLoadSet);
    void ResetLastSnitt(CLastQvRec* pLoadSet);
    void ResetKombSnitt(CKombQvRec* pCombination, int nIndex);
    // ResetKombSnitt(c, -1) for every c of the set, one walk per point.
    void ResetKombSnitt(const std::unordered_set<const CQvRecord*>& combinations);

    void DoFieldExchange(CQvDataExchange* pDX) override;
    void OnInitNew() override;
    void OnAttach(BOOL bLoadingOrReplaying) override;
    BOOL ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId) override;
    void CopyFrom(CQvRecord* pRecord) override;
    CQvRecord* ResolvePointer(int nFieldId, int nStoredIndex) override;

protected:
    CQvRecord* CreateDefaultChild(int nListId, int nKindValue) override;
    // Makes every kept point ready for a repeated pass; one by one here.
    virtual void PreparePointsForRepeatedPass();

    CQvRecordPtr m_material;
    int m_nKind = 0;
    float m_fLength = 0;
    float m_fValue3 = 0;
    float m_fValue4 = 0;
    float m_fValue5 = 0;
    CQvRecordPtr m_startNode;
    CQvRecordPtr m_endNode;

private:
    // The regular layout of the points: its number of intervals over the
    // length, from the spacing (BuildSnitt's rule for a spacing that is not
    // positive included).
    struct SRegularLayout {
        float length = -1.0f;
        int nIntervals = -1;
        bool operator==(const SRegularLayout&) const = default;
    };
    SRegularLayout RegularLayout(float spacing);

    // Calls f for every point in order until one answers 0.
    int AllPointsAccept(const std::function<int(CQvTverrElem*)>& f);
    void ForEachPoint(const std::function<void(CQvTverrElem*)>& f);
    // A load section at x, unless x lies outside the member.
    void PlaceLoadSection(double x, CTGeomQvRec* pGeometry);
    // Moves an inner point to x; the first and last points stay and a new
    // point comes instead.
    void MoveOrPlaceLoadSection(CQvTverrElem* pPoint, double x, CTGeomQvRec* pGeometry);

    // What BuildSnitt last made: the regular layout and the number of
    // points it left (none before the first).
    SRegularLayout m_laidOut;
    int m_nLaidOutPoints = -1;
};
