/*
 * Answers the messages of the form protocol from two integers. A value change sets or clears the
 * modified bit that the later query reads, calculation masks gather in a field of their own, and
 * the messages routed to the common handler get 0.
 */
#include "framework/frame/QvToolBar.h"

#include "framework/binding/QvMessages.h"

IMPLEMENT_DYNAMIC(CQvToolBar, CToolBar)

BEGIN_MESSAGE_MAP(CQvToolBar, CToolBar)
    ON_MESSAGE(QVM_ISVALIDATING, OnIsValidating)
    ON_MESSAGE(QVM_ISMODIFIED, OnIsModified)
    ON_MESSAGE(QVM_VALUECHANGED, OnValueChanged)
    ON_MESSAGE(QVM_ADDCALCMASK, OnAddCalcMask)
    ON_MESSAGE(QVM_CREATECONTROL, OnFormMessage)
    ON_MESSAGE(QVM_VALIDATE, OnFormMessage)
    ON_MESSAGE(QVM_RECONNECT, OnFormMessage)
    ON_MESSAGE(QVM_REFRESH, OnFormMessage)
    ON_MESSAGE(QVM_CONTROLFOCUS, OnFormMessage)
    ON_MESSAGE(QVM_CALCSTATUS, OnFormMessage)
    ON_MESSAGE(QVM_INPUTREFUSED, OnFormMessage)
    ON_MESSAGE(QVM_MAINSOURCEREPLACED, OnFormMessage)
    ON_MESSAGE(QVM_SOURCEDISCONNECTED, OnFormMessage)
END_MESSAGE_MAP()

LRESULT CQvToolBar::OnIsValidating(WPARAM, LPARAM)
{
    return (m_nFlags & kFlagValidating) ? 1 : 0;
}

LRESULT CQvToolBar::OnIsModified(WPARAM, LPARAM)
{
    return (m_nFlags & kFlagModified) ? 1 : 0;
}

LRESULT CQvToolBar::OnValueChanged(WPARAM wParam, LPARAM)
{
    // Touches the modified bit alone: flags 2 become 3 and go back to 2.
    m_nFlags = wParam ? (m_nFlags | kFlagModified) : (m_nFlags & ~kFlagModified);
    return 0;
}

LRESULT CQvToolBar::OnAddCalcMask(WPARAM wParam, LPARAM)
{
    // Masks are joined, so 1 followed by 4 leaves 5.
    m_nCalcMask |= int(wParam);
    return 0;
}

LRESULT CQvToolBar::OnFormMessage(WPARAM, LPARAM)
{
    return 0;
}
