/*
 * Registers CStavAvsnittRec, derived from CQvElemData, for serialization with versionable schema
 * 510.
 */
#include "statics/StavAvsnittRec.h"

IMPLEMENT_SERIAL(CStavAvsnittRec, CQvElemData, VERSIONABLE_SCHEMA | 510)
