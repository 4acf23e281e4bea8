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

// How a typed text is set against the text shown for what a field holds.
enum class QvShownAs {
    Value, // a number of the edit data's value type, else a text as it stands
    Name,  // a text as it stands, whatever the value type (a record's name)
    Item,  // an item of a list, in any case
};
// Whether the cell's field holds the value that the typed text stands for,
// so that storing the text would change nothing: a number as the number
// it parses to, or as the number that the text shown for the held value
// parses to (the value rounded to its format); anything else as the text
// shown. False for a cell without a record.
bool QvFieldHoldsTypedText(const CQvEditData& data, const CQvDataCell& cell, const char* pszTyped,
                           const char* pszShown, QvShownAs as = QvShownAs::Value);
