/*
 * Registers the trapezoidal load with MFC, so that archives can recreate it.
 */
#include "statics/beam/TrapesLastKBRec.h"

IMPLEMENT_SERIAL(CTrapesLastKBRec, CEnkLastKBRec, VERSIONABLE_SCHEMA | 510)
