/*
 * Keeps an INI file as a list of lines, each holding its original text beside the section or key
 * name found in it. Lookups go by those names, first to a header and then to a key before the next
 * header, while values are cut from the text when asked for. Edits replace, insert or erase whole
 * lines, and ToBytes joins the texts again, so comments and unrecognised lines survive a round
 * trip.
 */
#include "platform/core/IniDocument.h"

namespace {

CString Trimmed(const CString& s)
{
    CString t = s;
    t.Trim();
    return t;
}

} // namespace

CIniDocument::Line CIniDocument::MakeLine(const CString& text)
{
    Line line;
    line.text = text;
    const CString t = Trimmed(text);
    // A line that opens with '[' is never a key, even if it holds '=' and lacks the closing
    // bracket.
    if (t.GetLength() >= 2 && t[0] == '[') {
        const int close = t.Find(']');
        if (close > 0) {
            line.isSection = true;
            line.section = Trimmed(t.Mid(1, close - 1));
        }
    } else if (!t.IsEmpty() && t[0] != ';') {
        const int eq = t.Find('=');
        // The '=' must follow at least one character, so "=5" stays plain text without a name.
        if (eq > 0) {
            line.isKey = true;
            line.key = Trimmed(t.Left(eq));
        }
    }
    return line;
}

void CIniDocument::Parse(std::string_view bytes)
{
    m_lines.clear();
    const CString text = CString::FromTextFileBytes(bytes);
    std::string_view rest(text.view());
    while (!rest.empty()) {
        const std::size_t eol = rest.find('\n');
        std::string_view line = rest.substr(0, eol);
        // A final line without a line break is still taken, and a closing line break adds no empty
        // line after it.
        rest = eol == std::string_view::npos ? std::string_view() : rest.substr(eol + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        m_lines.push_back(MakeLine(CString(line)));
    }
}

std::string CIniDocument::ToBytes() const
{
    std::string out;
    for (const Line& line : m_lines) {
        out += line.text.ToCp1252();
        // Every line gets an ending, including a last one that had none when parsed.
        out += "\r\n";
    }
    return out;
}

int CIniDocument::FindSection(const char* pszSection) const
{
    // The first header of that name wins; keys under a repeated header are not reached.
    for (std::size_t i = 0; i < m_lines.size(); ++i)
        if (m_lines[i].isSection && m_lines[i].section.CompareNoCase(pszSection) == 0)
            return int(i);
    return -1;
}

std::size_t CIniDocument::SectionEnd(int nHeader) const
{
    std::size_t i = std::size_t(nHeader) + 1;
    while (i < m_lines.size() && !m_lines[i].isSection)
        ++i;
    // Equals the line count for the last section, so it serves as an end bound and not always as a
    // valid index.
    return i;
}

int CIniDocument::FindKey(int nHeader, const char* pszKey) const
{
    const std::size_t end = SectionEnd(nHeader);
    for (std::size_t i = std::size_t(nHeader) + 1; i < end; ++i)
        if (m_lines[i].isKey && m_lines[i].key.CompareNoCase(pszKey) == 0)
            return int(i);
    return -1;
}

bool CIniDocument::GetValue(const char* pszSection, const char* pszKey, CString& rValue) const
{
    const int header = FindSection(pszSection);
    const int line = header < 0 ? -1 : FindKey(header, pszKey);
    if (line < 0)
        return false;
    const CString& text = m_lines[std::size_t(line)].text;
    // Only the first '=' separates, so "path=a=b" gives "a=b".
    CString value = Trimmed(text.Mid(text.Find('=') + 1));
    const int n = value.GetLength();
    // The length check keeps a lone quote from counting as both ends. Blanks inside the quotes
    // stay, since trimming came before.
    if (n >= 2 && (value[0] == '"' || value[0] == '\'') && value[n - 1] == value[0])
        value = value.Mid(1, n - 2);
    rValue = value;
    return true;
}

void CIniDocument::SetValue(const char* pszSection, const char* pszKey, const char* pszValue)
{
    // A line break would end the line early and turn the rest into
    // another key.
    CString value(pszValue);
    value.Replace('\r', ' ');
    value.Replace('\n', ' ');
    const CString text = CString(pszKey) + "=" + value;
    int header = FindSection(pszSection);
    if (header < 0) {
        m_lines.push_back(MakeLine("[" + CString(pszSection) + "]"));
        header = int(m_lines.size()) - 1;
    }
    if (const int line = FindKey(header, pszKey); line >= 0) {
        // Built anew through MakeLine so that the stored name matches the text; the key takes the
        // caller's spelling.
        m_lines[std::size_t(line)] = MakeLine(text);
        return;
    }
    // After the section's last non-blank line, so blank separators stay
    // between sections.
    std::size_t at = SectionEnd(header);
    // With the header at 0, a key at 1, a blank at 2 and the next header at 3, the new line goes
    // in at 2. The bound keeps it below its own header.
    while (at > std::size_t(header) + 1 && Trimmed(m_lines[at - 1].text).IsEmpty())
        --at;
    m_lines.insert(m_lines.begin() + std::ptrdiff_t(at), MakeLine(text));
}

void CIniDocument::DeleteKey(const char* pszSection, const char* pszKey)
{
    const int header = FindSection(pszSection);
    if (header < 0)
        return;
    if (const int line = FindKey(header, pszKey); line >= 0)
        m_lines.erase(m_lines.begin() + line);
}

void CIniDocument::DeleteSection(const char* pszSection)
{
    const int header = FindSection(pszSection);
    // The range runs up to the next header, so blank lines and comments standing before that
    // header go too.
    if (header >= 0)
        m_lines.erase(m_lines.begin() + header, m_lines.begin() + std::ptrdiff_t(SectionEnd(header)));
}

bool CIniDocument::HasSection(const char* pszSection) const
{
    return FindSection(pszSection) >= 0;
}

std::vector<CString> CIniDocument::GetKeyNames(const char* pszSection) const
{
    std::vector<CString> keys;
    const int header = FindSection(pszSection);
    if (header >= 0)
        for (std::size_t i = std::size_t(header) + 1, end = SectionEnd(header); i < end; ++i)
            if (m_lines[i].isKey)
                keys.push_back(m_lines[i].key);
    // Names come in file order with repeats kept; an unknown section gives an empty list.
    return keys;
}
