#pragma once
// CGridEvent: one event of the grid (GridEventId) with its arguments in the
// order of the dispatch interface. Integer and BOOL arguments sit at their
// position in m_args; the one text argument (the tip) is m_text. Out and
// in-out arguments are read back after the owner has seen the event.

#include "platform/core/String.h"
#include "platform/grid/GridDefs.h"

#include <array>
#include <initializer_list>

class CGridEvent {
public:
    static constexpr int kMaxArgs = 7;

    CGridEvent(long nId, std::initializer_list<long> args) : m_nId(nId)
    {
        int i = 0;
        for (long a : args)
            if (i < kMaxArgs)
                m_args[std::size_t(i++)] = a;
    }

    long GetId() const { return m_nId; }
    long Arg(int i) const { return i >= 0 && i < kMaxArgs ? m_args[std::size_t(i)] : 0; }
    void SetArg(int i, long nValue)
    {
        if (i >= 0 && i < kMaxArgs)
            m_args[std::size_t(i)] = nValue;
    }
    long* ArgPtr(int i) { return &m_args[std::size_t(i >= 0 && i < kMaxArgs ? i : 0)]; }
    const CString& GetText() const { return m_text; }
    void SetText(const CString& text) { m_text = text; }
    CString* TextPtr() { return &m_text; }

    // Whether the owner handled the event.
    BOOL IsHandled() const { return m_bHandled; }
    void SetHandled(BOOL bHandled) { m_bHandled = bHandled; }

private:
    long m_nId;
    std::array<long, kMaxArgs> m_args{};
    CString m_text;
    BOOL m_bHandled = FALSE;
};
