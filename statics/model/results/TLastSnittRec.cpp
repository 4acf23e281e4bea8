/*
 * Registers the load-set result's run-time class, with its schema, for serialization.
 */
#include "statics/model/results/TLastSnittRec.h"

IMPLEMENT_SERIAL(CTLastSnittRec, CQvResultRec, VERSIONABLE_SCHEMA | 510)
