/*
 * Counts exactly one limit state as serviceability, and no steel ones.
 */
#include "statics/model/BeamColumnProgram.h"

#include "statics/model/StatikkIds.h"

bool CBeamColumnProgram::IsServiceability(int nLimitState) const
{
    return nLimitState == QV_COMB_SERVICEABILITY;
}
