#pragma once
// Message boxes. Every AfxMessageBox and MessageBeep goes through one
// installable responder: the GUI layer installs one that shows real boxes,
// tests install a CScriptedResponder. Without a responder (a program run
// without a GUI) the text goes to stderr and the box is declined.

#include "platform/core/String.h"
#include "platform/core/WinTypes.h"

#include <vector>

// One message box as the program asks for it.
struct CMessageBoxRequest {
    CString text;
    CString caption;  // the application title
    UINT type = MB_OK; // buttons | icon | default button | MB_SYSTEMMODAL
    UINT helpId = 0;

    UINT GetButtons() const { return type & MB_TYPEMASK; }
    UINT GetIcon() const { return type & MB_ICONMASK; }
    bool IsSystemModal() const { return (type & MB_SYSTEMMODAL) != 0; }
    // The answers of the buttons from left to right; an unknown button set
    // is shown as OK alone.
    std::vector<int> GetAnswers() const;
    // The answer of the default button: MB_DEFBUTTON2 or 3 when the box has
    // that many buttons, else the first.
    int GetDefaultAnswer() const;
    // The answer that commits to nothing: Cancel when the box has it, else
    // No, else OK.
    int GetDeclineAnswer() const;
};

class CMessageResponder {
public:
    virtual ~CMessageResponder() = default;
    // Shows the box (or stands in for the user) and returns one of the
    // request's answers.
    virtual int Answer(const CMessageBoxRequest& request) = 0;
    // The sound of MessageBeep; none by default.
    virtual void Beep(UINT type) {}
};

// The installed responder, or null.
CMessageResponder* AfxGetMessageResponder();

// Installs a responder for the lifetime of this object and puts the previous
// one back afterwards. Scopes nest and must end in reverse order.
class CMessageResponderScope {
public:
    explicit CMessageResponderScope(CMessageResponder& responder);
    ~CMessageResponderScope();
    CMessageResponderScope(const CMessageResponderScope&) = delete;
    CMessageResponderScope& operator=(const CMessageResponderScope&) = delete;

private:
    CMessageResponder& m_responder;
    CMessageResponder* m_pPrevious;
};

// The application title, the caption of every message box; empty until the
// application sets it.
CString AfxGetAppName();
void AfxSetAppName(const char* pszTitle);

// Shows a message box and returns the answer (IDOK, IDCANCEL, IDYES, IDNO).
// Without a responder the text is written to stderr and the box is declined
// (GetDeclineAnswer): a question that nobody saw must not save, delete or
// start anything.
int AfxMessageBox(const char* pszText, UINT nType = MB_OK, UINT nIDHelp = 0);
// The same with the text of a string-table entry.
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = 0);
// A system sound; 0xFFFFFFFF is the simple beep.
BOOL MessageBeep(UINT uType);
