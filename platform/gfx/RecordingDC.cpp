/*
 * Stands in for a real output device so that tests can inspect what was drawn. Drawing calls on
 * the context reach the device, which flattens their coordinates into a list of ints and passes
 * them to one shared routine that appends an entry with a copy of the drawing state. Metric and
 * text-width queries are computed from the given settings and leave no entry. The context's own
 * methods read the log and page counter back out of the device.
 */
#include "platform/gfx/RecordingDC.h"

#include <cstdlib>
#include <cstring>

namespace {

class CRecordingDevice : public CDCDevice {
public:
    explicit CRecordingDevice(const QvRecordingMetrics& metrics) : m_metrics(metrics) {}

    int GetDeviceCaps(int nIndex) const override
    {
        const QvRecordingMetrics& m = m_metrics;
        switch (nIndex) {
        case HORZRES: return m.nWidth;
        case VERTRES: return m.nHeight;
        case LOGPIXELSX: return m.nDpiX;
        case LOGPIXELSY: return m.nDpiY;
        // An inch is 25.4 mm; both factors are scaled by ten to stay in integers. 2000 pixels at
        // 254 dpi give 2000 * 254 / 2540 = 200 mm.
        case HORZSIZE: return MulDiv(m.nWidth, 254, m.nDpiX * 10);
        case VERTSIZE: return MulDiv(m.nHeight, 254, m.nDpiY * 10);
        case PHYSICALOFFSETX: return m.nOffsetX;
        case PHYSICALOFFSETY: return m.nOffsetY;
        // A size of 0 means it is derived with equal margins on both sides: width 2000 and offset
        // 50 report 2100.
        case PHYSICALWIDTH: return m.nPhysicalWidth ? m.nPhysicalWidth : m.nWidth + 2 * m.nOffsetX;
        case PHYSICALHEIGHT: return m.nPhysicalHeight ? m.nPhysicalHeight : m.nHeight + 2 * m.nOffsetY;
        case BITSPIXEL: return 24;
        default: return 0;
        }
    }

    void GetTextMetrics(const LOGFONT& lf, TEXTMETRIC& tm) override
    {
        const int h = CRecordingDC::PixelHeight(lf);
        tm = TEXTMETRIC{};
        tm.tmHeight = h;
        tm.tmDescent = h / 5;
        // Taken as the remainder so that ascent and descent add up to the height despite rounding:
        // 16 gives 3 and 13.
        tm.tmAscent = h - tm.tmDescent;
        tm.tmAveCharWidth = (h + 1) / 2;
        tm.tmMaxCharWidth = (h + 1) / 2;
        tm.tmWeight = lf.lfWeight;
        tm.tmItalic = lf.lfItalic;
    }

    int GetTextWidth(const LOGFONT& lf, std::string_view text) override
    {
        const int h = CRecordingDC::PixelHeight(lf);
        // Summed in a wider type so that a long text in a tall font cannot overflow before the
        // clamp. "Hi" at height 16 is 8 + 4 = 12.
        long long width = 0;
        for (char ch : text)
            if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) // one per UTF-8 character
                width += CRecordingDC::CharWidth(h, ch);
        return CDC::ClampCoordinate(width);
    }

    void Line(const QvDCState& s, POINT from, POINT to) override
    {
        Record(s, "LineTo", {from.x, from.y, to.x, to.y});
    }
    void Polyline(const QvDCState& s, const POINT* p, int n) override { Record(s, "Polyline", Flatten(p, n)); }
    void PolyPolygon(const QvDCState& s, const POINT* p, const int* counts, int n) override
    {
        // The points of all polygons lie in one run, so the counts must be summed first. The entry
        // holds the number of polygons, then the counts, then the coordinates; a single triangle
        // gives 1, 3 and six coordinates.
        int total = 0;
        std::vector<int> args{n};
        for (int i = 0; i < n; ++i)
            args.push_back(counts[i]), total += counts[i];
        for (int v : Flatten(p, total))
            args.push_back(v);
        Record(s, n == 1 ? "Polygon" : "PolyPolygon", args);
    }
    void Rectangle(const QvDCState& s, const RECT& r) override { Record(s, "Rectangle", Args(r)); }
    void RoundRect(const QvDCState& s, const RECT& r, POINT c) override
    {
        std::vector<int> args = Args(r);
        args.push_back(c.x);
        args.push_back(c.y);
        Record(s, "RoundRect", args);
    }
    void Ellipse(const QvDCState& s, const RECT& r) override { Record(s, "Ellipse", Args(r)); }
    void Arc(const QvDCState& s, ArcKind kind, const RECT& r, POINT a, POINT b) override
    {
        // Indexed by the numeric value of ArcKind, so the order must follow that enum.
        static const char* const names[] = {"Arc", "Chord", "Pie", "ArcTo"};
        std::vector<int> args = Args(r);
        args.insert(args.end(), {a.x, a.y, b.x, b.y});
        Record(s, names[int(kind)], args);
    }
    void TextOut(const QvDCState& s, POINT ref, std::string_view text, const RECT* pClip) override
    {
        QvRecordedCall& call = Record(s, "TextOut", {ref.x, ref.y});
        call.text = std::string(text);
        // Only the presence of a clip rectangle is kept, not its coordinates.
        call.bClipped = pClip != nullptr;
    }
    void FillRect(const RECT& r, const LOGBRUSH& brush) override
    {
        // This call comes without a state, so a default one is recorded and the brush is put into
        // the entry afterwards.
        QvDCState s;
        Record(s, "FillRect", Args(r)).brush = brush;
    }
    void BeginPath() override { Record({}, "BeginPath", {}); }
    void EndPath() override { Record({}, "EndPath", {}); }
    void AbortPath() override { Record({}, "AbortPath", {}); }
    void FlattenPath() override { Record({}, "FlattenPath", {}); }
    void FillPath(const QvDCState& s) override { Record(s, "FillPath", {}); }
    void StrokePath(const QvDCState& s) override { Record(s, "StrokePath", {}); }
    void StrokeAndFillPath(const QvDCState& s) override { Record(s, "StrokeAndFillPath", {}); }

    int StartDoc(const char*) override { Record({}, "StartDoc", {}); return 1; }
    int StartPage() override
    {
        // Counted before recording, so the StartPage entry already bears its own page number;
        // calls made before the first page have 0.
        ++m_nPages;
        Record({}, "StartPage", {});
        return 1;
    }
    int EndPage() override { Record({}, "EndPage", {}); return 1; }
    int EndDoc() override { Record({}, "EndDoc", {}); return 1; }

    std::vector<QvRecordedCall> m_calls;
    int m_nPages = 0;

private:
    static std::vector<int> Args(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }
    static std::vector<int> Flatten(const POINT* p, int n)
    {
        std::vector<int> args;
        for (int i = 0; i < n; ++i)
            args.push_back(p[i].x), args.push_back(p[i].y);
        return args;
    }

    // Returns the stored entry so that the caller can add to it. The reference holds only until
    // the next call is recorded, since the vector may reallocate.
    QvRecordedCall& Record(const QvDCState& s, const char* op, std::vector<int> args)
    {
        QvRecordedCall call;
        call.op = op;
        call.args = std::move(args);
        call.nPage = m_nPages;
        call.nTextAlign = s.nTextAlign;
        // Pen, brush and font are copied by value when the state has them; otherwise the entry
        // keeps its defaults.
        if (s.pen)
            call.pen = s.Pen();
        if (s.brush)
            call.brush = s.Brush();
        if (s.font)
            call.font = s.Font();
        call.crText = s.crText;
        call.crBk = s.crBk;
        call.nBkMode = s.nBkMode;
        call.nROP2 = s.nROP2;
        call.nPolyFillMode = s.nPolyFillMode;
        call.nArcDirection = s.nArcDirection;
        m_calls.push_back(std::move(call));
        return m_calls.back();
    }

    QvRecordingMetrics m_metrics;
};

// The cast is unchecked and relies on the constructor below having installed a CRecordingDevice.
CRecordingDevice& DeviceOf(const CDC& dc)
{
    return static_cast<CRecordingDevice&>(const_cast<CDC&>(dc).GetDevice());
}

} // namespace

CRecordingDC::CRecordingDC(const QvRecordingMetrics& metrics) : CDC(std::make_unique<CRecordingDevice>(metrics)) {}

const std::vector<QvRecordedCall>& CRecordingDC::Calls() const
{
    // This is the live log: further drawing changes it and ClearCalls empties it, while CallsOf
    // returns copies.
    return DeviceOf(*this).m_calls;
}

std::vector<QvRecordedCall> CRecordingDC::CallsOf(std::string_view op) const
{
    std::vector<QvRecordedCall> result;
    for (const QvRecordedCall& call : Calls())
        if (call.op == op)
            result.push_back(call);
    return result;
}

void CRecordingDC::ClearCalls()
{
    DeviceOf(*this).m_calls.clear();
    // The next StartPage counts as page 1 again.
    DeviceOf(*this).m_nPages = 0;
}

int CRecordingDC::GetPageCount() const
{
    return DeviceOf(*this).m_nPages;
}

int CRecordingDC::CharWidth(int nHeight, char ch)
{
    // strchr also finds the terminating zero of the list, hence the extra test. Height 10 gives 3
    // for narrow and 5 for other characters.
    return std::strchr(" .,:;'!|iIl", ch) && ch != '\0' ? (nHeight + 3) / 4 : (nHeight + 1) / 2;
}

int CRecordingDC::PixelHeight(const LOGFONT& lf)
{
    // Widened before taking the magnitude, because the most negative 32-bit height has no positive
    // counterpart in 32 bits. Heights of 20 and -20 give the same result.
    return lf.lfHeight == 0 ? 16 : CDC::ClampCoordinate(std::llabs(static_cast<long long>(lf.lfHeight)));
}
