#pragma once
// CIniDocument: the text of a private INI file, with the reading and
// editing rules of Windows profile files: section and key names compare
// without regard to case; values are trimmed and lose one pair of enclosing
// quotes on reading; edits keep every other line as it was.

#include "platform/core/String.h"

#include <string_view>
#include <vector>

class CIniDocument {
public:
    // Text as read from the file (UTF-8 when valid, else Windows-1252).
    void Parse(std::string_view bytes);
    // The file's bytes: Windows-1252, CR LF line ends.
    std::string ToBytes() const;

    bool GetValue(const char* pszSection, const char* pszKey, CString& rValue) const;
    // Sets a value, adding the key (at the end of its section) or the
    // section (at the end of the file) when missing.
    void SetValue(const char* pszSection, const char* pszKey, const char* pszValue);
    void DeleteKey(const char* pszSection, const char* pszKey);
    void DeleteSection(const char* pszSection);

    bool HasSection(const char* pszSection) const;
    std::vector<CString> GetKeyNames(const char* pszSection) const;

private:
    struct Line {
        CString text;    // the whole line as it stands
        CString section; // for a section header
        CString key;     // for a key line
        bool isSection = false;
        bool isKey = false;
    };
    static Line MakeLine(const CString& text);
    // Index of a section's header line, or -1.
    int FindSection(const char* pszSection) const;
    // One past the section's last line.
    std::size_t SectionEnd(int nHeader) const;
    int FindKey(int nHeader, const char* pszKey) const;

    std::vector<Line> m_lines;
};
