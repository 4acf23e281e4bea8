#include "statics/beam/working/TverrsnittKopiKBElem.h"

IMPLEMENT_SERIAL(CTverrsnittKopiKBElem, CQvTverrElem, VERSIONABLE_SCHEMA | 510)

void CTverrsnittKopiKBElem::OnAttach(BOOL bLoadingOrReplaying)
{
    // Not the point's own attachment: a working point keeps no results of
    // the model's load cases and combinations.
    CQvElemData::OnAttach(bLoadingOrReplaying);
    SetFieldInt(GetClassKind(), fldKind);
}
