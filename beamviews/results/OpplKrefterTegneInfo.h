#pragma once
// COpplKrefterTegneInfo: the help sketch of the support forces: a beam on
// a support with the support moment and the vertical support force. In
// the form of a program that shows envelopes (the steel beam program) the
// columns of its envelope table focus them.

#include "beamviews/figures/HovedTegneInfo.h"

class COpplKrefterTegneInfo : public CHovedTegneInfo {
    DECLARE_DYNCREATE(COpplKrefterTegneInfo)
public:
    // The sketch of the beam/column program's form.
    COpplKrefterTegneInfo();
    // The sketch of the envelope form, or of the beam/column program's.
    explicit COpplKrefterTegneInfo(bool bEnvelopes);
};
