/*
 * Steps the number in a buddy edit control when the spin button is pressed. Attach must come
 * before AttachBuddy, which looks for the edit among the parent's children; without a buddy a
 * press does nothing. Step reads the buddy's text, works in double for all number types, tests the
 * limit and writes the text back in the buddy's own type.
 */
#include "framework/forms/SpinButton.h"

#include "framework/binding/QvMessages.h"
#include "framework/forms/QvEdit.h"
#include "platform/core/MessageResponder.h"

#include <cfloat>
#include <climits>
#include <cmath>

IMPLEMENT_DYNAMIC(CSpinButton, CSpinButtonCtrl)

BOOL CSpinButton::Attach(UINT nID, CWnd* pParent, int nFlags)
{
    m_nFlags = nFlags;
    CWnd* pItem = pParent ? pParent->GetDlgItem(int(nID)) : nullptr;
    // Subclasses only a child that is a spin button already; a missing one gives FALSE too.
    if (!dynamic_cast<CSpinButtonCtrl*>(pItem))
        return FALSE;
    return SubclassDlgItem(nID, pParent);
}

BOOL CSpinButton::OnDeltaPos(const NMUPDOWN& notify, LRESULT* pResult)
{
    // A negative delta is a step up; its size is not used.
    Step(notify.iDelta < 0);
    *pResult = 0;
    return TRUE;
}

void CSpinButton::AttachBuddy(UINT nID)
{
    CWnd* pParent = GetParent();
    m_pBuddy = pParent ? dynamic_cast<CQvEdit*>(pParent->GetDlgItem(int(nID))) : nullptr;
}

void CSpinButton::Refuse()
{
    // Needs a buddy, which Step has checked. The beep sounds unless the form answers the message
    // with nonzero.
    CWnd* pOwner = m_pBuddy->GetForm();
    if (!pOwner || !pOwner->SendMessage(QVM_INPUTREFUSED))
        MessageBeep(MB_OK);
}

void CSpinButton::Step(BOOL bUp)
{
    if (!m_pBuddy)
        return;
    if (CWnd::GetFocus() != m_pBuddy)
        m_pBuddy->SetFocus();
    // A step of no width would divide by zero and never move.
    if (!(m_dStep > 0)) {
        // The test is written so that a NaN step is refused too.
        Refuse();
        return;
    }
    const CQvEditData& data = m_pBuddy->GetEditData();
    double dValue = 0, dLower = 0, dUpper = 0;
    switch (data.m_nType) {
    case CQvEditData::typeInt: {
        int v = 0;
        m_pBuddy->ParseInt(v);
        dValue = v;
        // Without a limit of its own the value is bounded by its type, so a step up from INT_MAX
        // is caught before the cast back to int.
        dLower = data.HasLowerLimit() ? data.GetIntMin() : INT_MIN;
        dUpper = data.HasUpperLimit() ? data.GetIntMax() : INT_MAX;
        break;
    }
    case CQvEditData::typeLong: {
        LONG v = 0;
        m_pBuddy->ParseLong(v);
        dValue = v;
        dLower = data.HasLowerLimit() ? data.GetLongMin() : INT_MIN;
        dUpper = data.HasUpperLimit() ? data.GetLongMax() : INT_MAX;
        break;
    }
    case CQvEditData::typeFloat: {
        float v = 0;
        m_pBuddy->ParseFloat(v);
        dValue = v;
        dLower = data.HasLowerLimit() ? data.GetFloatMin() : -FLT_MAX;
        dUpper = data.HasUpperLimit() ? data.GetFloatMax() : FLT_MAX;
        break;
    }
    case CQvEditData::typeDouble:
        m_pBuddy->ParseDouble(dValue);
        dLower = data.HasLowerLimit() ? data.GetDoubleMin() : -DBL_MAX;
        dUpper = data.HasUpperLimit() ? data.GetDoubleMax() : DBL_MAX;
        break;
    default:
        return;
    }
    const double dChange = bUp ? m_dStep : -m_dStep;
    double dNew = dValue + dChange;
    if (!(m_nFlags & flagAddAsIs)) {
        // Steps start from the multiple of the step at or below the value: 7 with step 5 starts
        // from 5, so up gives 10 and down 0. With flagAddAsIs they give 12 and 2.
        const double dRounded = std::floor(dValue / m_dStep) * m_dStep;
        dNew = std::fabs(dValue - dRounded) < m_dStep ? dRounded + dChange : dRounded;
    }
    // Only the limit in the step's direction is tested, so a value beyond the other limit can step
    // back towards the range.
    if (bUp && dNew > dUpper) {
        if (!(m_nFlags & flagWrap)) {
            Refuse();
            return;
        }
        // Wrapping lands on the limit itself: with 0 to 10 and step 3, up from 9 gives 0.
        dNew = dLower;
    } else if (!bUp && dNew < dLower) {
        if (!(m_nFlags & flagWrap)) {
            Refuse();
            return;
        }
        dNew = dUpper;
    }
    switch (data.m_nType) {
    case CQvEditData::typeInt:
        m_pBuddy->SetIntText(int(std::trunc(dNew)));
        break;
    case CQvEditData::typeLong:
        m_pBuddy->SetLongText(LONG(std::trunc(dNew)));
        break;
    case CQvEditData::typeFloat:
        m_pBuddy->SetFloatText(float(dNew));
        break;
    // Only typeDouble gets here; other types returned at the first switch.
    default:
        m_pBuddy->SetDoubleText(dNew);
        break;
    }
    m_pBuddy->Invalidate();
    // A read-only buddy shows the new number but is not marked as edited.
    if (!m_pBuddy->IsReadOnly())
        m_pBuddy->SetEdited(TRUE);
    // Comes last, when the buddy has its new text and edited mark; without the flag the number
    // stays in the edit unstored.
    if (m_nFlags & flagStoreAtOnce)
        m_pBuddy->ValidateAndStore();
}
