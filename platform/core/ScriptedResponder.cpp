/*
 * Records each message box and answers it from a queue, then from the fallback, then with the
 * box's first answer.
 */
#include "platform/core/ScriptedResponder.h"

int CScriptedResponder::Answer(const CMessageBoxRequest& request)
{
    // Recorded before answering, so unscripted boxes are listed too.
    m_requests.push_back(request);
    if (!m_script.empty()) {
        const int answer = m_script.front();
        m_script.pop_front();
        return answer;
    }
    return m_fallback ? m_fallback : request.GetAnswers().front();
}

const CMessageBoxRequest& CScriptedResponder::GetLast() const
{
    // Static, because the function returns a reference that must outlive the call.
    static const CMessageBoxRequest none;
    return m_requests.empty() ? none : m_requests.back();
}

std::vector<CString> CScriptedResponder::GetTexts() const
{
    std::vector<CString> texts;
    texts.reserve(m_requests.size());
    for (const CMessageBoxRequest& request : m_requests)
        texts.push_back(request.text);
    return texts;
}

void CScriptedResponder::ClearRecords()
{
    m_requests.clear();
    m_beeps.clear();
}
