#pragma once
// Whether a field holds already the value that a typed or pasted text
// stands for: such a text changes nothing (no step to undo, the results
// stay), in a form's field as in a grid's cell.

class CQvDataCell;
class CQvEditData;

// Whether the edit data's value type is a number (int, long, float or
// double).
bool QvIsNumberType(const CQvEditData& data);
// Whether the cell's field holds the number that the text parses to as a
// number of the edit data's value type (through the country settings, with
// the field's sign as the user types it); false for a text that does not
// parse, a value type that is no number and a cell without a record.
bool QvFieldHoldsNumber(const CQvEditData& data, const char* pszText, const CQvDataCell& cell);
// Whether the two texts parse to the same number of the edit data's value
// type (through the country settings): a number typed as a cell shows
// the held value, rounded to its format, stands for that value. False
// when either does not parse or the value type is no number.
bool QvTextsShowSameNumber(const CQvEditData& data, const char* pszTyped, const char* pszShown);
