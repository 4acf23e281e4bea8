#pragma once
// CClientDC: a device context on the client area of a window outside its
// painting: what it draws shows at once and stays until that area is
// painted again. Only scroll views keep the off-screen image it draws on;
// on other windows it draws nothing.

#include "platform/gfx/DC.h"

#include <memory>

class CWnd;

class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;

    struct Impl;

private:
    std::unique_ptr<Impl> m_pImpl;
};
