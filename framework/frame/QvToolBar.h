#pragma once
// CQvToolBar: the framework's tool bar. Besides its buttons it can host
// data-bound controls, for which it is the form: it keeps the form's
// modified and validating flags and the calculation mask its controls
// announce.

#include "platform/ui/ToolBar.h"

class CQvToolBar : public CToolBar {
    DECLARE_DYNAMIC(CQvToolBar)
public:
    // Flags of the form protocol.
    static constexpr int kFlagModified = 1;
    static constexpr int kFlagValidating = 2;

    int GetFlags() const { return m_nFlags; }
    int GetCalcMask() const { return m_nCalcMask; }

protected:
    LRESULT OnIsValidating(WPARAM wParam, LPARAM lParam);
    LRESULT OnIsModified(WPARAM wParam, LPARAM lParam);
    LRESULT OnValueChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnAddCalcMask(WPARAM wParam, LPARAM lParam);
    // Messages of the form protocol that need the bound controls; the bar
    // holds none yet, so they are answered 0.
    LRESULT OnFormMessage(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    int m_nFlags = 0;
    int m_nCalcMask = 0;
};
