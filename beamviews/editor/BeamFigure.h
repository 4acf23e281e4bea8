#pragma once
// CBeamFigure: the continuous beam as the graphic editor and the statics
// printout show it: support, span, support, ..., support, built from the
// run's node and member lists. It edits the beam only through the support
// and span grid bindings, and follows every change of their records, from
// any view, through its figure destinations. A drag moves the objects at
// once and leaves the changed span or support pending: its lengths are
// written once, at the release.

#include "beamviews/editor/BeamOgAvsnFigure.h"

#include <memory>
#include <vector>

class CBeamFigObj;
class CBeamProgram;
class CGenGeomListInfo;
class CQvRecord;
class CQvSpreadInfo;
class CStavKBInfo;
class CStavQvElem;
class CString;
class CSupportFigObj;

class CBeamFigure : public CBeamOgAvsnFigure {
    DECLARE_DYNAMIC(CBeamFigure)
public:
    // The figure's band: fViewWidth x 227.5 view units for a world of
    // fWorldWidth x 2275 with x from -fOriginX and y from 1875 (the steel
    // beam program: 185, 1850 and 1450); with bLengthScale the symbols
    // grow with the beam (a ten-thousandth of its length).
    // The band of the program's planes.
    CBeamFigure(const CBeamProgram& program, float fViewWidth, float fWorldWidth, float fOriginX, BOOL bLengthScale);
    ~CBeamFigure() override;

    // Construction and binding.
    void CreateSpreadInfos() override;
    virtual void BindNodeInfo(CKnuteOpplVKBInfo* pInfo);
    virtual void BindMemberInfo(CStavKBInfo* pInfo);
    virtual void BindGeometryListInfo(CGenGeomListInfo* pInfo);
    // Rebuilds the objects while nodes = members + 1; otherwise keeps them.
    virtual void BuildObjects();
    // TRUE when the objects stand as the model does: a support per node and
    // a span per member in turn, linked, each span as long as its member and
    // each support of its node's kind (a drag not yet written counts as in
    // step). A model that is not a chain of nodes and members has none.
    BOOL IsInStepWithModel() const;
    // The objects rebuilt, and the loads over them, when they are not in
    // step: the tools ask this before they act on an object.
    void FollowModel();
    // The figure of the loads over this one, rebuilt with it.
    void SetLoadFigure(CQvFigure* pFigure) { m_pLoadFigure = pFigure; }

    // The framework's operations.
    BOOL IsEditable() const override;
    CQvDrawObject* FindRecordObject(CQvRecord* pRecord) override;
    void Rebuild() override { BuildObjects(); }
    void OnCellChanged(CQvDataCell* pCell, CQvDataDestination* pDestination) override;
    void Draw(CQvDrawing* pDrawing) override;
    void RemoveObjectRecord(CQvDrawObject* pObject) override { DeleteObject(pObject); }
    void OnRowInserted(CQvRecordRow* pRow) override;
    void OnRowsRemoved(CQvRecordRange* pRange) override;
    BOOL HasSelection(int nRow) override;
    BOOL HasProperties() override;
    void ShowObjectProperties() override;
    // Scrolls the centre of the device rectangle to the window's middle.
    void EnsureVisible(const RECT& rect);
    // FALSE when the object may not go (its record stays).
    BOOL DeleteObject(CQvDrawObject* pObject);

    // Queries.
    float GetTotalLength() const;
    int GetSpanCount() const;
    int GetSpanIndex(const CQvFigureObject* pObject) const;
    CBeamFigObj* GetSpanAt(int nIndex) const;
    CSupportFigObj* GetSupportAt(int nIndex) const;
    int GetSupportCount() const;
    BOOL IsFirstObject(const CQvFigureObject* pObject) const override;
    BOOL IsLastObject(const CQvFigureObject* pObject) const override;
    BOOL CanMove(CQvFigureObject* pObject) override;
    BOOL CanDeleteSupport(const CSupportFigObj* pSupport) const;
    // The beam x of the device point (snapped) and the distance into the
    // span there: TRUE inside a span; otherwise the distance past the
    // spans visited.
    BOOL LocatePoint(POINT point, float& rBeamX, float& rSpanX) const;
    int GetSectionType(int nSpan) const;
    void DrawSectionSymbols(int nSpan, CQvDrawing* pDrawing, float x, float y);
    BOOL GetSectionName(int nSpan, CString& rText) const;
    CStavQvElem* GetMember(int nSpan) const;
    CStavKBInfo* GetMemberInfo() const { return m_pMemberInfo.get(); }

    // Editing (the tools, the dialogs and the delete command).
    BOOL CheckSpanLength(float start, float end);
    BOOL CanAddSpanAt(float x, int nKind);
    void AddSpanOrSupport(float x, int nKind);
    void AppendSpan(int nKind, float endX);
    void SplitSpan(int nKind, float x, float offset, int nSpan);
    BOOL CanHaveSupportKind(const CSupportFigObj* pSupport, int nKind);
    void SetSupportKind(CSupportFigObj* pSupport, int nKind, BOOL bValidate);
    void SetSpanEnd(CBeamFigObj* pSpan, float x, BOOL bCommit) override;
    void MoveSupport(CQvFigureObject* pObject, float x) override;
    void CommitPendingEdit() override;
    void WriteSpanLength(CBeamFigObj* pSpan);
    void ApplyStandardSection(int nSpan);
    BOOL PutMemberInt(int nValue, int nColumn, int nRow, DWORD dwPutFlags);
    BOOL PutMemberFloat(float fValue, int nColumn, int nRow, DWORD dwPutFlags);

    CBeamFigObj* GetPendingSpan() const { return m_pPendingSpan; }

private:
    // Every span after the one and its end support move by dx.
    void ShiftFollowingSpans(CBeamFigObj* pSpan, float dx);
    void RemoveSupportObject(int nIndex);
    void RemoveSpanObject(int nIndex);
    // The records of the selected objects, and those records' objects
    // selected again (without a notice) after a rebuild.
    std::vector<CQvRecord*> GetSelectedRecords() const;
    void SelectRecords(const std::vector<CQvRecord*>& records);
    // TRUE when the model is a chain: nodes = members + 1.
    BOOL IsModelChain() const;
    void RebuildLoadFigure();
    // The document tells its views that the figure changed.
    void AnnounceRebuilt();
    void Invalidate();

    BOOL m_bLengthScale;
    std::unique_ptr<CStavKBInfo> m_pMemberInfo;
    std::unique_ptr<CGenGeomListInfo> m_pGeometryInfo;
    CBeamFigObj* m_pPendingSpan = nullptr;       // not owned
    CSupportFigObj* m_pPendingSupport = nullptr; // not owned
    CQvFigure* m_pLoadFigure = nullptr;          // not owned
    BOOL m_bInNotice = FALSE;
};
