/*
 * Registers the column geometry list with MFC, so that archives can recreate it.
 */
#include "statics/beam/SoyleGeomKBList.h"

IMPLEMENT_SERIAL(CSoyleGeomKBList, CQvRecordList, VERSIONABLE_SCHEMA | 510)
