#pragma once
// CProjectIniFile: the page layout of printed output (margins, line width,
// page numbering, texts of the first and last page, header and footer,
// initials, blank lines and the font of each text type). It lives in the
// user's standard key "Software\XRB\VANTO\Kestin" or in a project or
// template file (".vqb"). Counts read from a file are capped to the tables
// of defaults, and a malformed font text reads as the default font.

#include "framework/settings/QvIniFile.h"

class CProjectIniFile : public CQvIniFile {
    DECLARE_DYNAMIC(CProjectIniFile)
public:
    static constexpr int kBlankLineTypes = 7;
    static constexpr int kFontTypes = 12;
    static constexpr LONG kDefaultFlag = 125796318; // 0x77F7FDE
    static constexpr const char* kKeyPath = "Software\\XRB\\VANTO\\Kestin";

    // With a path: that file, used as given. Without: the standard key,
    // created when missing.
    explicit CProjectIniFile(const char* pszPath = nullptr);

    BOOL SetTitle(const char* pszTitle);

    int GetFlag();
    BOOL SetFlag(int nFlag);
    double GetTopMargin();
    BOOL SetTopMargin(float fValue);
    double GetBottomMargin();
    BOOL SetBottomMargin(float fValue);
    double GetLeftMargin();
    BOOL SetLeftMargin(float fValue);
    double GetRightMargin();
    BOOL SetRightMargin(float fValue);
    double GetPenWidth1();
    BOOL SetPenWidth1(float fValue);
    int GetPagenoStart();
    BOOL SetPagenoStart(int nStart);
    int GetPagenoPrefix(CString& rText);
    BOOL SetPagenoPrefix(const char* pszText);
    int GetHeaderText(CString& rText);
    BOOL SetHeaderText(const char* pszText);
    int GetFooterText(CString& rText);
    BOOL SetFooterText(const char* pszText);
    int GetInitials(CString& rText);
    BOOL SetInitials(const char* pszText);

    void GetFirstPageText(CString& rText);
    BOOL SetFirstPageText(const char* pszText);
    void GetLastPageText(CString& rText);
    BOOL SetLastPageText(const char* pszText);

    // The number of blank-line entries, 0 to 7.
    int GetBlankLinesCount();
    BOOL SetBlankLinesCount(int nCount);
    // Blank lines of text type n (0 to 6); 0 for any other n.
    int GetBlankLines(int n);
    BOOL SetBlankLines(int n, int nValue);

    // The number of font entries, 0 to 12.
    int GetFontCount();
    BOOL SetFontCount(int nCount);
    // The font of text type n (0 to 11): the length of the font text used,
    // the default's when the stored one is malformed; 0 and nothing set for
    // any other n.
    int GetFont(int n, LOGFONT& rFont, int& rSize, LONG& rColour);
    BOOL SetFont(int n, const LOGFONT& rFont, int nSize, LONG nColour);

    static int GetDefaultBlankLines(int n);
    // FALSE and nothing set for n outside 0 to 11.
    static BOOL GetDefaultFont(int n, LOGFONT& rFont, int& rSize, LONG& rColour);

    // Writes every page-layout key with its default.
    BOOL WriteDefaults();

    // The font text "%li,%i,...,%s": colour, size, the thirteen numbers of
    // the font, the face name. Parsing needs all fifteen numbers in their
    // ranges; the face is the rest after the fifteenth comma, cut to fit.
    static void FormatFontText(const LOGFONT& rFont, int nSize, LONG nColour, CString& rText);
    static BOOL ParseFontText(const char* pszText, LOGFONT& rFont, int& rSize, LONG& rColour);
};
