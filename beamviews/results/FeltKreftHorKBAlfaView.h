#pragma once
// CFeltKreftHorKBAlfaView: the summary of the span forces in the
// horizontal plane and the normal force, one row per span; it chooses
// what to show and navigates as the vertical summary.

#include "beamviews/results/FeltKreftKBAlfaView.h"

class CFeltKreftHorKBAlfaView : public CFeltKreftKBAlfaView {
    DECLARE_DYNCREATE(CFeltKreftHorKBAlfaView)
public:
    static const SKBForm kForm;

    CFeltKreftHorKBAlfaView() : CFeltKreftKBAlfaView(kForm) {}
};
