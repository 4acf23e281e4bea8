/*
 * Keeps the reference to the combination out of files older than version 611, both in the format
 * flags and in the field test.
 */
#include "statics/model/results/GenForskyFeltRec.h"

#include "statics/model/FormatVersion.h"

namespace {

constexpr int kFirstVersionWithReference = 611;

} // namespace

IMPLEMENT_SERIAL(CGenForskyFeltRec, CQvResultRec, VERSIONABLE_SCHEMA | 510)

BOOL CGenForskyFeltRec::GetFormatFlags(DWORD& rFlags)
{
    return CQvResultRec::GetFormatFlags(rFlags)
           && ApplyFileVersion(GetFileVersion(), rFlags, kFirstVersionWithReference, QVFF_OPTIONALFIELDS);
}

BOOL CGenForskyFeltRec::IsFieldInFile(int nFieldId)
{
    // Field 0 is absent in version 610 and present from 611 on; other fields are left to the base.
    if (nFieldId == 0 && GetFileVersion() < kFirstVersionWithReference)
        return FALSE;
    return CQvResultRec::IsFieldInFile(nFieldId);
}
