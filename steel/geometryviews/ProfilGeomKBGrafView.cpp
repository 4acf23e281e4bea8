/*
 * Draws the profile that a steel geometry links. The view keeps no geometry pointer of its own
 * here: SetRecord makes the geometry the binding's main source and GetRecord reads it back on each
 * use, so profile, rotation and axes choice are fetched anew. The first update, a change of view
 * and the geometry-shown message all choose their geometry through SetRecord.
 */
#include "steel/geometryviews/ProfilGeomKBGrafView.h"

#include "framework/binding/QvMessages.h"
#include "framework/binding/QvSpreadInfo.h"
#include "framework/forms/QvFormView.h"
#include "framework/records/QvRecordList.h"
#include "framework/tree/QvChangeView.h"
#include "steel/geometry/StalGeomKBRec.h"
#include "statics/model/StatikkIds.h"

IMPLEMENT_DYNCREATE(CProfilGeomKBGrafView, CProLibGrafView)

namespace {

// The watched fields and their columns: the profile, the rotation, the
// axes choice and the shape.
struct SWatched {
    int nFieldId;
    int nColumn;
};
constexpr SWatched kWatched[] = {
    {CProLibGeomQvRec::fldProfil, 0},
    {CProLibGeomQvRec::fldOrientation, 1},
    {CStalGeomQvRec::fldFlag, 2},
    {CTGeomQvRec::fldKind, 3},
};

} // namespace

CStalGeomKBRec* CProfilGeomKBGrafView::GetRecord() const
{
    // The binding follows a geometry that another one replaced.
    CQvSpreadInfo* pInfo = GetSpreadInfo();
    return pInfo ? dynamic_cast<CStalGeomKBRec*>(pInfo->GetMainSource()) : nullptr;
}

BOOL CProfilGeomKBGrafView::SetRecord(CObject* pRecord, BOOL bForce)
{
    CStalGeomKBRec* pCurrent = GetRecord();
    auto* pGeometry = dynamic_cast<CStalGeomKBRec*>(pRecord);
    // Unforced, a current geometry that is still in a list wins over the one passed in.
    if (pCurrent && !bForce && pCurrent->GetList())
        pGeometry = pCurrent;
    if (!pGeometry) {
        ShowProfil(nullptr);
        return FALSE;
    }
    // Setting the same geometry again skips the rebinding, but its profile is still passed on
    // below, since the link may have changed.
    if (pGeometry != pCurrent) {
        SetSource(pGeometry->GetRootRecord(), pGeometry);
        for (const SWatched& watched : kWatched)
            SetColumn(watched.nFieldId, watched.nColumn);
    }
    ShowProfil(pGeometry->GetProfil());
    return TRUE;
}

void CProfilGeomKBGrafView::OnInitialUpdate()
{
    CProLibGrafView::OnInitialUpdate();
    // A geometry bound by now is kept; otherwise the run's first one is taken.
    if (!GetRecord()) {
        CQvRecord* pRun = GetViewRootRecord(this);
        CQvRecordList* pList = pRun ? pRun->GetChildListById(QVL_GEOMETRIES) : nullptr;
        SetRecord(pList && pList->GetCount() > 0 ? pList->GetAt(0) : nullptr, TRUE);
    }
}

BOOL CProfilGeomKBGrafView::OnChangeView(CObject* pChangeView)
{
    auto* pView = dynamic_cast<CQvChangeView*>(pChangeView);
    // Forced, so another geometry takes over even while the current one is still in its list.
    const BOOL bShown = SetRecord(pView ? pView->GetDataSource() : nullptr, TRUE);
    if (GetSafeHwnd())
        Invalidate(TRUE);
    return bShown;
}

void CProfilGeomKBGrafView::OnDraw(CDC* pDC)
{
    // A new profile is drawn as the geometry links it now.
    CStalGeomKBRec* pGeometry = GetRecord();
    ShowProfil(pGeometry ? pGeometry->GetProfil() : nullptr);
    CProLibGrafView::OnDraw(pDC);
}

LRESULT CProfilGeomKBGrafView::OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // With a zero lParam the message only causes a redraw.
    if (message == QVM_GEOMETRYSHOWN) {
        // A geometry replaced another.
        if (lParam)
            SetRecord(reinterpret_cast<CObject*>(lParam), FALSE);
        Invalidate(TRUE);
        return 0;
    }
    return CProLibGrafView::OnQvMessage(message, wParam, lParam);
}

int CProfilGeomKBGrafView::GetAxesChoice()
{
    CStalGeomKBRec* pGeometry = GetRecord();
    return pGeometry && pGeometry->UseUV() ? 1 : 0;
}

int CProfilGeomKBGrafView::GetOrientation()
{
    CStalGeomKBRec* pGeometry = GetRecord();
    return pGeometry ? pGeometry->GetFieldInt(CProLibGeomQvRec::fldOrientation) : 0;
}
