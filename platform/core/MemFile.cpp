/*
 * Keeps a file's contents in a byte vector that may be longer than the file. m_nFileSize is the
 * length that counts; bytes beyond it are spare and may hold old data. Reading, writing and
 * seeking share m_nPosition, which may lie past the end. Write and SetLength check the size limit
 * first, then grow the buffer, zero what becomes visible without being written, and only then
 * change the length and position.
 */
#include "platform/core/MemFile.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CMemFile, CFile)

CMemFile::CMemFile(UINT nGrowBytes) : m_nGrowBytes(std::max<UINT>(nGrowBytes, 1))
{
}

CMemFile::CMemFile(const void* pData, std::size_t nSize, UINT nGrowBytes)
    : m_buffer(static_cast<const BYTE*>(pData), static_cast<const BYTE*>(pData) + nSize),
      m_nFileSize(nSize),
      m_nGrowBytes(std::max<UINT>(nGrowBytes, 1))
{
}

// There is no named file to open, so this fails without throwing and fills pError when given.
BOOL CMemFile::Open(const char*, UINT, CFileException* pError)
{
    if (pError)
        *pError = CFileException(CFileException::genericException);
    return FALSE;
}

UINT CMemFile::Read(void* lpBuf, UINT nCount)
{
    // Also keeps the unsigned subtraction below from wrapping when the position lies past the end.
    if (m_nPosition >= m_nFileSize)
        return 0;
    const UINT n = UINT(std::min<ULONGLONG>(nCount, m_nFileSize - m_nPosition));
    if (n == 0)
        return 0;
    std::memcpy(lpBuf, m_buffer.data() + m_nPosition, n);
    m_nPosition += n;
    return n;
}

void CMemFile::Write(const void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return;
    const ULONGLONG end = m_nPosition + nCount;
    // Thrown before anything has changed, so contents and position stay as they were.
    if (end > kMaxSize)
        AfxThrowFileException(CFileException::diskFull);
    if (end > m_buffer.size())
        GrowFile(end);
    // A gap left by seeking past the end reads as zeros, not as bytes of
    // an earlier, longer length.
    if (m_nPosition > m_nFileSize)
        std::fill(m_buffer.begin() + std::ptrdiff_t(m_nFileSize), m_buffer.begin() + std::ptrdiff_t(m_nPosition), BYTE(0));
    std::memcpy(m_buffer.data() + m_nPosition, lpBuf, nCount);
    m_nPosition = end;
    m_nFileSize = std::max(m_nFileSize, end);
}

ULONGLONG CMemFile::Seek(LONGLONG lOff, UINT nFrom)
{
    // Any origin other than begin and current counts from the end: offset -4 in a 10-byte file
    // gives 6.
    const LONGLONG base = nFrom == begin ? 0 : nFrom == current ? LONGLONG(m_nPosition) : LONGLONG(m_nFileSize);
    const LONGLONG pos = base + lOff;
    if (pos < 0 || ULONGLONG(pos) > kMaxSize)
        AfxThrowFileException(CFileException::badSeek);
    m_nPosition = ULONGLONG(pos);
    return m_nPosition;
}

void CMemFile::SetLength(ULONGLONG nNewLen)
{
    if (nNewLen > kMaxSize)
        AfxThrowFileException(CFileException::diskFull);
    if (nNewLen > m_buffer.size())
        GrowFile(nNewLen);
    // The spare bytes may come from a longer length that was cut earlier.
    if (nNewLen > m_nFileSize)
        std::fill(m_buffer.begin() + std::ptrdiff_t(m_nFileSize), m_buffer.begin() + std::ptrdiff_t(nNewLen), BYTE(0));
    m_nFileSize = nNewLen;
    m_nPosition = std::min(m_nPosition, nNewLen);
}

void CMemFile::Close()
{
    Abort();
}

void CMemFile::Abort()
{
    m_buffer.clear();
    m_buffer.shrink_to_fit();
    m_nFileSize = 0;
    m_nPosition = 0;
}

std::string_view CMemFile::Bytes() const
{
    // The view is good only until the buffer grows or is given up.
    return {reinterpret_cast<const char*>(m_buffer.data()), std::size_t(m_nFileSize)};
}

std::vector<BYTE> CMemFile::Detach()
{
    // Cuts off the spare bytes, so the vector handed out is exactly as long as the file.
    m_buffer.resize(std::size_t(m_nFileSize));
    std::vector<BYTE> out = std::move(m_buffer);
    m_buffer.clear();
    m_nFileSize = 0;
    m_nPosition = 0;
    return out;
}

void CMemFile::GrowFile(ULONGLONG nNewSize)
{
    // Grow in whole steps, and at least double, so long runs of small writes
    // stay linear.
    ULONGLONG size = (nNewSize + m_nGrowBytes - 1) / m_nGrowBytes * m_nGrowBytes;
    // With steps of 1024 and a buffer of 4096, a need for 5000 rounds to 5120, but doubling makes
    // it 8192 if kMaxSize allows.
    size = std::max<ULONGLONG>(size, std::min<ULONGLONG>(kMaxSize, m_buffer.size() * 2));
    m_buffer.resize(std::size_t(size));
}
