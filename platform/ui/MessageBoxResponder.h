#pragma once
// CMessageBoxResponder: the message boxes of a running program: a real box
// over the main window with the request's icon, caption and buttons, named
// "OK", "Avbryt", "Ja" and "Nei". AfxWinMain installs it; tests install a
// CScriptedResponder instead.

#include "platform/core/MessageResponder.h"

class CMessageBoxResponder : public CMessageResponder {
public:
    int Answer(const CMessageBoxRequest& request) override;
    void Beep(UINT type) override;
};
