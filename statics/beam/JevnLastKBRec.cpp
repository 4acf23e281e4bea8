/*
 * Registers this load class with MFC, so that archives can recreate it by name.
 */
#include "statics/beam/JevnLastKBRec.h"

IMPLEMENT_SERIAL(CJevnLastKBRec, CEnkLastKBRec, VERSIONABLE_SCHEMA | 510)
