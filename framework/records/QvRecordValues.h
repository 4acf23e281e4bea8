#pragma once
// The values of one record's fields taken into another record that has
// fields of the same ids and types, through the typed setters, so that an
// undo takes them back; links and kind fields stay the receiving record's
// own.

class CQvRecord;

void TakeRecordValues(CQvRecord& rTo, CQvRecord& rFrom);
