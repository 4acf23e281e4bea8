#include "steel/profiles/StlHEAProfil.h"

IMPLEMENT_SERIAL(CStlHEAProfil, CStlProfil_I, VERSIONABLE_SCHEMA | 510)
