/*
 * Cuts a filter string into entries, moving from bar to bar: a description up to one '|', its
 * patterns up to the next, which SplitPatterns divides at ';'.
 */
#include "platform/ui/commdlg/FileFilter.h"

namespace {

std::vector<CString> SplitPatterns(const CString& text)
{
    std::vector<CString> patterns;
    int start = 0;
    // After a ';' at the end, start equals the length; that last empty piece is dropped like other
    // blank ones.
    while (start <= text.GetLength()) {
        int end = text.Find(';', start);
        if (end < 0)
            end = text.GetLength();
        CString pattern = text.Mid(start, end - start);
        pattern.Trim();
        if (!pattern.IsEmpty())
            patterns.push_back(pattern);
        start = end + 1;
    }
    return patterns;
}

} // namespace

std::vector<CFileFilter> ParseFileFilter(const char* pszFilter)
{
    std::vector<CFileFilter> filters;
    const CString text(pszFilter);
    int start = 0;
    while (start < text.GetLength()) {
        const int bar = text.Find('|', start);
        if (bar < 0)
            break; // a description without its patterns
        const CString description = text.Mid(start, bar - start);
        if (description.IsEmpty())
            break; // "||" ends the string
        int end = text.Find('|', bar + 1);
        if (end < 0)
            end = text.GetLength();
        if (end == bar + 1)
            break; // "||" after a description ends the string too
        std::vector<CString> patterns = SplitPatterns(text.Mid(bar + 1, end - bar - 1));
        if (!patterns.empty())
            filters.push_back(CFileFilter{description, std::move(patterns)});
        // In "A|*.a;*.b||" bar is 1 and end is 9, so the patterns are the 7 characters from 2. The
        // next round starts at 10, finds an empty description and stops.
        start = end + 1;
    }
    return filters;
}
