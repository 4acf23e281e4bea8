/*
 * Gives the vertical summary's form another table of columns; the grid, the help and the
 * navigation stay those of the base class.
 */
#include "beamviews/results/FeltKreftHorKBAlfaView.h"

#include "resources/beamresults_resourcesIds.h"

IMPLEMENT_DYNCREATE(CFeltKreftHorKBAlfaView, CFeltKreftKBAlfaView)

namespace {

constexpr SKBGridColumn kHorizontalSpanForceColumns[] = {
    {IDS_SPAN_N_SHORT, IDS_SPAN_N, 8, 0, false},
    {IDS_SPAN_X_SHORT, IDS_SPAN_X, 9, 0, false},
    {IDS_SNITT_MZ_MAX_SHORT, IDS_TILHOR_MAX_HMOMENT, 10, 0, false},
    {IDS_SPAN_X0_SHORT, IDS_SPAN_X0, 11, 0, false},
    {IDS_SNITT_MZ_MIN_SHORT, IDS_TILHOR_MIN_HMOMENT, 12, 0, false},
    {IDS_SNITT_VY_MAX_SHORT, IDS_TILHOR_MAX_HSHEAR, 14, 0, false},
    {IDS_SNITT_VY_MIN_SHORT, IDS_TILHOR_MIN_HSHEAR, 13, 0, false},
};

} // namespace

// Built by a function call and not copied from the base's kForm: static objects in different
// source files have no fixed order of initialisation, so a copy could read it too early.
const SKBForm CFeltKreftHorKBAlfaView::kForm = CFeltKreftKBAlfaView::SummaryForm(kHorizontalSpanForceColumns);
