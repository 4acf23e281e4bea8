/*
 * Gives the span force record its MFC runtime class and archive support.
 */
#include "statics/model/results/FeltKreftQvRec.h"

IMPLEMENT_SERIAL(CFeltKreftQvRec, CQvResultRec, VERSIONABLE_SCHEMA | 510)
