#pragma once
// The input of a steel beam run entered through its records, as its forms
// store it: spans appended at the end of the beam, load cases of a uniform
// load on every span, combinations and their entries. The model tests and
// the tests of both steel beam programs enter their beams this way.

#include "tests/framework/TypedValueFlags.h"

class CKombQvRec;
class CLastKBRec;
class CStatBjelkQvRec;
class CStavQvElem;
class CTGeomQvRec;

namespace steelinput {

// A span of the length appended at the end of the beam, of the geometry
// (none: the run's choice).
CStavQvElem* AppendSpan(CStatBjelkQvRec& run, float length, CTGeomQvRec* pGeometry);
// A load case of a downward uniform load (kN/m) on every span.
CLastKBRec* AddUniformLoadCase(CStatBjelkQvRec& run, const char* pszName, float q);
// A combination of the type and name; entries added with AddEntry.
CKombQvRec* AddCombination(CStatBjelkQvRec& run, int nType, const char* pszName);
void AddEntry(CKombQvRec* pCombination, CLastKBRec* pCase, int nKind, float maxFactor, float minFactor);
// Two spans of 6000 mm on the geometry, a load case of 20 kN/m on both and
// an ultimate combination "Brudd" of it with the factor 1.5: more than an
// IPE 160 holds, so a design cycle with the increase grows that profile.
void AddTwoLoadedSpans(CStatBjelkQvRec& run, CTGeomQvRec* pGeometry);

} // namespace steelinput
