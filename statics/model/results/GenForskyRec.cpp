/*
 * Lets MFC create and archive displacement records of section points by class.
 */
#include "statics/model/results/GenForskyRec.h"

IMPLEMENT_SERIAL(CGenForskyRec, CQvResultRec, VERSIONABLE_SCHEMA | 510)
