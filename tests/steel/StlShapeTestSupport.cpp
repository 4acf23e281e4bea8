/*
 * Gives the header's table holder its serialisation support, with versionable schema 510.
 */
#include "tests/steel/StlShapeTestSupport.h"

IMPLEMENT_SERIAL(CShapeTestHolder, CProLibProfilTabellHolder, VERSIONABLE_SCHEMA | 510)
