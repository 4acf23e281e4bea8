/*
 * Moves numbers, CP1252 strings and object graphs between a CFile and a little-endian byte format,
 * through one buffer and in a direction fixed at construction. Typed values pass through WriteLE
 * and ReadLE to Write and Read, which refuse the wrong direction by throwing. Classes and objects
 * share one running index, kept in m_storeMap when storing and as the position in m_loadArray when
 * loading; both sides must number in the same order, because a repeat is written as its index
 * alone. A storing archive needs Close before it is destroyed, since the destructor writes
 * nothing.
 */
#include "platform/core/Archive.h"

#include "platform/core/Debug.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>
#include <string>

namespace {

// The class library never buffers less than this.
constexpr int kMinBufSize = 128;
// Longer class names are refused on reading (and never written).
constexpr WORD kMaxClassNameLength = 64;

} // namespace

// One more level of objects inside objects, and the schema that the object
// being read answers; both restored when the object is done or fails.
class CArchive::NestingScope {
public:
    NestingScope(CArchive& ar, UINT nSchema) : m_ar(ar), m_nSavedSchema(ar.m_nObjectSchema)
    {
        ++m_ar.m_nDepth;
        m_ar.m_nObjectSchema = nSchema;
    }
    ~NestingScope()
    {
        --m_ar.m_nDepth;
        m_ar.m_nObjectSchema = m_nSavedSchema;
    }
    // A copy would lower the depth a second time.
    NestingScope(const NestingScope&) = delete;
    NestingScope& operator=(const NestingScope&) = delete;

private:
    CArchive& m_ar;
    UINT m_nSavedSchema;
};

CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize)
    : m_pFile(pFile),
      m_bLoading((nMode & load) != 0),
      m_buffer(std::size_t(std::max(nBufSize, kMinBufSize))),
      m_nUncaught(std::uncaught_exceptions())
{
    ASSERT(pFile);
    if (m_bLoading) {
        // m_nFileLeft counts the bytes not yet taken from the file, without those in the buffer. A
        // position beyond the end gives 0 instead of wrapping the unsigned difference.
        const ULONGLONG nLength = m_pFile->GetLength();
        const ULONGLONG nPosition = m_pFile->GetPosition();
        m_nFileLeft = nLength > nPosition ? nLength - nPosition : 0;
        m_loadArray.push_back(LoadSlot{}); // index 0: the null object
    }
}

// More uncaught exceptions than at construction mean that one is unwinding past the archive;
// unwritten bytes are then expected and are dropped.
CArchive::~CArchive()
{
    // Unwritten bytes outside of unwinding mean the caller forgot Close(): a
    // bug, since writing here could fail with nobody to tell.
    ASSERT(!(m_pFile && !m_bLoading && m_nBufPos > 0 && std::uncaught_exceptions() <= m_nUncaught) &&
           "storing archive destroyed without Close()");
}

void CArchive::ThrowArchive(int cause) const
{
    AfxThrowArchiveException(cause, m_pFile ? m_pFile->GetFilePath() : CString());
}

// A closed or aborted archive has no file, so that is tested before the direction.
void CArchive::CheckLoading() const
{
    if (!m_pFile)
        ThrowArchive(CArchiveException::genericException);
    if (!m_bLoading)
        ThrowArchive(CArchiveException::writeOnly);
}

void CArchive::CheckStoring() const
{
    if (!m_pFile)
        ThrowArchive(CArchiveException::genericException);
    if (m_bLoading)
        ThrowArchive(CArchiveException::readOnly);
}

// When Flush throws, the file stays attached; Abort detaches without reading, writing or seeking.
void CArchive::Close()
{
    Flush();
    m_pFile = nullptr;
}

void CArchive::Abort()
{
    m_pFile = nullptr;
    m_nBufPos = m_nBufEnd = 0;
}

void CArchive::Flush()
{
    if (!m_pFile)
        return;
    if (!m_bLoading) {
        if (m_nBufPos > 0) {
            const UINT n = UINT(m_nBufPos);
            m_nBufPos = 0; // a failed write is not retried by the destructor
            m_pFile->Write(m_buffer.data(), n);
        }
        return;
    }
    // Give the unread bytes back, so the file stands where the reader is.
    const std::size_t nUnread = m_nBufEnd - m_nBufPos;
    // With 128 bytes buffered and 28 consumed, the file goes back 100 bytes and m_nFileLeft grows
    // by 100, so GetBytesLeft gives the same answer as before.
    if (nUnread > 0) {
        m_pFile->Seek(-LONGLONG(nUnread), CFile::current);
        m_nFileLeft += nUnread;
    }
    m_nBufPos = m_nBufEnd = 0;
}

void CArchive::FillBuffer(UINT nNeeded)
{
    // Keep the unread bytes, then read whole buffers until nNeeded are there
    // or the file ends.
    const std::size_t nUnread = m_nBufEnd - m_nBufPos;
    // The two ranges can overlap, hence memmove.
    if (m_nBufPos > 0 && nUnread > 0)
        std::memmove(m_buffer.data(), m_buffer.data() + m_nBufPos, nUnread);
    m_nBufPos = 0;
    m_nBufEnd = nUnread;
    while (m_nBufEnd < nNeeded && m_nBufEnd < m_buffer.size()) {
        // Asks for all the free room and not just nNeeded, so that the next small reads are served
        // from memory.
        const UINT nRead = m_pFile->Read(m_buffer.data() + m_nBufEnd, UINT(m_buffer.size() - m_nBufEnd));
        if (nRead == 0)
            break;
        m_nBufEnd += nRead;
        // The minimum keeps the unsigned count from wrapping when the file yields more than its
        // length at construction promised.
        m_nFileLeft -= std::min<ULONGLONG>(m_nFileLeft, nRead);
    }
}

UINT CArchive::Read(void* lpBuf, UINT nMax)
{
    CheckLoading();
    auto* pOut = static_cast<BYTE*>(lpBuf);
    UINT nDone = 0;
    while (nDone < nMax) {
        if (m_nBufPos == m_nBufEnd) {
            const UINT nRest = nMax - nDone;
            // The buffer is empty at this point, so going round it keeps the bytes in order. The
            // file is asked once, and a short result shows in the returned count.
            if (nRest >= m_buffer.size()) {
                // Large blocks go straight from the file.
                const UINT nRead = m_pFile->Read(pOut + nDone, nRest);
                m_nFileLeft -= std::min<ULONGLONG>(m_nFileLeft, nRead);
                nDone += nRead;
                break;
            }
            FillBuffer(nRest);
            if (m_nBufPos == m_nBufEnd)
                break;
        }
        const UINT n = UINT(std::min<std::size_t>(nMax - nDone, m_nBufEnd - m_nBufPos));
        std::memcpy(pOut + nDone, m_buffer.data() + m_nBufPos, n);
        m_nBufPos += n;
        nDone += n;
    }
    return nDone;
}

void CArchive::EnsureRead(void* lpBuf, UINT nCount)
{
    if (Read(lpBuf, nCount) != nCount)
        ThrowArchive(CArchiveException::endOfFile);
}

void CArchive::Write(const void* lpBuf, UINT nCount)
{
    CheckStoring();
    const auto* pIn = static_cast<const BYTE*>(lpBuf);
    // Older bytes leave first, so the file keeps the order of the calls. With a buffer of 128
    // bytes holding 100, a write of 40 flushes the 100 and then buffers the 40.
    if (m_nBufPos + nCount > m_buffer.size()) {
        Flush();
        if (nCount >= m_buffer.size()) {
            m_pFile->Write(pIn, nCount);
            return;
        }
    }
    std::memcpy(m_buffer.data() + m_nBufPos, pIn, nCount);
    m_nBufPos += nCount;
}

ULONGLONG CArchive::GetBytesLeft() const
{
    CheckLoading();
    return (m_nBufEnd - m_nBufPos) + m_nFileLeft;
}

template <class T>
void CArchive::WriteLE(T v)
{
    BYTE bytes[sizeof(T)];
    // Shifts make the format independent of the machine's byte order: the WORD 0x1234 goes out as
    // 0x34, 0x12.
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bytes[i] = BYTE(v >> (8 * i));
    Write(bytes, sizeof(T));
}

template <class T>
T CArchive::ReadLE()
{
    BYTE bytes[sizeof(T)];
    EnsureRead(bytes, sizeof(T));
    T v = 0;
    // Each byte is widened to T before the shift; as an int it could not be shifted into the upper
    // half of a 64-bit value.
    for (std::size_t i = 0; i < sizeof(T); ++i)
        v = T(v | T(T(bytes[i]) << (8 * i)));
    return v;
}

CArchive& CArchive::operator<<(BYTE v)
{
    WriteLE(v);
    return *this;
}

CArchive& CArchive::operator<<(WORD v)
{
    WriteLE(v);
    return *this;
}

CArchive& CArchive::operator<<(DWORD v)
{
    WriteLE(v);
    return *this;
}

CArchive& CArchive::operator<<(float v)
{
    std::uint32_t bits;
    // Copies the bit pattern unchanged; reading the float through an integer pointer would be
    // undefined.
    std::memcpy(&bits, &v, sizeof bits);
    WriteLE(bits);
    return *this;
}

CArchive& CArchive::operator<<(double v)
{
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    WriteLE(bits);
    return *this;
}

CArchive& CArchive::operator<<(const CString& s)
{
    // The length written counts the converted bytes, so the conversion has to come first.
    const std::string bytes = s.ToCp1252();
    const std::size_t n = bytes.size();
    if (n > 0xFFFFFFFFu)
        ThrowArchive(CArchiveException::genericException);
    // 0xFF and 0xFFFF announce the next larger length form: 254 takes one byte, 255 becomes 0xFF
    // and a WORD, and 65534 becomes 0xFF, 0xFFFF and a DWORD.
    if (n < 0xFF) {
        WriteLE(BYTE(n));
    } else {
        WriteLE(BYTE(0xFF));
        if (n < 0xFFFE) {
            WriteLE(WORD(n));
        } else {
            WriteLE(WORD(0xFFFF));
            WriteLE(DWORD(n));
        }
    }
    Write(bytes.data(), UINT(n));
    return *this;
}

CArchive& CArchive::operator>>(BYTE& v)
{
    v = ReadLE<BYTE>();
    return *this;
}

CArchive& CArchive::operator>>(WORD& v)
{
    v = ReadLE<WORD>();
    return *this;
}

CArchive& CArchive::operator>>(DWORD& v)
{
    v = ReadLE<DWORD>();
    return *this;
}

CArchive& CArchive::operator>>(float& v)
{
    const auto bits = ReadLE<std::uint32_t>();
    std::memcpy(&v, &bits, sizeof v);
    return *this;
}

CArchive& CArchive::operator>>(double& v)
{
    const auto bits = ReadLE<std::uint64_t>();
    std::memcpy(&v, &bits, sizeof v);
    return *this;
}

CArchive& CArchive::operator>>(CString& s)
{
    // Any 16-bit length below 0xFFFF is taken, although the writer switches
    // to 32 bits from 65534 on.
    DWORD n = ReadLE<BYTE>();
    if (n == 0xFF) {
        n = ReadLE<WORD>();
        if (n == 0xFFFF)
            n = ReadLE<DWORD>();
    }
    // Tested before the allocation, so a damaged length fails without first claiming up to 4 GiB.
    if (n > GetBytesLeft())
        ThrowArchive(CArchiveException::endOfFile);
    std::string bytes(n, '\0');
    EnsureRead(bytes.data(), n);
    s = CString::FromCp1252(bytes);
    return *this;
}

void CArchive::WriteCount(DWORD dwCount)
{
    // 65534 still takes the short form here, unlike a string's length; 65535 is written as 0xFFFF
    // and a DWORD.
    if (dwCount < 0xFFFF) {
        WriteLE(WORD(dwCount));
    } else {
        WriteLE(WORD(0xFFFF));
        WriteLE(dwCount);
    }
}

DWORD CArchive::ReadCount()
{
    DWORD n = ReadLE<WORD>();
    if (n == 0xFFFF)
        n = ReadLE<DWORD>();
    // Every element takes at least one byte.
    if (n > GetBytesLeft())
        ThrowArchive(CArchiveException::endOfFile);
    return n;
}

UINT CArchive::GetObjectSchema()
{
    const UINT nSchema = m_nObjectSchema;
    // The schema is handed out once: a second call for the same object gets UINT(-1).
    m_nObjectSchema = UINT(-1);
    return nSchema;
}

void CArchive::CheckMapCount() const
{
    // Either count is also the next free index, the null slot being part of the array.
    const std::size_t nCount = m_bLoading ? m_loadArray.size() : m_nMapCount;
    if (nCount >= nMaxMapCount)
        ThrowArchive(CArchiveException::badIndex);
}

DWORD CArchive::NextMapIndex()
{
    CheckMapCount();
    return m_nMapCount++;
}

// Gives an object an index without moving any bytes, so loading must call it at the same point as
// storing did, or later indexes name the wrong slots.
void CArchive::MapObject(const CObject* pOb)
{
    if (m_bLoading) {
        CheckLoading();
        CheckMapCount();
        m_loadArray.push_back(LoadSlot{nullptr, const_cast<CObject*>(pOb), 0, false});
        return;
    }
    CheckStoring();
    if (pOb && !m_storeMap.contains(pOb))
        m_storeMap.emplace(pOb, NextMapIndex());
}

void CArchive::WriteIndex(DWORD nIndex, DWORD dwBigFlag)
{
    // Index 5 is written as the WORD 5 for an object and as 5 | wClassTag for a class; from
    // wBigObjectTag on, that tag and a DWORD are needed.
    if (nIndex < wBigObjectTag) {
        WriteLE(WORD(nIndex | (dwBigFlag ? wClassTag : 0)));
    } else {
        WriteLE(wBigObjectTag);
        WriteLE(DWORD(nIndex | dwBigFlag));
    }
}

void CArchive::WriteClass(const CRuntimeClass* pClassRef)
{
    CheckStoring();
    if (!pClassRef->IsSerializable())
        AfxThrowNotSupportedException();
    if (auto it = m_storeMap.find(pClassRef); it != m_storeMap.end()) {
        WriteIndex(it->second, dwBigClassTag);
        return;
    }
    const std::size_t nLen = std::strlen(pClassRef->m_lpszClassName);
    ASSERT(nLen < kMaxClassNameLength && "class name too long for an archive");
    // The first use of a class spells it out as tag, schema, name length and name without a
    // terminator; later uses write its index.
    WriteLE(wNewClassTag);
    WriteLE(WORD(pClassRef->m_wSchema & 0xFFFFu));
    WriteLE(WORD(nLen));
    Write(pClassRef->m_lpszClassName, UINT(nLen));
    // The class takes its index before the object that follows it, just as ReadClass adds its slot
    // before ReadObject adds the object's.
    m_storeMap.emplace(pClassRef, NextMapIndex());
}

void CArchive::WriteObject(const CObject* pOb)
{
    CheckStoring();
    if (!pOb) {
        WriteLE(wNullTag);
        return;
    }
    // Writing the index for an object met before ends cycles and keeps shared objects shared after
    // loading.
    if (auto it = m_storeMap.find(pOb); it != m_storeMap.end()) {
        WriteIndex(it->second, 0);
        return;
    }
    // Each level recurses through Serialize, so the limit bounds the stack; it is tested before
    // any byte of the object is written.
    if (m_nDepth >= kMaxObjectDepth)
        ThrowArchive(CArchiveException::genericException);
    const CRuntimeClass* pClass = pOb->GetRuntimeClass();
    WriteClass(pClass);
    // Entered before Serialize runs, so that a reference back to the object from inside it finds
    // the index.
    m_storeMap.emplace(pOb, NextMapIndex());
    NestingScope scope(*this, m_nObjectSchema);
    const_cast<CObject*>(pOb)->Serialize(*this);
}

const CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* pClassRefRequested, UINT* pSchema, DWORD* pObTag)
{
    CheckLoading();
    const WORD wTag = ReadLE<WORD>();
    // Both tag forms become one DWORD: the WORD's class bit moves up 16 bits and the remaining
    // bits are the index.
    const DWORD obTag = wTag == wBigObjectTag ? ReadLE<DWORD>()
                                              : (DWORD(wTag & wClassTag) << 16) | DWORD(wTag & ~wClassTag);
    // Without the class bit the tag names an object or null. The null return sends the caller to
    // *pObTag, so a caller that passes no pObTag cannot accept such a tag.
    if (!(obTag & dwBigClassTag)) {
        if (!pObTag)
            ThrowArchive(CArchiveException::badIndex);
        *pObTag = obTag;
        return nullptr;
    }

    const CRuntimeClass* pClass = nullptr;
    UINT nSchema = 0;
    if (wTag == wNewClassTag) {
        const WORD wSchema = ReadLE<WORD>();
        const WORD nLen = ReadLE<WORD>();
        if (nLen >= kMaxClassNameLength)
            ThrowArchive(CArchiveException::badClass);
        char szName[kMaxClassNameLength];
        EnsureRead(szName, nLen);
        // The name has no terminator; its length travels in the string_view.
        pClass = CRuntimeClass::FromName(std::string_view(szName, nLen));
        // Only classes that can be created and read are taken from a file.
        if (!pClass || !pClass->m_pfnCreateObject || !pClass->IsSerializable())
            ThrowArchive(CArchiveException::badClass);
        // A versionable class takes other schemas than its own and can ask GetObjectSchema which
        // one it got; any other class must match exactly.
        if ((pClass->m_wSchema & ~VERSIONABLE_SCHEMA) != wSchema && !(pClass->m_wSchema & VERSIONABLE_SCHEMA))
            ThrowArchive(CArchiveException::badSchema);
        nSchema = wSchema;
        CheckMapCount();
        // The slot keeps the schema found in the file, so later objects of this class are read
        // with it too.
        m_loadArray.push_back(LoadSlot{pClass, nullptr, nSchema, true});
    } else {
        const DWORD nIndex = obTag & ~dwBigClassTag;
        // The index must name a class read earlier; the null slot, object slots and indexes not
        // yet given are refused.
        if (nIndex == 0 || nIndex >= m_loadArray.size() || !m_loadArray[nIndex].isClass)
            ThrowArchive(CArchiveException::badIndex);
        pClass = m_loadArray[nIndex].pClass;
        nSchema = m_loadArray[nIndex].nSchema;
    }
    // Decided before ReadObject creates anything, so no object of an unwanted class is
    // constructed.
    if (pClassRefRequested && !pClass->IsDerivedFrom(pClassRefRequested))
        ThrowArchive(CArchiveException::badClass);
    if (pSchema)
        *pSchema = nSchema;
    return pClass;
}

CObject* CArchive::ReadObject(const CRuntimeClass* pClassRefRequested)
{
    UINT nSchema = 0;
    DWORD obTag = 0;
    const CRuntimeClass* pClass = ReadClass(pClassRefRequested, &nSchema, &obTag);
    if (!pClass) {
        // Index 0 finds the null slot and so returns null; a class slot is no object.
        if (obTag >= m_loadArray.size() || m_loadArray[obTag].isClass)
            ThrowArchive(CArchiveException::badIndex);
        CObject* pOb = m_loadArray[obTag].pObject;
        if (pOb && pClassRefRequested && !pOb->IsKindOf(pClassRefRequested))
            ThrowArchive(CArchiveException::badClass);
        return pOb;
    }

    if (m_nDepth >= kMaxObjectDepth)
        ThrowArchive(CArchiveException::badIndex);
    CheckMapCount();
    std::unique_ptr<CObject> pNew(pClass->CreateObject());
    if (!pNew)
        ThrowArchive(CArchiveException::badClass);
    // If this throws, the unique_ptr still deletes the object; once listed, the object stays in
    // m_createdObjects even when Serialize fails.
    m_createdObjects.push_back(pNew.get());
    CObject* pOb = pNew.release(); // the caller deletes it from now on
    // Entered before it is read, so references to it inside resolve.
    m_loadArray.push_back(LoadSlot{nullptr, pOb, 0, false});
    NestingScope scope(*this, nSchema);
    // A reference back to this object met during the call yields it half read: the pointer may be
    // kept, but its contents are not complete yet.
    pOb->Serialize(*this);
    return pOb;
}
