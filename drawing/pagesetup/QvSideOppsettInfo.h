#pragma once
// CQvSideOppsettInfo: the working copy of a document's page set-up (its run
// record's print settings) while the user edits it: the option word,
// margins, pen width, page numbering, the texts of the first and last
// page, header and footer, a font per text type and a blank-line count per
// blank-line type. Load takes it from the run record, Apply writes it back
// (marking the document modified); between the two it can be fetched from
// and stored as the user's standard page layout or a print template file
// (".vqb").

#include "framework/dialogs/QvPropertyInfo.h"
#include "platform/core/String.h"
#include "platform/core/WinTypes.h"

#include <memory>
#include <vector>

class CKjoringRecord;
class CProjectIniFile;

// The font of one text type: as CSkriftRecord keeps it.
struct QvFontEntry {
    LOGFONT font;
    int nSize = 0; // tenths of a point
    LONG nColour = 0;
};

class CQvSideOppsettInfo : public CQvPropertyInfo {
    DECLARE_DYNCREATE(CQvSideOppsettInfo)
public:
    // The most blank lines a text type takes.
    static constexpr int kMaxBlankLines = 99;

    CQvSideOppsettInfo();
    ~CQvSideOppsettInfo() override;

    int Load() override;
    int Apply() override;

    void SetOption(DWORD dwBits, BOOL bSet);
    // 1 when any of the bits is set.
    int HasOption(DWORD dwBits) const;

    int LoadFromProjectSettings(CProjectIniFile& settings);
    int SaveToProjectSettings(CProjectIniFile& settings);

    // The user's standard page layout.
    BOOL LoadStandard();
    BOOL SaveStandard();
    // A print template file. Loading an unreadable file says so and changes
    // nothing; saving writes every default key first, then the values.
    BOOL LoadTemplate(const char* pszPath);
    BOOL SaveTemplate(const char* pszPath);

    // The blank lines of type n; FALSE (and nothing changed) for a count
    // outside 0 to kMaxBlankLines or an unknown type.
    BOOL SetBlankLineCount(int n, int nCount);
    int GetBlankLineCount(int n) const;
    int GetBlankLineTypes() const { return int(m_blankLines.size()); }
    QvFontEntry* GetFontEntry(int n) const;
    int GetFontEntryCount() const { return int(m_fonts.size()); }
    void AddFontEntry(const QvFontEntry& entry);
    void AddBlankLineCount(int nCount);

    DWORD m_dwOptions = 0;
    float m_fTopMargin = 0;
    float m_fBottomMargin = 0;
    float m_fLeftMargin = 0;
    float m_fRightMargin = 0;
    float m_fPenWidth1 = 0;
    int m_nFirstPage = 0;
    CString m_strPageNumberPrefix;
    CString m_strProjectFirstPage;
    CString m_strDocumentFirstPage;
    CString m_strSignature;
    CString m_strLastPageText;
    CString m_strProjectHeading;
    CString m_strDocumentHeading;
    CString m_strFooterText;

private:
    CKjoringRecord* Run() const;

    std::vector<std::unique_ptr<QvFontEntry>> m_fonts;
    std::vector<WORD> m_blankLines;
};
