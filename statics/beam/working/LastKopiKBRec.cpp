/*
 * Makes the working load case serializable; its behaviour comes from CLastKBRec.
 */
#include "statics/beam/working/LastKopiKBRec.h"

IMPLEMENT_SERIAL(CLastKopiKBRec, CLastKBRec, VERSIONABLE_SCHEMA | 510)
