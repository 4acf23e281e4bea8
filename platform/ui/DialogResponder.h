#pragma once
// The dialog responder: who answers a modal dialog. Tests (and scripted
// runs) install one; it sees the dialog after its initialisation, may read
// and set its controls and answers with the button to press. The normal
// path of that button then runs (OnOK may refuse; then the responder is
// asked again). Message boxes that the dialog shows meanwhile go to the
// message-box responder as always.

class CDialog;

class CDialogResponder {
public:
    virtual ~CDialogResponder() = default;
    // The id of the button to press: IDOK, IDCANCEL or another command of
    // the dialog; 0 gives up, which cancels the dialog.
    virtual int AnswerDialog(CDialog& dialog) = 0;
};

// Upper bound of a responder's answers to one dialog that keeps refusing
// them (OnOK refuses, or the chosen file or colour does not do).
constexpr int kMaxDialogAnswers = 100;

// The installed responder, or null: then the user answers.
CDialogResponder* AfxGetDialogResponder();

// Installs a responder for the lifetime of this object; scopes nest and end
// in reverse order.
class CDialogResponderScope {
public:
    explicit CDialogResponderScope(CDialogResponder& responder);
    ~CDialogResponderScope();
    CDialogResponderScope(const CDialogResponderScope&) = delete;
    CDialogResponderScope& operator=(const CDialogResponderScope&) = delete;

private:
    [[maybe_unused]] CDialogResponder& m_responder; // checked by an assertion only
    CDialogResponder* m_pPrevious;
};
