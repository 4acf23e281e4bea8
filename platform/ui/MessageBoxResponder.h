#pragma once
// CMessageBoxResponder: the message boxes of a running program: a real box
// over the main window with the request's icon, caption and buttons, named
// "OK", "Avbryt", "Ja" and "Nei" (J, N and A answer it). When it closes,
// the window, document window and control that were active are again.
// AfxWinMain installs it; tests install a CScriptedResponder instead.

#include "platform/core/MessageResponder.h"

class CMessageBoxResponder : public CMessageResponder {
public:
    int Answer(const CMessageBoxRequest& request) override;
    void Beep(UINT type) override;
};
