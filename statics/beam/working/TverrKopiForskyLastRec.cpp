/*
 * Works out the bending of one point for one load case, a plane at a time. ComputeCurvature takes
 * the moment from the section's forces and stores the curvature, which MomentAreaTerms then reads,
 * so it has to run first. UnitMomentTerm turns those end terms into deflections. UpdateSecondOrder
 * hands the deflection back to the section's forces as a second-order moment, which the next
 * ComputeCurvature can include. The forces are found through the owner of the list, so the record
 * must be in a point's list.
 */
#include "statics/beam/working/TverrKopiForskyLastRec.h"

#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "statics/beam/results/TLastKBSnittRec.h"
#include "statics/beam/working/TverrsnittKopiKBElem.h"
#include "statics/engine/StoredThird.h"
#include "statics/model/loads/LastQvRec.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TGeomQvRec.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_SERIAL(CTverrKopiForskyLastRec, CGenForskyRec, VERSIONABLE_SCHEMA | 510)

namespace {

constexpr std::size_t kValueFieldCount = 6;

} // namespace

void CTverrKopiForskyLastRec::DoFieldExchange(CQvDataExchange* pDX)
{
    CGenForskyRec::DoFieldExchange(pDX);
    ExchangeRecord(pDX, &CTverrKopiForskyLastRec::m_loadCase, fldLoadCase, 0);
    // Index 0 to 5 becomes field 2 to 7, so the order of kFields fixes the field numbers.
    for (std::size_t i = 0; i < kValueFieldCount; ++i)
        ExchangeFloat(pDX, FieldMember(i), int(i) + 2, QVF_DEFAULT, 0, "%.3e", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
}

void CTverrKopiForskyLastRec::OnDetach(BOOL bClosingOrReplaying)
{
    // Plane() reads every offset but 3 as plane 2, so the horizontal plane has to be selected
    // again after this.
    m_nOffset = -1;
    CGenForskyRec::OnDetach(bClosingOrReplaying);
}

void CTverrKopiForskyLastRec::SetPlane(int nPlane)
{
    if (nPlane == 2)
        m_nOffset = 0;
    else if (nPlane == 3)
        m_nOffset = 3;
}

// The deflection in plane 3 gives index 3 + 3 - 1 = 5, which is m_f7. The kind is not checked here
// and must be 1 to 3; AddValue and GetValue test it first.
float& CTverrKopiForskyLastRec::Field(int nKind, int nPlane)
{
    // Kind 3 the curvature (field 2 or 5), 2 the slope, 1 the deflection.
    return this->*FieldMember(std::size_t((nPlane == 3 ? 3 : 0) + 3 - nKind));
}

float CTverrKopiForskyLastRec::*CTverrKopiForskyLastRec::FieldMember(std::size_t i)
{
    using R = CTverrKopiForskyLastRec;
    static constexpr float R::*kFields[kValueFieldCount] = {&R::m_f2, &R::m_f3, &R::m_f4, &R::m_f5, &R::m_f6, &R::m_f7};
    return kFields[i];
}

// Clears the selected plane only, its curvature included, so MomentAreaTerms needs a new
// ComputeCurvature afterwards.
void CTverrKopiForskyLastRec::ResetResult()
{
    for (const int nKind : {kindDeflection, kindSlope, kindCurvature})
        Field(nKind, Plane()) = 0.0f;
}

void CTverrKopiForskyLastRec::AddValue(double value, int nKind)
{
    // The sum is formed in double and rounded to float once, when stored.
    if (nKind >= kindDeflection && nKind <= kindCurvature)
        Field(nKind, Plane()) = float(Field(nKind, Plane()) + value);
}

double CTverrKopiForskyLastRec::GetValue(int nKind)
{
    return nKind >= kindDeflection && nKind <= kindCurvature ? Field(nKind, Plane()) : 0.0;
}

CTverrsnittKopiKBElem* CTverrKopiForskyLastRec::GetSection()
{
    return GetList() ? dynamic_cast<CTverrsnittKopiKBElem*>(GetList()->GetOwner()) : nullptr;
}

CTLastKBSnittRec* CTverrKopiForskyLastRec::GetSectionForces()
{
    CTverrsnittKopiKBElem* pSection = GetSection();
    auto* pLoadCase = dynamic_cast<CLastQvRec*>(GetLoadCase());
    return pSection && pLoadCase ? dynamic_cast<CTLastKBSnittRec*>(pSection->FindLastSnittRec(pLoadCase)) : nullptr;
}

double CTverrKopiForskyLastRec::ComputeCurvature(double E, BOOL bSecondOrder, int& rStatus)
{
    rStatus = 0;
    const int nPlane = Plane();
    const bool bVertical = nPlane == 2;
    CTverrsnittKopiKBElem* pSection = GetSection();
    CStavQvElem* pElement = pSection ? pSection->GetOwnerMember() : nullptr;
    // Every point of an element bends with the element's own geometry.
    CTGeomQvRec* pGeometry = pElement ? pElement->GetAvsnittGeometri(0.0f, TRUE) : nullptr;
    CTLastKBSnittRec* pForces = GetSectionForces();
    const int nInertia = bVertical ? CTGeomQvRec::fldInertia : CTGeomQvRec::fldInertiaZ;
    const double I = pGeometry ? pGeometry->GetFieldFloat(nInertia) : 0.0;
    double k = 0;
    // Missing forces or a stiffness not above zero give curvature 0, which also keeps the division
    // from a zero divisor. With M = 4.2e7, E = 210000 and I = 1e8, k is 4.2e7 / 2.1e13 = 2e-6.
    if (pForces && E * I > 0.0) {
        const double M = bVertical ? pForces->GetFieldFloat(1) : -pForces->GetFieldFloat(5);
        // Changes sign in the horizontal plane together with M, so that the two parts still add up
        // rightly.
        const double M2 = bVertical ? pForces->GetSecondOrderMoment(nPlane) : -pForces->GetSecondOrderMoment(nPlane);
        k = (M + (bSecondOrder ? M2 : 0.0)) / (E * I);
    }
    Field(kindCurvature, nPlane) = float(k);
    return k;
}

// Treats the curvature as a triangle, k at b and zero at c, and shares its area between the ends
// by the centroid's distance f from the start. With k = 2, a = 6, b = 0 and c = 3 the area is 3
// and f is 1: 0.5 at the end, 2.5 at the start. c may lie before b; a must not be zero.
double CTverrKopiForskyLastRec::MomentAreaTerms(double& rRight, double a, double b, double c)
{
    const double k = Field(kindCurvature, Plane());
    const double area = k * std::fabs(b - c) / 2;
    const double f = (2 * b + c) * kStoredThird;
    rRight = area * f / a;
    return area * (a - f) / a;
}

// Before the piece the deflection grows linearly from the start, after it it falls linearly to
// zero at the end; a d strictly between b and c gets 0. With a = 6, c = 3, d = 4 and f = 0.5 the
// result is (6 - 4) * 0.5 = 1.
double CTverrKopiForskyLastRec::UnitMomentTerm(double a, double b, double c, double d, double e, double f)
{
    if (d <= b)
        return d * e;
    if (d >= c)
        return (a - d) * f;
    return 0.0;
}

BOOL CTverrKopiForskyLastRec::UpdateSecondOrder(double x, int nPlane)
{
    CTLastKBSnittRec* pForces = GetSectionForces();
    if (!pForces)
        return FALSE;
    // The answer of SetSecondOrderMoment is turned round, and a section without forces answers
    // FALSE, so it does not hold up the iteration. The plane is the argument, not the one chosen
    // by SetPlane.
    return !pForces->SetSecondOrderMoment(Field(kindDeflection, nPlane) - x, nPlane);
}

void CTverrKopiForskyLastRec::AddSecondOrder(int nPlane)
{
    if (CTLastKBSnittRec* pForces = GetSectionForces())
        pForces->AddSecondOrderMoment(nPlane);
}
