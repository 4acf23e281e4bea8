#pragma once
// The beam program of the tests with its colours at hand; a sketch or a
// figure drawn into a recording device and into a picture; the calls of
// the recording drawn with the highlight pen or in the highlight colour.

#include "tests/beamviews/BeamViewsTestSupport.h"

#include "beamviews/figures/SkisseTegneInfo.h"
#include "drawing/ClientDCDrawing.h"
#include "framework/help/TegneInfo.h"
#include "platform/gfx/RecordingDC.h"
#include "platform/ui/FrameWnd.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

class FigureFixture : public BeamViewsFixture {
protected:
    // Graphic colour n of the running program.
    COLORREF Colour(int nColour) const;
    // Every graphic colour made different from the others.
    void DistinctColours();
};

// A drawing that keeps the values its picture was begun with: sizes,
// margin, offsets, world size and flags.
class CPictureDrawing : public CClientDCDrawing {
public:
    using CClientDCDrawing::CClientDCDrawing;
    void BeginPicture(int nWidth, int nHeight, int nMarginX, int nMarginY, float fOffsetX, float fOffsetY,
                      float fWorldWidth, float fWorldHeight, DWORD dwFlags) override;
    std::vector<float> picture;
};

// A sketch drawn on a recording device of the picture pane's size; the
// drawing keeps the mapping of the picture for the expected coordinates.
struct SRecordedSketch {
    SRecordedSketch(int cx, int cy) : drawing(&dc, FALSE, cx, cy) {}
    CRecordingDC dc;
    CPictureDrawing drawing;

    POINT Device(float x, float y) const { return POINT{drawing.WorldToDeviceX(x), drawing.WorldToDeviceY(y)}; }
    // The calls drawn with a pen of width 2 in the colour, or (texts)
    // written in it.
    std::vector<QvRecordedCall> Highlighted(COLORREF crHighlight) const;
};

// A figure expected with the highlight pen, in world coordinates: a line
// from the first to the second point, or the box of a filled figure.
struct SExpectedFigure {
    const char* pszOp;
    float x1, y1, x2, y2;
};

// Whether the recorded call draws the expected figure (within a pixel).
bool Matches(const QvRecordedCall& call, const SExpectedFigure& expected, const SRecordedSketch& sketch);
// The texts (sorted) and the figures of the part drawn highlighted, and
// nothing else: no other filled figure, no line away from the part's
// figures (ticks and arrow heads stay near them).
void ExpectHighlighted(const SRecordedSketch& sketch, COLORREF crHighlight, const std::vector<std::string>& texts,
                       const std::vector<SExpectedFigure>& figures);

// The sketch drawn on a recording device with the focus on the control's
// column: the part drawn highlighted has the texts and figures and nothing
// else is (ExpectHighlighted); the highlight ends with the last part.
void ExpectFocusedPart(CSkisseTegneInfo& rSketch, int nControl, int nHelp, COLORREF crHighlight,
                       const std::vector<std::string>& texts, const std::vector<SExpectedFigure>& figures);

// A sketch by name with the focus on a control's column, and the texts
// (sorted) and figures of the part it highlights.
struct SFocusCase {
    const char* pszSketch;
    int nControl;
    int nHelp;
    std::vector<std::string> texts; // sorted
    std::vector<SExpectedFigure> figures;
};

// ExpectFocusedPart for every case, on a sketch made by its name.
void ExpectFocusedParts(std::span<const SFocusCase> cases,
                        const std::function<std::unique_ptr<CSkisseTegneInfo>(const std::string&)>& makeSketch,
                        COLORREF crHighlight);

// A picture pane of the client size in a frame window of its own, as the
// help window's; gone with the object.
class CSketchPane {
public:
    CSketchPane(int cx, int cy);
    ~CSketchPane();
    CSketchPane(const CSketchPane&) = delete;
    CSketchPane& operator=(const CSketchPane&) = delete;
    CWnd* Wnd() { return &m_pane; }

private:
    CFrameWnd* m_pFrame = nullptr; // deletes itself with its window
    CWnd m_pane;
};

// The picture of the sketch in the pane, saved in the screenshots folder
// under the name.
void SaveSketchPicture(CTegneInfo& rInfo, CSketchPane& pane, const std::string& name);

// The bounding box of a call's points in its device arguments.
RECT CallBox(const QvRecordedCall& call);
