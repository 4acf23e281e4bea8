#pragma once
// CSkisseTegneInfo: a help sketch of the continuous beam drawn from two
// tables: the figures of its structure, and its parts, each with the
// focus pairs (control id, column help id) that it explains. A part is drawn
// highlighted (pen width 2 and text in the highlight colour) when the
// focused input matches one of its pairs. Figures marked as offset lie in
// the second picture, moved by the offset that DrawSketch is given.

#include "beamviews/figures/BeamColours.h"
#include "drawing/QvGeometry.h"
#include "framework/help/TegneInfo.h"
#include "platform/gfx/GdiDefs.h"

#include <array>
#include <initializer_list>
#include <span>

class CQvDrawing;

// One figure of a sketch, in world units.
struct SSkisseFigur {
    enum EKind : int {
        line,      // p0-p1
        rectangle, // corners p0, p1
        ellipse,   // in the box p0, p1
        polygon,   // the points in order
        arrow,     // from p0 to p1
        mark,      // line p0-p1, arrows from p0 to p2 and from p1 to p3
        dimension, // p0-p1 labelled with the text
    };
    static constexpr int kMaxPoints = 9;
    static constexpr int kKeep = -1; // a colour or style left as it is

    EKind kind = line;
    std::array<float, 2 * kMaxPoints> coords{};
    int nPoints = 0;
    UINT nText = 0;
    int nPen = kKeep;  // colour number of the pen
    int nFill = kKeep; // colour number of a solid brush
    int nStyle = kKeep;
    bool bOffset = false;

    // The coordinates x, y, x, y ...; those beyond kMaxPoints points are
    // left out.
    constexpr SSkisseFigur(EKind k, std::initializer_list<float> points) : kind(k)
    {
        for (float c : points)
            if (nPoints < int(coords.size()))
                coords[std::size_t(nPoints++)] = c;
        nPoints /= 2;
    }
    constexpr SSkisseFigur& Text(UINT n) { return nText = n, *this; }
    constexpr SSkisseFigur& Pen(int nColour, int nPenStyle = kKeep) { return nPen = nColour, nStyle = nPenStyle, *this; }
    constexpr SSkisseFigur& Fill(int nColour) { return nFill = nColour, *this; }
    constexpr SSkisseFigur& Offset() { return bOffset = true, *this; }
};

// Short forms of the figures for the sketches' tables.
namespace skisse {
constexpr SSkisseFigur Line(float x1, float y1, float x2, float y2)
{
    return SSkisseFigur(SSkisseFigur::line, {x1, y1, x2, y2});
}
// A dashed line of the outline's colour.
constexpr SSkisseFigur Dashed(float x1, float y1, float x2, float y2)
{
    return SSkisseFigur(SSkisseFigur::line, {x1, y1, x2, y2}).Pen(colourSectionOutline, int(PS_DASH));
}
constexpr SSkisseFigur Rect(float x1, float y1, float x2, float y2)
{
    return SSkisseFigur(SSkisseFigur::rectangle, {x1, y1, x2, y2});
}
constexpr SSkisseFigur Oval(float x1, float y1, float x2, float y2)
{
    return SSkisseFigur(SSkisseFigur::ellipse, {x1, y1, x2, y2});
}
constexpr SSkisseFigur Poly(std::initializer_list<float> points)
{
    return SSkisseFigur(SSkisseFigur::polygon, points);
}
constexpr SSkisseFigur Arrow(float x1, float y1, float x2, float y2)
{
    return SSkisseFigur(SSkisseFigur::arrow, {x1, y1, x2, y2});
}
// The line (x1, y1)-(x2, y2) with arrows from its ends to (ax, ay) and (bx, by).
constexpr SSkisseFigur Mark(float x1, float y1, float x2, float y2, float ax, float ay, float bx, float by)
{
    return SSkisseFigur(SSkisseFigur::mark, {x1, y1, x2, y2, ax, ay, bx, by});
}
constexpr SSkisseFigur Dim(UINT nText, float x1, float y1, float x2, float y2)
{
    return SSkisseFigur(SSkisseFigur::dimension, {x1, y1, x2, y2}).Text(nText);
}
} // namespace skisse

// The input a part explains: the control and its column's help id (-1: the
// control as a whole).
struct SSkisseFokus {
    int nControl;
    int nHelp;
};

// A highlightable part: its focus pairs, the state it is drawn in and its
// figures.
struct SSkisseDel {
    std::span<const SSkisseFokus> focus;
    std::span<const SSkisseFigur> figures;
    int nPen = colourDimensionLines;
    int nText = colourDimensionText;
    int nFill = SSkisseFigur::kKeep;
};

class CSkisseTegneInfo : public CTegneInfo {
    DECLARE_DYNAMIC(CSkisseTegneInfo)
public:
    // The picture of device size 500 x 500 inside margins of 10, the world
    // from (-100, -100) over GetWorldSize(), then DrawSketch(0, 0).
    void Draw(CWnd* pWnd, CQvDrawing& rDrawing) override;
    // The structure with the outline pen, then DrawParts.
    virtual void DrawSketch(CQvDrawing* pDrawing, float x0, float y0);
    // The parts, each highlighted when it explains the focused input.
    virtual void DrawParts(CQvDrawing* pDrawing, float x0, float y0);

    static constexpr int kPictureSize = 500;
    static constexpr int kPictureMargin = 10;
    static constexpr float kWorldOffset = 100.0f;
    // Left, held, text below.
    static constexpr DWORD kPictureFlags = 52;
    static constexpr DWORD kDimensionFlags = 35;

    std::span<const SSkisseFigur> GetStructure() const { return m_structure; }
    std::span<const SSkisseDel> GetParts() const { return m_parts; }
    const CQvSize& GetWorldSize() const { return m_world; }

protected:
    // A sketch of no figures in the common world of 1100 x 1100.
    CSkisseTegneInfo() = default;
    // The tables stay the sketch class's own.
    CSkisseTegneInfo(std::span<const SSkisseFigur> structure, std::span<const SSkisseDel> parts,
                     CQvSize world = CQvSize{1100.0f, 1100.0f})
        : m_structure(structure), m_parts(parts), m_world(world)
    {
    }

    // One figure in the drawing's current state, or in its own pen and fill.
    static void DrawFigure(CQvDrawing* pDrawing, const SSkisseFigur& figure, float x0, float y0);

private:
    std::span<const SSkisseFigur> m_structure;
    std::span<const SSkisseDel> m_parts;
    CQvSize m_world{1100.0f, 1100.0f};
};
