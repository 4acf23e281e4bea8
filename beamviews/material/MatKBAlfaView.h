#pragma once
// CMatKBAlfaView: the base of the material forms of the continuous beam:
// the help text on the material and a help sketch; the forms derived from
// it bind their controls.

#include "framework/forms/QmtAlfaFormView.h"
#include "framework/help/TegneInfo.h"

class CMatKBAlfaView : public CQmtAlfaFormView {
    DECLARE_DYNAMIC(CMatKBAlfaView)
public:
    // The help context of the material forms.
    static constexpr int kHelpContextId = 0x20004;

    explicit CMatKBAlfaView(UINT nIDTemplate);

private:
    CTegneInfo m_helpInfo;
};
