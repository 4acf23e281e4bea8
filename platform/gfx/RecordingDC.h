#pragma once
// CRecordingDC: a device context that draws nothing and records every call
// in device pixels with the state it was made in, for tests. Its device
// metrics are set by the test; its fonts have simple fixed metrics so that
// layouts can be worked out by hand: a font of pixel height h (|lfHeight|,
// 16 for 0, at most kMaxCoordinate) has ascent h - h/5, descent h/5, no leading, average width
// (h + 1)/2; every character is (h + 1)/2 wide except the narrow ones
// (blank . , : ; ' ! | i I l), which are (h + 3)/4 wide.

#include "platform/gfx/DC.h"

#include <string>
#include <string_view>
#include <vector>

struct QvRecordingMetrics {
    int nWidth = 2000;   // HORZRES
    int nHeight = 2800;  // VERTRES
    int nDpiX = 254;     // LOGPIXELSX (254: ten pixels a millimetre)
    int nDpiY = 254;
    int nOffsetX = 0;    // PHYSICALOFFSETX
    int nOffsetY = 0;
    int nPhysicalWidth = 0;  // 0: width plus twice the offset
    int nPhysicalHeight = 0;
};

struct QvRecordedCall {
    std::string op;        // the CDC operation: "LineTo", "Rectangle", "TextOut", "StartPage" ...
    std::vector<int> args; // device coordinates in the order of the operation
    std::string text;      // the text of TextOut
    int nPage = 0;         // pages started so far
    UINT nTextAlign = 0;
    LOGPEN pen;
    LOGBRUSH brush;
    LOGFONT font;
    COLORREF crText = 0;
    COLORREF crBk = 0;
    int nBkMode = 0;
    int nROP2 = 0;
    int nPolyFillMode = 0;
    int nArcDirection = 0;
    bool bClipped = false;
};

class CRecordingDC : public CDC {
public:
    explicit CRecordingDC(const QvRecordingMetrics& metrics = {});

    const std::vector<QvRecordedCall>& Calls() const;
    std::vector<QvRecordedCall> CallsOf(std::string_view op) const;
    // Forgets the calls and the pages so far.
    void ClearCalls();
    // StartPage calls so far.
    int GetPageCount() const;

    // The fake metrics, for tests that work a layout out.
    static int CharWidth(int nHeight, char ch);
    static int PixelHeight(const LOGFONT& lf);
};
