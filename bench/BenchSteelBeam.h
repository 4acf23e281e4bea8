#pragma once
// CBenchSteelBeam: a steel run in S355 for the benchmarks, built member by
// member: its members on geometries of table profiles, load cases of a
// uniform load on every member (and a normal force on the first ones), and
// combinations of load-case entries.

#include "framework/document/QmtDocument.h"

#include <string>

class CKombQvRec;
class CLastKBRec;
class CProLibProfil;
class CStaalBjelkeQvRec;
class CStalGeomKBRec;
class CStavQvElem;
class CVuraDeeBerRec;

class CBenchSteelBeam : public CQmtDocument {
public:
    CBenchSteelBeam();

    // A new geometry of the profile.
    CStalGeomKBRec* NewGeometry(CProLibProfil* pProfil);
    CStalGeomKBRec* Geometry(int nIndex);
    // A member of the length (mm, typed as the user does) on the geometry.
    CStavQvElem* AddMember(float length, CStalGeomKBRec* pGeometry);
    int MemberCount();
    // A load case of the uniform load q downwards on every member; with a
    // normal force, that force at 150 mm on each of the first nNormalForces
    // members after its uniform load.
    CLastKBRec* AddLoadCase(const char* pszName, float q, float normalForce = 0.0f, int nNormalForces = 0);
    CKombQvRec* AddCombination(int nType, const std::string& name);
    static void AddEntry(CKombQvRec* pCombination, CLastKBRec* pCase, int nKind, float maxFactor, float minFactor);
    // The calculation options of the run.
    CVuraDeeBerRec* Options();

    CStaalBjelkeQvRec* run = nullptr;
};

// The table's profile a geometry is on (null when none).
CProLibProfil* BenchProfilOf(CStalGeomKBRec* pGeometry);
