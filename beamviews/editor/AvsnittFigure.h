#pragma once
// CAvsnittFigure: one span of the beam in the segment editor: its two end
// supports (shown, never edited here) and its segments in a row. The
// segments are edited through the segment grid's binding, which is the
// figure's own binding once bound; every change of their records comes
// back as a notice. The segment and hinge tools cut and mark segments.

#include "beamviews/editor/BeamOgAvsnFigure.h"

class CAvsnittFigObj;
class CQvChangeView;
class CQvRecord;
class CStavAvsVariabInfo;
class CStavQvElem;
class CString;

class CAvsnittFigure : public CBeamOgAvsnFigure {
    DECLARE_DYNAMIC(CAvsnittFigure)
public:
    // The symbols of the segment figure: a circle 150 wide on the screen.
    static constexpr float kSymbolScale = 0.3f;

    // The band: fViewWidth x 682.5 view units for a world of fWorldWidth x
    // 6825 with x from -fOriginX.
    CAvsnittFigure(float fViewWidth, float fWorldWidth, float fOriginX);
    ~CAvsnittFigure() override;

    void CreateSpreadInfos() override;
    virtual void BindNodeInfo(CKnuteOpplVKBInfo* pInfo);
    // The span of the change view is shown from now on; FALSE without one.
    virtual BOOL SetMember(CQvChangeView* pChangeView);
    BOOL ShowMember(CStavQvElem* pMember);
    virtual void BuildObjects();

    // The framework's operations.
    void Rebuild() override { BuildObjects(); }
    void OnCellChanged(CQvDataCell* pCell, CQvDataDestination* pDestination) override;
    void Draw(CQvDrawing* pDrawing) override;
    void RemoveObjectRecord(CQvDrawObject* pObject) override { DeleteObject(pObject); }
    void OnRowInserted(CQvRecordRow* pRow) override;
    void OnRowsRemoved(CQvRecordRange* pRange) override;
    void MoveSelection(CQvDrawObject* pObject, SIZE offset) override;
    BOOL HasProperties() override { return GetSelectionCount() < 2; }
    void ShowObjectProperties() override;
    BOOL IsFirstObject(const CQvFigureObject* pObject) const override;
    BOOL IsLastObject(const CQvFigureObject* pObject) const override;
    BOOL DeleteObject(CQvDrawObject* pObject);

    CStavQvElem* GetMember() const { return m_pMember; }
    float GetMemberLength() const;
    int GetMemberIndex() const;
    int GetSegmentCount() const;
    int GetSegmentIndex(const CQvFigureObject* pObject) const;
    CAvsnittFigObj* GetSegmentAt(int nIndex) const;
    int GetSectionType(int nRow) const;
    void DrawSegmentSymbol(int nRow, CQvDrawing* pDrawing, float x, float y);
    BOOL GetSegmentName(int nRow, CString& rText) const;
    CStavAvsVariabInfo* GetSegmentInfo() const { return m_pSegmentInfo; }

    // Editing through the segment binding.
    void SplitAt(float x, DWORD dwPutFlags, CObject* pSender, BOOL bHinge);
    int FindSegmentAt(float x);
    void NormalizeSegments(CQvRecord* pSegment);
    BOOL PutSegmentStart(int nRow, float x1);
    BOOL PutSegmentEnd(int nRow, float x2);
    // Edge 1 moves the segment's start by dx, edge 2 its end.
    void MoveSegmentEdge(CAvsnittFigObj* pSegment, float dx, int nEdge);
    // Snapped x along the span; with a span shown, the beam x too.
    BOOL LocatePoint(POINT point, float& rBeamX, float& rMemberX) const;
    // The view's snap in x, when it snaps.
    float SnapX(float x) const;

private:
    void BindSegmentInfo();
    // The segment objects take the records' places and hinges.
    void FollowSegments();

    CStavAvsVariabInfo* m_pSegmentInfo = nullptr; // the figure's binding
    CStavQvElem* m_pMember = nullptr;             // not owned
    CQvRecord* m_pStartNode = nullptr;            // not owned
    CQvRecord* m_pEndNode = nullptr;              // not owned
    BOOL m_bInNotice = FALSE;
};
