#pragma once
// CSpinButton: the up-down button of a dialog or form. It steps the number
// in its buddy, a data-bound edit field, by a step width within the
// field's limits: past a limit it wraps to the other one or refuses the
// step, as its flags say.

#include "platform/ui/updown/SpinButtonCtrl.h"

class CQvEdit;

class CSpinButton : public CSpinButtonCtrl {
    DECLARE_DYNAMIC(CSpinButton)
public:
    enum : int {
        flagAddAsIs = 1,   // the step is added as it is (else to the value rounded down to a step)
        flagWrap = 2,      // past a limit to the other limit (else the step is refused)
        flagStoreAtOnce = 4, // the buddy stores its value after each step
    };

    // Takes over the parent's up-down control; FALSE when that fails.
    BOOL Attach(UINT nID, CWnd* pParent, int nFlags);
    // The buddy becomes the parent's control of that id.
    void AttachBuddy(UINT nID);
    void SetBuddy(CQvEdit* pBuddy) { m_pBuddy = pBuddy; }
    CQvEdit* GetBuddy() const { return m_pBuddy; }
    void SetStep(double dStep) { m_dStep = dStep; }
    double GetStep() const { return m_dStep; }

    // One step up or down (the up-down notification: up when the delta is
    // negative).
    void Step(BOOL bUp);

protected:
    // The up-down notification: one step, handled with the answer 0.
    BOOL OnDeltaPos(const NMUPDOWN& notify, LRESULT* pResult) override;

private:
    // A refused step: the buddy's owner is told, and the buddy beeps unless
    // it answers.
    void Refuse();

    CQvEdit* m_pBuddy = nullptr;
    double m_dStep = 1.0;
    int m_nFlags = flagAddAsIs | flagWrap;
};
