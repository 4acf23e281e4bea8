/*
 * Gives the member stiffness record its runtime class and serialization support.
 */
#include "statics/model/QvStivhetRec.h"

IMPLEMENT_SERIAL(CQvStivhetRec, CQvRecord, VERSIONABLE_SCHEMA | 510)
