#pragma once
// CHovedGeomtriFrame: the graphics frame of the beam's geometry: a status
// bar of positions (along the beam, within the span, the extent being
// dragged) and a horizontal ruler; no tool bar of its own.

#include "beamviews/graphics/BjelkeGraphicsFrame.h"

class CHovedGeomtriFrame : public CBjelkeGraphicsFrame {
    DECLARE_DYNAMIC(CHovedGeomtriFrame)
public:
    // The extent being dragged; nothing while the status bar is hidden.
    void ShowExtent(float fExtent);
    void ClearExtent();

protected:
    int OnCreate(CREATESTRUCT* lpCreateStruct) override;

    DECLARE_MESSAGE_MAP()
};
