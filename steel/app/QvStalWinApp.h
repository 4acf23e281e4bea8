#pragma once
// CQvStalWinApp: the application of the steel programs: their graphic
// colours, the clipboard formats of the steel profile tables, the steel
// profile-table template, and the standard and welded tables: the standard
// table "stalprofiler.spr" is opened when no table is, a model's profiles
// are checked against the open tables, and a new welded profile goes to
// the user's own table.

#include "steel/app/QvProLibWinApp.h"

#include <array>

class CQvStalWinApp : public CQvProLibWinApp {
    DECLARE_DYNAMIC(CQvStalWinApp)
public:
    static constexpr int kSteelColourCount = 29;
    static const std::array<COLORREF, kSteelColourCount> kSteelColours;
    // The document type of the table files.
    static constexpr const char* kFileTypeId = "VantoModulSPR";

    // Registers the twenty table and profile formats. bBeamModel: as the
    // continuous-beam application's.
    CQvStalWinApp(int nProgramType, int nNormId, int nFlags, BOOL bBeamModel = TRUE);

    COLORREF GetColor(int nIndex) override;
    COLORREF GetGridColour() override;
    COLORREF GetExceedanceColour() override;
    COLORREF GetHighlightColour() override;
    COLORREF GetHelpWindowColour() override;
    COLORREF GetResultFieldColour() override;
    // Profile tables (71) and the program's own documents.
    BOOL IsOwnProgramType(int nProgramType) const override;

    void GetProfilDocName(CString& rText) override;
    void GetProfilFilterBase(CString& rText) override;
    void GetProfilExtension(CString& rText) override;
    void GetProfilFileTypeId(CString& rText) override { rText = kFileTypeId; }

    // The base's templates and the steel profile-table template.
    BOOL AddDocTemplates() override;

    // The first open table; else the standard table from the program's
    // folder; else the question whether to look for one (the open dialog)
    // and, still without one, the warning. TRUE with a steel table open.
    BOOL EnsureStandardTable() override;
    // The profiles of the document (of every model when none) are in the
    // open tables; else, once, the recent own table (or "Oppsve1.spr")
    // opened, then the question whether to look for another table, then
    // the warning. The answer of the last check.
    BOOL EnsureProfilesInTables(CDocument* pDocument) override;
    // A new profile in the first open own table; else in the most recent
    // own table file, or "Oppsve1.spr", opened; else in a new table.
    CProLibProfil* NewWeldedProfil() override;
    // The base's, then the other tables are told.
    BOOL ShowProfilDoc(CDocument* pDocument) override;
    BOOL OnProfilDocClosing(CDocument* pDocument) override;

    // The standard table's path: the program folder and "\stalprofiler.spr".
    CString GetStandardTablePath() const;

protected:
    // Whether every model (or the one given) has its profiles in the open
    // tables.
    BOOL CheckProfiles(CDocument* pDocument);
    // The steel table documents open; the first, or none.
    CQvProLibProfilDoc* GetFirstSteelTable() const;
    // The own-table file to fall back on: the most recent own table, or
    // "Oppsve1.spr" in the start folder; empty when it is open or missing.
    CString GetOwnTableFile() const;
    // Tells the other table documents of the table.
    void TellOtherTables(CDocument* pDocument, LPARAM lHint);

private:
    std::array<UINT, 20> m_tableFormats{};
};
