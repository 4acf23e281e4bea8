/*
 * Registers the sloped-flange channel for serialization, with a versionable schema.
 */
#include "steel/profiles/StlUNPProfil.h"

IMPLEMENT_SERIAL(CStlUNPProfil, CStlProfil_U, VERSIONABLE_SCHEMA | 510)
