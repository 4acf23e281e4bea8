#pragma once
// CQvPrintFileReader: reads the operands of print-file records from the
// file's current position. Every length and count is checked against the
// bytes left, so a truncated or corrupt file fails with a
// CArchiveException (endOfFile for a short read, badIndex for a length or
// count that cannot be) and never allocates more than the file holds.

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
    explicit CQvPrintFileReader(CFile& file) : m_file(file) {}

    std::int32_t ReadInt();
    float ReadFloat();
    BYTE ReadByte();
    // A string operand; no text and an empty one both read as empty.
    CString ReadString();
    // A point array; none for a count of 0 or less.
    std::vector<CQvPoint> ReadPoints();
    // A point array that must hold exactly nExpected points.
    std::vector<CQvPoint> ReadPoints(long long nExpected);
    void ReadLogPen(LOGPEN& pen);
    void ReadLogFont(LOGFONT& font);
    void ReadBytes(void* pBuffer, UINT nCount);

    ULONGLONG GetPosition() const { return m_file.GetPosition(); }
    ULONGLONG BytesLeft() const;
    void Seek(ULONGLONG nPosition);
    CFile& GetFile() { return m_file; }

    [[noreturn]] static void Fail(int nCause);

private:
    CFile& m_file;
};
