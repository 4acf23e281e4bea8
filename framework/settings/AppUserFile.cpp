/*
 * Keeps a program's window placements, recent files and options as texts under numbered sections
 * and keys of its profile. A placement goes out through FormatWindowPlacement and WritePlacement
 * and comes back through ReadPlacement and ParseWindowPlacement, so the two texts must agree in
 * order and count. Nothing is cached here: each getter reads the profile again. Fitting a
 * placement to the screen is a separate step that the caller takes after reading.
 */
#include "framework/settings/AppUserFile.h"

#include "framework/settings/SettingsText.h"

#include <algorithm>
#include <climits>

IMPLEMENT_DYNAMIC(CAppUserFile, CUserIniFile)

namespace {

constexpr const char* kWindowKey = "Vindu";
constexpr const char* kPieceSeparators = ",; ";
constexpr int kPlacementNumbers = 11;
// A window smaller than this is no use; a placement is grown to it.
constexpr LONGLONG kMinWindowSize = 100;

// Fits one extent [lo, lo + size) into [screenLo, screenHi).
void ClampExtent(LONG& lo, LONG& hi, LONGLONG screenLo, LONGLONG screenHi)
{
    const LONGLONG screen = screenHi - screenLo;
    // The size is settled before the position, in 64 bits so that hi - lo cannot overflow. The
    // lower bound is cut to the screen because std::clamp needs its bounds in order. For 1900 to
    // 2700 on a screen of 0 to 1920 the size stays 800, the start becomes 1120 and the end 1920.
    const LONGLONG size = std::clamp<LONGLONG>(LONGLONG(hi) - lo, std::min(kMinWindowSize, screen), screen);
    const LONGLONG start = std::clamp<LONGLONG>(lo, screenLo, screenHi - size);
    lo = LONG(start);
    hi = LONG(start + size);
}

} // namespace

BOOL CAppUserFile::ParseWindowPlacement(const char* pszText, WINDOWPLACEMENT& rPlacement)
{
    const std::vector<std::string_view> pieces = SettingsText::SplitPieces(pszText ? pszText : "", kPieceSeparators);
    // More than eleven pieces are accepted and the surplus ignored; fewer are refused.
    if (pieces.size() < std::size_t(kPlacementNumbers))
        return FALSE;
    // The numbers are gathered here first, so a bad piece leaves rPlacement as the caller had it.
    LONGLONG n[kPlacementNumbers] = {};
    for (int i = 0; i < kPlacementNumbers; ++i) {
        // length, flags and show command are unsigned; the positions signed.
        const LONGLONG lo = i < 3 ? 0 : INT32_MIN;
        const LONGLONG hi = i < 3 ? LONGLONG(UINT32_MAX) : INT32_MAX;
        if (!SettingsText::ParseWholeInteger(pieces[std::size_t(i)], lo, hi, n[i]))
            return FALSE;
    }
    rPlacement.length = UINT(n[0]);
    rPlacement.flags = UINT(n[1]);
    rPlacement.showCmd = UINT(n[2]);
    rPlacement.ptMinPosition = {LONG(n[3]), LONG(n[4])};
    rPlacement.ptMaxPosition = {LONG(n[5]), LONG(n[6])};
    rPlacement.rcNormalPosition = {LONG(n[7]), LONG(n[8]), LONG(n[9]), LONG(n[10])};
    return TRUE;
}

void CAppUserFile::FormatWindowPlacement(const WINDOWPLACEMENT& rPlacement, CString& rText)
{
    const WINDOWPLACEMENT& p = rPlacement;
    // The order here is the index order of ParseWindowPlacement; change both together.
    rText.Format("%u,%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", p.length, p.flags, p.showCmd, p.ptMinPosition.x,
                 p.ptMinPosition.y, p.ptMaxPosition.x, p.ptMaxPosition.y, p.rcNormalPosition.left,
                 p.rcNormalPosition.top, p.rcNormalPosition.right, p.rcNormalPosition.bottom);
}

void CAppUserFile::ClampPlacementToScreen(WINDOWPLACEMENT& rPlacement, const RECT& rcVisible)
{
    // An empty screen area leaves the placement alone; ClampExtent relies on a positive extent.
    if (rcVisible.right <= rcVisible.left || rcVisible.bottom <= rcVisible.top)
        return;
    RECT& rc = rPlacement.rcNormalPosition;
    ClampExtent(rc.left, rc.right, rcVisible.left, rcVisible.right);
    ClampExtent(rc.top, rc.bottom, rcVisible.top, rcVisible.bottom);
}

BOOL CAppUserFile::ReadPlacement(const char* pszSection, const char* pszKey, WINDOWPLACEMENT& rPlacement)
{
    CString text;
    // An empty text fails before parsing, and rPlacement then keeps its old values.
    return ReadString(pszSection, pszKey, nullptr, text) > 0 && ParseWindowPlacement(text, rPlacement);
}

BOOL CAppUserFile::WritePlacement(const char* pszSection, const char* pszKey, const WINDOWPLACEMENT& rPlacement)
{
    CString text;
    FormatWindowPlacement(rPlacement, text);
    return WriteString(pszSection, pszKey, text);
}

BOOL CAppUserFile::ReadMainWindowPlacement(WINDOWPLACEMENT& rPlacement)
{
    return ReadPlacement(kSetup, kWindowKey, rPlacement);
}

BOOL CAppUserFile::WriteMainWindowPlacement(const WINDOWPLACEMENT& rPlacement)
{
    return WritePlacement(kSetup, kWindowKey, rPlacement);
}

BOOL CAppUserFile::ReadFramePlacement(int nFrameKind, int nWindow, WINDOWPLACEMENT& rPlacement)
{
    return ReadPlacement(SetupSectionName(nFrameKind), WindowKey(nWindow), rPlacement);
}

BOOL CAppUserFile::WriteFramePlacement(int nFrameKind, int nWindow, const WINDOWPLACEMENT& rPlacement)
{
    return WritePlacement(SetupSectionName(nFrameKind), WindowKey(nWindow), rPlacement);
}

int CAppUserFile::GetIntermediateFileMode(LONG& rStep)
{
    // Set first, so that the early return and the other modes report a step of 0.
    rStep = 0;
    CString text;
    GetPrivateString(kSetup, "Mellomfil", nullptr, text, 256);
    const std::vector<std::string_view> pieces = SettingsText::SplitPieces(text.view(), kPieceSeparators);
    if (pieces.empty())
        return 0;
    const int mode = SettingsText::ClampToLong(SettingsText::ScanInteger(pieces[0]));
    // "2,70000" gives mode 2 with step 65535, while "1,500" gives mode 1 with step 0. The mode
    // itself is not checked against known values.
    if (mode == 2 && pieces.size() > 1)
        rStep = LONG(std::clamp<LONGLONG>(SettingsText::ScanInteger(pieces[1]), 0, 65535));
    return mode;
}

int CAppUserFile::GetRecentFile(int n, CString& rPath)
{
    rPath.Empty();
    if (n < 0 || n >= kRecentFiles)
        return 0;
    return ReadString(kRecent, RecentFileKey(n), nullptr, rPath);
}

BOOL CAppUserFile::SetRecentFile(int n, const char* pszPath)
{
    if (n < 0 || n >= kRecentFiles)
        return FALSE;
    return WriteString(kRecent, RecentFileKey(n), pszPath ? pszPath : "");
}

std::vector<CString> CAppUserFile::LoadRecentFiles()
{
    std::vector<CString> files;
    for (int n = 0; n < kRecentFiles; ++n) {
        CString path;
        // Skipped entries close up, so an index in the result need not be the number of the key it
        // came from.
        if (GetRecentFile(n, path) > 0 && FileExistsIn(path, nullptr))
            files.push_back(path);
    }
    return files;
}

BOOL CAppUserFile::SaveRecentFiles(const std::vector<CString>& files)
{
    BOOL ok = TRUE;
    // The loop covers the four keys even after a failed write. Keys past the end of the list are
    // overwritten with empty texts, otherwise old paths would come back at the next load.
    for (int n = 0; n < kRecentFiles; ++n)
        ok &= SetRecentFile(n, std::size_t(n) < files.size() ? files[std::size_t(n)].c_str() : "");
    return ok;
}

int CAppUserFile::Get3DLook()
{
    return ReadInt(kSetup, "3Dlook", 2);
}

int CAppUserFile::GetOpenLastFile()
{
    return ReadInt(kSetup, "ÅpneSisteFil", 1);
}

int CAppUserFile::GetCancelCalculation()
{
    return ReadInt(kSetup, "AvbrytBeregning", 1);
}

int CAppUserFile::GetGraphicColour(int n, int nDefault)
{
    // A negative number reads no key and gives the caller's default.
    return n < 0 ? nDefault : ReadInt(kSetup, MakeNumberedKey("Farge", n), nDefault);
}

BOOL CAppUserFile::SetGraphicColour(int n, int nValue)
{
    return n >= 0 && WriteInt(kSetup, MakeNumberedKey("Farge", n), nValue);
}

CString CAppUserFile::SetupSectionName(int k)
{
    // The TRUE sets this call apart from the two below: sections count from 0 and keys from 1, so
    // frame kind 0 with window 0 is "Oppsett0"/"Vindu1".
    return MakeNumberedKey(kSetup, k, TRUE);
}

CString CAppUserFile::WindowKey(int m)
{
    return MakeNumberedKey(kWindowKey, m);
}

CString CAppUserFile::RecentFileKey(int n)
{
    return MakeNumberedKey("Fil", n);
}
