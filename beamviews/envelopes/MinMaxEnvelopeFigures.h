#pragma once
// The envelope diagrams of the steel beam program, which works in the
// vertical plane: moment, shear and deflection of a combination or of the
// extremes. They are min/max figures with fixed fields and a run-time
// class of their own; moment and deflection are drawn with the stored
// sign and labelled with the shown one (swap), the shear as stored.

#include "beamviews/envelopes/MinMaxFigure.h"

// The moments (fields 4 and 1); the title is the caller's.
class CMinMaxMomentFigure : public CMinMaxFigure {
    DECLARE_DYNAMIC(CMinMaxMomentFigure)
public:
    CMinMaxMomentFigure(float fViewWidth, float fWorldWidth, float fWorldOriginX, int nListId, int nRecordIndex,
                        UINT nTitleId);
};

// The shears (fields 10 and 7); the title is the caller's.
class CMinMaxSkjaerFigure : public CMinMaxFigure {
    DECLARE_DYNAMIC(CMinMaxSkjaerFigure)
public:
    CMinMaxSkjaerFigure(float fViewWidth, float fWorldWidth, float fWorldOriginX, int nListId, int nRecordIndex,
                        UINT nTitleId);
};

// The deflections (fields 2 and 1); the title is the caller's.
class CMinMaxForskyFigure : public CMinMaxFigure {
    DECLARE_DYNAMIC(CMinMaxForskyFigure)
public:
    CMinMaxForskyFigure(float fViewWidth, float fWorldWidth, float fWorldOriginX, int nListId, int nRecordIndex,
                        UINT nTitleId);
};

// The moments of the serviceability extremes, titled so.
class CMinMaxMomentBruksFigure : public CMinMaxFigure {
    DECLARE_DYNAMIC(CMinMaxMomentBruksFigure)
public:
    CMinMaxMomentBruksFigure(float fViewWidth, float fWorldWidth, float fWorldOriginX, int nListId, int nRecordIndex);
};

// The shears of the serviceability extremes, titled so.
class CMinMaxSkjaerBruksFigure : public CMinMaxFigure {
    DECLARE_DYNAMIC(CMinMaxSkjaerBruksFigure)
public:
    CMinMaxSkjaerBruksFigure(float fViewWidth, float fWorldWidth, float fWorldOriginX, int nListId, int nRecordIndex);
};
