/*
 * Gives the calculation dialogs deferred storing, so that edits reach the records through OnOK,
 * and paints check marks straight into their statics.
 */
#include "beamviews/dialogs/BjeBerDial.h"

#include "platform/gfx/Bitmap.h"
#include "platform/ui/Static.h"

IMPLEMENT_DYNAMIC(CBjeBerDial, CBjelkeDialog)

CBjeBerDial::CBjeBerDial(UINT nIDTemplate, CWnd* pParentWnd) : CBjelkeDialog(nIDTemplate, FALSE, nullptr, pParentWnd)
{
    m_formData.SetFlag(CQvFormData::flagStoreDeferred, TRUE);
}

void CBjeBerDial::DrawCheckMark(int nID, BOOL bChecked)
{
    auto* pStatic = dynamic_cast<CStatic*>(GetDlgItem(nID));
    if (!pStatic)
        return;
    // The callback draws nothing when bChecked is false. SRCAND leaves the background where the
    // bitmap is white and paints only the black mark.
    pStatic->PaintNow([bChecked](CDC& dc) {
        CBitmap check;
        BITMAP size;
        if (bChecked && check.LoadOEMBitmap(OBM_CHECK) && check.GetBitmap(&size))
            QvBitBlt(dc, 0, 0, size.bmWidth, size.bmHeight, check, 0, 0, SRCAND);
    });
}

void CBjeBerDial::OnOK()
{
    if (StoreControlsOnOK())
        EndDialog(IDOK);
}
