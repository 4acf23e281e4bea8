/*
 * Sets up the two-curve envelope figures for moment, shear and deflection. Each constructor fixes
 * a pair of fields and the swap flag and leaves all reading and drawing to CMinMaxFigure. The
 * serviceability variants use the same fields as the others, so the list id and record index
 * decide which results appear; what they add is a fixed title.
 */
#include "beamviews/envelopes/MinMaxEnvelopeFigures.h"

#include "resources/beamapp_resourcesIds.h"

IMPLEMENT_DYNAMIC(CMinMaxMomentFigure, CMinMaxFigure)
IMPLEMENT_DYNAMIC(CMinMaxSkjaerFigure, CMinMaxFigure)
IMPLEMENT_DYNAMIC(CMinMaxForskyFigure, CMinMaxFigure)
IMPLEMENT_DYNAMIC(CMinMaxMomentBruksFigure, CMinMaxFigure)
IMPLEMENT_DYNAMIC(CMinMaxSkjaerBruksFigure, CMinMaxFigure)

namespace {

// The fields of the section results (curve A, curve B: the largest shown
// moment is stored as field 4, the largest shear as field 7) and of the
// deflections.
constexpr int kMomentA = 4, kMomentB = 1;
// Shear has swap off, so the base takes curve B, field 7, as the maximum and field 10 as the
// minimum.
constexpr int kShearA = 10, kShearB = 7;
// Deflection has swap on, so here curve A, field 2, is the maximum.
constexpr int kDeflectionA = 2, kDeflectionB = 1;

} // namespace

// With swap on, a stored moment of -85 is drawn on the negative side but labelled 85.0. A title id
// of 0 gives no title and no extra height for one.
CMinMaxMomentFigure::CMinMaxMomentFigure(float fViewWidth, float fWorldWidth, float fWorldOriginX, int nListId,
                                         int nRecordIndex, UINT nTitleId)
    : CMinMaxFigure(fViewWidth, fWorldWidth, fWorldOriginX, nListId, nRecordIndex, kMomentA, kMomentB,
                    TRUE, FALSE, FALSE, nTitleId)
{
}

CMinMaxSkjaerFigure::CMinMaxSkjaerFigure(float fViewWidth, float fWorldWidth, float fWorldOriginX, int nListId,
                                         int nRecordIndex, UINT nTitleId)
    : CMinMaxFigure(fViewWidth, fWorldWidth, fWorldOriginX, nListId, nRecordIndex, kShearA, kShearB,
                    FALSE, FALSE, FALSE, nTitleId)
{
}

CMinMaxForskyFigure::CMinMaxForskyFigure(float fViewWidth, float fWorldWidth, float fWorldOriginX, int nListId,
                                         int nRecordIndex, UINT nTitleId)
    : CMinMaxFigure(fViewWidth, fWorldWidth, fWorldOriginX, nListId, nRecordIndex, kDeflectionA, kDeflectionB,
                    TRUE, FALSE, FALSE, nTitleId)
{
}

// The title is fixed and not 0, so this figure includes the title band.
CMinMaxMomentBruksFigure::CMinMaxMomentBruksFigure(float fViewWidth, float fWorldWidth, float fWorldOriginX,
                                                   int nListId, int nRecordIndex)
    : CMinMaxFigure(fViewWidth, fWorldWidth, fWorldOriginX, nListId, nRecordIndex, kMomentA, kMomentB,
                    TRUE, FALSE, FALSE, IDS_FIGURE_ENV_M_SERVICEABILITY)
{
}

CMinMaxSkjaerBruksFigure::CMinMaxSkjaerBruksFigure(float fViewWidth, float fWorldWidth, float fWorldOriginX,
                                                   int nListId, int nRecordIndex)
    : CMinMaxFigure(fViewWidth, fWorldWidth, fWorldOriginX, nListId, nRecordIndex, kShearA, kShearB,
                    FALSE, FALSE, FALSE, IDS_FIGURE_ENV_V_SERVICEABILITY)
{
}
