/*
 * Registers the class and gives the superposition its conditional reset step.
 */
#include "statics/model/results/TKombSnittRec.h"

IMPLEMENT_SERIAL(CTKombSnittRec, CQvResultRec, VERSIONABLE_SCHEMA | 510)

int CTKombSnittRec::ResetIfAsked(int nFlag)
{
    if (nFlag)
        ResetResult();
    return 1;
}
