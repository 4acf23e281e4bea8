/*
 * Answers dialogs from a queue of steps, oldest first, logging the template id even when no step
 * is left.
 */
#include "platform/ui/ScriptedDialogResponder.h"

#include "platform/ui/Dialog.h"

void CScriptedDialogResponder::Script(int nAnswer)
{
    Script([nAnswer](CDialog&) { return nAnswer; });
}

int CScriptedDialogResponder::AnswerDialog(CDialog& dialog)
{
    m_dialogs.push_back(dialog.GetTemplateID());
    if (m_steps.empty())
        return IDCANCEL;
    const Step step = std::move(m_steps.front());
    // Removed before it runs, so a dialog opened inside the step gets the next one.
    m_steps.pop_front();
    return step(dialog);
}
