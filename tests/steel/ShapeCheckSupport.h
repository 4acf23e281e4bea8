#pragma once
// A cross-section point for the shape tests: the forces of one combination
// linked to their point result, which owns the corner records, and a steel
// material of fy 235.

#include "steel/StaalKapSnittRec.h"
#include "steel/StaalMatQvRec.h"
#include "steel/StalKapTverrResult.h"

class CStlProfil;
class CQvRecordList;

struct SForces {
    float n = 0, mz = 0, my = 0, vz = 0, vy = 0, t = 0;
};

class CShapePoint {
public:
    CShapePoint();

    void SetForces(const SForces& forces);
    CQvRecordList* Corners() { return result.GetCornerList(); }
    // The corners written for the class, then the section class.
    int Classify(CStlProfil& rProfil);
    // Component k (CHjorneSpenning field) at corner i.
    double Component(int nCorner, int nFieldId);

    CStaalKapSnittRec force;
    CStalKapTverrResult result;
    CStaalMatQvRec material;
};
