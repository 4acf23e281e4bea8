/*
 * Supplies the MFC class data that CKnutExtForskyRec's own registration builds on.
 */
#include "statics/model/results/KnutKForskyRec.h"

IMPLEMENT_SERIAL(CKnutKForskyRec, CQvResultRec, VERSIONABLE_SCHEMA | 510)
