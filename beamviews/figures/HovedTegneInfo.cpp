/*
 * Registers the sketch base so that it can be created at run time.
 */
#include "beamviews/figures/HovedTegneInfo.h"

IMPLEMENT_DYNCREATE(CHovedTegneInfo, CSkisseTegneInfo)
