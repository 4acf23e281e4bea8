/*
 * Supplies the MFC class data that COpplExtKreftRec's registration builds on.
 */
#include "statics/model/results/OpplKKreftRec.h"

IMPLEMENT_SERIAL(COpplKKreftRec, CQvResultRec, VERSIONABLE_SCHEMA | 510)
