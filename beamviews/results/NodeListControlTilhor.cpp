/*
 * Opens a dialog with the forces behind a double-clicked result value. The base class turns the
 * grid position into a record and a field, then leaves two steps to the derived lists: finding the
 * accompanying record and showing it. A null from the first step skips the second.
 */
#include "beamviews/results/NodeListControlTilhor.h"

#include "beamviews/properties/TilhorDialog.h"
#include "framework/binding/QvSpreadInfo.h"
#include "statics/beam/results/OpplKreftKBRec.h"
#include "statics/beam/results/TExtrKBSnittRec.h"
#include "statics/beam/results/TKombKBSnittRec.h"

IMPLEMENT_DYNAMIC(CNodeListControlTilhor, CNodeListControlStatic)
IMPLEMENT_DYNAMIC(CNodeListControlSnittKreft, CNodeListControlTilhor)
IMPLEMENT_DYNAMIC(CNodeListControlOpplKreft, CNodeListControlTilhor)

namespace {

// The accompanying record of the field when the result is a T.
template <class T>
CQvRecord* AccompanyingOf(CQvRecord* pResult, int nField)
{
    auto* pRecord = dynamic_cast<T*>(pResult);
    return pRecord ? pRecord->GetValueRecord(nField) : nullptr;
}

} // namespace

BOOL CNodeListControlTilhor::OnGridDblClick(long nCol, long nRow)
{
    // Column data counts from 0 without the row-header column, so grid column 1 has data 0 and a
    // click on column 0 has none.
    const CSpreadControlColData* pColumn = nCol > 0 ? GetColumnData(int(nCol) - 1) : nullptr;
    if (nRow <= 0 || !IsBound() || !pColumn)
        return TRUE;
    int nField = -1;
    // The bound column is taken from the column's data because it need not equal the position in
    // the grid; the call also fills in nField.
    CQvRecord* pResult = m_pInfo->GetRecordAndField(pColumn->m_nBindColumn, int(nRow) - 1, nField);
    if (CQvRecord* pForces = pResult ? GetAccompanying(pResult, nField) : nullptr)
        ShowAccompanying(pForces, GetColumnPromptId(int(nCol)));
    return TRUE;
}

CQvRecord* CNodeListControlSnittKreft::GetAccompanying(CQvRecord* pResult, int nField)
{
    // The record's class decides: an extreme is tried first, then a combination's result, and a
    // record of neither class gives null.
    CQvRecord* pForces = AccompanyingOf<CTExtrKBSnittRec>(pResult, nField);
    return pForces ? pForces : AccompanyingOf<CTKombKBSnittRec>(pResult, nField);
}

void CNodeListControlSnittKreft::ShowAccompanying(CQvRecord* pForces, int nPromptId)
{
    // DoModal returns only when the dialog closes, so the temporary lives long enough.
    CTilhorSnittDialog(pForces, nPromptId, GetOwnerWnd()).DoModal();
}

CQvRecord* CNodeListControlOpplKreft::GetAccompanying(CQvRecord* pResult, int nField)
{
    CQvRecord* pForces = AccompanyingOf<COpplExtKreftKBRec>(pResult, nField);
    return pForces ? pForces : AccompanyingOf<COpplKKreftKBRec>(pResult, nField);
}

void CNodeListControlOpplKreft::ShowAccompanying(CQvRecord* pForces, int nPromptId)
{
    CTilhorOpplDialog(pForces, nPromptId, GetOwnerWnd()).DoModal();
}
