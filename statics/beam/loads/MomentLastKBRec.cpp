/*
 * Lets MFC serialization create moment loads; the header holds their behaviour.
 */
#include "statics/beam/loads/MomentLastKBRec.h"

IMPLEMENT_SERIAL(CMomentLastKBRec, CEnkLastKBRec, VERSIONABLE_SCHEMA | 510)
