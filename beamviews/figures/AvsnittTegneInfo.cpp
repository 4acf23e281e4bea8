/*
 * Holds the tables of the segment sketch and hands them to the base class. The structure is the
 * fixed picture; a part ties entries of the segment grid to the extra figures that explain them.
 */
#include "beamviews/figures/AvsnittTegneInfo.h"

#include "resources/beamfigures_resourcesIds.h"

IMPLEMENT_DYNCREATE(CAvsnittTegneInfo, CSkisseTegneInfo)

namespace {

using namespace skisse;

constexpr int kSegments = IDC_KB_SEGMENT_GRID;

// The supports are centred on x 0 and 900, the ends of the span. The span is 100 deep (400 to 500)
// and the segment only 50 (450 to 500), flush with the top.
constexpr SSkisseFigur kSegmentStructure[] = {
    Rect(-50, 0, 50, 400).Fill(colourSupport),
    Rect(850, 0, 950, 400).Fill(colourSupport),
    Rect(0, 400, 150, 500).Fill(colourSpan),
    Rect(750, 400, 900, 500).Fill(colourSpan),
    Rect(150, 450, 750, 500).Fill(colourSpan), // the segment
};

constexpr SSkisseFokus kStart[] = {{kSegments, IDS_KB_HELP_SEGMENT_START}};
constexpr SSkisseFigur kStartFigures[] = {Dim(IDS_SEGMENT_START_HEADER, 0, -50, 150, -50)};
constexpr SSkisseFokus kEnd[] = {{kSegments, IDS_KB_HELP_SEGMENT_END}};
// Both dimensions start at x 0: the segment from 150 to 750 shows its end as 750, not its length
// of 600. They lie at y -50 and -100 so as not to overlap.
constexpr SSkisseFigur kEndFigures[] = {Dim(IDS_SEGMENT_END_HEADER, 0, -100, 750, -100)};
constexpr SSkisseFokus kGeometry[] = {{kSegments, IDS_KB_HELP_SEGMENT_GEOMETRY}};
constexpr SSkisseFigur kGeometryFigures[] = {Mark(400, 400, 400, 600, 450, 400, 450, 600)};
// Two grid entries lead to the same hinge figure; the grid id is shared by all parts, so the
// second value tells the entries apart.
constexpr SSkisseFokus kHinge[] = {{kSegments, IDS_KB_HELP_SEGMENT_HINGE}, {kSegments, IDS_KB_HELP_SEGMENT_HINGE_H}};
constexpr SSkisseFigur kHingeFigures[] = {Oval(700, 450, 750, 500)};

const SSkisseDel kSegmentParts[] = {
    {kStart, kStartFigures},
    {kEnd, kEndFigures},
    {kGeometry, kGeometryFigures, colourAxisLines},
    {kHinge, kHingeFigures, colourSpan},
};

} // namespace

CAvsnittTegneInfo::CAvsnittTegneInfo() : CSkisseTegneInfo(kSegmentStructure, kSegmentParts, CQvSize{1100.0f, 800.0f})
{
}
