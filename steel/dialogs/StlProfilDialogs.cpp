/*
 * Shows and edits steel profiles through two dialog bases, one class per shape on top. The form
 * descriptor of a shape supplies the dialog template, the field binding, the help sketch, the list
 * of dimensions and the class of a private profile object. The geometry dialog binds the fields to
 * the info and puts the profile's name in its title. The input dialog also keeps typed values in
 * its own members, and a change repaints the sketch pane, which copies those members into the
 * scratch profile and draws it.
 */
#include "steel/dialogs/StlProfilDialogs.h"

#include "drawing/ClientDCDrawing.h"
#include "framework/forms/QvFormData.h"
#include "platform/core/ValueScope.h"
#include "resources/framework_resourcesIds.h"
#include "resources/profilform_resourcesIds.h"
#include "steel/dialogs/ProfilSketchPane.h"
#include "steel/itemviews/StlProfilForm.h"
#include "steel/itemviews/StlProfilInfo.h"
#include "steel/profiles/StlDobbel_L_Profil.h"
#include "steel/profiles/StlProfil_GEN.h"
#include "steel/profiles/StlProfil_HATT.h"
#include "steel/profiles/StlProfil_HUP.h"
#include "steel/profiles/StlProfil_I.h"
#include "steel/profiles/StlProfil_L.h"
#include "steel/profiles/StlProfil_Ror.h"
#include "steel/profiles/StlProfil_T.h"
#include "steel/profiles/StlProfil_U.h"
#include "steel/profiles/StlUsymm_I_Profil.h"
#include "steel/tables/ProLibProfil.h"

#include "framework/help/TegneInfo.h"

namespace {

// The created object passes to the returned pointer. The cast is unchecked, so a form's
// pProfilClass must be a creatable class derived from CStlProfil.
std::unique_ptr<CStlProfil> MakeProfil(const SStlProfilForm& rForm)
{
    return std::unique_ptr<CStlProfil>(static_cast<CStlProfil*>(rForm.pProfilClass->CreateObject()));
}

// The profile, else the shape's default profile of the document.
void BindProfil(CStlProfilInfo& rInfo, CQvRecord* pRoot, CProLibProfil* pProfil)
{
    // With a null profile only the root record is bound, so the dialog can still open on something
    // to show.
    if (pProfil)
        rInfo.SetProfil(pRoot, pProfil);
    else
        rInfo.SetRootSource(pRoot);
}

} // namespace

// ---- Geometry dialogs ----

IMPLEMENT_DYNAMIC(CStlProfilGeometriDialog, CProLibProfilDialog)

CStlProfilGeometriDialog::CStlProfilGeometriDialog(const SStlProfilForm& rForm)
    : CProLibProfilDialog(rForm.nGeometryId, nullptr), m_form(rForm), m_pInfo(rForm.pfnCreateInfo()),
      m_pSketch(rForm.pfnCreateSketch()), m_pPrototype(MakeProfil(rForm))
{
    // The base gets a plain pointer to the sketch, while m_pSketch keeps the ownership.
    m_pHelpInfo = m_pSketch.get();
    m_nHelpSubId = IDS_PROFIL_DATA_HELP;
}

// The sketch is destroyed with the members, before the base destructor runs. Clearing the pointer
// first keeps the base from seeing a sketch that is gone.
CStlProfilGeometriDialog::~CStlProfilGeometriDialog()
{
    m_pHelpInfo = nullptr;
}

// The info must be bound first: the title takes the name from its cell 0, 0, and the fields are
// attached to the same info afterwards. The title resource is a format text that receives the name
// as its one argument.
void CStlProfilGeometriDialog::BindControls()
{
    BindProfil(*m_pInfo, GetRootRecord(), m_pProfil);
    CString strName;
    m_pInfo->GetCellString(strName, 0, 0);
    CString strTitle;
    strTitle.Format(AfxLoadString(IDS_PROFIL_GEOMETRY_TITLE).c_str(), strName.c_str());
    SetWindowText(strTitle);
    AttachProfilFields(m_formData, this, *m_pInfo, *m_pPrototype);
    FillCurveChoice(this);
}

// ---- Input dialogs ----

IMPLEMENT_DYNAMIC(CStlProfilInputDialog, CProLibProfInnDialog)

CStlProfilInputDialog::CStlProfilInputDialog(const SStlProfilForm& rForm)
    : CProLibProfInnDialog(rForm.nInputId, nullptr), m_form(rForm), m_pInfo(rForm.pfnCreateInfo()),
      m_typed(rForm.dimensions.size(), 0.0f), m_pSketch(rForm.pfnCreateSketch()), m_pScratch(MakeProfil(rForm))
{
    // m_typed has one zero for each dimension of the form, so a form with three dimensions starts
    // as 0, 0, 0. The form is held by reference and must outlive the dialog.
    m_pHelpInfo = m_pSketch.get();
    m_nHelpSubId = IDS_PROFIL_INPUT_HELP;
    m_formData.SetFlag(CQvFormData::flagStoreDeferred, TRUE);
}

// As in the geometry dialog, the base must not keep a pointer to the sketch once the members are
// destroyed.
CStlProfilInputDialog::~CStlProfilInputDialog()
{
    m_pHelpInfo = nullptr;
}

void CStlProfilInputDialog::BindControls()
{
    BindProfil(*m_pInfo, GetRootRecord(), m_pProfil);
    // Here the form's dimensions are passed along to choose the fields, unlike in the geometry
    // dialog. The scratch profile stands in for the prototype.
    AttachProfilFields(m_formData, this, *m_pInfo, *m_pScratch, m_form.dimensions);
}

void CStlProfilInputDialog::DoDataExchange(BOOL bSave)
{
    // With bSave set the text goes from the control to the member, otherwise the other way. A
    // template without the name control leaves the member as it was.
    if (CWnd* pName = GetDlgItem(IDS_PROFIL_NAME_LONG)) {
        if (bSave)
            m_strTypedName = pName->GetWindowText();
        else
            pName->SetWindowText(m_strTypedName);
    }
    // Index k ties the typed value to the form's dimension, and the caption id of that field
    // serves as the id of its edit control. Reordering one list without the other would put values
    // in the wrong fields.
    for (std::size_t k = 0; k < m_typed.size(); ++k)
        DDX_EditFloat(bSave, this, int(m_pScratch->CaptionOf(m_form.dimensions[k])), m_typed[k]);
}

BOOL CStlProfilInputDialog::OnInitDialog()
{
    const BOOL bResult = CProLibProfInnDialog::OnInitDialog();
    // The pane is laid over a control of the template, so it comes after the base has initialised
    // the dialog. Its callback captures this dialog and must not be called after the dialog is
    // gone.
    m_pPane = CProfilSketchPane::CreateOver(this, IDC_PROFIL_SKETCH,
                                            [this](CClientDCDrawing& rDrawing) { DrawTypedSection(rDrawing); });
    return bResult;
}

void CStlProfilInputDialog::OnTypedValuesChanged()
{
    // A change can arrive before OnInitDialog has made the pane; then there is nothing to repaint.
    if (m_pPane)
        m_pPane->Invalidate(TRUE);
}

void CStlProfilInputDialog::DrawTypedSection(CClientDCDrawing& rDrawing)
{
    if (!m_pProfil)
        return;
    // Every value the dialog does not ask for (the root radius, the
    // centroid and shear-centre distances) stays 0 in the scratch profile.
    m_pScratch->SetFieldString(m_strTypedName, CProLibProfil::fldName);
    // Copied afresh at each draw, so the scratch profile follows m_typed and needs no update of
    // its own when a value changes.
    for (std::size_t k = 0; k < m_typed.size(); ++k)
        m_pScratch->SetFieldFloat(m_typed[k], m_form.dimensions[k]);
    // The drawing's orientation is set to 0 through a scope object, so the setting is tied to this
    // call and not left to the caller.
    const CValueScope<int> sketchMode(rDrawing.m_nOrientation, 0);
    m_pScratch->DrawProfil(&rDrawing, 0);
}

// ---- The shapes ----

#define QV_STL_PROFIL_DIALOG_IMPL(Name, Base, ProfilClass)                                                   \
    IMPLEMENT_DYNAMIC(Name, Base)                                                                            \
    Name::Name() : Base(StlProfilFormOf(RUNTIME_CLASS(ProfilClass))) {}

// Each line must match a declaration in the header with the same base. The constructor finds its
// form by the runtime class of the profile, so the shape is fixed by the last argument. The double
// angle has only its geometry dialog here, because its input goes through CStal_DobbL_InputDialog.
QV_STL_PROFIL_DIALOG_IMPL(CStal_HATT_GeometriDialog, CStlProfilGeometriDialog, CStlProfil_HATT)
QV_STL_PROFIL_DIALOG_IMPL(CStal_DobbL_GeometriDialog, CStlProfilGeometriDialog, CStlDobbel_L_Profil)
QV_STL_PROFIL_DIALOG_IMPL(CStal_GEN_GeometriDialog, CStlProfilGeometriDialog, CStlProfil_GEN)
QV_STL_PROFIL_DIALOG_IMPL(CStal_HUP_GeometriDialog, CStlProfilGeometriDialog, CStlProfil_HUP)
QV_STL_PROFIL_DIALOG_IMPL(CStal_I_GeometriDialog, CStlProfilGeometriDialog, CStlProfil_I)
QV_STL_PROFIL_DIALOG_IMPL(CStal_I_Usymm_GeometriDialog, CStlProfilGeometriDialog, CStlUsymm_I_Profil)
QV_STL_PROFIL_DIALOG_IMPL(CStal_L_GeometriDialog, CStlProfilGeometriDialog, CStlProfil_L)
QV_STL_PROFIL_DIALOG_IMPL(CStal_Ror_GeometriDialog, CStlProfilGeometriDialog, CStlProfil_Ror)
QV_STL_PROFIL_DIALOG_IMPL(CStal_T_GeometriDialog, CStlProfilGeometriDialog, CStlProfil_T)
QV_STL_PROFIL_DIALOG_IMPL(CStal_U_GeometriDialog, CStlProfilGeometriDialog, CStlProfil_U)
QV_STL_PROFIL_DIALOG_IMPL(CStal_HATT_InputDialog, CStlProfilInputDialog, CStlProfil_HATT)
QV_STL_PROFIL_DIALOG_IMPL(CStal_HUP_InputDialog, CStlProfilInputDialog, CStlProfil_HUP)
QV_STL_PROFIL_DIALOG_IMPL(CStal_I_InputDialog, CStlProfilInputDialog, CStlProfil_I)
QV_STL_PROFIL_DIALOG_IMPL(CStal_I_Usymm_InputDialog, CStlProfilInputDialog, CStlUsymm_I_Profil)
QV_STL_PROFIL_DIALOG_IMPL(CStal_L_InputDialog, CStlProfilInputDialog, CStlProfil_L)
QV_STL_PROFIL_DIALOG_IMPL(CStal_Ror_InputDialog, CStlProfilInputDialog, CStlProfil_Ror)
QV_STL_PROFIL_DIALOG_IMPL(CStal_T_InputDialog, CStlProfilInputDialog, CStlProfil_T)
QV_STL_PROFIL_DIALOG_IMPL(CStal_U_InputDialog, CStlProfilInputDialog, CStlProfil_U)
