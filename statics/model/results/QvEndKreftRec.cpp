/*
 * Makes the end force base record creatable and archivable through MFC.
 */
#include "statics/model/results/QvEndKreftRec.h"

IMPLEMENT_SERIAL(CQvEndKreftRec, CQvResultRec, VERSIONABLE_SCHEMA | 510)
