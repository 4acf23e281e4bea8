/*
 * Counts two steel limit states as serviceability besides the one Kelvra's program accepts.
 */
#include "statics/model/DunmarBeamProgram.h"

#include "statics/model/StatikkIds.h"

bool CDunmarBeamProgram::IsServiceability(int nLimitState) const
{
    return nLimitState == QV_COMB_SERVICEABILITY || nLimitState == QV_COMB_STEEL || nLimitState == QV_COMB_STEELDISPL;
}
