#pragma once
// The closed-form terms of a continuous-beam single load on one beam
// element: its fixed-end forces (2 x 7, row 0 the element's start, row 1 its
// end) and its own part of the section forces at a distance x from the
// element start (1 x 8). Units: mm, N/mm for distributed loads, N for forces
// and Nmm for moments (the caller scales the entered kN and kNm).
//
// Bad input never gives infinities or NaN: an element length that is not
// positive and finite, or a non-finite value, gives zero terms; positions
// outside the element are held to its ends (a distributed load keeps the
// part that lies on the element).

class CQvMatrise;

struct SBeamLoad {
    int kind = 0;         // CEnkLastQvRec::kind...
    int direction = 2;    // 1 X along the member, 2 Z vertical, 3 Y horizontal
    double position = 0;  // a, from the element start
    double extent = 0;    // c (trapezoid)
    double value = 0;     // q1 (N/mm), P or N (N), M0 (Nmm)
    double value2 = 0;    // q2 of a trapezoid (N/mm)
};

// Columns of the end-force matrix and the section vector.
enum : int {
    beamColMomentV = 0,
    beamColShearV = 1,
    beamColAxial = 3,
    beamColMomentH = 4,
    beamColShearH = 5,
    beamEndForceColumns = 7,
    beamSectionColumns = 8,
};

// Below this extent a trapezoid carries nothing.
inline constexpr double kMinTrapezoidExtent = 1e-19;

// Resizes E to 2 x 7 and fills the load's fixed-end forces. A normal force
// gives none here (see NormalEndForces).
void BeamLoadEndForces(const SBeamLoad& load, double length, CQvMatrise& E);
// Resizes S to 1 x 8 and fills the load's section terms at x.
void BeamLoadSectionTerms(const SBeamLoad& load, double length, double x, CQvMatrise& S);
// The end forces of a normal force: -N in the axial column of the row of
// the end that it stands on (its start when the position is 0, its end when
// the position equals the length within the statics' float tolerance),
// nothing between the ends. Answers TRUE when it stands on the start.
bool NormalEndForces(const SBeamLoad& load, double length, CQvMatrise& E);
