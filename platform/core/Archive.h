#pragma once
// CArchive: the class library's binary archive, byte for byte, over a CFile.
//
// Encodings (all numbers little-endian):
//   string   length < 255: 1 byte; < 65534: 0xFF + uint16; else 0xFF, 0xFFFF +
//            uint32; then the Windows-1252 bytes. A reader takes any uint16
//            length below 0xFFFF.
//   time     uint32 seconds
//   count    uint16; from 65535 on 0xFFFF + uint32
//   object   0x0000 null; 0xFFFF new class (uint16 schema, uint16 name
//            length, name) then the object; 0x8000|i class i; i object i;
//            indexes from 0x7FFF on: 0x7FFF + uint32 (0x80000000|i for a
//            class). Classes and objects share one index counter from 1.
//
// Reading is bounded: lengths and counts are checked against the bytes
// left, only registered classes derived from the expected base are created,
// indexes are range-checked and object nesting is capped. Every failure is
// a CArchiveException (or the CFileException of the file).
//
// Object lists (CObList) are written as the class library writes them:
// class name "CObList", schema 0, then a count and the objects.
//
// Nesting deeper than kMaxObjectDepth is refused with badIndex on reading
// and with genericException on writing (a bug of the caller, but one that
// must not overflow the stack). Run document I/O on a large stack (see
// LargeStack.h): 4096 levels need megabytes of stack under the sanitizers,
// more than a secondary thread gets by default.

#include "platform/core/Exception.h"
#include "platform/core/File.h"
#include "platform/core/Object.h"
#include "platform/core/String.h"
#include "platform/core/Time.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class CDocument;

class CArchive {
public:
    enum Mode : UINT { store = 0, load = 1, bNoFlushOnDelete = 2 };

    static constexpr WORD wNullTag = 0x0000;
    static constexpr WORD wNewClassTag = 0xFFFF;
    static constexpr WORD wClassTag = 0x8000;
    static constexpr DWORD dwBigClassTag = 0x80000000u;
    static constexpr WORD wBigObjectTag = 0x7FFF;
    static constexpr DWORD nMaxMapCount = 0x3FFFFFFEu;
    // Deepest nesting of objects read or written inside objects.
    static constexpr int kMaxObjectDepth = 4096;

    CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096);
    // A storing archive must be closed (or aborted) before it is destroyed;
    // the destructor never writes.
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsLoading() const { return m_bLoading; }
    bool IsStoring() const { return !m_bLoading; }
    CFile* GetFile() const { return m_pFile; }

    // Writes out the buffer (storing), then detaches from the file.
    void Close();
    // Detaches without writing.
    void Abort();
    void Flush();

    // Raw bytes. Read answers the number read (short only at the end);
    // EnsureRead throws endOfFile when fewer are there.
    UINT Read(void* lpBuf, UINT nMax);
    void EnsureRead(void* lpBuf, UINT nCount);
    void Write(const void* lpBuf, UINT nCount);
    // Bytes that can still be read (file and buffer together).
    ULONGLONG GetBytesLeft() const;

    // Numbers. long and bool are refused: their width differs between the
    // original platform and this one; use LONG (32-bit) and BOOL (int).
    CArchive& operator<<(BYTE v);
    CArchive& operator<<(char v) { return *this << BYTE(v); }
    CArchive& operator<<(WORD v);
    CArchive& operator<<(std::int16_t v) { return *this << WORD(v); }
    CArchive& operator<<(DWORD v);
    CArchive& operator<<(std::int32_t v) { return *this << DWORD(v); }
    CArchive& operator<<(float v);
    CArchive& operator<<(double v);
    CArchive& operator<<(const CString& s);
    CArchive& operator<<(const char* psz) { return *this << CString(psz); }
    CArchive& operator<<(const CTime& t) { return *this << t.GetTime32(); }
    CArchive& operator<<(const CObject* pOb) { WriteObject(pOb); return *this; }
    CArchive& operator<<(bool) = delete;
    CArchive& operator<<(long) = delete;
    CArchive& operator<<(unsigned long) = delete;

    CArchive& operator>>(BYTE& v);
    CArchive& operator>>(char& v) { BYTE b; *this >> b; v = char(b); return *this; }
    CArchive& operator>>(WORD& v);
    CArchive& operator>>(std::int16_t& v) { WORD w; *this >> w; v = std::int16_t(w); return *this; }
    CArchive& operator>>(DWORD& v);
    CArchive& operator>>(std::int32_t& v) { DWORD d; *this >> d; v = std::int32_t(d); return *this; }
    CArchive& operator>>(float& v);
    CArchive& operator>>(double& v);
    CArchive& operator>>(CString& s);
    CArchive& operator>>(CTime& t) { DWORD d; *this >> d; t = CTime::FromTime32(d); return *this; }
    CArchive& operator>>(bool&) = delete;
    CArchive& operator>>(long&) = delete;
    CArchive& operator>>(unsigned long&) = delete;
    // An object of class T or derived from it (or null).
    template <class T>
    CArchive& operator>>(T*& pOb)
    {
        pOb = static_cast<T*>(ReadObject(T::GetThisClass()));
        return *this;
    }

    // Object tags.
    void WriteObject(const CObject* pOb);
    // The next object: null, one read before, or a new one of a registered
    // class derived from pClassRefRequested (any class when null).
    CObject* ReadObject(const CRuntimeClass* pClassRefRequested);
    void WriteClass(const CRuntimeClass* pClassRef);
    const CRuntimeClass* ReadClass(const CRuntimeClass* pClassRefRequested = nullptr, UINT* pSchema = nullptr,
                                   DWORD* pObTag = nullptr);
    // Counts of object lists.
    void WriteCount(DWORD dwCount);
    // A count; more elements than bytes left is refused (endOfFile).
    DWORD ReadCount();

    // The schema of the object being read; answers it once, then (UINT)-1.
    UINT GetObjectSchema();
    void SetObjectSchema(UINT nSchema) { m_nObjectSchema = nSchema; }

    // Enters an object in the map as if written or read, without writing
    // or reading it.
    void MapObject(const CObject* pOb);

    // Every object that this archive created while loading, in creation
    // order. A failed read deletes those its result does not own.
    const std::vector<CObject*>& GetCreatedObjects() const { return m_createdObjects; }

    // The document whose data this archive carries (not owned).
    CDocument* m_pDocument = nullptr;

private:
    struct LoadSlot {
        const CRuntimeClass* pClass = nullptr; // set for a class slot
        CObject* pObject = nullptr;            // set (or null) for an object slot
        UINT nSchema = 0;                      // schema stored with a class
        bool isClass = false;
    };
    class NestingScope;

    [[noreturn]] void ThrowArchive(int cause) const;
    void FillBuffer(UINT nNeeded);
    void CheckLoading() const;
    void CheckStoring() const;
    void CheckMapCount() const;
    DWORD NextMapIndex();
    void WriteIndex(DWORD nIndex, DWORD dwBigFlag);
    template <class T>
    void WriteLE(T v);
    template <class T>
    T ReadLE();

    CFile* m_pFile;
    bool m_bLoading;
    std::vector<BYTE> m_buffer;
    std::size_t m_nBufPos = 0;  // next byte to read or write
    std::size_t m_nBufEnd = 0;  // end of valid bytes (loading)
    ULONGLONG m_nFileLeft = 0;  // loading: bytes of the file not yet buffered
    int m_nUncaught;            // exceptions in flight at construction
    UINT m_nObjectSchema = UINT(-1);
    DWORD m_nMapCount = 1;      // storing: the next index
    int m_nDepth = 0;
    std::unordered_map<const void*, DWORD> m_storeMap; // storing: object or class -> index
    std::vector<LoadSlot> m_loadArray;                 // loading: index -> slot (0 = null)
    std::vector<CObject*> m_createdObjects;
};
