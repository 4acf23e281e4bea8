/*
 * Decodes little-endian operands from a CFile and turns a short read or an impossible count into a
 * CArchiveException. The typed readers all end in ReadBytes, which moves the file position, so
 * operands have to be read in the order in which they were written. Strings and point arrays hold
 * their count against BytesLeft before they allocate.
 */
#include "drawing/QvPrintFileReader.h"

#include "drawing/PrintFileFormat.h"
#include "platform/core/WinTypes.h"

#include <algorithm>
#include <bit>
#include <cstring>

void CQvPrintFileReader::Fail(int nCause)
{
    throw CArchiveException(nCause);
}

ULONGLONG CQvPrintFileReader::BytesLeft() const
{
    const ULONGLONG length = m_file.GetLength(), position = m_file.GetPosition();
    // A position past the end counts as nothing left; the unsigned difference would wrap to a huge
    // number.
    return position < length ? length - position : 0;
}

void CQvPrintFileReader::Seek(ULONGLONG nPosition)
{
    if (nPosition > m_file.GetLength())
        Fail(CArchiveException::endOfFile);
    m_file.Seek(LONGLONG(nPosition), CFile::begin);
}

void CQvPrintFileReader::SeekBack(ULONGLONG nPosition) noexcept
{
    try {
        m_file.Seek(LONGLONG(nPosition), CFile::begin);
    } catch (...) {
        // The file failed: so will the next read from it.
    }
}

void CQvPrintFileReader::ReadBytes(void* pBuffer, UINT nCount)
{
    // The length is tested first, so a file that is too short fails before the position moves.
    if (nCount > BytesLeft() || m_file.Read(pBuffer, nCount) != nCount)
        Fail(CArchiveException::endOfFile);
}

std::int32_t CQvPrintFileReader::ReadInt()
{
    unsigned char b[4];
    ReadBytes(b, 4);
    // Joined low byte first whatever the host's byte order: 10 27 00 00 gives 0x2710, which is
    // 10000.
    return std::int32_t(std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
                        std::uint32_t(b[3]) << 24);
}

int CQvPrintFileReader::ReadIntIn(int nMin, int nMax)
{
    // A value out of range moves to the nearer bound without an error: a distance of 2000000 reads
    // as 1000000.
    return std::clamp<int>(ReadInt(), nMin, nMax);
}

float CQvPrintFileReader::ReadFloat()
{
    return std::bit_cast<float>(ReadInt());
}

BYTE CQvPrintFileReader::ReadByte()
{
    BYTE b = 0;
    ReadBytes(&b, 1);
    return b;
}

CString CQvPrintFileReader::ReadString()
{
    const std::int32_t n = ReadInt();
    if (n < 0 || ULONGLONG(n) > BytesLeft())
        Fail(CArchiveException::badIndex);
    std::string bytes(std::size_t(n), '\0');
    if (n > 0)
        ReadBytes(bytes.data(), UINT(n));
    // The bytes after the 0 have been consumed all the same, so the next operand starts in the
    // right place.
    bytes.resize(std::strlen(bytes.c_str())); // the text ends at its 0 byte
    return CString::FromCp1252(bytes);
}

std::vector<CQvPoint> CQvPrintFileReader::ReadPoints()
{
    const std::int32_t n = ReadInt();
    std::vector<CQvPoint> points;
    if (n <= 0)
        return points;
    if (ULONGLONG(n) > BytesLeft() / QvPrintFormat::kPointEntrySize)
        Fail(CArchiveException::badIndex);
    points.reserve(std::size_t(n));
    for (std::int32_t i = 0; i < n; ++i) {
        // Has to be read past to reach x and y.
        ReadInt(); // reserved
        const float x = ReadFloat();
        const float y = ReadFloat();
        points.emplace_back(x, y);
    }
    return points;
}

std::vector<CQvPoint> CQvPrintFileReader::ReadPoints(long long nExpected)
{
    std::vector<CQvPoint> points = ReadPoints();
    // A count of 0 or less reads as no points, so it passes only when nExpected is 0.
    if ((long long)points.size() != nExpected)
        Fail(CArchiveException::badIndex);
    return points;
}

void CQvPrintFileReader::ReadLogPen(LOGPEN& pen)
{
    pen.lopnStyle = UINT(ReadInt());
    pen.lopnWidth.x = ReadDistance();
    pen.lopnWidth.y = ReadDistance();
    pen.lopnColor = COLORREF(ReadInt());
}

void CQvPrintFileReader::ReadLogFont(LOGFONT& font)
{
    font.lfHeight = ReadDistance();
    font.lfWidth = ReadDistance();
    font.lfEscapement = ReadInt();
    font.lfOrientation = ReadInt();
    font.lfWeight = ReadInt();
    BYTE bytes[8];
    ReadBytes(bytes, 8);
    font.lfItalic = bytes[0];
    font.lfUnderline = bytes[1];
    font.lfStrikeOut = bytes[2];
    font.lfCharSet = bytes[3];
    font.lfOutPrecision = bytes[4];
    font.lfClipPrecision = bytes[5];
    font.lfQuality = bytes[6];
    font.lfPitchAndFamily = bytes[7];
    ReadBytes(font.lfFaceName, LF_FACESIZE);
    // The stored name may fill the whole array; the last byte is overwritten so that it is
    // terminated.
    font.lfFaceName[LF_FACESIZE - 1] = '\0';
}
