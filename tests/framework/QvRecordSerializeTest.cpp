// Records, lists, pointers and back references in an archive: the bytes,
// the format flags of older files, and the tree that reading rebuilds.
#include "RecordTestSupport.h"

#include "framework/app/QvAppInfo.h"
#include "framework/records/QvRecordLoad.h"
#include "platform/core/Archive.h"
#include "platform/core/MemFile.h"
#include "platform/core/ScriptedResponder.h"
#include "platform/core/StringTable.h"
#include "resources/framework_resourcesIds.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>

using namespace std::string_literals;

namespace {

// Fields of every type, registered out of file order on purpose: 20 before
// 2 (20 lies in a later bucket) and 3 before 5 (same bucket: the later one
// is written first).
class CGoldItem : public CQvRecord {
    DECLARE_SERIAL(CGoldItem)
public:
    void DoFieldExchange(CQvDataExchange* pDX) override
    {
        ExchangeDouble(pDX, &CGoldItem::m_double, 20, 0, 0);
        ExchangeByte(pDX, &CGoldItem::m_byte, 3, 0, 0, nullptr, 0, 0, 0, 0, 0);
        ExchangeInt(pDX, &CGoldItem::m_int, 5, 0, 0, nullptr, 0, 0, 0, 0, 0);
        ExchangeBool(pDX, &CGoldItem::m_bool, 1, 0, 0, FALSE);
        ExchangeLong(pDX, &CGoldItem::m_long, 2, 0, 0, nullptr, 0, 0, 0, 0, 0);
        ExchangeFloat(pDX, &CGoldItem::m_float, 4, 0, 0, nullptr, 0, 0, 0, 0, 0);
        ExchangeString(pDX, &CGoldItem::m_name, 6, 0, 0, nullptr);
        ExchangeTime(pDX, &CGoldItem::m_time, 7, 0, 0);
        ExchangeRecord(pDX, &CGoldItem::m_ref, 8, 0);
    }
    double m_double = 0;
    BYTE m_byte = 0;
    int m_int = 0;
    BOOL m_bool = FALSE;
    LONG m_long = 0;
    float m_float = 0;
    CString m_name;
    CTime m_time;
    CQvRecordPtr m_ref;
};

class CGoldRoot : public CQvRecord {
    DECLARE_SERIAL(CGoldRoot)
public:
    CGoldRoot() { AddSubList(&m_items); }
    void DoFieldExchange(CQvDataExchange* pDX) override { ExchangeString(pDX, &CGoldRoot::m_title, 0, 0, 0, nullptr); }
    CQvRecord* CreateChildRecord(CQvRecordList*, int, int) override { return new CGoldItem; }
    CString m_title;
    CQvRecordList m_items;
};

// Format flags and the answers about a file, as a program layer gives them.
class CFlagItem : public CQvRecord {
    DECLARE_SERIAL(CFlagItem)
public:
    void DoFieldExchange(CQvDataExchange* pDX) override
    {
        ExchangeInt(pDX, &CFlagItem::m_int, 0, 0, 0, nullptr, 0, 0, 0, 0, 0);
        ExchangeFloat(pDX, &CFlagItem::m_float, 1, QVF_FIXEDMIN | QVF_FIXEDMAX, 0, nullptr, 0, 2.0f, 8.0f, 0, 0);
        ExchangeBool(pDX, &CFlagItem::m_bool, 2, 0, 0, FALSE);
    }
    BOOL GetFormatFlags(DWORD& rFlags) override
    {
        rFlags = s_flags;
        return !s_refuse;
    }
    BOOL IsFieldInFile(int nFieldId) override { return nFieldId != 1; }
    void OnFieldSerialized(int nFieldId, CArchive&) override { serialized.push_back(nFieldId); }
    int m_int = 0;
    float m_float = 0;
    BOOL m_bool = FALSE;
    std::vector<int> serialized;
    static inline DWORD s_flags = 0;
    static inline bool s_refuse = false;
};

class CEmptyItem : public CFlagItem {
    DECLARE_SERIAL(CEmptyItem)
public:
    void DoFieldExchange(CQvDataExchange*) override {}
};

IMPLEMENT_SERIAL(CGoldItem, CQvRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_SERIAL(CGoldRoot, CQvRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_SERIAL(CFlagItem, CQvRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_SERIAL(CEmptyItem, CFlagItem, VERSIONABLE_SCHEMA | 510)

std::string Hex(std::string_view bytes)
{
    std::ostringstream out;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        out << (i ? " " : "") << std::uppercase << std::hex << (unsigned(BYTE(bytes[i])) < 16 ? "0" : "")
            << unsigned(BYTE(bytes[i]));
    return out.str();
}

std::string Write(CQvRecord& root)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    root.Serialize(ar);
    ar.Close();
    return std::string(file.Bytes());
}

// Reads a root in place as a document does: safely, or not at all.
void Read(CQvRecord& root, std::string_view bytes, CDocument* pDocument = nullptr)
{
    CMemFile file(bytes.data(), bytes.size());
    CArchive ar(&file, CArchive::load);
    ar.m_pDocument = pDocument;
    CQvRecordLoad load(ar, &root);
    root.Serialize(ar);
    load.Commit();
}

struct Sample {
    CGoldRoot root;
    CGoldItem* pA = new CGoldItem;
    CGoldItem* pB = new CGoldItem;
    Sample()
    {
        root.m_title = "R";
        root.m_items.AddTail(pA);
        root.m_items.AddTail(pB);
        pA->m_byte = 0x11;
        pA->m_bool = TRUE;
        pA->m_int = -2;
        pA->m_long = 70000;
        pA->m_float = 1.5f;
        pA->m_name = "Å";
        pA->m_time = CTime(std::time_t(0x12345678));
        pA->m_double = 0.5;
        pA->SetFieldRecord(pB, 8);
        pB->m_byte = 0x22;
        pB->m_int = 7;
        pB->m_long = -1;
        pB->m_double = 2.0;
    }
};

} // namespace

TEST(QvRecordSerializeTest, GoldenBytesOfFieldsListPointerAndBackReference)
{
    Sample sample;
    const std::string expected = Hex(
        // root: field 0, no back references, its list (max count, not deleted by owner, 2 records)
        "\x01R" "\x00\x00" "\xFF\xFF\xFF\x7F" "\x00\x00\x00\x00" "\x02\x00"
        // A: new class CGoldItem (index 1), object 2; field 8 first: B in full (class 1, object 3) ...
        "\xFF\xFF\xFE\x01\x09\x00" "CGoldItem" "\x01\x80"
        //   ... B's fields in map order 8 (none, index -1), 7, 6, 4, 2, 1, 5, 3, then 20
        "\x00\x00\xFF\xFF\xFF\xFF" "\x00\x00\x00\x00" "\x00" "\x00\x00\x00\x00" "\xFF\xFF\xFF\xFF"
        "\x00\x00\x00\x00" "\x07\x00\x00\x00" "\x22" "\x00\x00\x00\x00\x00\x00\x00\x40"
        //   ... B's back references: CObList (class 4, object 5), one CQvRecordRef (class 6,
        //   object 7): A (object 2), field 8; B has no lists
        "\xFF\xFF\x00\x00\x07\x00" "CObList" "\x01\x00"
        "\xFF\xFF\xFE\x01\x0C\x00" "CQvRecordRef" "\x02\x00" "\x08\x00"
        //   ... then A's pointer index: B is row 1
        "\x01\x00\x00\x00"
        // A's fields 7, 6, 4, 2, 1, 5, 3, 20; no back references
        "\x78\x56\x34\x12" "\x01\xC5" "\x00\x00\xC0\x3F" "\x70\x11\x01\x00" "\x01\x00\x00\x00"
        "\xFE\xFF\xFF\xFF" "\x11" "\x00\x00\x00\x00\x00\x00\xE0\x3F" "\x00\x00"
        // the list's second record: a reference to object 3
        "\x03\x00"s);
    EXPECT_EQ(Hex(Write(sample.root)), expected);
}

TEST(QvRecordSerializeTest, ReadingRestoresValuesSharingAndBackReferences)
{
    Sample sample;
    // A back reference that no pointer backs is not carried over.
    sample.pB->AddBackReference(sample.pA, 5);
    const std::string bytes = Write(sample.root);
    sample.pB->RemoveBackReference(sample.pA, 5);

    CGoldRoot copy;
    Read(copy, bytes);
    ASSERT_EQ(copy.m_items.GetCount(), 2);
    auto* pA = static_cast<CGoldItem*>(copy.m_items.GetAt(0));
    auto* pB = static_cast<CGoldItem*>(copy.m_items.GetAt(1));
    EXPECT_EQ(copy.m_title, "R");
    EXPECT_EQ(pA->GetFieldRecord(8), pB);
    EXPECT_EQ(pA->m_ref.m_nIndex, 1);
    EXPECT_EQ(pA->m_name, "Å");
    EXPECT_EQ(pA->m_time.GetTime(), 0x12345678);
    EXPECT_EQ(pB->m_long, -1);
    EXPECT_EQ(pB->m_double, 2.0);
    EXPECT_EQ(pA->GetList(), &copy.m_items);
    EXPECT_EQ(pB->GetList(), &copy.m_items);
    ASSERT_EQ(pB->GetRefCount(), 1);
    EXPECT_EQ(pB->GetBackReferences()[0]->m_pRecord, pA);
    EXPECT_EQ(pB->GetBackReferences()[0]->m_nFieldId, 8);
    EXPECT_EQ(pA->GetRefCount(), 0);
    // Written again, the copy gives the bytes of the original without the
    // stray back reference.
    EXPECT_EQ(Hex(Write(copy)), Hex(Write(sample.root)));
}

TEST(QvRecordSerializeTest, APointerToARecordInNoListStoresIndexZero)
{
    CGoldRoot root;
    auto* pA = new CGoldItem;
    root.m_items.AddTail(pA);
    CGoldItem loose;
    pA->SetFieldRecord(&loose, 8);
    Write(root);
    EXPECT_EQ(pA->m_ref.m_nIndex, 0);
    pA->SetFieldRecord(nullptr, 8);
}

// What older files lack or store in 16 bits, per the format flags.
TEST(QvRecordSerializeTest, FormatFlagsOfOlderFiles)
{
    struct Case {
        DWORD flags;
        std::string bytes;   // int field 0 (and bool field 2), float field 1
        int expectedInt;
        float expectedFloat;
        std::vector<int> expectedNotices;
    };
    const std::string noLists;
    const Case cases[] = {
        // 16-bit: 0xFFFF is -1; bool 16-bit too; the float stays 4 bytes
        {QVFF_16BIT, std::string("\x01\x00" "\x00\x00\x40\x40" "\xFF\xFF" "\x00\x00", 10), -1, 3.0f, {}},
        // the float is not in the file: its effective default (the minimum 2), nothing read
        {QVFF_OPTIONALFIELDS, std::string("\x01\x00\x00\x00" "\x05\x00\x00\x00" "\x00\x00", 10), 5, 2.0f, {}},
        // notices after every field, present or absent, in map order
        {QVFF_OPTIONALFIELDS | QVFF_FIELDNOTICES, std::string("\x00\x00\x00\x00" "\x09\x00\x00\x00" "\x00\x00", 10),
         9, 2.0f, {2, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        CFlagItem::s_flags = c.flags;
        CFlagItem item;
        Read(item, c.bytes);
        EXPECT_EQ(item.m_int, c.expectedInt);
        EXPECT_EQ(item.m_float, c.expectedFloat);
        EXPECT_EQ(item.serialized, c.expectedNotices);
    }
    CFlagItem::s_flags = 0;
}

TEST(QvRecordSerializeTest, AClassWithoutFieldsGetsOneNoticeAndReadsNoField)
{
    CFlagItem::s_flags = QVFF_FIELDNOTICES;
    CEmptyItem item;
    Read(item, std::string("\x00\x00", 2));
    EXPECT_EQ(item.serialized, std::vector<int>{0xFFFF});
    CFlagItem::s_flags = 0;
}

// A refusal of the format flags is bad schema; only a file newer than the
// program also says so.
TEST(QvRecordSerializeTest, RefusedFormatFlagsAreBadSchemaWithTheNewerFileMessage)
{
    CResourceModuleScope strings(QvFrameworkResources());
    CScriptedResponder responder;
    CFlagItem::s_refuse = true;
    for (const int nFileVersion : {700, 622}) {
        CTestDocument document;
        document.SetFileVersion(nFileVersion);
        CFlagItem item;
        try {
            Read(item, std::string(10, '\0'), &document);
            ADD_FAILURE() << "read a refused file";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::badSchema);
        }
    }
    CFlagItem::s_refuse = false;
    EXPECT_EQ(responder.GetTexts(),
              std::vector<CString>{"Filen er laget med en nyere programversjon enn den du benytter."});
}
