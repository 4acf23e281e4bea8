/*
 * Registers the load list with MFC, so that archives can recreate it by class name.
 */
#include "statics/beam/EnkLastKBList.h"

IMPLEMENT_SERIAL(CEnkLastKBList, CQvRecordList, VERSIONABLE_SCHEMA | 510)
