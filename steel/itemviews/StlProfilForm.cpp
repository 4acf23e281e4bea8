/*
 * Describes in one table how each profile shape is shown and edited: its item view, dialog
 * templates, factories for info, sketch and dialogs, and the lists that say which fields may
 * change. The create functions look up the row by the profile's runtime class and call what it
 * holds, so a shape is added by adding a row. The lookup climbs the base classes, which lets a
 * class without its own row use that of its nearest base. AttachProfilFields then joins the
 * columns of an info to the controls a form really has.
 */
#include "steel/itemviews/StlProfilForm.h"

#include "framework/forms/QvComboBox.h"
#include "framework/forms/QvFormData.h"
#include "platform/ui/Wnd.h"
#include "resources/framework_resourcesIds.h"
#include "resources/profilform_resourcesIds.h"
#include "steel/dialogs/Stal_DobbL_InputDialog.h"
#include "steel/dialogs/StlProfilDialogs.h"
#include "steel/itemviews/Profil_DobbLView.h"
#include "steel/itemviews/StlProfilInfo.h"
#include "steel/itemviews/StlProfilView.h"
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
#include "steel/sketches/StalProfilTegneinfo.h"

#include <algorithm>

// The lists are asked in order of strictness and the first hit decides, so a field in both fixed
// and modifiable counts as never. For the HATT shape fldCs gives never, fldH gives modify,
// fldRadius gives radius, and a field in none of the lists gives editing.
SStlProfilForm::EFreedom SStlProfilForm::FreedomOf(int nFieldId) const
{
    const auto has = [nFieldId](std::span<const int> fields) {
        return std::find(fields.begin(), fields.end(), nFieldId) != fields.end();
    };
    if (has(fixed))
        return EFreedom::never;
    if (has(modifiable))
        return EFreedom::modify;
    if (nFieldId == nRadiusField)
        return EFreedom::radius;
    return EFreedom::editing;
}

namespace {

// Each instance is a plain function of the same type whatever T is, so the rows can hold its
// address and make the object only when asked.
template <class T>
std::unique_ptr<CStlProfilInfo> MakeInfo()
{
    return std::make_unique<T>();
}
template <class T>
std::unique_ptr<CTegneInfo> MakeSketch()
{
    return std::make_unique<T>();
}
// The dialog is returned as a bare pointer that nothing here keeps or deletes; whoever asks for it
// takes it over.
template <class T>
CQvDialog* MakeDialog()
{
    return new T;
}

using I = CStlProfil_I;
using Us = CStlUsymm_I_Profil;
using Hat = CStlProfil_HATT;
using Hup = CStlProfil_HUP;
using Ang = CStlProfil_L;
using Ror = CStlProfil_Ror;
using Tee = CStlProfil_T;
using Chn = CStlProfil_U;
using Gen = CStlProfil_GEN;

// A kMod list holds the fields that FreedomOf answers with modify, and a kDim list the shape's
// dimensions. Where a shape has both, kMod is the name followed by the same fields as kDim, so a
// new dimension belongs in both.
constexpr int kModI[] = {I::fldName, I::fldHeight, I::fldWidth, I::fldFlange, I::fldWeb};
constexpr int kDimI[] = {I::fldHeight, I::fldWidth, I::fldFlange, I::fldWeb};
constexpr int kModHat[] = {Hat::fldName, Hat::fldH, Hat::fldBo, Hat::fldBu, Hat::fldTfo, Hat::fldTfu, Hat::fldTw};
constexpr int kDimHat[] = {Hat::fldH, Hat::fldBo, Hat::fldBu, Hat::fldTfo, Hat::fldTfu, Hat::fldTw};
// Being in the fixed list, this field stays closed even where editing is switched on.
constexpr int kFixedHat[] = {Hat::fldCs};
constexpr int kModUs[] = {I::fldName, I::fldHeight, I::fldWidth, Us::fldLowerWidth, I::fldFlange, Us::fldLowerFlange,
                          I::fldWeb};
constexpr int kDimUs[] = {I::fldHeight, I::fldWidth, Us::fldLowerWidth, I::fldFlange, Us::fldLowerFlange, I::fldWeb};
constexpr int kFixedUs[] = {Us::fldCs};
// This shape has no kDim list. Its section values are themselves the modifiable fields, instead of
// following from dimensions.
constexpr int kModGen[] = {Gen::fldName,  Gen::fldCurve, Gen::fldFlate, Gen::fldArea, Gen::fldShearArea,
                           Gen::fldWeight, Gen::fldIy,   Gen::fldIz,    Gen::fldWy,   Gen::fldWz,
                           Gen::fldWpy,    Gen::fldWpz,  Gen::fldIt,    Gen::fldIw};
constexpr int kModHup[] = {Hup::fldName, Hup::fldH, Hup::fldB, Hup::fldT};
constexpr int kDimHup[] = {Hup::fldH, Hup::fldB, Hup::fldT};
constexpr int kModAng[] = {Ang::fldName, Ang::fldHeight, Ang::fldWidth, Ang::fldThickness};
constexpr int kDimAng[] = {Ang::fldHeight, Ang::fldWidth, Ang::fldThickness};
constexpr int kModRor[] = {Ror::fldName, Ror::fldD, Ror::fldT};
constexpr int kDimRor[] = {Ror::fldD, Ror::fldT};
constexpr int kModTee[] = {Tee::fldName, Tee::fldHeight, Tee::fldWidth, Tee::fldFlange, Tee::fldWeb};
constexpr int kDimTee[] = {Tee::fldHeight, Tee::fldWidth, Tee::fldFlange, Tee::fldWeb};
constexpr int kModChn[] = {Chn::fldName, Chn::fldHeight, Chn::fldWidth, Chn::fldFlange, Chn::fldWeb};
constexpr int kDimChn[] = {Chn::fldHeight, Chn::fldWidth, Chn::fldFlange, Chn::fldWeb};

using Dbl = CStlDobbel_L_Profil;
// The name is the one field of a pair that FreedomOf answers with modify.
constexpr int kModDbl[] = {Dbl::fldName};
// A pair changes only by taking another angle: its values are only shown.
constexpr int kFixedDbl[] = {Dbl::fldHeight, Dbl::fldWidth, Dbl::fldThickness, Dbl::fldRadius, Dbl::fldCy,
                             Dbl::fldSurface, Dbl::fldArea,  Dbl::fldShearArea, Dbl::fldWeight, Dbl::fldIy,
                             Dbl::fldIz,     Dbl::fldWy,    Dbl::fldWz,        Dbl::fldWpy,     Dbl::fldWpz,
                             Dbl::fldIt,     Dbl::fldIw};

// Stands in the radius place of a row whose shape has no separately handled radius. The double
// angle uses it too: its fldRadius is in the fixed list and so gives never.
constexpr int kNone = -1;

// The values are given by position and must follow the order of the members of SStlProfilForm. A
// row may leave out a part: the general shape has 0 and nullptr for the input dialog, and empty
// lists for its fixed fields and dimensions. The order of the rows does not matter for the lookup
// as long as each profile class has one row.
const SStlProfilForm kForms[] = {
    {RUNTIME_CLASS(CStlProfil_HATT), RUNTIME_CLASS(CProfil_HATTView), IDD_PROFIL_HATT_FORM,
     IDD_PROFIL_HATT_GEOMETRY, IDD_PROFIL_HATT_INPUT, MakeInfo<CStlProfilInfo_HATT>,
     MakeSketch<CStalProfil_HATT_Tegneinfo>, MakeDialog<CStal_HATT_GeometriDialog>, MakeDialog<CStal_HATT_InputDialog>, kModHat, Hat::fldRadius, kFixedHat, kDimHat},
    {RUNTIME_CLASS(CStlProfil_GEN), RUNTIME_CLASS(CProfil_GENView), IDD_PROFIL_GEN_FORM, IDD_PROFIL_GEN_GEOMETRY, 0,
     MakeInfo<CStlProfilInfo_GEN>, MakeSketch<CTegneInfo>, MakeDialog<CStal_GEN_GeometriDialog>, nullptr, kModGen, kNone, {}, {}},
    {RUNTIME_CLASS(CStlProfil_HUP), RUNTIME_CLASS(CProfil_HUPView), IDD_PROFIL_HUP_FORM, IDD_PROFIL_HUP_GEOMETRY,
     IDD_PROFIL_HUP_INPUT, MakeInfo<CStlProfilInfo_HUP>, MakeSketch<CStalProfil_HUP_Tegneinfo>, MakeDialog<CStal_HUP_GeometriDialog>, MakeDialog<CStal_HUP_InputDialog>, kModHup,
     Hup::fldRadius, {}, kDimHup},
    {RUNTIME_CLASS(CStlProfil_I), RUNTIME_CLASS(CProfil_IView), IDD_PROFIL_I_FORM, IDD_PROFIL_I_GEOMETRY,
     IDD_PROFIL_I_INPUT, MakeInfo<CStlProfilInfo_I>, MakeSketch<CStalProfil_I_Tegneinfo>, MakeDialog<CStal_I_GeometriDialog>, MakeDialog<CStal_I_InputDialog>, kModI, I::fldRadius, {},
     kDimI},
    {RUNTIME_CLASS(CStlUsymm_I_Profil), RUNTIME_CLASS(CProfil_Usymm_IView), IDD_PROFIL_USYMM_I_FORM,
     IDD_PROFIL_USYMM_I_GEOMETRY, IDD_PROFIL_USYMM_I_INPUT, MakeInfo<CStlProfilInfo_Usymm_I>,
     MakeSketch<CStalProfil_UsI_Tegneinfo>, MakeDialog<CStal_I_Usymm_GeometriDialog>, MakeDialog<CStal_I_Usymm_InputDialog>, kModUs, I::fldRadius, kFixedUs, kDimUs},
    {RUNTIME_CLASS(CStlProfil_L), RUNTIME_CLASS(CProfil_LView), IDD_PROFIL_L_FORM, IDD_PROFIL_L_GEOMETRY,
     IDD_PROFIL_L_INPUT, MakeInfo<CStlProfilInfo_L>, MakeSketch<CStalProfil_L_Tegneinfo>, MakeDialog<CStal_L_GeometriDialog>, MakeDialog<CStal_L_InputDialog>, kModAng, Ang::fldRadius,
     {}, kDimAng},
    {RUNTIME_CLASS(CStlProfil_Ror), RUNTIME_CLASS(CProfil_RorView), IDD_PROFIL_ROR_FORM, IDD_PROFIL_ROR_GEOMETRY,
     IDD_PROFIL_ROR_INPUT, MakeInfo<CStlProfilInfo_Ror>, MakeSketch<CStalProfil_Ror_Tegneinfo>, MakeDialog<CStal_Ror_GeometriDialog>, MakeDialog<CStal_Ror_InputDialog>, kModRor, kNone, {},
     kDimRor},
    {RUNTIME_CLASS(CStlProfil_T), RUNTIME_CLASS(CProfil_TView), IDD_PROFIL_T_FORM, IDD_PROFIL_T_GEOMETRY,
     IDD_PROFIL_T_INPUT, MakeInfo<CStlProfilInfo_T>, MakeSketch<CStalProfil_T_Tegneinfo>, MakeDialog<CStal_T_GeometriDialog>, MakeDialog<CStal_T_InputDialog>, kModTee, Tee::fldRadius,
     {}, kDimTee},
    {RUNTIME_CLASS(CStlProfil_U), RUNTIME_CLASS(CProfil_UView), IDD_PROFIL_U_FORM, IDD_PROFIL_U_GEOMETRY,
     IDD_PROFIL_U_INPUT, MakeInfo<CStlProfilInfo_U>, MakeSketch<CStalProfil_U_Tegneinfo>, MakeDialog<CStal_U_GeometriDialog>, MakeDialog<CStal_U_InputDialog>, kModChn, Chn::fldRadius,
     {}, kDimChn},
    // The double angle's item view and input dialog choose the angle of the
    // pair in the open tables; the pair has no dimensions to type.
    {RUNTIME_CLASS(CStlDobbel_L_Profil), RUNTIME_CLASS(CProfil_DobbLView), IDD_PROFIL_DOBBL_FORM,
     IDD_PROFIL_DOBBL_GEOMETRY, IDD_PROFIL_DOBBL_INPUT, MakeInfo<CStlProfilInfo_DobbL>,
     MakeSketch<CStalProfil_DobbL_Tegneinfo>, MakeDialog<CStal_DobbL_GeometriDialog>,
     MakeDialog<CStal_DobbL_InputDialog>, kModDbl, kNone, kFixedDbl, {}},
};

} // namespace

const SStlProfilForm* FindStlProfilForm(const CRuntimeClass* pProfilClass)
{
    // The classes form the outer loop, so a row for the exact class wins over a row for a base,
    // wherever they stand in the table. CStlUsymm_I_Profil finds its own row in the first round
    // although the row of CStlProfil_I comes earlier. A null class skips the loop and gives null.
    for (const CRuntimeClass* pClass = pProfilClass; pClass; pClass = pClass->m_pBaseClass)
        for (const SStlProfilForm& form : kForms)
            if (form.pProfilClass == pClass)
                return &form;
    return nullptr;
}

const SStlProfilForm& StlProfilFormOf(const CRuntimeClass* pProfilClass)
{
    // The result is dereferenced without a test, so the class or one of its bases must have a row.
    // Use FindStlProfilForm where that is not certain.
    return *FindStlProfilForm(pProfilClass);
}

CProLibProfilView* CreateProfilItemView(CProLibProfil* pProfil)
{
    // The class is asked of the object itself, so a profile passed as its base type still gets the
    // view of its real shape.
    const SStlProfilForm* pForm = pProfil ? FindStlProfilForm(pProfil->GetRuntimeClass()) : nullptr;
    if (!pForm || !pForm->pViewClass)
        return nullptr;
    // The cast is not checked at run time: each view class in the table must derive from
    // CProLibProfilView and allow dynamic creation.
    return static_cast<CProLibProfilView*>(pForm->pViewClass->CreateObject());
}

void AttachProfilFields(CQvFormData& rFormData, CWnd* pForm, CStlProfilInfo& rInfo, CStlProfil& rNamer,
                        std::span<const int> only)
{
    // The position of a field in this list is also its column number in the info, which is why the
    // loop counts columns and passes nColumn on.
    const std::span<const int> fields = rInfo.GetColumnFields();
    for (int nColumn = 0; nColumn < int(fields.size()); ++nColumn) {
        const int nFieldId = fields[std::size_t(nColumn)];
        // An empty list lets every field through. Otherwise only the listed fields and the name
        // are attached: with fldD and fldT in the list a pipe gets the name, the diameter field
        // fldD and fldT, and its other columns are skipped.
        if (!only.empty() && nFieldId != CProLibProfil::fldName &&
            std::find(only.begin(), only.end(), nFieldId) == only.end())
            continue;
        // The id of a field's caption is also the id of its control. A field without a caption or
        // without a control on this form is passed over, so one info can serve forms that show
        // different fields.
        const UINT nId = rNamer.CaptionOf(nFieldId);
        if (nId && pForm->GetDlgItem(int(nId)))
            rFormData.AttachSpreadInfo(int(nId), &rInfo, nColumn);
    }
}

void FillCurveChoice(CWnd* pForm)
{
    // The combo box carries the caption id of the field, as in AttachProfilFields. A form without
    // it is left alone.
    auto* pCurve = dynamic_cast<CQvComboBox*>(pForm->GetDlgItem(IDS_PROFIL_CURVE_LONG));
    if (!pCurve)
        return;
    // The five keys 0 to 4 take consecutive strings, so key 3 shows IDS_PROFIL_CURVE_A0 + 3. The
    // string ids must keep that order, since the key is what picks the text.
    for (WORD wKey = 0; wKey <= 4; ++wKey)
        pCurve->AddItemResource(wKey, IDS_PROFIL_CURVE_A0 + wKey);
    pCurve->FillList();
    pCurve->SetIndexBinding(TRUE);
}

CQvDialog* CreateStlProfilGeometryDialog(const CRuntimeClass* pProfilClass)
{
    const SStlProfilForm* pForm = FindStlProfilForm(pProfilClass);
    // Null means either that no row fits the class or that its row has no such dialog, so the
    // caller must test the result.
    return pForm && pForm->pfnCreateGeometryDialog ? pForm->pfnCreateGeometryDialog() : nullptr;
}

CQvDialog* CreateStlProfilInputDialog(const CRuntimeClass* pProfilClass)
{
    const SStlProfilForm* pForm = FindStlProfilForm(pProfilClass);
    // The general shape ends in null here, because its row holds no function for an input dialog.
    return pForm && pForm->pfnCreateInputDialog ? pForm->pfnCreateInputDialog() : nullptr;
}
