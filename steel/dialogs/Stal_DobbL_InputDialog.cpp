/*
 * Lets the user make up a double angle profile from a single angle chosen in a tree. The dialog
 * works on a pair of its own: SetProfil fills it from the profile, TakeChosenAngle changes it, and
 * the sketch pane draws it. OnOK copies it back only if an angle was taken, so a cancelled dialog
 * leaves the profile untouched. SetProfil has to come before the dialog opens, because the name
 * field is filled from the working pair at start-up.
 */
#include "steel/dialogs/Stal_DobbL_InputDialog.h"

#include "drawing/ClientDCDrawing.h"
#include "framework/binding/QvMessages.h"
#include "framework/help/TegneInfo.h"
#include "framework/records/QvRecord.h"
#include "platform/core/ValueScope.h"
#include "resources/framework_resourcesIds.h"
#include "resources/profilform_resourcesIds.h"
#include "steel/dialogs/ProfilSketchPane.h"
#include "steel/itemviews/ProfilValgTreeCtrl.h"
#include "steel/profiles/StlDobbel_L_Profil.h"
#include "steel/sketches/StalProfilTegneinfo.h"

IMPLEMENT_DYNAMIC(CStal_DobbL_InputDialog, CProLibProfInnDialog)

BEGIN_MESSAGE_MAP(CStal_DobbL_InputDialog, CProLibProfInnDialog)
    ON_BN_CLICKED(IDC_PROFIL_USE_ANGLE, OnUseAngle)
END_MESSAGE_MAP()

CStal_DobbL_InputDialog::CStal_DobbL_InputDialog()
    : CProLibProfInnDialog(IDD_PROFIL_DOBBL_INPUT, nullptr), m_pSketch(std::make_unique<CStalProfil_DobbL_Tegneinfo>()),
      m_pWorking(std::make_unique<CStlDobbel_L_Profil>())
{
    m_pHelpInfo = m_pSketch.get();
    m_nHelpSubId = IDS_PROFIL_INPUT_HELP;
    m_formData.SetFlag(CQvFormData::flagStoreDeferred, TRUE);
}

CStal_DobbL_InputDialog::~CStal_DobbL_InputDialog()
{
    // The pointer is borrowed from m_pSketch, which is destroyed right after this body; cleared so
    // that nothing running later follows it.
    m_pHelpInfo = nullptr;
}

void CStal_DobbL_InputDialog::SetProfil(CProLibProfil* pProfil)
{
    CProLibProfInnDialog::SetProfil(pProfil);
    // A profile of another type leaves the working pair as it was, and OnOK then returns without
    // closing.
    if (auto* pPair = dynamic_cast<CStlDobbel_L_Profil*>(pProfil))
        m_pWorking->TakePair(*pPair);
}

void CStal_DobbL_InputDialog::BindControls()
{
    // The base class reads the name field back soon after this call. Without the name written here
    // first, that reading would replace the working pair's name with the control's initial text.
    DoDataExchange(FALSE);
}

void CStal_DobbL_InputDialog::DoDataExchange(BOOL bSave)
{
    CWnd* pName = GetDlgItem(IDS_PROFIL_NAME_LONG);
    if (!pName)
        return;
    if (bSave)
        m_pWorking->SetFieldString(pName->GetWindowText(), CStlProfil_L::fldName);
    else
        pName->SetWindowText(m_pWorking->GetFieldString(CStlProfil_L::fldName));
}

BOOL CStal_DobbL_InputDialog::OnInitDialog()
{
    const BOOL bResult = CProLibProfInnDialog::OnInitDialog();
    // The tree is made in WindowProc when the framework asks for the control, so it may be null
    // here.
    if (m_pTree) {
        CQvRecord* pRoot = GetRootRecord();
        m_pTree->Fill(pRoot ? pRoot->GetChangeView(CProfilValgTreeCtrl::kRootViewKind) : nullptr);
        m_pTree->SetChoiceHandler([this] { UpdateUseButton(); });
        m_pTree->SetDoubleClickHandler([this] { TakeChosenAngle(); });
    }
    // Sets the button's first state; after that the tree's choice handler keeps it up to date.
    UpdateUseButton();
    m_pPane = CProfilSketchPane::CreateOver(this, IDC_PROFIL_SKETCH,
                                            [this](CClientDCDrawing& rDrawing) { DrawWorkingPair(rDrawing); });
    return bResult;
}

LRESULT CStal_DobbL_InputDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == QVM_CREATECONTROL && int(wParam) == IDC_PROFIL_ANGLE_TREE) {
        m_pTree = CProfilValgTreeCtrl::CreateOver(this, CWnd::FromHandle(reinterpret_cast<HWND>(lParam)),
                                                  IDC_PROFIL_ANGLE_TREE);
        // Answering with the new control ends the message here; the base class sees the other
        // messages and control ids.
        return reinterpret_cast<LRESULT>(static_cast<CWnd*>(m_pTree));
    }
    return CProLibProfInnDialog::WindowProc(message, wParam, lParam);
}

void CStal_DobbL_InputDialog::UpdateUseButton()
{
    if (CWnd* pUse = GetDlgItem(IDC_PROFIL_USE_ANGLE))
        pUse->EnableWindow(m_pTree && m_pTree->GetAngle());
}

BOOL CStal_DobbL_InputDialog::TakeChosenAngle()
{
    CStlProfil_L* pAngle = m_pTree ? m_pTree->GetAngle() : nullptr;
    // With no angle chosen, or one the working pair refuses, nothing on the screen changes and OK
    // has nothing new to store.
    if (!pAngle || !m_pWorking->TakeAngle(pAngle))
        return FALSE;
    m_bTaken = TRUE;
    // Shows the name the working pair now has. Left out, the next reading of the field would put
    // the old text back into the pair.
    DoDataExchange(FALSE);
    m_pTree->SelectProfil(pAngle);
    if (m_pPane)
        m_pPane->Invalidate(TRUE);
    return TRUE;
}

void CStal_DobbL_InputDialog::OnUseAngle()
{
    TakeChosenAngle();
}

void CStal_DobbL_InputDialog::OnOK()
{
    auto* pPair = dynamic_cast<CStlDobbel_L_Profil*>(m_pProfil);
    if (!pPair)
        return;
    // The typed name must be in the working pair before it is tested for being empty and before
    // the pair is copied.
    DoDataExchange(TRUE);
    // With an empty name OK also does what the use button does. If no angle can be taken, the code
    // simply goes on with what the pair holds.
    if (m_pWorking->GetFieldString(CStlProfil_L::fldName).IsEmpty())
        TakeChosenAngle();
    // A name the profile refuses keeps the dialog open.
    if (m_bTaken && !pPair->TakePair(*m_pWorking)) {
        if (CWnd* pName = GetDlgItem(IDS_PROFIL_NAME_LONG))
            pName->SetFocus();
        return;
    }
    EndDialog(IDOK);
}

void CStal_DobbL_InputDialog::DrawWorkingPair(CClientDCDrawing& rDrawing)
{
    constexpr float kZero = 1e-19f;
    // A pair without height or width has no outline to draw, so the pane keeps its plain
    // background.
    if (!m_pProfil || m_pWorking->GetFieldFloat(CStlProfil_L::fldHeight) < kZero ||
        m_pWorking->GetFieldFloat(CStlProfil_L::fldWidth) < kZero)
        return;
    // The orientation is forced to 0 for this drawing only; the scope puts the old value back on
    // return.
    const CValueScope<int> sketchMode(rDrawing.m_nOrientation, 0);
    m_pWorking->DrawProfil(&rDrawing, 0);
}
