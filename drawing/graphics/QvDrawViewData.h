#pragma once
// CQvDrawViewData: the state of a kind of graphics view kept between its
// windows while the program runs (not stored in any file).

#include "platform/core/Object.h"

class CQvDrawViewData : public CObject {
    DECLARE_DYNAMIC(CQvDrawViewData)
public:
    float m_fZoom = 1.0f;
    float m_fGridStep = 100.0f;
    BOOL m_bSnap = TRUE;
    BOOL m_bGridShown = FALSE;
    BOOL m_bCrosshairShown = FALSE;
    BOOL m_bToolBarShown = TRUE;
    BOOL m_bToolLineShown = TRUE;
    BOOL m_bStatusBarShown = TRUE;
    BOOL m_bRulersShown = TRUE;
};
