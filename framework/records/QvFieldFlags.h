#pragma once
// The numbers of the record model: field types, field flags, record-info
// flags, put flags, the value-type bits handed to validators and the
// process-wide document modes. Files, user settings and the program layers
// depend on every value.

#include "platform/core/WinTypes.h"

// Field type codes.
constexpr int QVT_BYTE = 0;
constexpr int QVT_BOOL = 1;
constexpr int QVT_INT = 2;
constexpr int QVT_LONG = 3;
constexpr int QVT_FLOAT = 4;
constexpr int QVT_DOUBLE = 5;
constexpr int QVT_STRING = 6;
constexpr int QVT_TIME = 7;
constexpr int QVT_RECORD = 8;

// Field flags (16-bit).
constexpr WORD QVF_DEFAULT = 0x01;    // has a default
constexpr WORD QVF_FIXEDMIN = 0x02;   // has a fixed minimum
constexpr WORD QVF_FIXEDMAX = 0x04;   // has a fixed maximum
constexpr WORD QVF_USERMIN = 0x08;    // the user's minimum applies
constexpr WORD QVF_USERMAX = 0x10;    // the user's maximum applies
constexpr WORD QVF_RESULT = 0x20;     // a result of the calculation
constexpr WORD QVF_NEGATED = 0x40;    // shown and entered negated
constexpr WORD QVF_STRINGID = 0x80;   // a byte or int holding a string-table id
constexpr WORD QVF_KIND = 0x100;      // selects the record's class; not copied or compared
constexpr WORD QVF_LAZY = 0x200;      // a pointer the getter does not store after resolving
constexpr WORD QVF_COUNT = 0x400;     // a count field
// The flags that the user's limits settings carry.
constexpr WORD QVF_USERFLAGS = QVF_DEFAULT | QVF_USERMIN | QVF_USERMAX;
// A default, both fixed limits and the user's limits.
constexpr WORD QVF_ALLLIMITS = QVF_DEFAULT | QVF_FIXEDMIN | QVF_FIXEDMAX | QVF_USERMIN | QVF_USERMAX;

// Record-info flags (16-bit).
constexpr WORD QVI_OWNERSVALIDATE = 0x01; // owner records validate changes, insertions and removals
constexpr WORD QVI_KEEPSTATUS = 0x02;     // changes never reduce the calculation status

// Put flags of the validated setters and change notices (32-bit).
constexpr DWORD QVP_VALIDATEBEFORE = 0x800;
constexpr DWORD QVP_VALIDATEAFTER = 0x1000;
constexpr DWORD QVP_USERENTRY = 0x2000;
constexpr DWORD QVP_CHECKBOX = 0x4000;
constexpr DWORD QVP_RADIO = 0x8000;
constexpr DWORD QVP_EDIT = 0x10000;
constexpr DWORD QVP_COMBO = 0x20000;
constexpr DWORD QVP_LISTBOX = 0x40000;
constexpr DWORD QVP_GRID = 0x80000;
constexpr DWORD QVP_FIGURE = 0x100000;
constexpr DWORD QVP_DRAWOBJECT = 0x200000;
constexpr DWORD QVP_MORE = 0x400000;       // more changes of the same batch follow
constexpr DWORD QVP_INSERTED = 0x800000;   // owners told of an insertion
constexpr DWORD QVP_REMOVED = 0x1000000;   // owners told of a removal
constexpr DWORD QVP_OWNER = 0x2000000;     // an owner record is asked
constexpr DWORD QVP_PASTEROWS = 0x8000000;
constexpr DWORD QVP_REPLAY = 0x10000000;   // undo or redo replay

// The low bits of the flags handed to ValidateFieldChange: the value's type.
constexpr DWORD QVV_BYTE = 0x01;
constexpr DWORD QVV_BOOL = 0x02;
constexpr DWORD QVV_INT = 0x04;
constexpr DWORD QVV_LONG = 0x08;
constexpr DWORD QVV_FLOAT = 0x10;
constexpr DWORD QVV_DOUBLE = 0x20;
constexpr DWORD QVV_STRING = 0x40;
constexpr DWORD QVV_TIME = 0x80;
constexpr DWORD QVV_RECORD = 0x100;

// The process-wide document mode.
constexpr int QV_MODE_NORMAL = 0;
constexpr int QV_MODE_READING = 1;
constexpr int QV_MODE_WRITING = 2;
constexpr int QV_MODE_CLOSING = 3;
constexpr int QV_MODE_REPLAYING = 4; // undo or redo
constexpr int QV_MODE_SAVING = 5;

// Format flags of a file being read (32-bit), from the document's and the
// records' GetFormatFlags.
constexpr DWORD QVFF_16BIT = 0x01;         // bool and int fields, list counts and pointer indexes in 16 bits
constexpr DWORD QVFF_OPTIONALFIELDS = 0x02; // IsFieldInFile is asked per field
constexpr DWORD QVFF_FIELDNOTICES = 0x04;  // OnFieldSerialized after every field
constexpr DWORD QVFF_LISTNOTICES = 0x40;   // OnChildListLoaded per child list when the tree is attached
constexpr DWORD QVFF_SHIFTREFS = 0x100;    // back-reference field ids grow by GetFieldIdShift

// Format flags of the value-to-text operation.
constexpr DWORD QVFMT_THOUSANDS = 0x01;  // thousands separators in numbers
constexpr DWORD QVFMT_SHORTDATE = 0x02;  // time fields: the short date
constexpr DWORD QVFMT_LONGDATE = 0x04;   // time fields: the long date (without 0x02)
constexpr DWORD QVFMT_TIMEOFDAY = 0x08;  // time fields: append the time of day
constexpr DWORD QVFMT_STRINGBASE = 0x10; // byte and int fields: string (value + base)
constexpr DWORD QVFMT_PRINTED = 0x20;    // the text goes into a printout (a record may say more there)
