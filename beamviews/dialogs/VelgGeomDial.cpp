/*
 * Maps five radio buttons to geometry types through one table and hands the chosen type to a
 * geometry list. The choice lives in m_nRadio as an index into the table: the constructor or
 * ChooseKind sets it, OnInitDialog checks its button, OnOK reads it back and DoModal passes its
 * type on. The list also supplies the run whose program kind limits the buttons.
 */
#include "beamviews/dialogs/VelgGeomDial.h"

#include "resources/beamdialogs_resourcesIds.h"
#include "statics/beam/geometry/TverrGeomKBList.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/model/ProgramKind.h"

#include <array>

IMPLEMENT_DYNCREATE(CVelgGeomDial, CBjelkeDialog)

namespace {

struct SChoice {
    int nControl;
    int nGeomType;
};

// The radio buttons in their order, with the geometry type of each.
constexpr std::array<SChoice, CVelgGeomDial::kRadioCount> kChoices = {{
    {IDC_VELGGEOM_DEKKE, 3},
    {IDC_VELGGEOM_RECTANGULAR, 5},
    {IDC_VELGGEOM_T, 6},
    {IDC_VELGGEOM_ARBITRARY, 7},
    {IDC_VELGGEOM_GENERAL, 0},
}};
// The general section must stay last in the table, since types without a button fall back to this
// index.
constexpr int kGeneralRadio = CVelgGeomDial::kRadioCount - 1;

} // namespace

// Creation by class name needs a constructor without arguments; ChooseKind supplies the list and
// the initial type afterwards.
CVelgGeomDial::CVelgGeomDial() : CVelgGeomDial(CTverrGeomKBList::kInitialChoiceKind, nullptr) {}

CVelgGeomDial::CVelgGeomDial(int nGeomType, CTverrGeomKBList* pList, CWnd* pParentWnd)
    : CBjelkeDialog(IDD_VELG_GEOM, FALSE, nullptr, pParentWnd), m_nRadio(RadioOfType(nGeomType))
{
    SetList(pList);
}

void CVelgGeomDial::SetList(CTverrGeomKBList* pList)
{
    m_pList = pList;
    // The run follows the list: its owner record is the run record, and without a list that record
    // is null.
    SetRunRecord(pList ? pList->GetOwnerRecord() : nullptr);
}

int CVelgGeomDial::RadioOfType(int nGeomType)
{
    // Type 6 gives index 2. Type 4 has no button and gives index 4, so it comes back from
    // TypeOfRadio as 0.
    for (int i = 0; i < kRadioCount; ++i)
        if (kChoices[std::size_t(i)].nGeomType == nGeomType)
            return i;
    return kGeneralRadio;
}

int CVelgGeomDial::TypeOfRadio(int nRadio)
{
    return nRadio >= 0 && nRadio < kRadioCount ? kChoices[std::size_t(nRadio)].nGeomType : 0;
}

int CVelgGeomDial::ChooseKind(CTverrGeomKBList* pList, int nInitialKind)
{
    SetList(pList);
    m_nRadio = RadioOfType(nInitialKind);
    return DoModal();
}

int CVelgGeomDial::DoModal()
{
    const int nResult = CBjelkeDialog::DoModal();
    // The window is gone by now, but OnOK has saved the choice in m_nRadio. After a cancel the
    // list keeps its type.
    if (nResult == IDOK && m_pList)
        m_pList->SetNewGeomType(GetGeomType());
    return nResult;
}

BOOL CVelgGeomDial::OnInitDialog()
{
    const BOOL bResult = CBjelkeDialog::OnInitDialog();
    // Checks one button and clears the others with ids from the table's first control to its last,
    // so the resource ids must follow the table's order.
    CheckRadioButton(kChoices.front().nControl, kChoices.back().nControl, kChoices[std::size_t(m_nRadio)].nControl);
    EnableByProgramKind();
    return bResult;
}

void CVelgGeomDial::EnableByProgramKind()
{
    CBeamRunLink* pRun = CBeamRunLink::Of(GetRootRecord());
    // The types each program kind allows; the other kinds allow all.
    std::array<bool, kRadioCount> allowed{true, true, true, true, true};
    // Without a run every button stays enabled. For columns, indices 1 to 3 are left, which are
    // types 5, 6 and 7.
    if (pRun) {
        switch (pRun->GetProgramKind()) {
        case EProgramKind::statics:
            allowed = {false, false, false, false, true};
            break;
        case EProgramKind::columns:
            allowed = {false, true, true, true, false};
            break;
        case EProgramKind::walls:
            allowed = {true, false, false, false, false};
            break;
        default:
            break;
        }
    }
    for (int i = 0; i < kRadioCount; ++i)
        if (CWnd* pButton = GetDlgItem(kChoices[std::size_t(i)].nControl))
            pButton->EnableWindow(allowed[std::size_t(i)]);
}

void CVelgGeomDial::OnOK()
{
    for (const SChoice& choice : kChoices)
        if (CWnd* pButton = GetDlgItem(choice.nControl))
            pButton->EnableWindow(TRUE);
    // If no button is checked, m_nRadio keeps its earlier value. The base ends the dialog only
    // after this loop.
    for (int i = 0; i < kRadioCount; ++i)
        if (IsDlgButtonChecked(kChoices[std::size_t(i)].nControl) == BST_CHECKED)
            m_nRadio = i;
    CBjelkeDialog::OnOK();
}
