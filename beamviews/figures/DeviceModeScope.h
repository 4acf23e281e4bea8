#pragma once
// CDeviceModeScope: map mode 1 (one logical unit a pixel) and viewport
// origin (0, 0), both pushed, for the scope's life: the figure maps its
// world to pixels itself.

#include "drawing/QvDrawing.h"

class CDeviceModeScope {
public:
    explicit CDeviceModeScope(CQvDrawing* pDrawing) : m_pDrawing(pDrawing)
    {
        m_pDrawing->SetMapMode(kTextMapMode, TRUE);
        m_pDrawing->SetViewportOrg(0, 0, TRUE);
    }
    ~CDeviceModeScope()
    {
        m_pDrawing->PopViewportOrg();
        m_pDrawing->PopMapMode();
    }
    CDeviceModeScope(const CDeviceModeScope&) = delete;
    CDeviceModeScope& operator=(const CDeviceModeScope&) = delete;

private:
    static constexpr int kTextMapMode = 1;
    CQvDrawing* m_pDrawing;
};
