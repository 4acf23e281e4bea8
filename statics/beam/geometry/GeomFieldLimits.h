#pragma once
// The test that the geometry records of the continuous beam put every
// entered or read float value through: a value that is not finite is never
// allowed; an entered value keeps to the field's limits as the user sees
// them, a value read from a file to the field's fixed limits (the user's
// limits are a preference of the entry, not of the file).

class CQvRecord;

bool IsGeomValueAllowed(CQvRecord* pRecord, int nFieldId, float value, bool bEntered);
