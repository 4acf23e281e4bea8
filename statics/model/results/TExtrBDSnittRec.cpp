/*
 * Registers the extreme record's run-time class, with its schema, for serialization.
 */
#include "statics/model/results/TExtrBDSnittRec.h"

IMPLEMENT_SERIAL(CTExtrBDSnittRec, CTKombSnittRec, VERSIONABLE_SCHEMA | 510)
