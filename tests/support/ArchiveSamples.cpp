/*
 * Builds graphs of three sample classes, writes them through CArchive and reads them back. Each
 * Serialize loads its members in the order it stored them. While writing, CArchiveSampleGraph owns
 * the objects, so the graph must live until the bytes are made; after reading,
 * CArchiveSampleReader deletes what the archive created. SampleChainBytes alone composes its bytes
 * without an archive.
 */
#include "tests/support/ArchiveSamples.h"

#include <ctime>
#include <string_view>

IMPLEMENT_SERIAL(CArchiveSampleNode, CObject, 3)
IMPLEMENT_SERIAL(CArchiveSampleLeaf, CObject, VERSIONABLE_SCHEMA | 2)
IMPLEMENT_SERIAL(CArchiveSampleChain, CObject, 1)

void CArchiveSampleNode::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_name << m_number << m_word << m_ratio << m_time << m_pChild;
    else
        ar >> m_name >> m_number >> m_word >> m_ratio >> m_time >> m_pChild;
    // The embedded list is written in place, while m_pRefs goes through the archive as an object
    // pointer and can be null or shared.
    m_items.Serialize(ar);
    if (ar.IsStoring())
        ar << m_pRefs;
    else
        ar >> m_pRefs;
}

void CArchiveSampleLeaf::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_value << m_note;
        return;
    }
    // An object of schema 1 ends after m_value; reading a note there would consume the bytes that
    // follow it.
    const UINT nSchema = ar.GetObjectSchema();
    ar >> m_value;
    if (nSchema >= 2)
        ar >> m_note;
}

void CArchiveSampleChain::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_pNext;
    else
        ar >> m_pNext;
}

CArchiveSampleNode* CArchiveSampleGraph::Node(const char* name, std::int32_t number)
{
    auto* p = New<CArchiveSampleNode>();
    p->m_name = name;
    p->m_number = number;
    // Negative numbers wrap: -2 gives -14, stored as 65522.
    p->m_word = WORD(number * 7);
    p->m_ratio = number / 7.0;
    p->m_time = CTime(std::time_t(1700000000 + number));
    return p;
}

ArchiveBytes WriteArchiveSamples(const std::vector<const CObject*>& roots)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    for (const CObject* pOb : roots)
        ar << pOb;
    ar.Close();
    return file.Detach();
}

CArchiveSampleReader::CArchiveSampleReader(const BYTE* pData, std::size_t nSize)
    : m_file(pData, nSize), m_ar(&m_file, CArchive::load)
{
}

CArchiveSampleReader::~CArchiveSampleReader()
{
    // Taken from the archive's list and not from the roots, so shared or cyclic objects are
    // deleted once, also after a failed read.
    for (CObject* pOb : m_ar.GetCreatedObjects())
        delete pOb;
}

int CArchiveSampleReader::Read(std::vector<CObject*>& roots, bool bUntilEnd)
{
    try {
        // One object is tried even on empty input. Roots read before an exception stay in the
        // vector.
        do
            roots.push_back(m_ar.ReadObject(nullptr));
        while (bUntilEnd && m_ar.GetBytesLeft() > 0);
    } catch (const CArchiveException& e) {
        return e.m_cause;
    } catch (const CFileException&) {
        return -1;
    }
    return CArchiveException::none;
}

ArchiveBytes SampleTreeArchive()
{
    CArchiveSampleGraph g;
    CArchiveSampleNode* pRoot = g.Node("rot æøå", 1);
    CArchiveSampleNode* pChild = g.Node("barn", -2);
    pChild->m_name = CString('L', 300);
    pRoot->m_pChild = pChild;
    pChild->m_pChild = pRoot; // back up to the root
    pRoot->m_pRefs = g.New<CObList>();
    for (int i = 0; i < 4; ++i) {
        CArchiveSampleNode* pItem = g.Node("element", 10 + i);
        pRoot->m_items.AddTail(pItem);
        pRoot->m_pRefs->AddTail(pItem);
        pItem->m_items.AddTail(pChild);
        pItem->m_items.AddTail(static_cast<CObject*>(nullptr));
        auto* pLeaf = g.New<CArchiveSampleLeaf>();
        pLeaf->m_value = float(i);
        pLeaf->m_note = i ? "note" : "";
        pItem->m_pChild = pLeaf;
    }
    pChild->m_pRefs = pRoot->m_pRefs; // one list, two owners
    pChild->m_items.AddTail(g.New<CArchiveSampleChain>());
    return WriteArchiveSamples({pRoot});
}

ArchiveBytes SampleWideArchive()
{
    CArchiveSampleGraph g;
    CArchiveSampleNode* pRoot = g.Node("bred", 0);
    for (int i = 0; i < 300; ++i) {
        CObject* pItem = g.Node(i % 2 ? "x" : "", i);
        // The node made above stays owned by g but is not written.
        if (i % 5 == 0)
            pItem = g.New<CArchiveSampleLeaf>();
        pRoot->m_items.AddTail(pItem);
        // Of the 300 items 100 are added twice, giving 400 entries.
        if (i % 3 == 0)
            pRoot->m_items.AddTail(pItem);
    }
    return WriteArchiveSamples({pRoot});
}

ArchiveBytes SampleChainArchive(int nLength)
{
    CArchiveSampleGraph g;
    CArchiveSampleChain* pHead = nullptr;
    // Built from the tail; length 0 writes a null root.
    for (int i = 0; i < nLength; ++i) {
        auto* p = g.New<CArchiveSampleChain>();
        p->m_pNext = pHead;
        pHead = p;
    }
    return WriteArchiveSamples({pHead});
}

ArchiveBytes SampleChainBytes(int nLength)
{
    const std::string_view name = "CArchiveSampleChain";
    ArchiveBytes bytes{0xFF, 0xFF, 0x01, 0x00, BYTE(name.size()), 0};
    bytes.insert(bytes.end(), name.begin(), name.end());
    // For nLength 3: 6 + 19 name bytes, 2 * 2 here and 2 closing zeros, 31 in all.
    for (int i = 1; i < nLength; ++i)
        bytes.insert(bytes.end(), {0x01, 0x80});
    bytes.insert(bytes.end(), {0x00, 0x00});
    return bytes;
}
