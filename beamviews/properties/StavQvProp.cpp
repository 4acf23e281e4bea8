#include "beamviews/properties/StavQvProp.h"

#include "framework/binding/QvMessages.h"
#include "framework/document/QmtDocument.h"
#include "framework/document/QvDocument.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "platform/ui/ComboBox.h"
#include "resources/beamproperties_resourcesIds.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TGeomQvRec.h"

IMPLEMENT_DYNAMIC(CStavQvProp, CBjelkePropDialog)

namespace {

constexpr int kNameField = 0;

CQvRecord* FirstOf(CQvRecord* pOwner, int nListId)
{
    CQvRecordList* pList = pOwner ? pOwner->GetChildListById(nListId) : nullptr;
    return pList && pList->GetCount() > 0 ? pList->GetAt(0) : nullptr;
}

} // namespace

CStavQvProp::CStavQvProp(CStavQvElem* pMember, CQvUndoHeldAction* pMultiAction, CWnd* pParentWnd)
    : CBjelkePropDialog(IDD_STAV_PROP, pMember, pMultiAction, TRUE, pParentWnd), m_pMember(pMember)
{
}

CQvRecord* CStavQvProp::GetFirstSegment(CQvRecord* pMember)
{
    return FirstOf(pMember, QVL_SEGMENTS);
}

CQvRecord* CStavQvProp::GetStaticsObject(CQvRecord* pMember)
{
    return FirstOf(pMember, QVL_STATICS);
}

BOOL CStavQvProp::OnInitDialog()
{
    const BOOL bResult = CBjelkePropDialog::OnInitDialog();
    m_info.SetRootSource(GetRootRecord());
    return bResult;
}

void CStavQvProp::InitControls()
{
    m_info.SetMainSource(m_pMember);
    m_info.SetColumn(colLength, CStavQvElem::fldLength);
    m_formData.AttachSpreadInfo(IDC_STAVPROP_LENGTH, &m_info, colLength);
    if (CQvRecord* pStatics = GetStaticsObject(m_pMember)) {
        m_info.SetColumnField(colAxis, 0, pStatics);
        m_formData.AttachSpreadInfo(IDC_STAVPROP_AXIS, &m_info, colAxis);
    }
    FillGeometries();
}

void CStavQvProp::FillGeometries()
{
    auto* pCombo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_STAVPROP_GEOMETRY));
    CStatBjelkQvRec* pRun = CStatBjelkQvRec::ToStatBjelkRec(m_pMember ? m_pMember->GetRootRecord() : nullptr);
    CQvRecordList* pGeometries = pRun ? pRun->List(QVL_GEOMETRIES) : nullptr;
    if (!pCombo || !pGeometries)
        return;
    pCombo->ResetContent();
    for (int i = 0; i < pGeometries->GetCount(); ++i)
        pCombo->AddString(pGeometries->GetAt(i)->GetFieldString(kNameField));
    CQvRecord* pSegment = GetFirstSegment(m_pMember);
    CQvRecord* pGeometry = pSegment ? pSegment->GetFieldRecord(0) : nullptr;
    pCombo->SetCurSel(pGeometry ? pCombo->FindStringExact(-1, pGeometry->GetFieldString(kNameField)) : -1);
}

CTGeomQvRec* CStavQvProp::GetSelectedGeometry()
{
    auto* pCombo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_STAVPROP_GEOMETRY));
    CStatBjelkQvRec* pRun = CStatBjelkQvRec::ToStatBjelkRec(m_pMember ? m_pMember->GetRootRecord() : nullptr);
    CQvRecordList* pGeometries = pRun ? pRun->List(QVL_GEOMETRIES) : nullptr;
    const int nSel = pCombo ? pCombo->GetCurSel() : -1;
    if (!pGeometries || nSel < 0)
        return nullptr;
    CString name;
    pCombo->GetLBText(nSel, name);
    for (int i = 0; i < pGeometries->GetCount(); ++i)
        if (pGeometries->GetAt(i)->GetFieldString(kNameField) == name)
            return dynamic_cast<CTGeomQvRec*>(pGeometries->GetAt(i));
    return nullptr;
}

void CStavQvProp::OnOK()
{
    if (!StoreInAction())
        return;
    // The put asks the segment's rules, so that its end geometry and the
    // span's self-weight follow the new geometry.
    CQvRecord* pSegment = GetFirstSegment(m_pMember);
    if (CTGeomQvRec* pGeometry = GetSelectedGeometry(); pGeometry && pSegment) {
        pSegment->PutFieldRecord(pGeometry, QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER, nullptr, 0);
        if (m_pDocument)
            m_pDocument->UpdateAllViews(nullptr, QVM_MODELCHANGED, pGeometry);
    }
    EndWithOK();
}
