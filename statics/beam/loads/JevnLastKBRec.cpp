/*
 * Registers the uniform load class; its kind and formulas come from the base class.
 */
#include "statics/beam/loads/JevnLastKBRec.h"

IMPLEMENT_SERIAL(CJevnLastKBRec, CEnkLastKBRec, VERSIONABLE_SCHEMA | 510)
