/*
 * Registers the INP profile class for serialization; its header holds the behaviour.
 */
#include "steel/profiles/StlINPProfil.h"

IMPLEMENT_SERIAL(CStlINPProfil, CStlProfil_I, VERSIONABLE_SCHEMA | 510)
