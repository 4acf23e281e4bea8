/*
 * Walks a closed range of field ids and overwrites each field by its type, so that old values of
 * these types cannot pass for new ones; types other than float, int and string stay untouched.
 */
#include "steel/checks/NotComputed.h"

#include "framework/records/QvColInfo.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecord.h"

#include <algorithm>
#include <cfloat>

void MarkNotComputed(CQvRecord& rResult, int nFirst, int nLast, std::initializer_list<int> skipped)
{
    for (int nFieldId = nFirst; nFieldId <= nLast; ++nFieldId) {
        if (std::find(skipped.begin(), skipped.end(), nFieldId) != skipped.end())
            continue;
        switch (rResult.GetFieldType(nFieldId)) {
        case QVT_FLOAT:
            rResult.SetFieldFloat(FLT_MAX, nFieldId);
            break;
        case QVT_INT:
            // A field without column info has no default to take and keeps its value.
            if (const CQvColInfo* pColumn = rResult.GetColInfo(nFieldId))
                rResult.SetFieldInt(pColumn->GetDefaultInt(), nFieldId);
            break;
        case QVT_STRING:
            rResult.SetFieldString("", nFieldId);
            break;
        default:
            break;
        }
    }
}
