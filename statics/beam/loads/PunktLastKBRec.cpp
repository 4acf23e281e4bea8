/*
 * Lets MFC serialization create point loads; the header defines them.
 */
#include "statics/beam/loads/PunktLastKBRec.h"

IMPLEMENT_SERIAL(CPunktLastKBRec, CEnkLastKBRec, VERSIONABLE_SCHEMA | 510)
