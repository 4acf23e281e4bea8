#include "beamviews/envelopes/MinMaxDialog.h"

#include "framework/records/QvRecordList.h"
#include "resources/beamenvelopes_resourcesIds.h"
#include "statics/beam/common/RunProgram.h"
#include "statics/model/BeamProgram.h"
#include "statics/model/QvTverrElem.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/results/GenForskyRec.h"
#include "statics/model/results/TKombSnittRec.h"

#include <span>

IMPLEMENT_DYNAMIC(CMinMaxDialog, CBjelkeDialog)
IMPLEMENT_DYNAMIC(CStaMinMaxDialog, CMinMaxDialog)

namespace {

struct SBoundEdit {
    int nEditId;
    int nField;
};

// The section forces (kN, kNm). The moments are stored with the sign of
// the solution and shown with the opposite one: the largest shown moment
// is the smallest stored, and likewise the horizontal shear.
constexpr SBoundEdit kForceEdits[] = {
    {IDC_MINMAX_MAX_MOMENT, 2}, {IDC_MINMAX_MIN_MOMENT, 1},   {IDC_MINMAX_MAX_SHEAR, 3},
    {IDC_MINMAX_MIN_SHEAR, 4},  {IDC_MINMAX_MAX_HMOMENT, 7},  {IDC_MINMAX_MIN_HMOMENT, 8},
    {IDC_MINMAX_MAX_HSHEAR, 10}, {IDC_MINMAX_MIN_HSHEAR, 9},  {IDC_MINMAX_MAX_AXIAL, 5},
    {IDC_MINMAX_MIN_AXIAL, 6},
};
// The vertical displacements (mm).
constexpr SBoundEdit kDisplacementEdits[] = {
    {IDC_MINMAX_MAX_DISPLACEMENT, 2},
    {IDC_MINMAX_MIN_DISPLACEMENT, 1},
};

// The steel beam program's envelope of the vertical plane, as its section
// table shows it: the largest shown moment is stored as field 4, the
// smallest as 1; the largest shear as 7, the smallest as 10.
constexpr SBoundEdit kEnvelopeForceEdits[] = {
    {IDC_ENVMINMAX_MAX_MOMENT, 4},
    {IDC_ENVMINMAX_MIN_MOMENT, 1},
    {IDC_ENVMINMAX_MAX_SHEAR, 7},
    {IDC_ENVMINMAX_MIN_SHEAR, 10},
};
constexpr SBoundEdit kEnvelopeDeflectionEdits[] = {
    {IDC_ENVMINMAX_MAX_DEFLECTION, 2},
    {IDC_ENVMINMAX_MIN_DEFLECTION, 1},
};

} // namespace

CMinMaxDialog::CMinMaxDialog(CQvTverrElem* pSection, int nSpan, int nLimitState, CKombQvRec* pCombination,
                             UINT nIDTemplate, CWnd* pParentWnd)
    : CBjelkeDialog(nIDTemplate, FALSE, pSection, pParentWnd), m_pSection(pSection), m_nSpan(nSpan),
      m_nLimitState(nLimitState), m_pCombination(pCombination),
      m_fPosition(pSection ? pSection->GetPosition() : 0.0f)
{
}

CQvRecord* CMinMaxDialog::GetForces() const
{
    if (!m_pSection)
        return nullptr;
    if (m_nLimitState == codeUltimate || m_nLimitState == codeServiceability) {
        CQvRecordList* pExtremes = m_pSection->GetChildListById(QVL_SECTIONEXTREMES);
        return pExtremes ? pExtremes->GetAt(m_nLimitState) : nullptr;
    }
    return m_pCombination ? m_pSection->FindKombSnittRec(m_pCombination, -1) : nullptr;
}

CQvRecord* CMinMaxDialog::GetDisplacements() const
{
    if (!m_pSection)
        return nullptr;
    if (!m_pCombination) {
        CQvRecordList* pExtremes = m_pSection->GetChildListById(QVL_SECTIONEXTREMEDISPL);
        return pExtremes ? pExtremes->GetAt(0) : nullptr;
    }
    // Only the serviceability combinations have displacements.
    return m_pSection->FindForskyRec(m_pCombination);
}

void CMinMaxDialog::InitControls()
{
    const auto bind = [this](CQvSpreadInfo& info, CQvRecord* pRecord, std::span<const SBoundEdit> edits) {
        if (!pRecord)
            return;
        info.SetRootSource(pRecord->GetRootRecord());
        info.SetMainSource(pRecord);
        for (int nColumn = 0; nColumn < int(edits.size()); ++nColumn) {
            info.SetColumn(nColumn, edits[std::size_t(nColumn)].nField);
            m_formData.AttachSpreadInfo(edits[std::size_t(nColumn)].nEditId, &info, nColumn);
        }
    };
    const bool bEnvelopes = ProgramOfRun(*m_pSection).ShowsEnvelopes();
    bind(m_forces, GetForces(), bEnvelopes ? std::span<const SBoundEdit>(kEnvelopeForceEdits) : kForceEdits);
    bind(m_displacements, GetDisplacements(),
         bEnvelopes ? std::span<const SBoundEdit>(kEnvelopeDeflectionEdits) : kDisplacementEdits);
    CString text;
    text.Format("%d", m_nSpan + 1);
    SetDlgItemText(IDC_MINMAX_SPAN, text);
    text.Format("%.0f", double(m_fPosition));
    SetDlgItemText(bEnvelopes ? IDC_ENVMINMAX_POSITION : IDC_MINMAX_POSITION, text);
}

CStaMinMaxDialog::CStaMinMaxDialog(CQvTverrElem* pSection, int nSpan, int nLimitState, CKombQvRec* pCombination,
                                   CWnd* pParentWnd)
    : CMinMaxDialog(pSection, nSpan, nLimitState, pCombination, IDD_STA_MINMAX, pParentWnd)
{
}
