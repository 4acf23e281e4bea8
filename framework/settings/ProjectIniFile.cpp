/*
 * Stores the page layout of printouts as typed keys in one ini store, which the constructor binds
 * to a file or to the standard registry key. The constants and tables below serve both the
 * getters, as fallback for a missing key, and WriteDefaults, so the two agree. A font is kept as a
 * single text: SetFont builds it with FormatFontText, and GetFont takes it apart with
 * ParseFontText and falls back to the table when that fails. Indexes are checked against the table
 * sizes before a table is touched.
 */
#include "framework/settings/ProjectIniFile.h"

#include "framework/settings/SettingsText.h"
#include "resources/framework_resourcesIds.h"

#include <algorithm>
#include <climits>
#include <cstring>

IMPLEMENT_DYNAMIC(CProjectIniFile, CQvIniFile)

namespace {

constexpr const char* kProject = "Project";
constexpr const char* kLayout = "PageLayout";
constexpr const char* kFirstPage = "FirstPageText";
constexpr const char* kLastPage = "LastPageText";
constexpr const char* kBlankLines = "BlankLines";
constexpr const char* kFonts = "Fonts";
constexpr const char* kCount = "Count";

constexpr double kDefaultTopMargin = 10.0;
constexpr double kDefaultBottomMargin = 10.0;
constexpr double kDefaultLeftMargin = 20.0;
constexpr double kDefaultRightMargin = 10.0;
// A float, so that the fallback in GetPenWidth1 and the value SetPenWidth1 writes are the same
// number once widened to double.
constexpr float kDefaultPenWidth1 = 0.1f;
constexpr int kDefaultPagenoStart = 1;

// Indexed by text type. If kBlankLineTypes grows without a new entry here, the added type silently
// gets 0.
constexpr int kDefaultBlanks[CProjectIniFile::kBlankLineTypes] = {1, 1, 1, 1, 1, 1, 0};

struct DefaultFont {
    LONG height;
    LONG weight;
    BYTE underline;
    int size; // tenths of a point
};
// The heights match the sizes at 96 dots per inch: 20 pt is 20 * 96 / 72 = 26.67, hence -27. A
// negative height in a LOGFONT means character height. Keep both in step when changing a size.
constexpr DefaultFont kDefaultFonts[CProjectIniFile::kFontTypes] = {
    {-27, 700, 0, 200}, {-21, 400, 0, 160}, {-12, 400, 0, 90}, {-12, 400, 0, 90},
    {-11, 400, 0, 80},  {-15, 700, 1, 110}, {-13, 700, 1, 100}, {-12, 700, 0, 90},
    {-12, 700, 1, 90},  {-12, 400, 0, 90},  {-12, 400, 0, 90},  {-11, 400, 0, 80},
};

bool IsBlankLineType(int n) { return n >= 0 && n < CProjectIniFile::kBlankLineTypes; }
bool IsFontType(int n) { return n >= 0 && n < CProjectIniFile::kFontTypes; }

CString BlanksKey(int n) { return CQvIniFile::MakeNumberedKey("Blanks", n); }
CString FontKey(int n) { return CQvIniFile::MakeNumberedKey("Font", n); }

// The caller must have checked n: for an index outside the table GetDefaultFont sets nothing, and
// font would be formatted uninitialised.
CString DefaultFontText(int n)
{
    LOGFONT font;
    int size = 0;
    LONG colour = 0;
    CProjectIniFile::GetDefaultFont(n, font, size, colour);
    CString text;
    CProjectIniFile::FormatFontText(font, size, colour, text);
    return text;
}

} // namespace

CProjectIniFile::CProjectIniFile(const char* pszPath)
{
    // Null alone selects the registry key; an empty path still counts as a path.
    if (pszPath)
        LocateFile(pszPath, nullptr, nullptr, FALSE);
    else
        OpenRegistryKey(kKeyPath, FALSE);
}

BOOL CProjectIniFile::SetTitle(const char* pszTitle) { return WriteString(kProject, "Title", pszTitle); }

int CProjectIniFile::GetFlag() { return ReadInt(kLayout, "Flag", kDefaultFlag); }
BOOL CProjectIniFile::SetFlag(int nFlag) { return WriteInt(kLayout, "Flag", nFlag); }

double CProjectIniFile::GetTopMargin() { return ReadDouble(kLayout, "TopMargin", kDefaultTopMargin); }
BOOL CProjectIniFile::SetTopMargin(float fValue) { return WriteDouble(kLayout, "TopMargin", fValue); }
double CProjectIniFile::GetBottomMargin() { return ReadDouble(kLayout, "BottomMargin", kDefaultBottomMargin); }
BOOL CProjectIniFile::SetBottomMargin(float fValue) { return WriteDouble(kLayout, "BottomMargin", fValue); }
double CProjectIniFile::GetLeftMargin() { return ReadDouble(kLayout, "LeftMargin", kDefaultLeftMargin); }
BOOL CProjectIniFile::SetLeftMargin(float fValue) { return WriteDouble(kLayout, "LeftMargin", fValue); }
double CProjectIniFile::GetRightMargin() { return ReadDouble(kLayout, "RightMargin", kDefaultRightMargin); }
BOOL CProjectIniFile::SetRightMargin(float fValue) { return WriteDouble(kLayout, "RightMargin", fValue); }
double CProjectIniFile::GetPenWidth1() { return ReadDouble(kLayout, "PenWidth1", kDefaultPenWidth1); }
BOOL CProjectIniFile::SetPenWidth1(float fValue) { return WriteDouble(kLayout, "PenWidth1", fValue); }

int CProjectIniFile::GetPagenoStart() { return ReadInt(kLayout, "PagenoStart", kDefaultPagenoStart); }
BOOL CProjectIniFile::SetPagenoStart(int nStart) { return WriteInt(kLayout, "PagenoStart", nStart); }

int CProjectIniFile::GetPagenoPrefix(CString& rText)
{
    // The prefix is read and written in quoted form, unlike the header and footer texts, so getter
    // and setter have to change together.
    return ReadQuotedString(kLayout, "PagenoPrefix", AfxLoadString(IDS_PAGE_NUMBER_PREFIX), rText);
}
BOOL CProjectIniFile::SetPagenoPrefix(const char* pszText) { return WriteQuotedString(kLayout, "PagenoPrefix", pszText); }

int CProjectIniFile::GetHeaderText(CString& rText) { return ReadString(kLayout, "HeaderText", nullptr, rText); }
BOOL CProjectIniFile::SetHeaderText(const char* pszText) { return WriteString(kLayout, "HeaderText", pszText); }
int CProjectIniFile::GetFooterText(CString& rText) { return ReadString(kLayout, "FooterText", nullptr, rText); }
BOOL CProjectIniFile::SetFooterText(const char* pszText) { return WriteString(kLayout, "FooterText", pszText); }
int CProjectIniFile::GetInitials(CString& rText) { return ReadString(kLayout, "Initials", nullptr, rText); }
BOOL CProjectIniFile::SetInitials(const char* pszText) { return WriteString(kLayout, "Initials", pszText); }

void CProjectIniFile::GetFirstPageText(CString& rText) { ReadLines(kFirstPage, nullptr, rText); }
BOOL CProjectIniFile::SetFirstPageText(const char* pszText) { return WriteLines(kFirstPage, pszText); }
void CProjectIniFile::GetLastPageText(CString& rText) { ReadLines(kLastPage, nullptr, rText); }
BOOL CProjectIniFile::SetLastPageText(const char* pszText) { return WriteLines(kLastPage, pszText); }

int CProjectIniFile::GetBlankLinesCount()
{
    // The limit is applied on reading, not in the setter: a stored 50 comes back as 7 and a stored
    // -1 as 0. A loop up to this count therefore stays inside the table.
    return std::clamp<LONG>(ReadInt(kBlankLines, kCount, kBlankLineTypes), 0, kBlankLineTypes);
}

BOOL CProjectIniFile::SetBlankLinesCount(int nCount) { return WriteInt(kBlankLines, kCount, nCount); }

int CProjectIniFile::GetBlankLines(int n)
{
    // The index check has to come before the default is fetched from the table. The stored value
    // itself is passed on without a limit.
    return IsBlankLineType(n) ? ReadInt(kBlankLines, BlanksKey(n), kDefaultBlanks[n]) : 0;
}

BOOL CProjectIniFile::SetBlankLines(int n, int nValue)
{
    return IsBlankLineType(n) && WriteInt(kBlankLines, BlanksKey(n), nValue);
}

int CProjectIniFile::GetDefaultBlankLines(int n)
{
    return IsBlankLineType(n) ? kDefaultBlanks[n] : 0;
}

int CProjectIniFile::GetFontCount()
{
    // Capped as the blank-line count is: a stored 40 reads as 12.
    return std::clamp<LONG>(ReadInt(kFonts, kCount, kFontTypes), 0, kFontTypes);
}

BOOL CProjectIniFile::SetFontCount(int nCount) { return WriteInt(kFonts, kCount, nCount); }

BOOL CProjectIniFile::GetDefaultFont(int n, LOGFONT& rFont, int& rSize, LONG& rColour)
{
    if (!IsFontType(n))
        return FALSE;
    const DefaultFont& d = kDefaultFonts[n];
    // Clearing the whole structure gives the fields not set below the value 0.
    rFont = LOGFONT{};
    rFont.lfHeight = d.height;
    rFont.lfWeight = d.weight;
    rFont.lfUnderline = d.underline;
    rFont.lfQuality = 2;
    rFont.lfPitchAndFamily = 34;
    std::strcpy(rFont.lfFaceName, "Arial");
    rSize = d.size;
    rColour = 0;
    return TRUE;
}

int CProjectIniFile::GetFont(int n, LOGFONT& rFont, int& rSize, LONG& rColour)
{
    if (!IsFontType(n))
        return 0;
    const CString defaultText = DefaultFontText(n);
    CString text;
    // The default goes in as text, so a missing key takes the same way through the parser as a
    // stored font.
    ReadString(kFonts, FontKey(n), defaultText, text);
    if (ParseFontText(text, rFont, rSize, rColour))
        return text.GetLength();
    // Reached when the stored text is malformed. The parser has set nothing by then, and the
    // length returned is that of the default text, not of the rejected one.
    GetDefaultFont(n, rFont, rSize, rColour);
    return defaultText.GetLength();
}

BOOL CProjectIniFile::SetFont(int n, const LOGFONT& rFont, int nSize, LONG nColour)
{
    if (!IsFontType(n))
        return FALSE;
    CString text;
    FormatFontText(rFont, nSize, nColour, text);
    return WriteString(kFonts, FontKey(n), text);
}

void CProjectIniFile::FormatFontText(const LOGFONT& rFont, int nSize, LONG nColour, CString& rText)
{
    const LOGFONT& f = rFont;
    // A face name may fill its array without a terminating zero; the bounded copy supplies the one
    // that "%s" needs.
    const std::string face(f.lfFaceName, ::strnlen(f.lfFaceName, LF_FACESIZE));
    // Colour and size come before the font's own numbers, and ParseFontText picks them by
    // position. The default of type 0 becomes "0,200,-27,0,0,0,700,0,0,0,0,0,0,2,34,Arial".
    rText.Format("%li,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%s", long(nColour), nSize, int(f.lfHeight),
                 int(f.lfWidth), int(f.lfEscapement), int(f.lfOrientation), int(f.lfWeight), int(f.lfItalic),
                 int(f.lfUnderline), int(f.lfStrikeOut), int(f.lfCharSet), int(f.lfOutPrecision),
                 int(f.lfClipPrecision), int(f.lfQuality), int(f.lfPitchAndFamily), face.c_str());
}

BOOL CProjectIniFile::ParseFontText(const char* pszText, LOGFONT& rFont, int& rSize, LONG& rColour)
{
    constexpr int kNumbers = 15;
    // The first seven numbers are 32-bit, the last eight bytes.
    constexpr int kFirstByte = 7;
    const std::string_view text(pszText ? pszText : "");
    LONGLONG n[kNumbers] = {};
    std::size_t pos = 0;
    for (int i = 0; i < kNumbers; ++i) {
        if (i > 0) {
            // The comma must follow the number directly. A blank before it fails, while white
            // space after it is skipped by the scan of the next number.
            if (pos >= text.size() || text[pos] != ',')
                return FALSE;
            ++pos;
        }
        std::size_t used = 0;
        // As "%i" scans: base by prefix, leading white space skipped.
        n[i] = SettingsText::ScanInteger(text.substr(pos), 0, &used);
        // Checked in 64 bits before the casts below, so none of them can lose digits. The weight,
        // index 6, may be any 32-bit number; italic, index 7, must lie from 0 to 255.
        const LONGLONG lo = i < kFirstByte ? INT32_MIN : 0;
        const LONGLONG hi = i < kFirstByte ? INT32_MAX : 255;
        if (used == 0 || n[i] < lo || n[i] > hi)
            return FALSE;
        pos += used;
    }
    // Built in a zeroed local, so that a failure above leaves the caller's values alone.
    LOGFONT font{};
    font.lfHeight = LONG(n[2]);
    font.lfWidth = LONG(n[3]);
    font.lfEscapement = LONG(n[4]);
    font.lfOrientation = LONG(n[5]);
    font.lfWeight = LONG(n[6]);
    font.lfItalic = BYTE(n[7]);
    font.lfUnderline = BYTE(n[8]);
    font.lfStrikeOut = BYTE(n[9]);
    font.lfCharSet = BYTE(n[10]);
    font.lfOutPrecision = BYTE(n[11]);
    font.lfClipPrecision = BYTE(n[12]);
    font.lfQuality = BYTE(n[13]);
    font.lfPitchAndFamily = BYTE(n[14]);
    // The face is optional: a text ending after the fifteenth number gives an empty name. Commas
    // within the name are kept, as the rest is not split further.
    if (pos < text.size() && text[pos] == ',') {
        const CString face = CString(text.substr(pos + 1)).Left(LF_FACESIZE - 1);
        // Copies no terminator; the cut to 31 characters and the zeroed array provide it.
        std::memcpy(font.lfFaceName, face.c_str(), std::size_t(face.GetLength()));
    }
    rFont = font;
    rSize = int(n[1]);
    rColour = LONG(n[0]);
    return TRUE;
}

BOOL CProjectIniFile::WriteDefaults()
{
    // Collected with &= so that a failed write does not stop the later ones; the result tells
    // whether they all succeeded. The title is left as it stands.
    BOOL ok = SetFlag(kDefaultFlag);
    ok &= WriteDouble(kLayout, "TopMargin", kDefaultTopMargin);
    ok &= WriteDouble(kLayout, "BottomMargin", kDefaultBottomMargin);
    ok &= WriteDouble(kLayout, "LeftMargin", kDefaultLeftMargin);
    ok &= WriteDouble(kLayout, "RightMargin", kDefaultRightMargin);
    ok &= SetPenWidth1(kDefaultPenWidth1);
    ok &= SetPagenoStart(kDefaultPagenoStart);
    ok &= SetPagenoPrefix(AfxLoadString(IDS_PAGE_NUMBER_PREFIX));
    ok &= SetHeaderText("");
    ok &= SetFooterText("");
    ok &= SetInitials("");
    ok &= SetFirstPageText("");
    ok &= SetLastPageText("");
    ok &= SetBlankLinesCount(kBlankLineTypes);
    for (int n = 0; n < kBlankLineTypes; ++n)
        ok &= SetBlankLines(n, kDefaultBlanks[n]);
    ok &= SetFontCount(kFontTypes);
    for (int n = 0; n < kFontTypes; ++n)
        ok &= WriteString(kFonts, FontKey(n), DefaultFontText(n));
    return ok;
}
