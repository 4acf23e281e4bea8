#pragma once
// CGenMatKBAlfaView: the material form of the continuous beam, E-modulus
// and specific weight of the run's one material, whichever node shows it.
// The three-pane frame opens with it in both panes.

#include "beamviews/material/MatKBAlfaView.h"
#include "statics/beam/geometry/GenMatKBInfo.h"

class CGenMatKBAlfaView : public CMatKBAlfaView {
    DECLARE_DYNCREATE(CGenMatKBAlfaView)
public:
    CGenMatKBAlfaView();

    void InitControls() override;
    CQvSpreadInfo* GetSpreadInfo() override { return &m_info; }

private:
    CGenMatKBInfo m_info;
};
