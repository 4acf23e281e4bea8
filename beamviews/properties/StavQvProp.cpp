/*
 * Edits a span through two paths that meet in OnOK. The length and axis edits are bound to record
 * fields through m_info, while the geometry is chosen from a list of names and put on the first
 * segment by hand. InitControls sets up both; OnOK calls StoreInAction first and goes on to the
 * geometry only if that succeeds. The segment and the statics object are each the first entry of a
 * child list of the member, so either may be missing.
 */
#include "beamviews/properties/StavQvProp.h"

#include "framework/binding/QvMessages.h"
#include "framework/document/QmtDocument.h"
#include "framework/document/QvDocument.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "beamviews/properties/RecordNameChoice.h"
#include "platform/ui/ComboBox.h"
#include "resources/beamproperties_resourcesIds.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TGeomQvRec.h"

IMPLEMENT_DYNAMIC(CStavQvProp, CBjelkePropDialog)

namespace {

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

// A first entry whose field 0 has a negative type does not count: the result is then null, and
// InitControls disables the axis edit instead of binding it.
CQvRecord* CStavQvProp::GetStaticsObject(CQvRecord* pMember)
{
    CQvRecord* pObject = FirstOf(pMember, QVL_STATICS);
    return pObject && pObject->GetFieldType(fldAxisDistance) >= 0 ? pObject : nullptr;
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
        // This column names its own source record, since the value lies in the statics object and
        // not in the member that is the main source.
        m_info.SetColumnField(colAxis, fldAxisDistance, pStatics);
        m_formData.AttachSpreadInfo(IDC_STAVPROP_AXIS, &m_info, colAxis);
    } else if (CWnd* pAxis = GetDlgItem(IDC_STAVPROP_AXIS)) {
        pAxis->EnableWindow(FALSE);
    }
    FillGeometries();
}

CQvRecordList* CStavQvProp::GetGeometries() const
{
    CBeamRunLink* pRun = CBeamRunLink::Of(m_pMember ? m_pMember->GetRootRecord() : nullptr);
    return pRun ? pRun->List(QVL_GEOMETRIES) : nullptr;
}

void CStavQvProp::FillGeometries()
{
    CQvRecord* pSegment = GetFirstSegment(m_pMember);
    FillRecordNames(dynamic_cast<CComboBox*>(GetDlgItem(IDC_STAVPROP_GEOMETRY)), GetGeometries(),
                    pSegment ? pSegment->GetFieldRecord(fldSegmentGeometry) : nullptr);
}

CTGeomQvRec* CStavQvProp::GetSelectedGeometry()
{
    return dynamic_cast<CTGeomQvRec*>(
        GetChosenRecord(dynamic_cast<CComboBox*>(GetDlgItem(IDC_STAVPROP_GEOMETRY)), GetGeometries()));
}

void CStavQvProp::OnOK()
{
    if (!StoreInAction())
        return;
    // The put asks the segment's rules, so that its end geometry and the
    // span's self-weight follow the new geometry.
    CQvRecord* pSegment = GetFirstSegment(m_pMember);
    // Without a selected geometry or without a segment, the put and the view update are skipped,
    // but the dialog still closes with OK.
    if (CTGeomQvRec* pGeometry = GetSelectedGeometry(); pGeometry && pSegment) {
        pSegment->PutFieldRecord(pGeometry, QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER, nullptr, fldSegmentGeometry);
        if (m_pDocument)
            m_pDocument->UpdateAllViews(nullptr, QVM_MODELCHANGED, pGeometry);
    }
    EndWithOK();
}
