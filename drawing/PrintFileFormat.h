#pragma once
// The print file's byte format: the header and the operation codes of its
// records. All numbers are 32-bit little-endian; the writer (CQvPrintFile)
// and the reader (CQvPrintFileReader) agree on every byte.

#include <cstdint>

namespace QvPrintFormat {

constexpr std::int32_t kMagic = 19940930;
constexpr std::int32_t kVersion = 500;
constexpr int kHeaderSize = 20;
constexpr int kPointEntrySize = 12;
constexpr int kLogPenSize = 16;
constexpr int kLogFontSize = 60;
constexpr const char* kTitle = "Dette er en VANTO printer fil.";

// Offsets of the header fields.
constexpr int kAppendedOffset = 8;
constexpr int kTimeOffset = 12;
constexpr int kDecimalSignOffset = 16;

enum Opcode : std::int32_t {
    opEnd = 0,
    opText = 1,
    opAddColumn = 2,
    opAddTextColumn = 3,
    opRemoveColumn = 4,
    opAddTab = 5,
    opAddDecimalTab = 6,
    opRemoveTab = 7,
    opUnused8 = 8,
    opDefineFont = 9,
    opEnableContents = 10,
    opEnableNumbering = 11,
    opUnused12 = 12,
    opSetPageMargin = 13,
    opFirstPageNumber = 14,
    opPageNumberPrefix = 15,
    opSelectColumn = 16,
    opSetIndent = 17,
    opSetWrapMode = 18,
    opSetAlignment = 19,
    opSetTextFont = 20,
    opUnused21 = 21,
    opUnused22 = 22,
    opRepeatStart = 23,
    opRepeatEnd = 24,
    opRepeatStop = 25,
    opHeaderStart = 26,
    opHeaderEnd = 27,
    opFooterStart = 28,
    opFooterEnd = 29,
    opKeepTogether = 30,
    opKeepTogetherEnd = 31,
    opBeginPicture = 32,
    opEndPicture = 33,
    opOutputOn = 34,
    opOutputOff = 35,
    opUnused36 = 36,
    opNewLines = 37,
    opUnused38 = 38,
    opNewPage = 39,
    opUnused40 = 40,
    opUnused41 = 41,
    opComment = 42,
    opPageNumber = 43,
    opUnused44 = 44,
    opUnused45 = 45,
    opUnused46 = 46,
    opUnused47 = 47,
    opUnused48 = 48,
    opHeading = 49,
    opCurrentHeading = 50,
    opTabbedText = 51,
    opResetMeasure = 52,
    opMeasureText = 53,
    opMeasureTabDistance = 54,
    opSetMapMode = 55,
    opPopMapMode = 56,
    opSetViewportOrg = 57,
    opPopViewportOrg = 58,
    opSetTextAlign = 59,
    opPopTextAlign = 60,
    opSetTextColor = 61,
    opPopTextColor = 62,
    opSetBkColor = 63,
    opPopBkColor = 64,
    opSetBkMode = 65,
    opPopBkMode = 66,
    opSetPolyFillMode = 67,
    opPopPolyFillMode = 68,
    opSetLineWidth = 69,
    opSetTextHeight = 70,
    opSelectPen = 71,
    opSelectPenIndirect = 72,
    opPopPen = 73,
    opSelectFont = 74,
    opSelectFontIndirect = 75,
    opPopFont = 76,
    opSelectSolidBrush = 77,
    opSelectHatchBrush = 78,
    opPopBrush = 79,
    opTextOut = 80,
    opDrawText = 81,
    opMoveTo = 82,
    opLineTo = 83,
    opRectangle = 84,
    opRoundRect = 85,
    opEllipse = 86,
    opCircle = 87,
    opArc = 88,
    opChord = 89,
    opPie = 90,
    opPolyline = 91,
    opPolygon = 92,
    opPolyPolygon = 93,
    opDrawColoredLine = 94,
    opDrawDimension = 95,
    opDrawArrow = 96,
    opDrawLabel = 97,
    opDrawAxis = 98,
    opDrawRectSymbol = 99,
    opDrawNumberMarker = 100,
    opHorizontalRule = 101,
    opUnused102 = 102,
    opSetPageFrame = 103,
    opBeginPath = 104,
    opEndPath = 105,
    opArcTo = 106,
    opFlattenPath = 107,
    opFillPath = 108,
    opStrokePath = 109,
    opStrokeAndFillPath = 110,
    opSetArcDirection = 111,
    opLast = 111,
};

// Special values of the layout records.
enum : std::int32_t {
    kToPrintableRight = -17, // column width, rule end: up to the printable area's right edge
    kToFrameRight = -15,     // rule end: the right margin plus the page frame's gap
    kFromFrameLeft = -14,    // rule start: the left margin less the page frame's gap
    kToRightMargin = -13,    // column width, rule end: up to the right margin
    kFromLeftMargin = -12,   // column reference, rule start: from the left margin
    kFromPrintableLeft = -16,
    kColumnRight = -8,       // tab reference: the column's right edge
    kColumnLeft = -7,        // tab reference, rule start: the column's left edge
    kColumnRightIndent = -6, // tab reference: the column's right edge less its right indent
    kColumnLeftIndent = -5,  // tab reference: the column's left indent
    kMeasureSlot0 = -19,     // tab position: the widest of measure slot 0 (-20, -21: slots 1, 2)
    kFlowingText = -1,       // tab id: the text flows on in the column
};

// The flags of a measurement record: how its extra width counts.
enum : std::int32_t {
    kMeasureNew = 1,           // a new measurement: the slot's current width starts from 0
    kMeasureExtraDistance = 2, // the extra is a distance in tenths of a millimetre
    kMeasureExtraChars = 4,    // the extra is in average characters of the font
    kMeasureExtraToTab = 8,    // the extra reaches the position of the tab with that id
    kMeasureNewInChars = kMeasureNew | kMeasureExtraChars,
    kMeasureNewToTab = kMeasureNew | kMeasureExtraToTab,
};

// What a column does with text that runs past its right edge.
enum WrapMode : std::int32_t {
    wrapCut = 0,       // what does not fit is dropped
    wrapAnywhere = 1,  // the line breaks before the first character that does not fit
    wrapAfterWord = 2, // the line breaks after the last word that fits
};

} // namespace QvPrintFormat
