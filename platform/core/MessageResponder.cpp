/*
 * Routes message boxes and beeps to one process-wide responder held in an atomic pointer. A call
 * made on a large-stack worker thread is first handed to its caller's thread and starts again
 * there. The request is then filled in and given to the responder, or printed to stderr and
 * declined when none is installed. Scope objects swap the pointer and later put the old one back,
 * while the application title has its own mutex.
 */
#include "platform/core/MessageResponder.h"

#include "platform/core/Debug.h"
#include "platform/core/LargeStack.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

namespace {

std::atomic<CMessageResponder*> g_pResponder{nullptr};

struct AppName {
    std::mutex mutex;
    std::string title;
};

AppName& TheAppName()
{
    static AppName name;
    return name;
}

} // namespace

std::vector<int> CMessageBoxRequest::GetAnswers() const
{
    switch (GetButtons()) {
    case MB_OKCANCEL:
        return {IDOK, IDCANCEL};
    case MB_YESNOCANCEL:
        return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
        return {IDYES, IDNO};
    default:
        return {IDOK};
    }
}

int CMessageBoxRequest::GetDefaultAnswer() const
{
    const std::vector<int> answers = GetAnswers();
    // The default-button bits count in steps of 0x100, so the shift gives an index: MB_DEFBUTTON2
    // (0x100) becomes 1, which is IDNO in an MB_YESNO box. In an MB_OK box index 1 is past the end
    // and the first answer is taken.
    const std::size_t index = (type & MB_DEFMASK) >> 8;
    return index < answers.size() ? answers[index] : answers.front();
}

int CMessageBoxRequest::GetDeclineAnswer() const
{
    const std::vector<int> answers = GetAnswers();
    for (const int answer : {IDCANCEL, IDNO})
        if (std::find(answers.begin(), answers.end(), answer) != answers.end())
            return answer;
    return IDOK;
}

CMessageResponder* AfxGetMessageResponder()
{
    return g_pResponder.load();
}

CMessageResponderScope::CMessageResponderScope(CMessageResponder& responder)
    : m_responder(responder), m_pPrevious(g_pResponder.exchange(&responder))
{
}

CMessageResponderScope::~CMessageResponderScope()
{
    [[maybe_unused]] CMessageResponder* pCurrent = g_pResponder.exchange(m_pPrevious);
    ASSERT(pCurrent == &m_responder && "message responder scopes ended out of order");
}

CString AfxGetAppName()
{
    AppName& name = TheAppName();
    // Held until the returned copy is built, so a title set by another thread cannot change it
    // halfway.
    std::lock_guard lock(name.mutex);
    return CString(name.title);
}

void AfxSetAppName(const char* pszTitle)
{
    AppName& name = TheAppName();
    std::lock_guard lock(name.mutex);
    // A std::string cannot be assigned from a null pointer, so null clears the title.
    name.title = pszTitle ? pszTitle : "";
}

int AfxMessageBox(const char* pszText, UINT nType, UINT nIDHelp)
{
    // Boxes belong to the thread that waits for document I/O on a large stack.
    if (CLargeStack::IsWorkerThread()) {
        int answer = 0;
        const CString text(pszText);
        // The lambda writes to this frame's variables, so it has to have run by the time
        // CallOnCaller returns.
        CLargeStack::CallOnCaller([&] { answer = AfxMessageBox(text, nType, nIDHelp); });
        return answer;
    }
    CMessageBoxRequest request;
    request.text = pszText;
    request.caption = AfxGetAppName();
    request.type = nType;
    request.helpId = nIDHelp;
    if (CMessageResponder* pResponder = AfxGetMessageResponder())
        return pResponder->Answer(request);

    if (request.caption.IsEmpty())
        std::fprintf(stderr, "%s\n", request.text.c_str());
    else
        std::fprintf(stderr, "%s: %s\n", request.caption.c_str(), request.text.c_str());
    return request.GetDeclineAnswer();
}

// The box of a string-table text has that text's help unless another is
// named.
int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp)
{
    return AfxMessageBox(AfxLoadString(nIDPrompt).c_str(), nType, nIDHelp ? nIDHelp : nIDPrompt);
}

BOOL MessageBeep(UINT uType)
{
    if (CLargeStack::IsWorkerThread()) {
        CLargeStack::CallOnCaller([&] { MessageBeep(uType); });
        return TRUE;
    }
    if (CMessageResponder* pResponder = AfxGetMessageResponder())
        pResponder->Beep(uType);
    // TRUE even when no responder was there to make a sound.
    return TRUE;
}
