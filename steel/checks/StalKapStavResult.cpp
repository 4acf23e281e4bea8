/*
 * Ties the result record of a member check to the record framework. DoFieldExchange joins field
 * ids to members and defaults, and ResolvePointer turns the stored index of the capacity link back
 * into a record of the owner's list. Older files are handled in two places: GetFormatFlags looks
 * at the record as a whole, IsFieldInFile at single fields. A new field therefore needs its id,
 * its exchange call and its version gate changed together.
 */
#include "steel/checks/StalKapStavResult.h"

#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "statics/model/FormatVersion.h"
#include "statics/model/TekKjoringRec.h"
#include "steel/checks/KapResultLinks.h"
#include "steel/checks/StaalKapStavRec.h"

#include <cfloat>
#include <initializer_list>
#include <utility>

IMPLEMENT_SERIAL(CStalKapStavResult, CQvRecord, VERSIONABLE_SCHEMA | 510)

CStaalKapStavRec* CStalKapStavResult::GetCapacity()
{
    return dynamic_cast<CStaalKapStavRec*>(GetFieldRecord(fldCapacity));
}

CQvRecord* CStalKapStavResult::GetCombination()
{
    // The combination is not stored here but reached through the capacity record, so it is null
    // whenever that link is empty or holds a record of another type.
    CStaalKapStavRec* pCapacity = GetCapacity();
    return pCapacity ? pCapacity->GetReference() : nullptr;
}

void CStalKapStavResult::DoFieldExchange(CQvDataExchange* pDX)
{
    using R = CStalKapStavResult;
    const auto floats = [pDX](std::initializer_list<std::pair<int, float R::*>> fields) {
        for (const auto& [nId, pMember] : fields)
            ExchangeFloat(pDX, pMember, nId, 0, 0, nullptr, 0, 0, 0, 0, 0);
    };
    // Unlike the floats, these fields pass a default of their own together with QVF_DEFAULT,
    // because 0 does not mean "not set" for all of them.
    const auto ints = [pDX](std::initializer_list<std::pair<int, int R::*>> fields, int nDefault) {
        for (const auto& [nId, pMember] : fields)
            ExchangeInt(pDX, pMember, nId, QVF_DEFAULT, 0, nullptr, nDefault, 0, 0, 0, 0);
    };
    // The calls follow the field ids from 0 to 39, which is why the integer and float groups are
    // split; keep that order when adding a field.
    ExchangeRecord(pDX, &R::m_capacity, fldCapacity, 0);
    // Curve 0 is a real buckling curve (a0), so a curve that is not set has to be -1. The class
    // may use 0, as section classes start at 1.
    ints({{fldCurveY, &R::m_nCurveY}, {fldCurveZ, &R::m_nCurveZ}}, -1);
    ints({{fldClass, &R::m_nClass}}, 0);
    floats({{fldImperfectionY, &R::m_fImperfectionY}, {fldImperfectionZ, &R::m_fImperfectionZ},
            {fldBetaA, &R::m_fBetaA}, {fldBetaW, &R::m_fBetaW}, {fldChiY, &R::m_fChiY}, {fldChiZ, &R::m_fChiZ},
            {fldChiLT, &R::m_fChiLT}, {fldLambdaY, &R::m_fLambdaY}, {fldLambdaZ, &R::m_fLambdaZ},
            {fldRelLambdaY, &R::m_fRelLambdaY}, {fldRelLambdaZ, &R::m_fRelLambdaZ},
            {fldRelLambdaLT, &R::m_fRelLambdaLT}, {fldMcr, &R::m_fMcr}, {fldNkyd, &R::m_fNkyd},
            {fldNkzd, &R::m_fNkzd}, {fldMdb, &R::m_fMdb}, {fldNChiY, &R::m_fNChiY}, {fldNChiZ, &R::m_fNChiZ},
            {fldMuY, &R::m_fMuY}, {fldMuZ, &R::m_fMuZ}, {fldMuLT, &R::m_fMuLT}, {fldKy, &R::m_fKy},
            {fldKz, &R::m_fKz}, {fldKLT, &R::m_fKLT}, {fldUtnY, &R::m_fUtnY}, {fldUtnZ, &R::m_fUtnZ},
            {fldUtnLT, &R::m_fUtnLT}, {fldUtnS, &R::m_fUtnS}, {fldVonMises, &R::m_fVonMises}});
    ExchangeString(pDX, &R::m_strMethod, fldMethod, 0, 0, nullptr);
    ints({{fldWebBuckling, &R::m_nWebBuckling}}, 0);
    floats({{fldShearBuckling, &R::m_fShearBuckling}, {fldChiW, &R::m_fChiW}, {fldLambdaW, &R::m_fLambdaW}});
    ints({{fldPlateBuckling, &R::m_nPlateBuckling}}, 0);
    // Not computed until a fire combination is checked.
    ExchangeFloat(pDX, &R::m_fThetaCr, fldThetaCr, QVF_DEFAULT, 0, nullptr, kThetaCrNotComputed, 0, 0, 0, 0);
    // The program's settings for its run.
    if (CTekKjoringRec* pRun = CTekKjoringRec::FromRecord(GetRootRecord()))
        pRun->DoChildFieldExchange(pDX, this, kRecordType);
}

CQvRecord* CStalKapStavResult::ResolvePointer(int nFieldId, int nStoredIndex)
{
    // Only the capacity link is looked up in the owner's list; the base class answers for the
    // other ids.
    if (nFieldId == fldCapacity)
        return ResolveInOwnerList(this, CStaalKapStavRec::kRecordType, nStoredIndex);
    return CQvRecord::ResolvePointer(nFieldId, nStoredIndex);
}

BOOL CStalKapStavResult::GetFormatFlags(DWORD& rFlags)
{
    // The version step runs only when the base class has succeeded; otherwise its FALSE is
    // returned.
    return CQvRecord::GetFormatFlags(rFlags)
           && ApplyFileVersion(GetFileVersion(), rFlags, kFirstVersionWithTemperature, QVFF_OPTIONALFIELDS);
}

BOOL CStalKapStavResult::IsFieldInFile(int nFieldId)
{
    // The range test relies on the web fields having adjacent ids, 34 to 38. A file of version 611
    // has neither these nor the temperature, 612 has the web fields only, and 613 has both.
    if (nFieldId >= fldWebBuckling && nFieldId <= fldPlateBuckling && GetFileVersion() < kFirstVersionWithWeb)
        return FALSE;
    if (nFieldId == fldThetaCr && GetFileVersion() < kFirstVersionWithTemperature)
        return FALSE;
    return CQvRecord::IsFieldInFile(nFieldId);
}
