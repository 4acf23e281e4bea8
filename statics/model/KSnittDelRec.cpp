/*
 * Makes the record class creatable from archives; its behaviour is in the header.
 */
#include "statics/model/KSnittDelRec.h"

IMPLEMENT_SERIAL(CKSnittDelRec, CQvRecord, VERSIONABLE_SCHEMA | 510)
