/*
 * Registers the single-load list for serialization; its behaviour is the base class's.
 */
#include "statics/beam/loads/EnkLastKBList.h"

IMPLEMENT_SERIAL(CEnkLastKBList, CQvRecordList, VERSIONABLE_SCHEMA | 510)
