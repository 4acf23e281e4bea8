/*
 * Registers the segment base class for serialization, with versionable schema 510.
 */
#include "statics/model/StavAvsnittRec.h"

IMPLEMENT_SERIAL(CStavAvsnittRec, CQvElemData, VERSIONABLE_SCHEMA | 510)
