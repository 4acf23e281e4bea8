/*
 * Sums the section forces of one beam section field by field and keeps a second-order moment for
 * each of two planes beside them. ResetResult has to come first, since the Add methods build on
 * what the fields already hold. SetSecondOrderMoment stores its moment and tells whether it has
 * settled; the moment field changes only when AddSecondOrderMoment is called. The running program
 * decides whether three or eight values take part in the reset and the vector sums.
 */
#include "statics/beam/results/TLastKBSnittRec.h"

#include "statics/beam/common/RunProgram.h"
#include "statics/beam/results/ResultFields.h"
#include "statics/matrix/QvMatrise.h"
#include "statics/model/BeamFieldRegistration.h"
#include "statics/model/BeamProgram.h"
#include "statics/model/results/QvEndKreftRec.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_SERIAL(CTLastKBSnittRec, CTLastSnittRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_SERIAL(CTilhLastKBSnittRec, CTLastKBSnittRec, VERSIONABLE_SCHEMA | 510)

namespace {

// The sibling planar program has the vertical moment and shears only.
constexpr int kLastPlanarField = 3;

// The values of the running program: Dunmar's moment, shear and
// near-support shear, or all eight.
int ValueCount(const CBeamProgram& program)
{
    return program.HasVerticalLayouts() ? kLastPlanarField : CTLastKBSnittRec::kValues;
}

} // namespace

void CTLastKBSnittRec::DoFieldExchange(CQvDataExchange* pDX)
{
    CTLastSnittRec::DoFieldExchange(pDX);
    using R = CTLastKBSnittRec;
    // The order matters: the planar branch passes on only the first three entries.
    static constexpr float R::*kFields[] = {&R::m_f1, &R::m_f2, &R::m_f3, &R::m_f4,
                                            &R::m_f5, &R::m_f6, &R::m_f7, &R::m_f8};
    if (FieldRegistrationProgram().HasVerticalLayouts())
        ExchangeResultFloats(pDX, kFields, kLastPlanarField, {}, nullptr);
    else
        ExchangeResultFloats(pDX, kFields, {1, 6, 7});
}

void CTilhLastKBSnittRec::DoFieldExchange(CQvDataExchange* pDX)
{
    CTLastKBSnittRec::DoFieldExchange(pDX);
    using T = CTilhLastKBSnittRec;
    // Ids 9 and 10 lie above kValues, so the inherited reset and sums, which stop at 8, leave
    // these two fields alone.
    ExchangeFloat(pDX, &T::m_f9, 9, QVF_DEFAULT, 0, "%.1f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    ExchangeFloat(pDX, &T::m_f10, 10, QVF_DEFAULT, 0, "%.1f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
}

BOOL CTLastKBSnittRec::GetFormatFlags(DWORD& rFlags)
{
    return CTLastSnittRec::GetFormatFlags(rFlags) && ApplySiblingFormat(this, rFlags);
}

BOOL CTLastKBSnittRec::IsFieldInFile(int nFieldId)
{
    return IsInSiblingFile(this, nFieldId, kLastPlanarField + 1, kValues) && CTLastSnittRec::IsFieldInFile(nFieldId);
}

void CTLastKBSnittRec::ResetResult()
{
    SetResultFields(this, 1, ValueCount(ProgramOfRun(*this)), 0.0f);
    // Without this the first SetSecondOrderMoment of a new calculation would be measured against
    // the moment of the previous one.
    m_secondOrder[0] = m_secondOrder[1] = 0.0;
}

int CTLastKBSnittRec::AddStartEndForces(CQvEndKreftRec* pEndForces, float x)
{
    const CQvMatrise* pE = pEndForces ? pEndForces->GetEndForces() : nullptr;
    const bool bPlanar = ProgramOfRun(*this).HasVerticalLayouts();
    const int nColumns = bPlanar ? 2 : 6;
    // The size is checked before any field is touched, so an answer of 0 means that nothing was
    // added.
    if (!pE || pE->GetRows() < 1 || pE->GetColumns() < nColumns)
        return 0;
    const auto add = [this](int nFieldId, double value) { SetFieldFloat(float(GetFieldFloat(nFieldId) + value), nFieldId); };
    // The start moment is carried to x by the shear: a moment of 100 with a shear of 20 gives 100
    // - 20 * 3 = 40 at x = 3.
    add(1, pE->Element(0, 0) - pE->Element(0, 1) * x);
    add(2, pE->Element(0, 1));
    if (bPlanar)
        return 1;
    add(4, -pE->Element(0, 3));
    // The horizontal moment takes its shear term with the opposite sign to the vertical one.
    add(5, pE->Element(0, 4) + x * pE->Element(0, 5));
    add(6, pE->Element(0, 5));
    return 1;
}

int CTLastKBSnittRec::AddSectionVector(const CQvMatrise& vector)
{
    const int n = ValueCount(ProgramOfRun(*this));
    if (vector.GetRows() < 1 || vector.GetColumns() < n)
        return 0;
    for (int i = 1; i <= n; ++i)
        SetFieldFloat(float(GetFieldFloat(i) + vector.Element(0, i - 1)), i);
    return 1;
}

int CTLastKBSnittRec::AddLimitedVector(const CQvMatrise& vector)
{
    const int n = ValueCount(ProgramOfRun(*this));
    if (vector.GetRows() < 1 || vector.GetColumns() < n)
        return 0;
    for (int i = 1; i <= n; ++i) {
        // Only a term of opposite sign changes a value that is not 0: 100 with -30 gives 70, with
        // -150 gives 0, and with 30 stays 100. A value of 0 takes the term whole, so the order of
        // the calls can change the result.
        const double b = GetFieldFloat(i), f = vector.Element(0, i - 1);
        double result = b;
        if (b == 0.0)
            result = f;
        else if (b > 0.0 && f < 0.0)
            result = std::max(b + f, 0.0);
        else if (b < 0.0 && f > 0.0)
            result = std::min(b + f, 0.0);
        SetFieldFloat(float(result), i);
    }
    return 1;
}

BOOL CTLastKBSnittRec::SetSecondOrderMoment(double x, int nPlane)
{
    if (nPlane != 2 && nPlane != 3)
        return TRUE;
    // The axial force is read here and not again later, so field 4 must be complete before the
    // call.
    const double a = GetFieldFloat(4) * x;
    const double value = nPlane == 2 ? -a : a;
    double& stored = m_secondOrder[nPlane - 2];
    const double old = stored;
    stored = value;
    // From 100 to 101 the test is 50 against 101 and answers TRUE; from 100 to 103 it is 150
    // against 103 and answers FALSE. A first moment other than 0 is compared with 0 and answers
    // FALSE, so at least a second call is needed.
    return !(50.0 * std::fabs(value - old) > std::max(std::fabs(a), std::fabs(old)));
}

void CTLastKBSnittRec::AddSecondOrderMoment(int nPlane)
{
    // The stored moment stays after it is added, so a second call for the same plane adds it
    // again.
    if (nPlane == 2)
        SetFieldFloat(float(GetFieldFloat(1) + m_secondOrder[0]), 1);
    else if (nPlane == 3)
        SetFieldFloat(float(GetFieldFloat(5) + m_secondOrder[1]), 5);
}

double CTLastKBSnittRec::GetSecondOrderMoment(int nPlane) const
{
    return nPlane == 2 || nPlane == 3 ? m_secondOrder[nPlane - 2] : 0.0;
}
