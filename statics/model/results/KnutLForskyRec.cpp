/*
 * Makes the node's load set displacements creatable and archivable through MFC.
 */
#include "statics/model/results/KnutLForskyRec.h"

IMPLEMENT_SERIAL(CKnutLForskyRec, CQvResultRec, VERSIONABLE_SCHEMA | 510)
