#pragma once
// The message-box responder of the tests: it records every box and beep and
// answers from a script. It installs itself for its lifetime and puts the
// previous responder back afterwards. Meant for one thread.

#include "platform/core/MessageResponder.h"

#include <deque>
#include <initializer_list>
#include <vector>

class CScriptedResponder : public CMessageResponder {
public:
    CScriptedResponder() : m_scope(*this) {}
    CScriptedResponder(const CScriptedResponder&) = delete;
    CScriptedResponder& operator=(const CScriptedResponder&) = delete;

    // Answers for the next boxes, in order, after those scripted before.
    void Script(std::initializer_list<int> answers) { m_script.insert(m_script.end(), answers); }
    // The answer once the script is used up; 0 (the start value) answers
    // with the box's first button.
    void SetFallbackAnswer(int answer) { m_fallback = answer; }
    // Scripted answers not used yet.
    int GetPendingAnswers() const { return int(m_script.size()); }

    int Answer(const CMessageBoxRequest& request) override;
    void Beep(UINT type) override { m_beeps.push_back(type); }

    const std::vector<CMessageBoxRequest>& GetRequests() const { return m_requests; }
    int GetCount() const { return int(m_requests.size()); }
    // The last box; an empty request when there was none.
    const CMessageBoxRequest& GetLast() const;
    std::vector<CString> GetTexts() const;
    const std::vector<UINT>& GetBeeps() const { return m_beeps; }
    int GetBeepCount() const { return int(m_beeps.size()); }
    // Forgets the boxes and beeps seen so far; the script stays.
    void ClearRecords();

private:
    std::deque<int> m_script;
    int m_fallback = 0;
    std::vector<CMessageBoxRequest> m_requests;
    std::vector<UINT> m_beeps;
    CMessageResponderScope m_scope; // last, so it uninstalls before the records go
};
