#pragma once
// CStalKBResultGrafFrame: the graphics frame of the utilisation diagrams
// of a steel run, beside the member-check tables and as the window
// "Kapasitetsutnyttelser grafisk"; the section-force diagrams' frame with
// the utilisations' view.

#include "beamviews/graphics/TKombKBSnittGrafFrame.h"

class CStalKBResultGrafFrame : public CTKombKBSnittGrafFrame {
    DECLARE_DYNCREATE(CStalKBResultGrafFrame)
public:
    const CRuntimeClass* GetDrawViewClass() const override;
};
