#pragma once
// CMemFile: a growable file in memory, for archives of clipboard data and
// print files kept in memory.

#include "platform/core/File.h"

#include <string_view>
#include <vector>

class CMemFile : public CFile {
    DECLARE_DYNAMIC(CMemFile)
public:
    // An empty file whose buffer grows in steps of nGrowBytes.
    explicit CMemFile(UINT nGrowBytes = 1024);
    // A file holding a copy of the bytes, positioned at the start.
    CMemFile(const void* pData, std::size_t nSize, UINT nGrowBytes = 0);

    BOOL Open(const char* pszFileName, UINT nOpenFlags, CFileException* pError = nullptr) override;
    UINT Read(void* lpBuf, UINT nCount) override;
    void Write(const void* lpBuf, UINT nCount) override;
    ULONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
    ULONGLONG GetPosition() const override { return m_nPosition; }
    ULONGLONG GetLength() const override { return m_nFileSize; }
    void SetLength(ULONGLONG nNewLen) override;
    void Flush() override {}
    void Close() override;
    void Abort() override;
    bool IsOpen() const override { return true; }

    // The file's bytes (its length, not the buffer's capacity).
    std::string_view Bytes() const;
    // Takes the bytes out; the file is empty afterwards.
    std::vector<BYTE> Detach();

    // Upper bound of the buffer; writing past it throws diskFull.
    static constexpr ULONGLONG kMaxSize = 0x7FFFFFFF;

private:
    void GrowFile(ULONGLONG nNewSize);

    std::vector<BYTE> m_buffer;
    ULONGLONG m_nFileSize = 0;
    ULONGLONG m_nPosition = 0;
    UINT m_nGrowBytes;
};
