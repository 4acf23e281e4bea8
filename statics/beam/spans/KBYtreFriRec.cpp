#include "statics/beam/spans/KBYtreFriRec.h"

#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"

#include <array>

IMPLEMENT_SERIAL(CKBYtreFriRec, CYtreFriRec, VERSIONABLE_SCHEMA | 510)

namespace {

constexpr const char* kAllFree = "_  _  _  _  _  _";
// A new record's picture before its flags are set.
constexpr const char* kNewPicture = "xxxxx";

// The locked flags 1 to 6 of the support kinds 0 to 8.
constexpr std::array<std::array<BOOL, 6>, 9> kKindFlags = {{
    {0, 0, 0, 0, 0, 0}, // cantilever end
    {1, 1, 1, 1, 0, 0}, // simple
    {1, 1, 1, 1, 1, 0}, // spring
    {1, 1, 1, 1, 1, 0}, // column below
    {1, 1, 1, 1, 1, 0}, // column above
    {1, 1, 1, 1, 1, 0}, // columns below and above
    {1, 1, 1, 1, 1, 1}, // fixed
    {0, 1, 1, 1, 0, 0}, // roller
    {0, 0, 1, 1, 0, 0}, // lateral support
}};

} // namespace

void CKBYtreFriRec::DoFieldExchange(CQvDataExchange* pDX)
{
    CYtreFriRec::DoFieldExchange(pDX);
    ExchangeString(pDX, &CKBYtreFriRec::m_strPicture, fldPicture, QVF_DEFAULT, 0, kNewPicture);
}

void CKBYtreFriRec::SetFromSupportType(int nKind, DWORD dwPutFlags)
{
    if (nKind < 0 || nKind >= int(kKindFlags.size()))
        return;
    for (int i = 0; i < kFlagCount; ++i) {
        PutFieldInt(kKindFlags[std::size_t(nKind)][std::size_t(i)], dwPutFlags, nullptr, fldAlong + i);
        // A put that asks no validator after the change still keeps the
        // picture in step.
        if (!(dwPutFlags & QVP_VALIDATEAFTER))
            UpdatePicture(fldAlong + i);
    }
}

BOOL CKBYtreFriRec::ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId)
{
    if ((dwFlags & QVP_VALIDATEAFTER) && nFieldId >= fldAlong && nFieldId <= fldRotVertical)
        UpdatePicture(nFieldId);
    return CYtreFriRec::ValidateFieldChange(pValue, dwFlags, pOrigin, nFieldId);
}

void CKBYtreFriRec::UpdatePicture(int nFlag)
{
    CString picture = GetPicture();
    if (picture.GetLength() != kPictureLength)
        picture = kAllFree;
    picture.SetAt(3 * (nFlag - 1), IsLocked(nFlag) ? 'X' : '_');
    SetFieldString(picture, fldPicture);
}
