/*
 * Edits one segment of a span in a dialog and carries the result over to other selected segments.
 * Start, end and hinges are bound to the segment's fields through m_info, while the geometry is
 * chosen by name and written separately in OnOK. OnOK works in a fixed order: store the bound
 * fields, put the geometry, join the segments, close. ShowSegmentProperties opens the dialog for a
 * selection and supplies the function that copies geometry and hinges to the rest.
 */
#include "beamviews/segments/AvsnittProp.h"

#include "beamviews/properties/RecordNameChoice.h"
#include "beamviews/properties/PropertiesForSelection.h"
#include "beamviews/segments/StavAvsVariabInfo.h"
#include "framework/binding/QvMessages.h"
#include "framework/document/QmtDocument.h"
#include "framework/forms/QvComboBox.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "resources/beamsegments_resourcesIds.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/beam/spans/StavAvsVariabList.h"
#include "statics/beam/spans/StavAvsVariabRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/TGeomQvRec.h"

IMPLEMENT_DYNAMIC(CAvsnittProp, CBjelkePropDialog)

namespace {

using Seg = CStavAvsVariabRec;

// A geometry put as the user gives it: the segment's rules make the end
// geometry follow and renew the span's self-weight.
constexpr DWORD kValidated = QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER;

// Writes the same geometry to the start and the end of the segment, so that it does not vary along
// its length. The flags decide how the put is handled and differ between the dialog and the
// copying to other segments.
void PutGeometry(CQvRecord* pSegment, CTGeomQvRec* pGeometry, DWORD dwFlags)
{
    pSegment->PutFieldRecord(pGeometry, dwFlags, nullptr, Seg::fldGeometry);
    pSegment->PutFieldRecord(pGeometry, dwFlags, nullptr, Seg::fldEndGeometry);
}

} // namespace

CAvsnittProp::CAvsnittProp(CStavAvsVariabRec* pSegment, CQvUndoHeldAction* pMultiAction, CWnd* pParentWnd)
    : CBjelkePropDialog(IDD_AVSNITT_PROP, pSegment, pMultiAction, TRUE, pParentWnd), m_pSegment(pSegment)
{
}

BOOL CAvsnittProp::OnInitDialog()
{
    const BOOL bResult = CBjelkePropDialog::OnInitDialog();
    m_info.SetRootSource(GetRootRecord());
    return bResult;
}

CQvRecordList* CAvsnittProp::GetGeometries() const
{
    // A missing segment, or a root that is no beam run, gives no list, and the geometry box then
    // has no records to offer.
    CBeamRunLink* pRun = CBeamRunLink::Of(m_pSegment ? m_pSegment->GetRootRecord() : nullptr);
    return pRun ? pRun->List(QVL_GEOMETRIES) : nullptr;
}

void CAvsnittProp::InitControls()
{
    m_info.SetMainSource(m_pSegment);
    // The column numbers link the segment's fields to the controls bound below, so both places
    // must use the same ones. The geometry has no column here, because its box is filled and read
    // apart from the info.
    m_info.SetColumn(colStart, Seg::fldStart);
    m_info.SetColumn(colEnd, Seg::fldEnd);
    m_info.SetColumn(colHinge, Seg::fldHinge);
    m_info.SetColumn(colHingeH, Seg::fldHingeH);
    const CQvFormData::SBinding bindings[] = {
        {IDC_AVSPROP_START, colStart},
        {IDC_AVSPROP_END, colEnd},
        {IDC_AVSPROP_HINGE, colHinge},
        {IDC_AVSPROP_HINGE_H, colHingeH},
    };
    m_formData.AttachSpreadInfo(&m_info, bindings);
    for (const int nHinge : {IDC_AVSPROP_HINGE, IDC_AVSPROP_HINGE_H})
        if (auto* pCombo = dynamic_cast<CQvComboBox*>(GetDlgItem(nHinge))) {
            // Both hinge boxes use the keys 0 for no and 1 for yes. A control that is missing or
            // of another class is passed over.
            pCombo->AddItemResource(0, IDS_NO);
            pCombo->AddItemResource(1, IDS_YES);
            pCombo->SetKeyedList(TRUE);
            pCombo->SetIndexBinding(TRUE);
            pCombo->FillList();
        }
    // The start geometry stands for the whole segment here; a different end geometry is not shown,
    // and choosing a geometry replaces both.
    FillRecordNames(dynamic_cast<CComboBox*>(GetDlgItem(IDC_AVSPROP_GEOMETRY)), GetGeometries(),
                    m_pSegment ? m_pSegment->GetStartGeometry() : nullptr);
}

CTGeomQvRec* CAvsnittProp::GetSelectedGeometry()
{
    // Takes the same list that filled the box, which is what lets the choice be traced back to its
    // record.
    return dynamic_cast<CTGeomQvRec*>(
        GetChosenRecord(dynamic_cast<CComboBox*>(GetDlgItem(IDC_AVSPROP_GEOMETRY)), GetGeometries()));
}

void CAvsnittProp::OnOK()
{
    // The dialog stays open when the fields cannot be stored, since EndWithOK is then not reached.
    if (!StoreInAction() || !m_pSegment)
        return;
    // The whole segment takes the chosen geometry; none chosen keeps it.
    if (CTGeomQvRec* pGeometry = GetSelectedGeometry()) {
        // Has to come before the joining below, which can remove the segment that is written to
        // here.
        PutGeometry(m_pSegment, pGeometry, kValidated);
        if (m_pDocument)
            m_pDocument->UpdateAllViews(nullptr, QVM_MODELCHANGED, pGeometry);
    }
    // The segment itself may go: nothing of it is used afterwards.
    if (auto* pSegments = dynamic_cast<CStavAvsVariabList*>(m_pSegment->GetList()))
        CStavAvsVariabInfo::NormalizeAround(pSegments, pSegments->IndexOf(m_pSegment));
    EndWithOK();
}

int ShowSegmentProperties(std::span<CStavAvsVariabRec* const> segments, CWnd* pParentWnd)
{
    return ShowForSelection<CAvsnittProp>(segments, pParentWnd, [](Seg* pEdited, auto others) {
        // The start geometry is read from the edited segment and given to both ends of the others.
        auto* pGeometry = pEdited->GetStartGeometry();
        for (Seg* pSegment : others) {
            if (!pSegment || pSegment == pEdited)
                continue;
            // A missing geometry is not copied.
            if (pGeometry)
                PutGeometry(pSegment, pGeometry, kEditorPut);
            // The hinges are copied even when the geometry is missing: an edited segment with the
            // values 1 and 0 gives 1 and 0 to the others.
            for (const int nField : {Seg::fldHinge, Seg::fldHingeH})
                pSegment->PutFieldInt(pEdited->GetFieldInt(nField), kEditorPut, nullptr, nField);
        }
    });
}
