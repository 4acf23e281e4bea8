#pragma once
// CLoadFigure: the single loads of one load case above the beam of the
// graphic editor (and of the statics printout), one draw object a load, in
// lanes by kind: uniform loads lowest, then trapezoids, then point loads,
// normal forces and moments side by side. It shares its x with the beam
// figure (millimetres along the beam). Every change goes through its
// single-load grid binding, so grids, tree and figure stay in step and
// every change is undoable; it follows the changes of any view through
// its figure destinations.

#include "drawing/graphics/QvFigure.h"
#include "framework/records/QvFieldFlags.h"

#include <memory>

class CDrawMDIChildWnd;
class CEnkLastKBInfo;
class CEnkLastQvRec;
class CLoadDrawObject;
class CLoadFigObj;
class CQvRecordList;
class CStatBjelkQvRec;
class CStavQvElem;

class CLoadFigure : public CQvFigure {
    DECLARE_DYNAMIC(CLoadFigure)
public:
    // The smallest symbol and the gap above a lane in use (world units).
    static constexpr float kSmallestSymbol = 150.0f;
    static constexpr float kLaneGap = 400.0f;
    // Put flags of a load added or removed.
    static constexpr DWORD kRowFlags = QVP_FIGURE | QVP_USERENTRY;

    struct SLayout {
        float uniformBase = 0.0f;
        float trapezoidBase = 0.0f;
        float pointBase = 0.0f;
        float momentBase = 0.0f;
        float contentHeight = 0.0f;
        float scale = 1.0f;
    };
    // The largest absolute value per kind.
    struct SMaxValues {
        float point = 0.0f;
        float moment = 0.0f;
        float uniform = 0.0f;
        float trapezoid = 0.0f;
        float normal = 0.0f;
        float Overall() const;
        void Add(CEnkLastQvRec* pLoad);
    };

    // The figure's band: fViewWidth wide for a world fWorldWidth wide with
    // x from -fOriginX, and 4300 high with y from -100.
    CLoadFigure(float fViewWidth, float fWorldWidth, float fOriginX);
    ~CLoadFigure() override;

    // Binding.
    // The single-load binding of the document's beam run.
    void CreateSpreadInfos();
    void SetSpreadInfo(CQvSpreadInfo* pInfo) override;
    // Binds the load case's single loads and builds the objects.
    void SetLoadCase(CQvRecord* pLoadCase);
    CQvRecord* GetLoadCase() const;
    // The frame whose status bar shows a stretched length; none.
    void SetHostFrame(CDrawMDIChildWnd* pFrame) { m_pHostFrame = pFrame; }

    // The framework's operations.
    BOOL IsEditable() const override;
    // Whether the host view shows the loads.
    BOOL IsShown() const;
    // With a load case bound, in a view that edits or shows loads.
    BOOL IsDrawn() const override;
    CQvDrawObject* FindRecordObject(CQvRecord* pRecord) override;
    void Rebuild() override { BuildObjects(); }
    virtual void BuildObjects();
    void OnCellChanged(CQvDataCell* pCell, CQvDataDestination* pDestination) override;
    void Draw(CQvDrawing* pDrawing) override;
    void RemoveObjectRecord(CQvDrawObject* pObject) override { DeleteObject(pObject); }
    void OnRowInserted(CQvRecordRow* pRow) override;
    void OnRowsRemoved(CQvRecordRange* pRange) override;
    void BeginResize(CQvDrawObject* pObject) override;
    void EndResize(CQvDrawObject* pObject, int nHandle, POINT point) override;
    BOOL HasProperties() override;
    void ShowObjectProperties() override;
    // Scrolls the object's centre to the window's middle.
    void EnsureVisible(CQvDrawObject* pObject);
    // Removes the object's load from the load case.
    BOOL DeleteObject(CQvDrawObject* pObject);

    // Editing (the load tools and the load objects).
    // A load of the type at x_a (to x_b for a trapezoid dragged; x_b < 0
    // for a click), with the values of the loads placed before.
    void PlaceLoad(int nType, float xa, float xb);
    // Refused (5172) without a load case.
    BOOL AddLoad(int nMember, int nType, float x1, float fExtent, float q1, float q2, int nDirection);
    // The object's load made one of the type that keeps acting where it
    // did: its position, extent and intensities kept where the type has
    // them; a trapezoid made from a load without extent reaches to the
    // span's end, its second intensity the first.
    void SetLoadType(CQvDrawObject* pObject, int nType);
    BOOL PutLoadType(int nRow, int nType);
    BOOL PutLoadDirection(int nRow, int nDirection);
    BOOL PutLoadMember(int nRow, int nMember);
    BOOL PutLoadX1(int nRow, float x1);
    BOOL PutLoadExtent(int nRow, float fExtent);
    BOOL PutLoadValue1(int nRow, float q1);
    BOOL PutLoadValue2(int nRow, float q2);

    // Layout.
    // Over every load case of the run; answers the overall largest.
    float GetMaxLoadValues(float& rPoint, float& rMoment, float& rUniform, float& rTrapezoid, float& rNormal) const;
    // The scale from the overall value; with bRecompute the lanes follow
    // the current load case's own values.
    void ComputeLayout(float fOverall, float fPoint, float fMoment, float fUniform, float fTrapezoid, float fNormal,
                       BOOL bRecompute);
    void UpdateLayout();
    void SetWorldHeight(float h);
    static float GetOriginY() { return 100.0f; }
    static float GetWorldHeight() { return 4300.0f; }
    const SLayout& GetLayout() const { return m_layout; }
    void ShowLength(float fLength);

    // The loads and members.
    CQvRecordList* GetLoads() const;
    CQvRecordList* GetMembers() const;
    CStatBjelkQvRec* GetRun() const;
    int GetLoadCount() const;
    CEnkLastQvRec* GetLoadAt(int nRow) const;
    CLoadDrawObject* GetLoadObject(int nRow) const;
    int GetMemberCount() const;
    CStavQvElem* GetMemberAt(int nIndex) const;
    int GetMemberIndex(CStavQvElem* pMember) const;
    static float GetMemberStartX(CStavQvElem* pMember);
    static float GetMemberEndX(CStavQvElem* pMember);
    // 1000 without a member.
    static float GetMemberLength(CStavQvElem* pMember);
    CStavQvElem* GetRowMember(int nRow) const;
    int GetRowMemberIndex(int nRow) const;
    // The member at x and the distance into it; -1 left of the beam or
    // past its end.
    int FindMemberAt(float x, float& rDistance) const;
    // x, counted from the member's start, passes into the neighbour members
    // until it lies on one or reaches the first or the last; that member.
    int PassAlongMembers(int nMember, float& rX) const;
    // The end of the last member.
    float GetBeamEnd() const;
    // x on the grid when the view snaps x.
    float SnapX(float x) const;
    // The beam x under the mouse.
    float GetMouseX() const;

private:
    CEnkLastKBInfo* GetInfo() const;
    CLoadFigObj* GetFigObj() const;
    CLoadDrawObject* CreateLoadDrawObject(int nRow) const;
    // The row's object takes its record's fields; a new type a new object.
    void RefreshRow(int nRow, BOOL bLayout);
    // The value put into the row's column as the table puts it, then the
    // row refreshed.
    template <typename T>
    BOOL PutLoadField(int nRow, int nColumn, T value, BOOL bLayout);
    void NumberRows();
    void Invalidate();
    // The part of the view where the object's symbol now lies, its labels
    // included.
    void InvalidateSymbol(CLoadDrawObject* pObject);
    SMaxValues GetOwnMaxValues() const;

    SLayout m_layout;
    BOOL m_bUpdating = FALSE;
    BOOL m_bInstalled = FALSE;
    // The binding until the first load case installs it in the figure.
    std::unique_ptr<CEnkLastKBInfo> m_pPendingInfo;
    CDrawMDIChildWnd* m_pHostFrame = nullptr;
};
