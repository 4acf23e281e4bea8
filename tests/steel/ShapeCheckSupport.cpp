/*
 * Builds one cross-section point whose force record refers to its result record. Set the forces,
 * then classify, and only then read stress components, because classifying is what fills the
 * corners.
 */
#include "tests/steel/ShapeCheckSupport.h"

#include "framework/records/QvRecordList.h"
#include "steel/HjorneSpenning.h"
#include "steel/StlProfil.h"

CShapePoint::CShapePoint()
{
    result.OnInitNew();
    force.SetFieldRecord(&result, CStaalKapSnittRec::fldPointResult);
    material.ApplyFieldDefaults();
    material.SetFieldInt(CStaalMatQvRec::kGradeUnknown, CStaalMatQvRec::fldGrade);
    material.SetFieldFloat(235.0f, CStaalMatQvRec::fldYield);
}

void CShapePoint::SetForces(const SForces& forces)
{
    // The order must follow the consecutive field ids from frcN: my, at index 2, goes to frcN + 2.
    const float values[] = {forces.n, forces.mz, forces.my, forces.vz, forces.vy, forces.t};
    for (int i = 0; i < 6; ++i)
        force.SetFieldFloat(values[i], CStlProfil::frcN + i);
}

int CShapePoint::Classify(CStlProfil& rProfil)
{
    if (!rProfil.WriteCornerStresses(&force, &result, Corners(), 3))
        return -1;
    return rProfil.GetSectionClass(&force, &material, nullptr);
}

double CShapePoint::Component(int nCorner, int nFieldId)
{
    CQvRecord* pCorner = Corners()->GetAt(nCorner);
    return pCorner ? pCorner->GetFieldFloat(nFieldId) : -1e30;
}
