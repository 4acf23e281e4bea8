/*
 * Moves the fields of a cross-section geometry through a data exchange and guards changes to them.
 * The exchange takes the geometry's own fields first, then the administrator fields, and last lets
 * the run record take part. An accepted change of a field leads to Recompute, where derived
 * classes refresh what they derive.
 */
#include "statics/model/TGeomQvRec.h"

#include "framework/records/QvDataExchange.h"
#include "statics/model/FormatVersion.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/TekKjoringRec.h"

IMPLEMENT_SERIAL(CTGeomQvRec, CQvElemData, VERSIONABLE_SCHEMA | 510)

namespace {

constexpr int kFirstVersionWithStandard = 602;

} // namespace

void CTGeomQvRec::DoFieldExchange(CQvDataExchange* pDX)
{
    ExchangeString(pDX, &CTGeomQvRec::m_strName, fldName, QVF_DEFAULT, 0, nullptr);
    ExchangeInt(pDX, &CTGeomQvRec::m_nKind, fldKind, QVF_KIND | QVF_DEFAULT, 0, nullptr, GetClassKind(), 0, 0, 0, 0);
    float CTGeomQvRec::* const values[] = {&CTGeomQvRec::m_fValue2, &CTGeomQvRec::m_fValue3, &CTGeomQvRec::m_fValue4,
                                           &CTGeomQvRec::m_fValue5, &CTGeomQvRec::m_fValue6, &CTGeomQvRec::m_fValue7};
    // Pairs each value with its field number by position: i = 0 gives field 2 and i = 5 gives
    // field 7, just below fldStandard (8). The order of the array must therefore follow the field
    // numbers.
    for (int i = 0; i < 6; ++i)
        ExchangeFloat(pDX, values[i], fldArea + i, 0, 0, nullptr, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    ExchangeBool(pDX, &CTGeomQvRec::m_bStandard, fldStandard, QVF_DEFAULT, 0, FALSE);
    ExchangeAdministratorFields(pDX);
    if (CTekKjoringRec* pRun = GetRunRecord())
        pRun->DoChildFieldExchange(pDX, this, QVL_GEOMETRIES);
}

BOOL CTGeomQvRec::ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId)
{
    if (!CQvElemData::ValidateFieldChange(pValue, dwFlags, pOrigin, nFieldId))
        return FALSE;
    // Reached only when the base class has accepted the change, so a refused value never triggers
    // a recomputation.
    Recompute();
    return TRUE;
}

void CTGeomQvRec::SetStandard(BOOL bStandard)
{
    PutFieldInt(bStandard, QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER, nullptr, fldStandard);
}

BOOL CTGeomQvRec::GetFormatFlags(DWORD& rFlags)
{
    // Uses the same version limit as IsFieldInFile; the two must change together.
    return CQvElemData::GetFormatFlags(rFlags)
           && ApplyFileVersion(GetFileVersion(), rFlags, kFirstVersionWithStandard, QVFF_OPTIONALFIELDS);
}

BOOL CTGeomQvRec::IsFieldInFile(int nFieldId)
{
    // File version 601 answers FALSE for the standard flag, while 602 leaves the answer to the
    // base class.
    if (nFieldId == fldStandard && GetFileVersion() < kFirstVersionWithStandard)
        return FALSE;
    return CQvElemData::IsFieldInFile(nFieldId);
}
