#pragma once
// CEgenLastKBRec: the self-weight of the beam, the one load case that the
// program computes itself: per segment of every span a load from the
// cross-section areas and the material's specific weight. Its loads are
// always computed, never entered.

#include "statics/beam/loads/LastKBRec.h"

class CTGeomQvRec;

class CEgenLastKBRec : public CLastKBRec {
    DECLARE_SERIAL(CEgenLastKBRec)
public:
    BOOL IsSelfWeight() override { return TRUE; }

    // The specific weight (kg/m3) of the run's first material; FALSE (and
    // the cache invalid) when it is not positive.
    BOOL GetUnitWeight(float& rRho);
    // With bAdd FALSE removes the member's loads (TRUE when any went);
    // with bAdd TRUE adds one load per segment of positive length.
    BOOL RecalcForMember(CStavQvElem* pMember, BOOL bAdd);
    // Renews the loads of every member that uses the geometry.
    BOOL RecalcForGeometry(CTGeomQvRec* pGeometry);
    // The intensity (kN/m) of a cross-section area (mm2) at a specific
    // weight (kg/m3).
    static float Intensity(float area, float rho) { return area * rho * 1e-8f; }

private:
    float m_fRho = 0;
    bool m_bRhoValid = false;
};
