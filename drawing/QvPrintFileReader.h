#pragma once
// CQvPrintFileReader: reads the operands of print-file records from the
// file's current position. Every length and count is checked against the
// bytes left, so a truncated or corrupt file fails with a
// CArchiveException (endOfFile for a short read, badIndex for a length or
// count that cannot be) and never allocates more than the file holds.
// Distances, sizes and numbers that the replay computes with are held
// within ranges far beyond any page, so that no sum of them overflows.

#include "drawing/QvGeometry.h"
#include "platform/core/Exception.h"
#include "platform/core/File.h"
#include "platform/core/String.h"

#include <cstdint>
#include <vector>

struct LOGFONT;
struct LOGPEN;

class CQvPrintFileReader {
public:
    // Distances and positions: 100 m in tenths of a millimetre, or pixels.
    static constexpr int kMaxDistance = 1000000;
    // Font sizes: 1000 points in tenths of a point.
    static constexpr int kMaxFontSize = 10000;

    explicit CQvPrintFileReader(CFile& file) : m_file(file) {}

    std::int32_t ReadInt();
    // An int held within [nMin, nMax].
    int ReadIntIn(int nMin, int nMax);
    // A distance, position or size (and the special values of the layout
    // records), held within +-kMaxDistance.
    int ReadDistance() { return ReadIntIn(-kMaxDistance, kMaxDistance); }
    float ReadFloat();
    BYTE ReadByte();
    // A string operand; no text and an empty one both read as empty.
    CString ReadString();
    // A point array; none for a count of 0 or less.
    std::vector<CQvPoint> ReadPoints();
    // A point array that must hold exactly nExpected points.
    std::vector<CQvPoint> ReadPoints(long long nExpected);
    // A pen or a font; the pen width and the font height and width are
    // distances.
    void ReadLogPen(LOGPEN& pen);
    void ReadLogFont(LOGFONT& font);
    void ReadBytes(void* pBuffer, UINT nCount);

    ULONGLONG GetPosition() const { return m_file.GetPosition(); }
    ULONGLONG BytesLeft() const;
    void Seek(ULONGLONG nPosition);
    // Back to a position read before; never throws (a failing file fails
    // the next read).
    void SeekBack(ULONGLONG nPosition) noexcept;
    CFile& GetFile() { return m_file; }

    [[noreturn]] static void Fail(int nCause);

private:
    CFile& m_file;
};

// Puts the reader back where it stood when the scope began, on every way out
// of it: a nested play reads on elsewhere in the file and may end in an
// exception.
class CQvReadPositionScope {
public:
    explicit CQvReadPositionScope(CQvPrintFileReader& reader) : m_reader(reader), m_nPosition(reader.GetPosition()) {}
    ~CQvReadPositionScope() { m_reader.SeekBack(m_nPosition); }
    CQvReadPositionScope(const CQvReadPositionScope&) = delete;
    CQvReadPositionScope& operator=(const CQvReadPositionScope&) = delete;

private:
    CQvPrintFileReader& m_reader;
    ULONGLONG m_nPosition;
};
