/*
 * Makes the run and document classes creatable at run time.
 */
#include "tests/beamviews/columns/DesignTestDocument.h"

// Without VERSIONABLE_SCHEMA, reading another schema number would fail.
IMPLEMENT_SERIAL(CDesignTestRun, CStatBjelkQvRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_DYNCREATE(CDesignTestDocument, CBjelkeDocument)
