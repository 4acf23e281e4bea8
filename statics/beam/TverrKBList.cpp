/*
 * Opens a grid row according to its point's fldGenerated, whichever field is asked about.
 */
#include "statics/beam/TverrKBList.h"

#include "statics/model/QvTverrElem.h"

IMPLEMENT_SERIAL(CTverrKBList, CQvRecordList, VERSIONABLE_SCHEMA | 510)

BOOL CTverrKBList::IsCellEnabled(int nFieldId, int nIndex)
{
    // An index outside the list gives a closed row.
    CQvRecord* pPoint = nIndex >= 0 && nIndex < GetCount() ? GetAt(nIndex) : nullptr;
    return pPoint && pPoint->GetFieldInt(CQvTverrElem::fldGenerated);
}
