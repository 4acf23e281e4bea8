/*
 * Shows one steel profile in a form whose template, grid info and sketch come from the shape's
 * SStlProfilForm. The constructor also makes a prototype profile, which supplies the control ids.
 * InitControls binds the controls to the info's columns, and OnChangeView later swaps the profile
 * behind those same columns. Both then call UpdateReadOnly, which derives what the user may edit
 * from the table's permissions and the profile's rolled state.
 */
#include "steel/itemviews/StlProfilView.h"

#include "framework/forms/QvComboBox.h"
#include "framework/help/TegneInfo.h"
#include "framework/records/QvRecord.h"
#include "framework/tree/QvChangeView.h"
#include "platform/ui/Edit.h"
#include "resources/profilform_resourcesIds.h"
#include "steel/itemviews/StlProfilForm.h"
#include "steel/itemviews/StlProfilInfo.h"
#include "steel/profiles/StlProfil_GEN.h"
#include "steel/profiles/StlProfil_HATT.h"
#include "steel/profiles/StlProfil_HUP.h"
#include "steel/profiles/StlProfil_L.h"
#include "steel/profiles/StlProfil_Ror.h"
#include "steel/profiles/StlProfil_T.h"
#include "steel/profiles/StlProfil_U.h"
#include "steel/profiles/StlUsymm_I_Profil.h"
#include "steel/tables/ProLibProfilKjoringRec.h"

IMPLEMENT_DYNAMIC(CStlProfilView, CProLibProfilView)

CStlProfilView::CStlProfilView(const SStlProfilForm& rForm)
    : CProLibProfilView(rForm.nFormId), m_form(rForm), m_pInfo(rForm.pfnCreateInfo()),
      m_pSketch(rForm.pfnCreateSketch()),
      m_pPrototype(static_cast<CStlProfil*>(rForm.pProfilClass->CreateObject()))
{
    // The base gets a plain pointer; m_pSketch stays the owner.
    m_pHelpInfo = m_pSketch.get();
    m_nHelpSubId = IDS_PROFIL_DATA_HELP;
}

CStlProfilView::~CStlProfilView()
{
    // The sketch is freed before the base destructor runs, so the base must not be left with a
    // pointer to it.
    m_pHelpInfo = nullptr;
}

void CStlProfilView::InitControls()
{
    // This must come first: it creates the columns to which AttachProfilFields binds the controls.
    m_pInfo->SetRootSource(GetViewRootRecord(this));
    AttachProfilFields(m_formData, this, *m_pInfo, *m_pPrototype);
    FillCurveChoice(this);
    UpdateReadOnly();
}

BOOL CStlProfilView::OnChangeView(CQvChangeView* pChangeView)
{
    auto* pProfil = pChangeView ? dynamic_cast<CProLibProfil*>(pChangeView->GetDataSource()) : nullptr;
    if (!pProfil)
        return FALSE;
    m_pInfo->SetProfil(GetViewRootRecord(this), pProfil);
    // The new profile may differ from the last in being rolled, which decides whether the radius
    // field is free.
    UpdateReadOnly();
    return TRUE;
}

CQvSpreadInfo* CStlProfilView::GetSpreadInfo()
{
    return m_pInfo.get();
}

void CStlProfilView::UpdateReadOnly()
{
    const CProLibProfilKjoringRec* pRoot = GetTableRoot();
    const BOOL bEditing = pRoot && pRoot->IsEditingAllowed();
    const BOOL bModify = pRoot && pRoot->CanModify();
    auto* pProfil = dynamic_cast<CStlProfil*>(m_pInfo->GetMainSource());
    // With modification allowed but editing not, a rolled profile gives TRUE and any other profile
    // gives FALSE.
    const BOOL bRadius = bEditing || (bModify && pProfil && pProfil->IsRolled());
    for (const int nFieldId : m_pInfo->GetColumnFields()) {
        // The caption id of a field doubles as its control id. The prototype is asked because the
        // info may have no profile to show.
        CWnd* pControl = GetDlgItem(int(m_pPrototype->CaptionOf(nFieldId)));
        if (!pControl)
            continue;
        BOOL bFree = FALSE;
        switch (m_form.FreedomOf(nFieldId)) {
        case SStlProfilForm::EFreedom::never: bFree = FALSE; break;
        case SStlProfilForm::EFreedom::modify: bFree = bModify; break;
        case SStlProfilForm::EFreedom::radius: bFree = bRadius; break;
        case SStlProfilForm::EFreedom::editing: bFree = bEditing; break;
        }
        // An edit field set read-only can still be selected and copied from. A combo box has no
        // such state, so it is disabled instead; controls of other kinds are left alone.
        if (auto* pEdit = dynamic_cast<CEdit*>(pControl))
            pEdit->SetReadOnly(!bFree);
        else if (dynamic_cast<CComboBox*>(pControl))
            pControl->EnableWindow(bFree);
    }
}

// The default constructor is what lets the framework create the view from its runtime class alone;
// the profile class is the key to the form.
#define QV_STL_PROFIL_VIEW_IMPL(Name, ProfilClass)                                                           \
    IMPLEMENT_DYNCREATE(Name, CStlProfilView)                                                                \
    Name::Name() : CStlProfilView(StlProfilFormOf(RUNTIME_CLASS(ProfilClass))) {}

QV_STL_PROFIL_VIEW_IMPL(CProfil_HATTView, CStlProfil_HATT)
QV_STL_PROFIL_VIEW_IMPL(CProfil_GENView, CStlProfil_GEN)
QV_STL_PROFIL_VIEW_IMPL(CProfil_HUPView, CStlProfil_HUP)
QV_STL_PROFIL_VIEW_IMPL(CProfil_IView, CStlProfil_I)
QV_STL_PROFIL_VIEW_IMPL(CProfil_Usymm_IView, CStlUsymm_I_Profil)
QV_STL_PROFIL_VIEW_IMPL(CProfil_LView, CStlProfil_L)
QV_STL_PROFIL_VIEW_IMPL(CProfil_RorView, CStlProfil_Ror)
QV_STL_PROFIL_VIEW_IMPL(CProfil_TView, CStlProfil_T)
QV_STL_PROFIL_VIEW_IMPL(CProfil_UView, CStlProfil_U)
