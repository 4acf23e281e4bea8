/*
 * Moves field values from a result record into a summary record. Some functions compare first and
 * keep the summary's value when the result does not pass; the copying ones write regardless. The
 * field id is the same on both sides, so the two records must number their fields alike.
 */
#include "programs/steelgeom/StalSummaryRules.h"

#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecord.h"
#include "statics/matrix/NearlyEqual.h"

namespace StalSummary {

bool TakeOver(CQvRecord& rSummary, CQvRecord& rResult, int nFieldId)
{
    const float value = rResult.GetFieldFloat(nFieldId);
    // The summary's value goes in first and the result's second; the return value tells whether
    // the result was taken.
    if (!IsWithinLimit(rSummary.GetFieldFloat(nFieldId), value))
        return false;
    rSummary.SetFieldFloat(value, nFieldId);
    return true;
}

void TakeLargerFloat(CQvRecord& rSummary, CQvRecord& rResult, int nFieldId)
{
    // An equal value is written too: 0.8 against 0.8 sets the field again, 0.7 leaves it.
    if (rResult.GetFieldFloat(nFieldId) >= rSummary.GetFieldFloat(nFieldId))
        rSummary.SetFieldFloat(rResult.GetFieldFloat(nFieldId), nFieldId);
}

void TakeLargerInt(CQvRecord& rSummary, CQvRecord& rResult, int nFieldId)
{
    if (rResult.GetFieldInt(nFieldId) >= rSummary.GetFieldInt(nFieldId))
        rSummary.SetFieldInt(rResult.GetFieldInt(nFieldId), nFieldId);
}

void CopyField(CQvRecord& rTo, CQvRecord& rFrom, int nFieldId)
{
    switch (rFrom.GetFieldType(nFieldId)) {
    case QVT_INT:
        rTo.SetFieldInt(rFrom.GetFieldInt(nFieldId), nFieldId);
        break;
    case QVT_FLOAT:
        rTo.SetFieldFloat(rFrom.GetFieldFloat(nFieldId), nFieldId);
        break;
    case QVT_STRING:
        rTo.SetFieldString(rFrom.GetFieldString(nFieldId), nFieldId);
        break;
    case QVT_RECORD:
        rTo.SetFieldRecord(rFrom.GetFieldRecord(nFieldId), nFieldId);
        break;
    default:
        // Fields of other types are passed over without a sign to the caller.
        break;
    }
}

void CopyFields(CQvRecord& rTo, CQvRecord& rFrom, std::initializer_list<int> fields)
{
    for (const int nFieldId : fields)
        CopyField(rTo, rFrom, nFieldId);
}

void SetLink(CQvRecord& rRecord, CQvRecord* pLinked, int nFieldId)
{
    // Writes only a link that differs, so an unchanged one causes no field change; null clears an
    // existing link.
    if (rRecord.GetFieldRecord(nFieldId) != pLinked)
        rRecord.SetFieldRecord(pLinked, nFieldId);
}

void TakeLink(CQvRecord& rSummary, CQvRecord& rResult, int nFieldId)
{
    SetLink(rSummary, rResult.GetFieldRecord(nFieldId), nFieldId);
}

} // namespace StalSummary
