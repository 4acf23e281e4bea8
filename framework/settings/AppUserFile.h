#pragma once
// CAppUserFile: the options, colours, recent files, window placements and
// the print file's storage setting of one program, in its registry profile.

#include "framework/settings/UserIniFile.h"

#include <vector>

class CAppUserFile : public CUserIniFile {
    DECLARE_DYNAMIC(CAppUserFile)
public:
    static constexpr int kRecentFiles = 4;

    // The main frame's placement, "Oppsett"/"Vindu". FALSE when it is
    // missing or malformed; the caller then keeps its own.
    BOOL ReadMainWindowPlacement(WINDOWPLACEMENT& rPlacement);
    BOOL WriteMainWindowPlacement(const WINDOWPLACEMENT& rPlacement);
    // Writes the placement the window reports (any class with the window's
    // GetWindowPlacement); FALSE when it reports none.
    template <class TWnd>
    BOOL SaveMainWindowPlacement(TWnd* pWnd)
    {
        WINDOWPLACEMENT placement;
        placement.length = sizeof(WINDOWPLACEMENT);
        return pWnd && pWnd->GetWindowPlacement(&placement) && WriteMainWindowPlacement(placement);
    }
    // Window m of frame kind k: "Oppsett"k/"Vindu"m+1.
    BOOL ReadFramePlacement(int nFrameKind, int nWindow, WINDOWPLACEMENT& rPlacement);
    BOOL WriteFramePlacement(int nFrameKind, int nWindow, const WINDOWPLACEMENT& rPlacement);

    // The placement text: eleven decimal numbers joined by ','; read split
    // at ',', ';' and blanks. Each number must fit its field.
    static BOOL ParseWindowPlacement(const char* pszText, WINDOWPLACEMENT& rPlacement);
    static void FormatWindowPlacement(const WINDOWPLACEMENT& rPlacement, CString& rText);
    // Moves (and if need be shrinks) the normal rectangle into the visible
    // screen area, so a placement saved on another screen stays reachable.
    static void ClampPlacementToScreen(WINDOWPLACEMENT& rPlacement, const RECT& rcVisible);

    // "Oppsett"/"Mellomfil": the print file's storage mode; rStep gets the
    // grow step of mode 2 (0 to 65535), else 0.
    int GetIntermediateFileMode(LONG& rStep);

    // "SisteFiler"/"Fil"n+1, n from 0 to 3.
    int GetRecentFile(int n, CString& rPath);
    BOOL SetRecentFile(int n, const char* pszPath);
    // The recent files that still exist, most recent first, gaps closed.
    std::vector<CString> LoadRecentFiles();
    // Writes the list as Fil1 to Fil4, missing entries as empty texts.
    BOOL SaveRecentFiles(const std::vector<CString>& files);

    int Get3DLook();
    int GetOpenLastFile();
    int GetCancelCalculation();
    // "Oppsett"/"Farge"n+1.
    int GetGraphicColour(int n, int nDefault);
    BOOL SetGraphicColour(int n, int nValue);

    // "Oppsett" and k (from 0), "Vindu" and m + 1, "Fil" and n + 1.
    static CString SetupSectionName(int k);
    static CString WindowKey(int m);
    static CString RecentFileKey(int n);

    static constexpr const char* kSetup = "Oppsett";
    static constexpr const char* kRecent = "SisteFiler";

private:
    BOOL ReadPlacement(const char* pszSection, const char* pszKey, WINDOWPLACEMENT& rPlacement);
    BOOL WritePlacement(const char* pszSection, const char* pszKey, const WINDOWPLACEMENT& rPlacement);
};
