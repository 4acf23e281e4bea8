/*
 * Makes the load set's support forces creatable and archivable through MFC.
 */
#include "statics/model/results/OpplLKreftRec.h"

IMPLEMENT_SERIAL(COpplLKreftRec, CQvResultRec, VERSIONABLE_SCHEMA | 510)
