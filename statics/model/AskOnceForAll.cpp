/*
 * Carries the answer between calls in rAsked and rYes; after a cancel rAsked stays set, so the
 * caller must stop at FALSE.
 */
#include "statics/model/AskOnceForAll.h"

#include "platform/core/MessageResponder.h"

BOOL AskOnceForAll(UINT nQuestion, BOOL& rAsked, BOOL& rYes)
{
    if (rAsked)
        return TRUE;
    rAsked = TRUE;
    // The question's help topic has the question's number.
    const int nAnswer = AfxMessageBox(nQuestion, MB_YESNOCANCEL | MB_ICONQUESTION, nQuestion);
    if (nAnswer == IDCANCEL)
        return FALSE;
    rYes = nAnswer == IDYES;
    return TRUE;
}
