#pragma once
// The rules by which a summary of steel check results (a member's or a
// point's, over the combinations or the alternatives of one) takes the
// values of a result record.

#include <initializer_list>

class CQvRecord;

namespace StalSummary {

// The take-over rule: the result's value replaces the kept one when the
// kept one is 0; otherwise when the result's is computed and the kept one
// is not, or the result's is larger. TRUE when the result's was taken.
bool TakeOver(CQvRecord& rSummary, CQvRecord& rResult, int nFieldId);
// A plain maximum: the result's value when it is not smaller.
void TakeLargerFloat(CQvRecord& rSummary, CQvRecord& rResult, int nFieldId);
void TakeLargerInt(CQvRecord& rSummary, CQvRecord& rResult, int nFieldId);
// The same rules on the kept and the result's value as read by the caller
// (through the records' own accessors): the summary's field is written
// as above.
bool TakeOver(CQvRecord& rSummary, float kept, float value, int nFieldId);
void TakeLargerFloat(CQvRecord& rSummary, float kept, float value, int nFieldId);
void TakeLargerInt(CQvRecord& rSummary, int kept, int value, int nFieldId);
// The fields copied as they are, ints as ints and floats as floats.
void CopyFields(CQvRecord& rTo, CQvRecord& rFrom, std::initializer_list<int> fields);
void CopyField(CQvRecord& rTo, CQvRecord& rFrom, int nFieldId);
// The fields nFirst..nLast copied in order as CopyField copies them, each
// run of float fields written as one block.
void CopyFieldRange(CQvRecord& rTo, CQvRecord& rFrom, int nFirst, int nLast);
// CopyFieldRange of a range of float fields alone (at most 64): one block,
// without asking each field's type.
void CopyFloatRange(CQvRecord& rTo, CQvRecord& rFrom, int nFirst, int nLast);
// The fields nFirst..nLast (ints and floats) set to 0 in order, each run of
// float fields written as one block.
void ZeroFieldRange(CQvRecord& rRecord, int nFirst, int nLast);
// The record links pLinked in the field, set only where it links another
// (a link set again would move its back reference for nothing).
void SetLink(CQvRecord& rRecord, CQvRecord* pLinked, int nFieldId);
// The result's link taken over by the summary.
void TakeLink(CQvRecord& rSummary, CQvRecord& rResult, int nFieldId);

} // namespace StalSummary
