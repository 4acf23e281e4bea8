/*
 * Keeps the section drawing bound to whatever geometry record the run holds at the moment. The
 * first update, each draw and the section-changed message all go through Bind, which looks the
 * record up again from the view's root instead of relying on the pointer kept from last time.
 */
#include "programs/pelsto/geometry/ProfilGeomGrafView.h"

#include "framework/forms/QvFormView.h"
#include "programs/pelsto/model/StalAnalyseQvRec.h"
#include "programs/pelsto/model/StalGeomAnalRec.h"
#include "statics/model/SectionChangedHint.h"
#include "steel/profiles/StlProfil.h"

IMPLEMENT_DYNCREATE(CProfilGeomGrafView, CProLibGrafView)

namespace {

enum : int { colProfil = 0, colAxes = 1 };

} // namespace

CStalGeomAnalRec* CProfilGeomGrafView::Geometry()
{
    CStalAnalyseQvRec* pRun = CStalAnalyseQvRec::ToStalAnalyseRec(GetViewRootRecord(this));
    return pRun ? pRun->GetGeometry() : nullptr;
}

// The source and columns are set again only when the record itself differs, but the profile is
// handed on at every call, because the same record may link another profile. Without a geometry
// the profile shown is null.
void CProfilGeomGrafView::Bind()
{
    CStalGeomAnalRec* pGeometry = Geometry();
    if (pGeometry != m_pGeometry) {
        m_pGeometry = pGeometry;
        if (pGeometry) {
            // A new profile or axes choice draws the section again.
            SetSource(GetViewRootRecord(this), pGeometry);
            SetColumn(CStalGeomQvRec::fldProfil, colProfil);
            SetColumn(CStalGeomQvRec::fldFlag, colAxes);
        }
    }
    ShowProfil(pGeometry ? pGeometry->GetStlProfil() : nullptr);
}

void CProfilGeomGrafView::OnInitialUpdate()
{
    CProLibGrafView::OnInitialUpdate();
    Bind();
}

void CProfilGeomGrafView::OnDraw(CDC* pDC)
{
    // The geometry may have been replaced by one of another shape.
    Bind();
    CProLibGrafView::OnDraw(pDC);
}

LRESULT CProfilGeomGrafView::OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != kSectionChangedHint || !wParam)
        return CProLibGrafView::OnQvMessage(message, wParam, lParam);
    Bind();
    Invalidate();
    return 0;
}

int CProfilGeomGrafView::GetAxesChoice()
{
    // Before the first Bind, or without a geometry, the choice is 0.
    return m_pGeometry && m_pGeometry->UsesPrincipalAxes() ? 1 : 0;
}
