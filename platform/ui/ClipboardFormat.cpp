/*
 * Keeps the registered format names in one list, where a format's number is 0xC000 plus the name's
 * index. Entries are only appended, which keeps the numbers already given out valid. Both lookups
 * go from number to name through FindName.
 */
#include "platform/ui/ClipboardFormat.h"

#include <QByteArray>

#include <vector>

namespace {

constexpr UINT kFirstFormat = 0xC000;
constexpr UINT kLastFormat = 0xFFFF;

std::vector<CString>& Names()
{
    static std::vector<CString> s_names;
    return s_names;
}

const CString* FindName(UINT nFormat)
{
    const std::vector<CString>& names = Names();
    if (nFormat < kFirstFormat || nFormat - kFirstFormat >= names.size())
        return nullptr;
    // Points into the vector, so a later registration can invalidate it; the callers copy the name
    // at once.
    return &names[nFormat - kFirstFormat];
}

} // namespace

UINT RegisterClipboardFormat(const char* pszFormat)
{
    const CString name(pszFormat);
    if (name.IsEmpty() || name.GetLength() > kMaxClipboardFormatName)
        return 0;
    std::vector<CString>& names = Names();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i].CompareNoCase(name) == 0)
            return kFirstFormat + UINT(i);
    // The numbers end at 0xFFFF, which leaves room for 16384 names. A full list still answers for
    // names it already holds, as the search comes first.
    if (names.size() > kLastFormat - kFirstFormat)
        return 0;
    names.push_back(name);
    return kFirstFormat + UINT(names.size() - 1);
}

BOOL GetClipboardFormatName(UINT nFormat, CString& rName)
{
    const CString* pName = FindName(nFormat);
    rName = pName ? *pName : CString();
    return pName != nullptr;
}

CString GetClipboardFormatMimeType(UINT nFormat)
{
    const CString* pName = FindName(nFormat);
    if (!pName)
        return CString();
    const QByteArray encoded = QByteArray(pName->c_str()).toPercentEncoding();
    return CString("application/x-qmtw-") + CString(encoded.constData(), int(encoded.size()));
}
