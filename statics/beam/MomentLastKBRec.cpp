/*
 * Registers this load class with MFC, so that archives can recreate it by name.
 */
#include "statics/beam/MomentLastKBRec.h"

IMPLEMENT_SERIAL(CMomentLastKBRec, CEnkLastKBRec, VERSIONABLE_SCHEMA | 510)
