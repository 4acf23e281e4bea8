#pragma once
// CQvFigure: one diagram of a graphics view. It has its own world, lies in
// one band of the view's world, holds figure objects (groups of draw
// objects), keeps their selection, maps between its world and client
// pixels, draws its grid, grows its world to what was drawn, and is bound
// to a spread info whose rows are the records its draw objects show: the
// figure and the grids of the same data select and edit the same records.
// Its binding's changes reach it through a figure destination.

#include "drawing/QvGeometry.h"
#include "framework/binding/QvFigureLink.h"
#include "platform/core/Object.h"

#include <memory>
#include <vector>

class CDC;
class CQmtDocument;
class CQvDrawObject;
class CQvDrawView;
class CQvDrawing;
class CQvFigureObject;
class CQvRecord;
class CQvSpreadInfo;

class CQvFigure : public CObject, public CQvFigureLink {
    DECLARE_DYNAMIC(CQvFigure)
public:
    // Put flags added to every change a figure writes.
    static constexpr DWORD kPutFlags = 0x103800;

    CQvFigure();
    ~CQvFigure() override;

    virtual BOOL IsEditable() const { return TRUE; }
    // Whether the view shows the objects now: a figure not shown draws
    // neither its objects nor their trackers, and none of them is hit.
    virtual BOOL IsDrawn() const { return TRUE; }
    // The draw object that shows the record; none in the base.
    virtual CQvDrawObject* FindRecordObject(CQvRecord* pRecord) { return nullptr; }
    // The figure owns the binding and is its destination; the view becomes
    // its window when it has none.
    virtual void SetSpreadInfo(CQvSpreadInfo* pInfo);
    // Deletes the figure objects; derived figures make them again.
    virtual void Rebuild();
    void OnCellChanged(CQvDataCell* pCell, CQvDataDestination* pDestination) override;
    virtual void Draw(CQvDrawing* pDrawing);
    virtual void PrepareDraw(CQvDrawing* pDrawing);
    // Deletes the record the object shows; nothing in the base.
    virtual void RemoveObjectRecord(CQvDrawObject* pObject) {}
    void OnRowInserted(CQvRecordRow* pRow) override;
    void OnRowsRemoved(CQvRecordRange* pRange) override;
    void OnSelection(CQvSelectRange* pRange) override {}
    void OnLinkedInfo(LPARAM value) override;
    virtual void OnSaveViewData() {}
    virtual void OnCalcStatus(DWORD dwStatus) {}
    virtual BOOL CanInsertObject(int nRow);
    virtual BOOL CanInsert() { return FALSE; }
    // Whether objects are selected and the binding may remove the row (-1: any).
    virtual BOOL HasSelection(int nRow);
    virtual void InsertObject() {}
    // The selected objects' records go, as one undo step.
    virtual void DeleteSelection();
    virtual void OnZoomChanged(const CQvRect& oldVisible) {}
    virtual void BeginRubberBand(BOOL bAdding);
    virtual void SelectInRect(const RECT& rect);
    virtual void BeginDrag(CQvDrawObject* pObject, BOOL bAdding);
    virtual void MoveSelection(CQvDrawObject* pObject, SIZE offset);
    virtual void EndDrag(CQvDrawObject* pObject, SIZE offset);
    virtual void BeginResize(CQvDrawObject* pObject) {}
    virtual void ResizeObject(CQvDrawObject* pObject, int nHandle, POINT point);
    virtual void EndResize(CQvDrawObject* pObject, int nHandle, POINT point) {}
    virtual BOOL HasProperties();
    virtual void ShowObjectProperties();

    // Figure objects.
    void AddFigureObject(CQvFigureObject* pObject);
    // Takes it out without deleting it: the caller owns it again.
    CQvFigureObject* RemoveFigureObject(CQvFigureObject* pObject);
    void RemoveAllObjects();
    CQvFigureObject* FindFigureObject(int nIndex) const;
    int IndexOf(const CQvFigureObject* pObject) const;
    int GetFigureObjectCount() const { return int(m_objects.size()); }

    // The selection.
    void Select(CQvDrawObject* pObject, BOOL bAdding, BOOL bNotify);
    void Deselect(CQvDrawObject* pObject);
    void DeselectObject(CQvDrawObject* pObject);
    BOOL IsSelected(const CQvDrawObject* pObject) const;
    BOOL IsSameKind(const CQvDrawObject* pObject) const;
    void SelectObjectsInRect(const RECT& rect, BOOL bAdding, BOOL bNotify);
    void SelectRecord(CQvRecord* pRecord);
    void NotifyGridSelection(BOOL bAdding);
    int GetSelectionCount() const { return int(m_selection.size()); }
    CQvDrawObject* GetSelected(int nIndex) const;
    CQvDrawObject* GetCurrentDrawObject() const { return m_pCurrent; }

    CQvDrawObject* HitTest(POINT point) const;
    CQvDrawObject* GetObjectAt(POINT point) const;
    CQvDrawObject* GetObjectAtCursor() const;
    CQvDrawObject* FindNextSelectable(CQvDrawObject* pAfter, CQvDrawObject* pStop, BOOL bWrap);
    CQvDrawObject* FindPreviousSelectable(CQvDrawObject* pBefore, CQvDrawObject* pStop, BOOL bWrap);
    void InvalidateObject(CQvDrawObject* pObject);

    // Mapping.
    CQvPoint DeviceToFigure(POINT point) const;
    POINT FigureToDevice(const CQvPoint& point) const;
    RECT FigureRectToDevice(const CQvRect& rect) const;
    SIZE FigureSizeToDevice(const CQvSize& size) const;
    CQvRect ViewToFigureRect(const CQvRect& rect) const;
    // Figure point to the view's world and back.
    CQvPoint FigureToView(const CQvPoint& point) const;
    CQvPoint ViewToFigure(const CQvPoint& point) const;

    void ExtendWorldRect(float fMinX, float fMaxX, float fMinY, float fMaxY, BOOL bYUp);
    void GrowToFitContents();
    // Placement 0 top left, 1 right edge, 2 bottom edge, 3 bottom right,
    // 4 centre.
    void ScrollToPoint(const CQvPoint& point, int nPlacement);
    void GrowViewExtents();
    BOOL PutInt(CQvSpreadInfo* pInfo, int nValue, int nColumn, int nRow, DWORD dwPutFlags);
    BOOL PutFloat(CQvSpreadInfo* pInfo, float fValue, int nColumn, int nRow, DWORD dwPutFlags);
    BOOL PutRecord(CQvSpreadInfo* pInfo, CQvRecord* pRecord, int nColumn, int nRow, DWORD dwPutFlags);
    void DrawGrid(CDC* pDC);
    void DrawTrackers(CQvDrawing* pDrawing);

    // Whether a device rectangle lies outside the part of the view being
    // painted (objects there keep their last bounds and are not drawn).
    BOOL IsOutsidePaint(const RECT& rect) const;

    CQvDrawView* GetView() const { return m_pView; }
    void SetView(CQvDrawView* pView);
    CQvSpreadInfo* GetSpreadInfo() const { return m_pSpreadInfo.get(); }
    CQmtDocument* GetDocument() const;
    void SetFallbackDocument(CQmtDocument* pDocument) { m_pFallbackDocument = pDocument; }
    CQvDrawing* GetOutputDrawing() const { return m_pOutput; }
    float GetScaleX() const { return m_fScaleX; }
    float GetScaleY() const { return m_fScaleY; }
    const CQvPoint& GetVisibleCorner() const { return m_visibleCorner; }
    const CQvSize& GetViewExtent() const { return m_viewExtent; }
    void SetViewExtent(const CQvSize& size) { m_viewExtent = size; }
    const CQvPoint& GetViewOrigin() const { return m_viewOrigin; }
    void SetViewOrigin(const CQvPoint& origin) { m_viewOrigin = origin; }
    const CQvSize& GetWorldExtent() const { return m_worldExtent; }
    void SetWorldExtent(const CQvSize& size) { m_worldExtent = size; }
    const CQvPoint& GetOrigin() const { return m_origin; }
    void SetOrigin(const CQvPoint& origin) { m_origin = origin; }
    const CQvRect& GetContent() const { return m_content; }

protected:
    CQvDrawView* m_pView = nullptr;
    CQvDrawObject* m_pCurrent = nullptr;
    std::vector<std::unique_ptr<CQvFigureObject>> m_objects;
    std::vector<CQvDrawObject*> m_selection;

private:
    float m_fScaleX = 1.0f;
    float m_fScaleY = 1.0f;
    BOOL m_bDestroying = FALSE;
    CQvDrawing* m_pOutput = nullptr;
    std::unique_ptr<CQvSpreadInfo> m_pSpreadInfo;
    CQvSize m_viewExtent{1000.0f, 1000.0f};
    CQvPoint m_viewOrigin;
    CQvSize m_worldExtent{1000.0f, 1000.0f};
    CQvPoint m_origin;
    CQvPoint m_visibleCorner;
    CQvRect m_content;
    CQmtDocument* m_pFallbackDocument = nullptr;
    // The part of the view being painted, while PrepareDraw ... Draw.
    RECT m_rcPaint{};
    BOOL m_bPaintClipped = FALSE;
    BOOL m_bRubberBandAdding = FALSE;
    // The view's mapping when the figure was last drawn whole.
    int m_nDrawnStamp = -1;
};
