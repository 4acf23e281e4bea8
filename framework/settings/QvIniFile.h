#pragma once
// CQvIniFile: the one settings store. It works in one of three modes:
// - file mode: a private INI file found by LocateFile;
// - key mode: a registry key opened by OpenRegistryKey, each section a
//   subkey of it and each value a string value of the subkey;
// - profile mode: the program's registry profile (CAppProfile), chosen by
//   setting the registry flag without opening a key.
// Callers see the same operations in every mode. The store keeps no cache,
// shows no messages and answers FALSE when a write fails. Values are read
// whole up to kMaxValueBytes; a longer one reads as the default and is
// refused on writing.

#include "platform/core/Object.h"
#include "platform/core/RegKey.h"
#include "platform/core/String.h"

#include <optional>

class CQvIniFile : public CObject {
    DECLARE_DYNAMIC(CQvIniFile)
public:
    static constexpr int kMaxValueBytes = 65535;
    // Bounds of a multi-line text: lines and bytes.
    static constexpr int kMaxLines = 1000;
    static constexpr int kMaxLinesBytes = 65535;

    enum class Mode { file, key, profile };

    CQvIniFile() = default;
    ~CQvIniFile() override = default;
    CQvIniFile(const CQvIniFile&) = delete;
    CQvIniFile& operator=(const CQvIniFile&) = delete;

    // A copy of the full path of the INI file; null drops it.
    virtual void SetFilePath(const char* pszPath);
    // The path, or null when none is set.
    virtual const char* GetFilePath() const;

    // Finds the INI file and keeps its path (directories may end in '\' or
    // '/'); TRUE unless the Windows directory was asked for and is missing.
    // A store that has a path already keeps it.
    BOOL LocateFile(const char* pszFileName, const char* pszFirstDir, const char* pszSecondDir, BOOL bUseWindowsDir);
    // TRUE when the directory (none or empty: the current one) holds the file.
    static BOOL FileExistsIn(const char* pszFileName, const char* pszDir);
    // Opens (bOpenFirst) or creates the key below the user's root and
    // switches to key mode; FALSE and no change when that fails.
    BOOL OpenRegistryKey(const char* pszKeyPath, BOOL bOpenFirst);

    Mode GetMode() const;
    BOOL GetRegistryFlag() const { return m_bRegistry; }
    // Set to work on the program profile when no key is open.
    void SetRegistryFlag(BOOL bRegistry) { m_bRegistry = bRegistry ? TRUE : FALSE; }
    const CString& GetKeyPath() const { return m_strKeyPath; }

    // The value, or the default (null counts as empty); the result's length.
    int ReadString(const char* pszSection, const char* pszKey, const char* pszDefault, CString& rValue);
    // The value cut to n characters; the length stored.
    int GetPrivateString(const char* pszSection, const char* pszKey, const char* pszDefault, CString& rValue, int n);
    // The value into a buffer of n + 1 bytes, cut to n bytes without
    // splitting a character and terminated; the bytes stored.
    int GetPrivateString(const char* pszSection, const char* pszKey, const char* pszDefault, char* pBuffer, int n);
    // Key mode only: a string value of the section's subkey.
    int ReadRegistryString(const char* pszSection, const char* pszKey, const char* pszDefault, CString& rValue);

    // A null value deletes the key; in key mode an empty one does too.
    BOOL WriteString(const char* pszSection, const char* pszKey, const char* pszValue);
    BOOL WriteRegistryString(const char* pszSection, const char* pszKey, const char* pszValue);

    // An integer as strtol reads it (a present value that is no number
    // reads as 0), clamped into the 32-bit range; the default when missing.
    LONG ReadInt(const char* pszSection, const char* pszKey, LONG nDefault);
    LONG ReadIntValue(const char* pszSection, const char* pszKey, LONG nDefault)
    {
        return ReadInt(pszSection, pszKey, nDefault);
    }
    BOOL WriteInt(const char* pszSection, const char* pszKey, LONG nValue);
    // Doubles are kept as "%lf" text with a decimal point, whatever the
    // country settings say.
    double ReadDouble(const char* pszSection, const char* pszKey, double dDefault);
    BOOL WriteDouble(const char* pszSection, const char* pszKey, double dValue);

    BOOL DeleteValue(const char* pszSection, const char* pszKey);
    BOOL Flush();

    // A multi-line text kept as "Count" and "Line1".."LineN"; lines are
    // joined and split at CR LF. At most kMaxLines lines and kMaxLinesBytes
    // bytes are read or written.
    void ReadLines(const char* pszSection, const char* pszDefault, CString& rText);
    BOOL WriteLines(const char* pszSection, const char* pszText);

    // A value kept between double quotes, so blanks at its ends survive.
    int ReadQuotedString(const char* pszSection, const char* pszKey, const char* pszDefault, CString& rValue);
    BOOL WriteQuotedString(const char* pszSection, const char* pszKey, const char* pszValue);

    // The stem followed by n + 1, or by n when bFromZero is set.
    static CString MakeNumberedKey(const char* pszStem, int n, BOOL bFromZero = FALSE);

protected:
    // Back to file mode: the key is closed and the key path emptied.
    void CloseRegistryKey();

    BOOL m_bRegistry = FALSE;

private:
    // The value whole, or the default when it is missing or too long.
    CString ReadRaw(const char* pszSection, const char* pszKey, const char* pszDefault);
    CString SectionKeyPath(const char* pszSection) const;
    CString NativeFilePath() const;

    std::optional<CString> m_filePath;
    CString m_strKeyPath;
    CRegKey m_key;
};
