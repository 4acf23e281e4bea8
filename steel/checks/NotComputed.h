#pragma once
// What a check that could not be carried out leaves in its result record:
// no value of an earlier run, but "not computed" (the largest float) in
// every number, the default in every key and nothing in every text.

#include <initializer_list>

class CQvRecord;

// The fields nFirst to nLast of the record, but the skipped ones.
void MarkNotComputed(CQvRecord& rResult, int nFirst, int nLast, std::initializer_list<int> skipped = {});
