#pragma once
// The maximum-utilisation figures of the steel member checks: one curve
// each of the section results of a combination or of the extremes. They
// are min/max figures with fixed settings and a run-time class of their
// own; the four utilisations are filled above 1.0, the von Mises stress
// is not.

#include "beamviews/envelopes/MinMaxFigure.h"

// Flexural buckling about the vertical axis.
class CMaxFriKnekkUtnyttFigure : public CMinMaxFigure {
    DECLARE_DYNAMIC(CMaxFriKnekkUtnyttFigure)
public:
    CMaxFriKnekkUtnyttFigure(float fViewWidth, float fWorldWidth, float fWorldOriginX, int nListId, int nRecordIndex);
};

// Flexural buckling about the horizontal axis.
class CMaxBundetKnekkUtnyttFigure : public CMinMaxFigure {
    DECLARE_DYNAMIC(CMaxBundetKnekkUtnyttFigure)
public:
    CMaxBundetKnekkUtnyttFigure(float fViewWidth, float fWorldWidth, float fWorldOriginX, int nListId,
                                int nRecordIndex);
};

// Lateral-torsional buckling; nothing over a span that is not checked for
// it (its check switched off, or its buckling length Llt 0).
class CMaxVippUtnyttFigure : public CMinMaxFigure {
    DECLARE_DYNAMIC(CMaxVippUtnyttFigure)
public:
    CMaxVippUtnyttFigure(float fViewWidth, float fWorldWidth, float fWorldOriginX, int nListId, int nRecordIndex);
    bool HasValuesOver(CStavQvElem* pMember) const override;
};

// The stresses without buckling.
class CMaxSpennUtnyttFigure : public CMinMaxFigure {
    DECLARE_DYNAMIC(CMaxSpennUtnyttFigure)
public:
    CMaxSpennUtnyttFigure(float fViewWidth, float fWorldWidth, float fWorldOriginX, int nListId, int nRecordIndex);
};

// The largest von Mises stress (MPa).
class CMaxvonMisesFigure : public CMinMaxFigure {
    DECLARE_DYNAMIC(CMaxvonMisesFigure)
public:
    CMaxvonMisesFigure(float fViewWidth, float fWorldWidth, float fWorldOriginX, int nListId, int nRecordIndex);
};
