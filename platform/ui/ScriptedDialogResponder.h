#pragma once
// The dialog responder of the tests: each modal dialog takes the next step
// of the script, a function that may look at the dialog, set its controls
// and answers with the button to press. It records the template ids of the
// dialogs it saw; without a step left it cancels. It installs itself for
// its lifetime.

#include "platform/core/WinTypes.h"
#include "platform/ui/DialogResponder.h"

#include <deque>
#include <functional>
#include <vector>

class CScriptedDialogResponder : public CDialogResponder {
public:
    using Step = std::function<int(CDialog& dialog)>;

    CScriptedDialogResponder() : m_scope(*this) {}
    CScriptedDialogResponder(const CScriptedDialogResponder&) = delete;
    CScriptedDialogResponder& operator=(const CScriptedDialogResponder&) = delete;

    void Script(Step step) { m_steps.push_back(std::move(step)); }
    // A step that only presses a button.
    void Script(int nAnswer);
    int GetPendingSteps() const { return int(m_steps.size()); }

    int AnswerDialog(CDialog& dialog) override;

    // The template id of each dialog asked, once per question.
    const std::vector<UINT>& GetDialogs() const { return m_dialogs; }

private:
    std::deque<Step> m_steps;
    std::vector<UINT> m_dialogs;
    CDialogResponderScope m_scope; // last, so it uninstalls before the records go
};
