#pragma once
// CStavAvsnittRec: a segment of a member (list 121), the stretch of the
// member that has one cross-section geometry. This base has no fields and
// answers for no position.

#include "statics/model/QvElemData.h"

class CTGeomQvRec;

class CStavAvsnittRec : public CQvElemData {
    DECLARE_SERIAL(CStavAvsnittRec)
public:
    // The geometry of the segment at a position along the member, or none
    // when the segment does not reach the position.
    virtual CTGeomQvRec* GetGeometri(float x) { return nullptr; }
    // Gives the whole segment the geometry.
    virtual void SetGeometri(CTGeomQvRec* pGeometry) {}
};
