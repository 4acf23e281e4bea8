/*
 * Carries out what an SKBForm table describes: it creates the window and grid wrapper, binds
 * controls and columns, and follows the selected tree node. The table must be in place before the
 * window is made, either from the constructor or chosen in CreateWindowObject, since the later
 * steps read it through m_pForm. InitControls then connects the spread info, OnChangeView gives it
 * a record, and the node-shown message may move the focus to the name field.
 */
#include "beamviews/lists/KBFormView.h"

#include "framework/binding/QvMessages.h"
#include "framework/binding/QvSpreadInfo.h"
#include "framework/document/QmtDocument.h"
#include "framework/grid/NodeListControlStatic.h"
#include "framework/records/QvRecord.h"
#include "framework/tree/QvChangeView.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/Edit.h"
#include "resources/framework_resourcesIds.h"
#include "statics/app/ViewProgram.h"

#include <algorithm>
#include <iterator>
#include <type_traits>
#include <utility>

namespace {

constexpr int kRowHeader = 0;

UINT PromptOf(const SKBGridColumn& column)
{
    return column.nPromptId ? column.nPromptId : column.nHeaderId;
}

} // namespace

// A command that is not in the table is disabled, as is one whose state is false.
void KBEnableNavigation(CCmdUI* pCmdUI, const SKBNavigation& states)
{
    const std::pair<UINT, bool> commands[] = {
        {ID_QV_OBJECT_PREVIOUS, states.bPrevious}, {ID_QV_OBJECT_OVERVIEW, states.bOverview},
        {ID_QV_OBJECT_NEW, states.bNew},           {ID_QV_OBJECT_EDIT, states.bEdit},
        {ID_QV_OBJECT_DELETE, states.bDelete},     {ID_QV_OBJECT_NEXT, states.bNext},
    };
    const auto it = std::find_if(std::begin(commands), std::end(commands),
                                 [pCmdUI](const auto& command) { return command.first == pCmdUI->m_nID; });
    pCmdUI->Enable(it != std::end(commands) && it->second);
}

template <class TBase>
CKBFormView<TBase>::CKBFormView(const SKBForm& form) : TBase(form.nTemplate)
{
    TakeForm(form);
}

// The template is still unknown, so the base starts with 0 and TakeForm sets the real one before
// the window is created.
template <class TBase>
CKBFormView<TBase>::CKBFormView(FormChoice pfnChoose) : TBase(0), m_pfnChoose(pfnChoose)
{
}

// The view owns the help info through m_pHelp; the base gets a plain pointer to it, so both are
// set together.
template <class TBase>
void CKBFormView<TBase>::TakeForm(const SKBForm& form)
{
    m_pForm = &form;
    this->SetTemplateID(form.nTemplate);
    m_pHelp.reset(form.pfnCreateHelpInfo ? form.pfnCreateHelpInfo() : new CTegneInfo);
    this->m_pHelpInfo = m_pHelp.get();
    this->m_nHelpSubId = int(form.nHelpTextId);
    this->SetHelpId(form.nHelpContextId);
}

template <class TBase>
QvWindow* CKBFormView<TBase>::CreateWindowObject(CWnd* pParent, const CREATESTRUCT& cs)
{
    // The choice is made once. A form given to the constructor has no chooser, and one already
    // chosen is kept.
    if (m_pfnChoose && !m_pForm) {
        // The document comes from the create context, and the chooser gets the program of a null
        // document if there is none.
        const auto* pContext = static_cast<const CCreateContext*>(cs.lpCreateParams);
        TakeForm(m_pfnChoose(ProgramOfDocument(pContext ? dynamic_cast<CQmtDocument*>(pContext->m_pCurrentDoc)
                                                        : nullptr)));
    }
    return TBase::CreateWindowObject(pParent, cs);
}

template <class TBase>
CKBFormView<TBase>::~CKBFormView() = default;

template <class TBase>
UINT CKBFormView<TBase>::GridId() const
{
    return m_pForm->nGridId ? m_pForm->nGridId : UINT(IDC_QV_OBJECT_GRID);
}

// A form without columns has no grid, so callers must expect null.
template <class TBase>
CSpreadControl* CKBFormView<TBase>::GetGrid() const
{
    return m_pForm->columns.empty() ? nullptr : dynamic_cast<CSpreadControl*>(this->GetDlgItem(int(GridId())));
}

// Attaches a wrapper object to the grid control of the template and writes its headers. The
// binding to the spread info waits until InitControls.
template <class TBase>
CWnd* CKBFormView<TBase>::CreateGridWrapper(UINT nID)
{
    // Held by the smart pointer so that a wrapper which fails to attach is deleted on the early
    // return.
    std::unique_ptr<CSpreadControl> pGrid(m_pForm->pfnCreateGrid ? m_pForm->pfnCreateGrid()
                                                               : new CNodeListControlStatic(m_pForm->nActivationKind));
    if (!pGrid || !pGrid->SubclassControl(nID, this))
        return nullptr;
    pGrid->SetColCount(long(m_pForm->columns.size()));
    pGrid->InitColumns(FALSE);
    for (std::size_t i = 0; i < m_pForm->columns.size(); ++i) {
        const SKBGridColumn& column = m_pForm->columns[i];
        // Grid column 0 is left out of the table's columns: table entry 0 goes to grid column 1,
        // entry 1 to column 2.
        const long nGridCol = long(i) + 1;
        pGrid->SetCellTextResource(column.nHeaderId, nGridCol, kRowHeader);
        if (column.width > 0)
            pGrid->SetColWidth(nGridCol, column.width);
    }
    // Ownership leaves this function with the returned pointer.
    return pGrid.release();
}

// The info gets its owner and root source before the controls and columns are attached to it. A
// form without a spread info binds nothing.
template <class TBase>
void CKBFormView<TBase>::InitControls()
{
    CQvSpreadInfo* pInfo = this->GetSpreadInfo();
    if (!pInfo)
        return;
    pInfo->SetOwner(this);
    pInfo->SetRootSource(GetViewRootRecord(this));
    this->m_formData.AttachSpreadInfo(pInfo, m_pForm->controls);
    if (CSpreadControl* pGrid = GetGrid()) {
        pGrid->SetSpreadInfo(GetGridInfo());
        for (std::size_t i = 0; i < m_pForm->columns.size(); ++i) {
            const SKBGridColumn& column = m_pForm->columns[i];
            const int nGridCol = int(i) + 1;
            pGrid->BindColumn(nGridCol, int(PromptOf(column)), column.nInfoColumn);
            if (column.bCombo)
                pGrid->SetComboColumn(nGridCol, TRUE);
        }
    }
}

// Places the form's own flags on the chosen side of the base's initial update. With after, the
// sole-grid flag and the grid's fit to its parent are also turned off, even when the form has no
// flags of its own.
template <class TBase>
void CKBFormView<TBase>::OnInitialUpdate()
{
    const BOOL bFlags = m_pForm->nFormFlags != 0;
    if (bFlags && m_pForm->flagsWhen == EKBFormFlags::before)
        this->m_formData.SetFlag(m_pForm->nFormFlags, TRUE);
    TBase::OnInitialUpdate();
    if (m_pForm->flagsWhen != EKBFormFlags::after)
        return;
    this->m_formData.SetFlag(CQvFormData::flagSoleGrid, FALSE);
    if (CSpreadControl* pGrid = GetGrid())
        pGrid->SetFitToParent(FALSE);
    if (bFlags)
        this->m_formData.SetFlag(m_pForm->nFormFlags, TRUE);
}

template <class TBase>
void CKBFormView<TBase>::BindRecord(CQvRecord* pRecord)
{
    // A list form shows its list whichever record's node is selected; a
    // table that follows a record binds it its own way.
    if constexpr (std::is_base_of_v<CObjectListView, TBase>)
        return;
    CQvSpreadInfo* pInfo = this->GetSpreadInfo();
    if (!pInfo || !pRecord)
        return;
    // An info without columns has not been set up yet, so it takes the root record before the main
    // source.
    if (pInfo->GetColumnCount() == 0)
        pInfo->SetRootSource(pRecord->GetRootRecord());
    pInfo->SetMainSource(pRecord);
}

// A node without a record returns FALSE and leaves the present binding alone. Otherwise the
// controls are refreshed after the record is bound, so that they show the new values.
template <class TBase>
BOOL CKBFormView<TBase>::OnChangeView(CQvChangeView* pChangeView)
{
    CQvDataSource* pSource = pChangeView ? pChangeView->GetDataSource() : nullptr;
    // The IsRecord test is what permits the static cast.
    auto* pRecord = pSource && pSource->IsRecord() ? static_cast<CQvRecord*>(pSource) : nullptr;
    if (!pRecord)
        return FALSE;
    BindRecord(pRecord);
    this->m_formData.UpdateControls();
    return TRUE;
}

// Finds the info column bound to the name control, resolves it at row 0 to a record and field, and
// compares the field's text with its default. An unbound name control, or no record, counts as no
// default name.
template <class TBase>
BOOL CKBFormView<TBase>::HasDefaultName() const
{
    CQvSpreadInfo* pInfo = const_cast<CKBFormView*>(this)->GetSpreadInfo();
    const auto it = std::find_if(m_pForm->controls.begin(), m_pForm->controls.end(), [this](const auto& binding) {
        return binding.nControlId == m_pForm->nDefaultNameControl;
    });
    if (!pInfo || m_pForm->nDefaultNameControl == 0 || it == m_pForm->controls.end())
        return FALSE;
    int nFieldId = -1;
    CQvRecord* pRecord = pInfo->GetRecordAndField(it->nColumn, 0, nFieldId);
    return pRecord && nFieldId >= 0 && pRecord->GetFieldString(nFieldId) == pRecord->GetDefaultString(nFieldId);
}

template <class TBase>
void CKBFormView<TBase>::FocusDefaultName()
{
    auto* pEdit = dynamic_cast<CEdit*>(this->GetDlgItem(m_pForm->nDefaultNameControl));
    if (!pEdit || !HasDefaultName())
        return;
    pEdit->SetFocus();
    // Selects the whole text, so that typing replaces the default name.
    pEdit->SetSel(0, -1);
}

template <class TBase>
LRESULT CKBFormView<TBase>::OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Answers the creation request for the form's own grid; other controls, and forms without
    // columns, go to the base.
    if (message == QVM_CREATECONTROL && UINT(wParam) == GridId() && !m_pForm->columns.empty())
        return reinterpret_cast<LRESULT>(CreateGridWrapper(UINT(wParam)));
    // For a form with a name control the message ends here, whether or not the focus moved.
    if (message == QVM_NODESHOWN && m_pForm->nDefaultNameControl != 0) {
        FocusDefaultName();
        return 0;
    }
    return TBase::OnQvMessage(message, wParam, lParam);
}

// The member bodies are in this source file, so a further base class needs an instantiation here
// and its extern declaration in the header, or its forms will not link.
template class CKBFormView<CQmtAlfaFormView>;
template class CKBFormView<CObjectItemView>;
template class CKBFormView<CObjectListView>;
template class CKBFormView<CBasGeomView>;
