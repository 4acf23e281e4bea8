#pragma once
// Sample classes and archives for the archive robustness tests and the
// archive fuzzer: a bit of everything the documents hold (text, numbers, a
// time, a child object, a list written in place and a list written as an
// object, a versionable schema, long chains). The sample objects own
// nothing: whoever read them deletes what the archive created.

#include "platform/core/Archive.h"
#include "platform/core/MemFile.h"
#include "platform/core/ObList.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

using ArchiveBytes = std::vector<BYTE>;

class CArchiveSampleNode : public CObject {
    DECLARE_SERIAL(CArchiveSampleNode)
public:
    void Serialize(CArchive& ar) override;

    CString m_name;
    std::int32_t m_number = 0;
    WORD m_word = 0;
    double m_ratio = 0;
    CTime m_time;
    CObject* m_pChild = nullptr;
    CObList m_items;
    CObList* m_pRefs = nullptr;
};

// Schema 2 added the note; older objects are read without it.
class CArchiveSampleLeaf : public CObject {
    DECLARE_SERIAL(CArchiveSampleLeaf)
public:
    void Serialize(CArchive& ar) override;

    float m_value = 0;
    CString m_note;
};

class CArchiveSampleChain : public CObject {
    DECLARE_SERIAL(CArchiveSampleChain)
public:
    void Serialize(CArchive& ar) override;

    CArchiveSampleChain* m_pNext = nullptr;
};

// Object graphs built for writing; they own their objects.
struct CArchiveSampleGraph {
    std::vector<std::unique_ptr<CObject>> objects;

    template <class T>
    T* New()
    {
        objects.push_back(std::make_unique<T>());
        return static_cast<T*>(objects.back().get());
    }
    CArchiveSampleNode* Node(const char* name, std::int32_t number);
};

// The objects written one after the other into one archive.
ArchiveBytes WriteArchiveSamples(const std::vector<const CObject*>& roots);

// Reads objects from bytes; everything created is deleted with the reader,
// whatever happened.
class CArchiveSampleReader {
public:
    CArchiveSampleReader(const BYTE* pData, std::size_t nSize);
    explicit CArchiveSampleReader(const ArchiveBytes& bytes) : CArchiveSampleReader(bytes.data(), bytes.size()) {}
    ~CArchiveSampleReader();
    CArchiveSampleReader(const CArchiveSampleReader&) = delete;
    CArchiveSampleReader& operator=(const CArchiveSampleReader&) = delete;

    // One object, or (bUntilEnd) objects until the bytes end. Answers the
    // archive cause: none when it read, -1 for a file exception.
    int Read(std::vector<CObject*>& roots, bool bUntilEnd);
    CArchive& GetArchive() { return m_ar; }

private:
    CMemFile m_file;
    CArchive m_ar;
};

// Valid archives of one root each: a tree with shared and cyclic
// references, lists of both kinds, long and non-ASCII text; many siblings
// (counts above a byte, class references throughout); a chain of n objects
// (nested n deep: deep chains want a large stack).
ArchiveBytes SampleTreeArchive();
ArchiveBytes SampleWideArchive();
ArchiveBytes SampleChainArchive(int nLength);
// The written form of a chain of n objects, by hand.
ArchiveBytes SampleChainBytes(int nLength);
