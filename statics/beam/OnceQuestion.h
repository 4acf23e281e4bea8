#pragma once
// A question that may apply to many records, asked once with Yes, No and
// Cancel: the answer holds for every record that follows.

#include "platform/core/MessageResponder.h"
#include "statics/model/TekKjoringRec.h"

class COnceQuestion {
public:
    COnceQuestion(CTekKjoringRec* pRun, UINT nStringId) : m_pRun(pRun), m_nStringId(nStringId) {}

    // Asks on the first call; FALSE when the user cancelled.
    BOOL Ask()
    {
        if (!m_bAsked) {
            m_bAsked = TRUE;
            m_nAnswer = m_pRun ? m_pRun->MessageBox(m_nStringId, MB_YESNOCANCEL | MB_ICONQUESTION) : IDNO;
        }
        return m_nAnswer != IDCANCEL;
    }
    BOOL IsYes() const { return m_nAnswer == IDYES; }

private:
    CTekKjoringRec* m_pRun;
    UINT m_nStringId;
    BOOL m_bAsked = FALSE;
    int m_nAnswer = IDNO;
};
