/*
 * Builds the ground the form tests share: a document with two items and three targets, a binding
 * over the root and its first item, and a dialog whose controls are tied to binding columns by one
 * table. FormsTestProgram fills the records and binds them first, since the dialog only keeps a
 * pointer to that binding and attaches it while it initialises, after its lists have their
 * entries. Teardown resets the binding before the document it points into is destroyed.
 */
#include "FormsTestSupport.h"

#include "framework/forms/ListComboBox.h"
#include "framework/forms/QvListBox.h"
#include "framework/forms/EditComboBox.h"

IMPLEMENT_DYNCREATE(CFormItem, CQvRecord)
IMPLEMENT_DYNCREATE(CFormRoot, CQvRecord)

namespace {

constexpr CQvFormData::SBinding kBindings[] = {
    {IDC_T_INT, FI_INT},       {IDC_T_INT2, CFormInfo::kIntAgain},      {IDC_T_FLOAT, FI_FLOAT}, {IDC_T_NAME, FI_NAME},
    {IDC_T_REF, FI_TARGET},    {IDC_T_BOOL, FI_BOOL},     {IDC_T_CHOICE_A, FI_CHOICE},
    {IDC_T_KEYED, FI_KEY},     {IDC_T_DOUBLE, FI_DOUBLE}, {IDC_T_LONG, FI_LONG},
};

} // namespace

CFormTestDialog::CFormTestDialog(CQmtDocument* pDocument, CQvSpreadInfo* pInfo, BOOL bStoreOnOk)
    : CQvDialog(IDD_FORM_TEST), m_pInfo(pInfo)
{
    m_pDocument = pDocument;
    m_formData.SetFlag(CQvFormData::flagStoreDeferred, bStoreOnOk);
}

BOOL CFormTestDialog::OnInitDialog()
{
    CQvDialog::OnInitDialog();
    auto* pKeyed = dynamic_cast<CListComboBox*>(GetDlgItem(IDC_T_KEYED));
    pKeyed->AddItem(10, "Ti");
    pKeyed->AddItem(5, "Fem");
    pKeyed->AddItem(7, "Sju");
    pKeyed->SetIndexBinding(TRUE);
    pKeyed->FillList();
    auto* pFactor = dynamic_cast<CDropComboBox*>(GetDlgItem(IDC_T_DOUBLE));
    // The decimal commas match the Norwegian settings that FormsTestProgram keeps in force.
    pFactor->AddString("1,50");
    pFactor->AddString("2,50");
    auto* pCount = dynamic_cast<CQvListBox*>(GetDlgItem(IDC_T_LONG));
    pCount->AddString("1");
    pCount->AddString("2");
    pCount->AddString("3");
    m_formData.AttachSpreadInfo(m_pInfo, kBindings);
    m_formData.UpdateControls();
    return TRUE;
}

void CFormTestDialog::OnOK()
{
    // Without the deferred flag nothing is stored here and the dialog just closes; with it, a
    // failed store leaves the dialog open.
    if (m_formData.HasFlag(CQvFormData::flagStoreDeferred) && !StoreControlsOnOK())
        return;
    EndDialog(IDOK);
}

FormsTestProgram::FormsTestProgram() : texts(QvTestFormsResources())
{
    CQvRecordInfoMap::Remove(RUNTIME_CLASS(CFormItem));
    document = std::make_unique<CFormDocument>();
    CFormRoot* pRoot = document->Root();
    for (int i = 0; i < 2; ++i)
        pRoot->m_items.AddTail();
    for (int i = 0; i < 3; ++i)
        pRoot->m_targets.AddTail();
    CFormItem* pItem = Item();
    pItem->m_int = 6;
    pItem->m_float = 1.0f;
    pItem->m_key = 5;
    pItem->m_long = 1;
    // Filling the records must not count as an edit, so tests start with no undo steps and an
    // unmodified document.
    Undo().Clear();
    document->SetModifiedFlag(FALSE);
    info.Bind(pRoot, pItem);
}

FormsTestProgram::~FormsTestProgram()
{
    info.Reset();
    document.reset();
    CQvRecordInfoMap::Remove(RUNTIME_CLASS(CFormItem));
}

CFormItem* FormsTestProgram::Item() const
{
    return static_cast<CFormItem*>(document->Root()->m_items.GetAt(0));
}
