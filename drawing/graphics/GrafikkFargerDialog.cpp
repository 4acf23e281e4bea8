/*
 * Lets the user change the colours of the graphic elements on a private copy of the application's
 * table. A row of the list and its entry in m_colours share the same index, and GetSelection
 * checks that index before a colour is read or changed.
 */
#include "drawing/graphics/GrafikkFargerDialog.h"

#include "framework/app/QmtWinApp.h"
#include "framework/forms/QvListBox.h"
#include "platform/ui/Static.h"
#include "platform/ui/commdlg/ColorDialog.h"
#include "resources/framework_resourcesIds.h"

IMPLEMENT_DYNAMIC(CGrafikkFargerDialog, CQvDialog)

BEGIN_MESSAGE_MAP(CGrafikkFargerDialog, CQvDialog)
    ON_LBN_SELCHANGE(IDC_GRAFIKK_COLOUR_LIST, OnSelectElement)
    ON_CONTROL(LBN_DBLCLK, IDC_GRAFIKK_COLOUR_LIST, OnEditColour)
    ON_BN_CLICKED(IDC_GRAFIKK_COLOUR_EDIT, OnEditColour)
END_MESSAGE_MAP()

CGrafikkFargerDialog::CGrafikkFargerDialog(CWnd* pParentWnd) : CQvDialog(IDD_GRAFIKK_FARGER, FALSE, pParentWnd) {}

BOOL CGrafikkFargerDialog::OnInitDialog()
{
    CQvDialog::OnInitDialog();
    auto* pApp = dynamic_cast<CQmtWinApp*>(AfxGetApp());
    auto* pList = dynamic_cast<CQvListBox*>(GetDlgItem(IDC_GRAFIKK_COLOUR_LIST));
    // When the application, the list or the colours are lacking, m_colours stays empty:
    // GetSelection then gives -1, editing does nothing and OnOK leaves the application's table
    // alone.
    if (pApp && pList && !pApp->GetColours().empty()) {
        m_colours = pApp->GetColours();
        pList->AddStringResources(UINT(pApp->GetFirstColourNameId()), int(m_colours.size()));
        pList->SetCurSel(0);
    }
    // Selecting a row from code sends no LBN_SELCHANGE, so the first sample is drawn here.
    DrawSample();
    return TRUE;
}

int CGrafikkFargerDialog::GetSelection() const
{
    auto* pList = dynamic_cast<CListBox*>(GetDlgItem(IDC_GRAFIKK_COLOUR_LIST));
    const int nSel = pList ? pList->GetCurSel() : -1;
    // No selection comes as -1 and fails the first test, which also makes the cast to an unsigned
    // type valid in the second.
    return nSel >= 0 && std::size_t(nSel) < m_colours.size() ? nSel : -1;
}

void CGrafikkFargerDialog::DrawSample()
{
    const int nSel = GetSelection();
    if (auto* pSample = dynamic_cast<CStatic*>(GetDlgItem(IDC_GRAFIKK_COLOUR_SAMPLE)))
        pSample->ShowColourSample(nSel < 0 ? 0 : m_colours[std::size_t(nSel)], nSel >= 0);
}

void CGrafikkFargerDialog::OnSelectElement()
{
    DrawSample();
}

void CGrafikkFargerDialog::OnEditColour()
{
    const int nSel = GetSelection();
    if (nSel < 0)
        return;
    CColorDialog dialog(m_colours[std::size_t(nSel)], CC_RGBINIT, this);
    if (dialog.DoModal() != IDOK)
        return;
    m_colours[std::size_t(nSel)] = dialog.GetColor();
    DrawSample();
}

void CGrafikkFargerDialog::OnOK()
{
    if (auto* pApp = dynamic_cast<CQmtWinApp*>(AfxGetApp()); pApp && !m_colours.empty()) {
        // The table is assigned before the save, because SaveGraphicColours is handed no colours
        // itself.
        pApp->GetColours() = m_colours;
        pApp->SaveGraphicColours();
    }
    CQvDialog::OnOK();
}
