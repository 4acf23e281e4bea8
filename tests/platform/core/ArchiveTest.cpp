// The archive byte format, byte for byte: strings, counts, numbers, class
// and object tags, and the refusals of the reader.
#include "platform/core/Archive.h"
#include "platform/core/MemFile.h"
#include "platform/core/ObList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Bytes = std::vector<BYTE>;

// Spells the expected archive bytes by hand, compares them with what a storing CArchive produces,
// and in many tests reads the same bytes back. Store captures what a lambda writes, Loader reads
// bytes and owns the objects that come out, and ArchiveCause turns a thrown archive exception into
// its cause. In an archive, classes and objects draw indices from one counter that starts at 1,
// with 0 for null, so an extra object in an expected sequence shifts the indices of those after
// it.
Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Low byte first, higher bits dropped: Word(0x8001) gives 01 80.
Bytes Word(unsigned v)
{
    return {BYTE(v), BYTE(v >> 8)};
}

// Low byte first: 70000 is 0x00011170 and gives 70 11 01 00.
Bytes Dword(unsigned v)
{
    return {BYTE(v), BYTE(v >> 8), BYTE(v >> 16), BYTE(v >> 24)};
}

// Neither length nor terminator is added; whoever needs a length writes it in front.
Bytes Chars(std::string_view s)
{
    return Bytes(s.begin(), s.end());
}

// The tag of a class's first appearance.
Bytes NewClass(unsigned schema, std::string_view name)
{
    return Word(0xFFFF) + Word(schema) + Word(unsigned(name.size())) + Chars(name);
}

// Has no data of its own, so in an archive it is nothing but its tag, which keeps the expected
// bytes short.
class CArcTestLeaf : public CObject {
    DECLARE_SERIAL(CArcTestLeaf)
};

class CArcTestSubLeaf : public CArcTestLeaf {
    DECLARE_SERIAL(CArcTestSubLeaf)
};

class CArcTestNode : public CObject {
    DECLARE_SERIAL(CArcTestNode)
public:
    // Both branches must keep the same order. The child is written as an object tag: name "n",
    // value 7 and a child with index 3 give 01 6E, 07 00 00 00, 03 00.
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_name << m_value << m_pChild;
        else
            ar >> m_name >> m_value >> m_pChild;
    }

    CString m_name;
    LONG m_value = 0;
    CObject* m_pChild = nullptr; // not owned
};

// Records the schema that reading hands it, asked twice.
class CArcTestVersioned : public CObject {
    DECLARE_SERIAL(CArcTestVersioned)
public:
    void Serialize(CArchive& ar) override
    {
        // Nothing is stored, so a written object is its tag alone. Asking twice while loading
        // shows whether the first answer uses the schema up.
        if (ar.IsLoading()) {
            m_firstSchema = ar.GetObjectSchema();
            m_secondSchema = ar.GetObjectSchema();
        }
    }

    UINT m_firstSchema = 0;
    UINT m_secondSchema = 0;
};

// Creatable, but without a schema: never written, never read.
class CArcTestCreatable : public CObject {
    DECLARE_DYNCREATE(CArcTestCreatable)
};

// The last argument is the schema. A plain number must match the archive's exactly;
// VERSIONABLE_SCHEMA lets the class read other schemas and ask which one was stored.
IMPLEMENT_SERIAL(CArcTestLeaf, CObject, 1)
IMPLEMENT_SERIAL(CArcTestSubLeaf, CArcTestLeaf, 1)
IMPLEMENT_SERIAL(CArcTestNode, CObject, 2)
IMPLEMENT_SERIAL(CArcTestVersioned, CObject, VERSIONABLE_SCHEMA | 0x1FE)
IMPLEMENT_DYNCREATE(CArcTestCreatable, CObject)

// The bytes that fn stores.
template <class Fn>
Bytes Store(Fn&& fn, int nBufSize = 4096)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store, nBufSize);
    fn(ar);
    // The archive buffers, so the bytes are in the file only after Close; Detach must come after
    // it.
    ar.Close();
    return file.Detach();
}

// A loading archive over bytes; deletes every object it created, whether
// the read succeeded or not.
class Loader {
public:
    explicit Loader(const Bytes& bytes) : m_file(bytes.data(), bytes.size()), m_ar(&m_file, CArchive::load) {}
    ~Loader()
    {
        // The list also holds objects whose reading broke off halfway, so a refused read leaks
        // nothing.
        for (CObject* pOb : m_ar.GetCreatedObjects())
            delete pOb;
    }
    // A copy would delete the same objects a second time.
    Loader(const Loader&) = delete;
    Loader& operator=(const Loader&) = delete;

    CArchive& ar() { return m_ar; }

private:
    // Declared before m_ar, which holds its address: built first and destroyed last.
    CMemFile m_file;
    CArchive m_ar;
};

// Answers none when fn returns normally. Exceptions of other types pass through and fail the test.
template <class Fn>
int ArchiveCause(Fn&& fn)
{
    try {
        fn();
    } catch (const CArchiveException& e) {
        return e.m_cause;
    }
    return CArchiveException::none;
}

} // namespace

TEST(ArchiveTest, StringLengthForms)
{
    // The lengths sit on both sides of each change of form. One byte serves up to 254, and 0xFF
    // announces 16 bits; there 0xFFFF announces 32 bits. The writer goes over to 32 bits already
    // at 65534, giving FF FF FF FE FF 00 00.
    const struct {
        int length;
        Bytes prefix;
    } cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, Bytes{0xFF} + Word(255)},
        {65533, Bytes{0xFF} + Word(65533)},
        {65534, Bytes{0xFF} + Word(0xFFFF) + Dword(65534)},
        {70000, Bytes{0xFF} + Word(0xFFFF) + Dword(70000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const CString text('x', c.length);
        const Bytes bytes = Store([&](CArchive& ar) { ar << text; });
        EXPECT_EQ(bytes, c.prefix + Bytes(std::size_t(c.length), 'x'));

        Loader loader(bytes);
        CString back;
        loader.ar() >> back;
        EXPECT_EQ(back, text);
        // Nothing left over means that the reader took exactly the bytes the writer made.
        EXPECT_EQ(loader.ar().GetBytesLeft(), 0u);
    }
}

TEST(ArchiveTest, ReaderTakesEvery16BitLengthAndThe32BitForm)
{
    // The reader accepts more than the writer produces. In 16 bits just 0xFFFF is an escape, so
    // 65534 is a plain length there.
    const struct {
        Bytes prefix;
        std::size_t length;
    } cases[] = {
        {{0x05}, 5},
        {Bytes{0xFF} + Word(5), 5},           // longer form than needed
        {Bytes{0xFF} + Word(65534), 65534},   // the writer would use 32 bits
        {Bytes{0xFF} + Word(0xFFFF) + Dword(3), 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        // The 0x01 behind the text is a marker: it reads back right only if the string ended
        // exactly where its length said.
        Loader loader(c.prefix + Bytes(c.length, 'y') + Bytes{0x01});
        CString back;
        BYTE after = 0;
        loader.ar() >> back >> after;
        EXPECT_EQ(back, CString('y', int(c.length)));
        EXPECT_EQ(after, 0x01);
    }
}

TEST(ArchiveTest, StringsAreWindows1252)
{
    // The length counts the converted bytes: these letters take six bytes in memory but three in
    // the archive.
    EXPECT_EQ(Store([](CArchive& ar) { ar << CString("æøå"); }), (Bytes{0x03, 0xE6, 0xF8, 0xE5}));
    EXPECT_EQ(Store([](CArchive& ar) { ar << "Å€"; }), (Bytes{0x02, 0xC5, 0x80}));
    // Outside the code page: a question mark, one byte.
    EXPECT_EQ(Store([](CArchive& ar) { ar << CString("\xC4\x80"); }), (Bytes{0x01, '?'}));

    Loader loader({0x03, 0xE6, 0xF8, 0xE5});
    CString back;
    loader.ar() >> back;
    EXPECT_EQ(back, "æøå");
    EXPECT_EQ(back.GetLength(), 6); // UTF-8 in memory
}

TEST(ArchiveTest, CountForms)
{
    // Counts have no one-byte form. 65534 still fits in 16 bits; 65535 would look like the escape
    // and so takes 32.
    const struct {
        DWORD count;
        Bytes bytes;
    } cases[] = {
        {0, Word(0)},
        {65534, Word(0xFFFE)},
        {65535, Word(0xFFFF) + Dword(65535)},
        {70000, Word(0xFFFF) + Dword(70000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(Store([&](CArchive& ar) { ar.WriteCount(c.count); }), c.bytes);
        // A count needs as many bytes behind it.
        Loader loader(c.bytes + Bytes(c.count, 0));
        EXPECT_EQ(loader.ar().ReadCount(), c.count);
    }
}

TEST(ArchiveTest, ReadCountRefusesMoreElementsThanBytesLeft)
{
    {
        Loader loader(Word(0xFFFF) + Dword(16) + Bytes(16, 0));
        EXPECT_EQ(loader.ar().ReadCount(), 16u);
    }
    // Each count is larger than what follows it: 16 with 15 bytes, 5 with 4, and the largest
    // 32-bit count with none. Since ReadCount itself refuses, a caller does not get to size
    // anything by such a count.
    for (const Bytes& bytes : {Word(0xFFFF) + Dword(16) + Bytes(15, 0), Word(5) + Bytes(4, 0),
                               Word(0xFFFF) + Dword(0xFFFFFFFF)}) {
        Loader loader(bytes);
        EXPECT_EQ(ArchiveCause([&] { loader.ar().ReadCount(); }), CArchiveException::endOfFile);
    }
}

TEST(ArchiveTest, NumbersAreLittleEndian)
{
    // -2 becomes FE FF and -3 becomes FD FF FF FF. 1.5f is 0x3FC00000, and -2.25 is 0xC002
    // followed by zeros, so its sign and exponent come last. A CTime takes four bytes.
    const Bytes expected = Bytes{0x12} + Word(0x3456) + Dword(0x789ABCDE) + Word(0xFFFE) + Dword(0xFFFFFFFD) +
                           Dword(0x3FC00000) + Bytes{0, 0, 0, 0, 0, 0, 0x02, 0xC0} + Dword(0x01020304);
    EXPECT_EQ(Store([](CArchive& ar) {
                  // The casts choose the operator and with it the width written; a bare 0x12 would
                  // be an int.
                  ar << BYTE(0x12) << WORD(0x3456) << DWORD(0x789ABCDE) << std::int16_t(-2) << std::int32_t(-3)
                     << 1.5f << -2.25 << CTime(std::time_t(0x01020304));
              }),
              expected);

    Loader loader(expected);
    BYTE b = 0;
    WORD w = 0;
    DWORD d = 0;
    std::int16_t i16 = 0;
    std::int32_t i32 = 0;
    float f = 0;
    double x = 0;
    CTime t;
    loader.ar() >> b >> w >> d >> i16 >> i32 >> f >> x >> t;
    EXPECT_EQ(b, 0x12);
    EXPECT_EQ(w, 0x3456);
    EXPECT_EQ(d, 0x789ABCDEu);
    EXPECT_EQ(i16, -2);
    EXPECT_EQ(i32, -3);
    EXPECT_EQ(f, 1.5f);
    EXPECT_EQ(x, -2.25);
    EXPECT_EQ(t.GetTime(), 0x01020304);
    // The values used up all the bytes, so one more read meets the end.
    EXPECT_EQ(ArchiveCause([&] { loader.ar() >> b; }), CArchiveException::endOfFile);
}

TEST(ArchiveTest, ClassesAndObjectsShareOneCounter)
{
    CArcTestLeaf leaf1, leaf2;
    CArcTestNode node;
    node.m_name = "n";
    node.m_value = 7;
    node.m_pChild = &leaf2;
    CArcTestNode self; // refers to itself
    // An object must get its index before its members are handled, in both directions. Here self
    // is 6 while its child is being written, and the reference comes out as Word(6).
    self.m_pChild = &self;

    const Bytes expected = NewClass(1, "CArcTestLeaf") // class 1, leaf1 2
                           + Word(0x8001)              // leaf2 3
                           + Word(2)                   // leaf1 again
                           + Word(0)                   // null
                           + NewClass(2, "CArcTestNode") + Bytes{0x01, 'n'} + Dword(7) + Word(3) // class 4, node 5
                           + Word(0x8004) + Bytes{0x00} + Dword(0) + Word(6);                     // self 6
    // Without the cast, nullptr would not say which operator is meant.
    EXPECT_EQ(Store([&](CArchive& ar) { ar << &leaf1 << &leaf2 << &leaf1 << static_cast<CObject*>(nullptr) << &node << &self; }), expected);

    Loader loader(expected);
    CArcTestLeaf *p1 = nullptr, *p2 = nullptr, *p3 = nullptr, *p4 = nullptr;
    CArcTestNode *pNode = nullptr, *pSelf = nullptr;
    loader.ar() >> p1 >> p2 >> p3 >> p4 >> pNode >> pSelf;
    ASSERT_TRUE(p1 && p2 && pNode && pSelf);
    EXPECT_NE(p1, p2);
    EXPECT_EQ(p3, p1);
    EXPECT_EQ(p4, nullptr);
    EXPECT_EQ(pNode->m_name, "n");
    EXPECT_EQ(pNode->m_value, 7);
    EXPECT_EQ(pNode->m_pChild, p2);
    EXPECT_EQ(pSelf->m_pChild, pSelf);
    // In order of creation, with the repeated reference and the null leaving no entry.
    EXPECT_EQ(loader.ar().GetCreatedObjects(), (std::vector<CObject*>{p1, p2, pNode, pSelf}));
}

TEST(ArchiveTest, SchemaIsWrittenAsItsLow16Bits)
{
    CArcTestVersioned ob;
    // The versionable flag lies outside the 16 bits written, so an archive does not show that the
    // class had it.
    EXPECT_EQ(Store([&](CArchive& ar) { ar << &ob; }), NewClass(0x01FE, "CArcTestVersioned"));
}

TEST(ArchiveTest, BigIndexForms)
{
    // Leaf class 1, leaves 2 .. 0x8000; node class 0x8001, nodes after it.
    std::vector<std::unique_ptr<CArcTestLeaf>> leaves;
    // leaves[i] gets index i + 2, because the class took 1. That puts index 0x7FFE at
    // leaves[0x7FFC] and 0x7FFF at leaves[0x7FFD], the two references written below.
    for (int i = 0; i < 0x7FFF; ++i)
        leaves.push_back(std::make_unique<CArcTestLeaf>());
    CArcTestNode node1, node2;

    const Bytes bytes = Store([&](CArchive& ar) {
        for (const auto& pLeaf : leaves)
            ar << pLeaf.get();
        ar << leaves[0x7FFC].get() << leaves[0x7FFD].get() << &node1 << &node2;
    });
    // 0x7FFF as a tag announces a 32-bit index, so that index itself needs the long form. In the
    // long form a class is marked by the top bit of the 32, hence 0x80008001. Before it, the node
    // class took 0x8001 and node1 0x8002.
    const Bytes tail = Word(0x7FFE)                        // index 0x7FFE still fits
                       + Word(0x7FFF) + Dword(0x7FFF)      // index 0x7FFF does not
                       + NewClass(2, "CArcTestNode") + Bytes{0} + Dword(0) + Word(0)
                       + Word(0x7FFF) + Dword(0x80008001) // class 0x8001
                       + Bytes{0} + Dword(0) + Word(0);
    // Keeps the iterator below from going in front of the first byte.
    ASSERT_GT(bytes.size(), tail.size());
    EXPECT_EQ(Bytes(bytes.end() - std::ptrdiff_t(tail.size()), bytes.end()), tail);

    Loader loader(bytes);
    std::vector<CObject*> read;
    // All the leaves, then the two references and the two nodes, so read[0x7FFF] is the first
    // reference.
    for (int i = 0; i < 0x7FFF + 4; ++i)
        read.push_back(loader.ar().ReadObject(nullptr));
    EXPECT_EQ(read[0x7FFF], read[0x7FFC]);
    EXPECT_EQ(read[0x7FFF + 1], read[0x7FFD]);
    EXPECT_TRUE(read[0x7FFF + 2]->IsKindOf(RUNTIME_CLASS(CArcTestNode)));
    EXPECT_TRUE(read[0x7FFF + 3]->IsKindOf(RUNTIME_CLASS(CArcTestNode)));
    EXPECT_NE(read[0x7FFF + 2], read[0x7FFF + 3]);
    EXPECT_EQ(loader.ar().GetBytesLeft(), 0u);
}

TEST(ArchiveTest, VersionableSchemaIsAnsweredOnceWhileTheObjectIsRead)
{
    // The class has schema 0x1FE, but as it is versionable the reader passes on whatever was
    // stored, 0 included.
    for (unsigned stored : {0x1FEu, 1u, 0u, 0xFFFEu}) {
        SCOPED_TRACE(stored);
        Loader loader(NewClass(stored, "CArcTestVersioned") + Word(0x8001));
        auto* pFirst = static_cast<CArcTestVersioned*>(loader.ar().ReadObject(RUNTIME_CLASS(CArcTestVersioned)));
        auto* pSecond = static_cast<CArcTestVersioned*>(loader.ar().ReadObject(RUNTIME_CLASS(CArcTestVersioned)));
        EXPECT_EQ(pFirst->m_firstSchema, stored);
        // The first question used the answer up; the second gets -1.
        EXPECT_EQ(pFirst->m_secondSchema, UINT(-1));
        // The second object comes by the tag 0x8001, which carries no schema, so the archive has
        // to remember it with the class.
        EXPECT_EQ(pSecond->m_firstSchema, stored); // the class's later objects too
        EXPECT_EQ(loader.ar().GetObjectSchema(), UINT(-1));
    }
}

TEST(ArchiveTest, SubclassesPassForTheirBase)
{
    // The subclass arrives in three ways: with a new class, as a reference to object 2, and by the
    // known class 1. The base check has to pass in each.
    Loader loader(NewClass(1, "CArcTestSubLeaf") + Word(2) + Word(0x8001));
    CArcTestLeaf *p1 = nullptr, *p2 = nullptr, *p3 = nullptr;
    loader.ar() >> p1 >> p2 >> p3;
    EXPECT_TRUE(p1->IsKindOf(RUNTIME_CLASS(CArcTestSubLeaf)));
    EXPECT_EQ(p2, p1);
    EXPECT_TRUE(p3->IsKindOf(RUNTIME_CLASS(CArcTestSubLeaf)));
}

TEST(ArchiveTest, ReaderRefusals)
{
    const Bytes leaf = NewClass(1, "CArcTestLeaf");  // class 1, object 2
    const Bytes node = NewClass(2, "CArcTestNode");
    // A case first reads nBefore objects, which must succeed, and expects the next read to fail
    // with its cause. With one leaf read, index 1 is a class and 2 an object, so Word(1) and
    // Word(0x8002) each name the wrong kind and give badIndex. The 64-byte name has all its bytes
    // present, so its length is refused and not the end of the data.
    const struct {
        const char* what;
        Bytes bytes;
        int nBefore; // objects read (of any class) before the refused one
        const CRuntimeClass* pRequested;
        int cause;
    } cases[] = {
        {"unknown class", NewClass(1, "CArcTestNope"), 0, nullptr, CArchiveException::badClass},
        {"class name of 64 bytes", Word(0xFFFF) + Word(1) + Word(64) + Bytes(64, 'A'), 0, nullptr,
         CArchiveException::badClass},
        {"class without schema", NewClass(0xFFFF, "CArcTestCreatable"), 0, nullptr, CArchiveException::badClass},
        {"CObject itself", NewClass(0xFFFF, "CObject"), 0, nullptr, CArchiveException::badClass},
        {"fixed schema differs", NewClass(2, "CArcTestLeaf"), 0, nullptr, CArchiveException::badSchema},
        {"class index never defined", Word(0x8001), 0, nullptr, CArchiveException::badIndex},
        {"class index 0", Word(0x8000), 0, nullptr, CArchiveException::badIndex},
        {"big class index out of range", Word(0x7FFF) + Dword(0x80000005), 0, nullptr, CArchiveException::badIndex},
        {"largest big class index", Word(0x7FFF) + Dword(0xFFFFFFFF), 0, nullptr, CArchiveException::badIndex},
        {"object index never defined", Word(2), 0, nullptr, CArchiveException::badIndex},
        {"big object index out of range", Word(0x7FFF) + Dword(0x1000), 0, nullptr, CArchiveException::badIndex},
        {"object tag naming a class", leaf + Word(1), 1, nullptr, CArchiveException::badIndex},
        {"class tag naming an object", leaf + Word(0x8002), 1, nullptr, CArchiveException::badIndex},
        {"new object of the wrong base", leaf, 0, RUNTIME_CLASS(CArcTestNode), CArchiveException::badClass},
        {"class of the wrong base", leaf + Word(0x8001), 1, RUNTIME_CLASS(CArcTestNode),
         CArchiveException::badClass},
        {"reference of the wrong base", leaf + Word(2), 1, RUNTIME_CLASS(CArcTestNode),
         CArchiveException::badClass},
        {"base where a subclass is asked", leaf, 0, RUNTIME_CLASS(CArcTestSubLeaf), CArchiveException::badClass},
        {"empty", {}, 0, nullptr, CArchiveException::endOfFile},
        {"half a tag", {0xFF}, 0, nullptr, CArchiveException::endOfFile},
        {"truncated class name", Word(0xFFFF) + Word(1) + Word(12) + Chars("CArcTe"), 0, nullptr,
         CArchiveException::endOfFile},
        {"string past the end", node + Bytes{5, 'a', 'b'}, 0, nullptr, CArchiveException::endOfFile},
        {"16-bit string length past the end", node + Bytes{0xFF} + Word(0xFFFE) + Chars("ab"), 0, nullptr,
         CArchiveException::endOfFile},
        {"32-bit string length of 4 GiB", node + Bytes{0xFF} + Word(0xFFFF) + Dword(0xFFFFFFFF), 0, nullptr,
         CArchiveException::endOfFile},
        {"child missing", node + Bytes{0} + Dword(1), 0, nullptr, CArchiveException::endOfFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new archive for each case, so that indices start from 1 again.
        Loader loader(c.bytes);
        for (int i = 0; i < c.nBefore; ++i)
            loader.ar().ReadObject(nullptr);
        // Only the last read is wrapped: an exception from the reads before it fails the test.
        EXPECT_EQ(ArchiveCause([&] { loader.ar().ReadObject(c.pRequested); }), c.cause);
    }
}

TEST(ArchiveTest, FailedReadListsWhatItBuilt)
{
    // A node inside a node, cut off inside the inner one's string.
    const Bytes bytes = NewClass(2, "CArcTestNode") + Bytes{0} + Dword(1) + Word(0x8001) + Bytes{9, 'a'};
    Loader loader(bytes);
    EXPECT_EQ(ArchiveCause([&] { loader.ar().ReadObject(nullptr); }), CArchiveException::endOfFile);
    const auto& created = loader.ar().GetCreatedObjects();
    // Both are listed although neither was finished, so an object is registered before its members
    // are read. The outer value is already there because it precedes the child.
    ASSERT_EQ(created.size(), 2u);
    EXPECT_EQ(static_cast<CArcTestNode*>(created[0])->m_value, 1);
    EXPECT_TRUE(created[1]->IsKindOf(RUNTIME_CLASS(CArcTestNode)));
    // The loader deletes both; LeakSanitizer checks that nothing is left.
}

TEST(ArchiveTest, ObjectListsAreWrittenAsTheClassLibraryDoes)
{
    CArcTestLeaf leaf;
    CObList list, empty;
    list.AddTail(&leaf);
    list.AddTail(&leaf);
    // AddTail also takes a list, so the null needs a type.
    list.AddTail(static_cast<CObject*>(nullptr));
    // The list class is 1, the list 2, the leaf class 3 and the leaf 4. The second entry is
    // therefore Word(4) and the null Word(0); the empty list needs its class tag and a count of 0.
    const Bytes expected = NewClass(0, "CObList") + Word(3) + NewClass(1, "CArcTestLeaf") + Word(4) + Word(0) +
                           Word(0x8001) + Word(0);
    EXPECT_EQ(Store([&](CArchive& ar) { ar << &list << &empty; }), expected);

    Loader loader(expected);
    CObList *pList = nullptr, *pEmpty = nullptr;
    loader.ar() >> pList >> pEmpty;
    ASSERT_TRUE(pList && pEmpty);
    ASSERT_EQ(pList->GetCount(), 3);
    POSITION pos = pList->GetHeadPosition();
    CObject* p0 = pList->GetNext(pos);
    CObject* p1 = pList->GetNext(pos);
    CObject* p2 = pList->GetNext(pos);
    EXPECT_TRUE(p0->IsKindOf(RUNTIME_CLASS(CArcTestLeaf)));
    EXPECT_EQ(p1, p0);
    EXPECT_EQ(p2, nullptr);
    EXPECT_TRUE(pEmpty->IsEmpty());
}

TEST(ArchiveTest, MapObjectTakesAnIndexWithoutBytes)
{
    CArcTestLeaf outside;
    // Mapping uses up index 1 without writing, so the object afterwards is just a reference to 1.
    EXPECT_EQ(Store([&](CArchive& ar) {
                  ar.MapObject(&outside);
                  ar << &outside;
              }),
              Word(1));

    Loader loader(Word(1) + NewClass(1, "CArcTestLeaf") + Word(3));
    // The reader must map the same objects at the same point as the writer, or all later indices
    // differ. Here outside is 1, the class 2 and the new leaf 3. A mapped object must not enter
    // the created list, or the loader would delete this local.
    loader.ar().MapObject(&outside);
    CObject *p1 = nullptr, *p2 = nullptr, *p3 = nullptr;
    loader.ar() >> p1 >> p2 >> p3;
    EXPECT_EQ(p1, &outside);
    EXPECT_NE(p2, &outside);
    EXPECT_EQ(p3, p2);
}

TEST(ArchiveTest, DirectionIsChecked)
{
    CMemFile file;
    CArchive storing(&file, CArchive::store);
    BYTE b = 0;
    // The cause names what the archive can do: a storing one is writeOnly, even when asked for the
    // bytes left.
    EXPECT_EQ(ArchiveCause([&] { storing >> b; }), CArchiveException::writeOnly);
    EXPECT_EQ(ArchiveCause([&] { storing.ReadObject(nullptr); }), CArchiveException::writeOnly);
    EXPECT_EQ(ArchiveCause([&] { storing.GetBytesLeft(); }), CArchiveException::writeOnly);
    storing.Close();
    // After Close the direction no longer matters; storing gives the generic cause.
    EXPECT_EQ(ArchiveCause([&] { storing << b; }), CArchiveException::genericException);

    Loader loader(Bytes{1, 2});
    EXPECT_EQ(ArchiveCause([&] { loader.ar() << b; }), CArchiveException::readOnly);
    EXPECT_EQ(ArchiveCause([&] { loader.ar().WriteObject(nullptr); }), CArchiveException::readOnly);
    EXPECT_EQ(ArchiveCause([&] { loader.ar().WriteCount(1); }), CArchiveException::readOnly);
}

TEST(ArchiveTest, ClassesWithoutSchemaAreNotWritten)
{
    CArcTestCreatable ob;
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    // This is not an archive exception, so ArchiveCause would let it through; the type is checked
    // directly.
    EXPECT_THROW(ar << &ob, CNotSupportedException);
    EXPECT_THROW(ar.WriteClass(RUNTIME_CLASS(CObject)), CNotSupportedException);
    // Ends the archive without writing what the refused calls may have left in the buffer.
    ar.Abort();
}

TEST(ArchiveTest, OnlyCloseWrites)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << DWORD(1);
        EXPECT_EQ(file.GetLength(), 0u); // still buffered
        ar.Close();
    }
    EXPECT_EQ(file.GetLength(), 4u);

    CMemFile aborted;
    {
        CArchive ar(&aborted, CArchive::store);
        ar << DWORD(1);
        ar.Abort();
    }
    EXPECT_EQ(aborted.GetLength(), 0u);

    // Dying while an exception unwinds writes nothing either.
    CMemFile unwound;
    // The archive is destroyed by the unwinding, without Close, and its four buffered bytes must
    // not reach the file.
    auto failWhileStoring = [&] {
        CArchive ar(&unwound, CArchive::store);
        ar << DWORD(1);
        throw std::runtime_error("failed");
    };
    EXPECT_THROW(failWhileStoring(), std::runtime_error);
    EXPECT_EQ(unwound.GetLength(), 0u);
}

TEST(ArchiveTest, SmallBuffersOverARealFile)
{
    // The process id keeps test runs at the same time from sharing a file.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("qv-archive-test-" + std::to_string(getpid()))).string();
    // Removes the file also when an ASSERT leaves the test early. The files below live in inner
    // scopes, so they are closed by then.
    struct Remover {
        std::string path;
        ~Remover() { std::filesystem::remove(path); }
    } remover{path};

    const CString longText('z', 70000);
    {
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        // With 512 bytes of buffer, values fall across its edges and the longest strings are
        // larger than all of it. The 70000 characters also need the 32-bit length.
        CArchive ar(&file, CArchive::store, 512);
        ar << DWORD(1234567890);
        // The lengths run from 0 to 599, passing from the one-byte to the 16-bit form at 255.
        // Letter and number follow from i: 300 gives 300 times 'o', then 300.
        for (int i = 0; i < 600; ++i)
            ar << CString(char('a' + i % 26), i) << std::int32_t(i);
        ar << longText << 0.5;
        ar.Close();
    }
    {
        CFile file(path.c_str(), CFile::modeRead);
        CArchive ar(&file, CArchive::load, 512);
        DWORD header = 0;
        ar >> header;
        EXPECT_EQ(header, 1234567890u);
        // Counts what is buffered as well as what is still in the file: all but the 4 bytes of the
        // header.
        EXPECT_EQ(ar.GetBytesLeft(), file.GetLength() - 4);
        for (int i = 0; i < 600; ++i) {
            CString text;
            std::int32_t n = 0;
            ar >> text >> n;
            // Once one value is out of step the rest would be too, so the first difference ends
            // the test.
            ASSERT_EQ(text, CString(char('a' + i % 26), i));
            ASSERT_EQ(n, i);
        }
        CString back;
        double x = 0;
        ar >> back >> x;
        EXPECT_EQ(back, longText);
        EXPECT_EQ(x, 0.5);
        EXPECT_EQ(ar.GetBytesLeft(), 0u);
    }
    {
        // Closing a reader gives back what it buffered ahead.
        CFile file(path.c_str(), CFile::modeRead);
        CArchive ar(&file, CArchive::load, 512);
        DWORD header = 0;
        ar >> header;
        ar.Close();
        // The position is right behind the header, so the caller can go on reading the file
        // directly.
        EXPECT_EQ(file.GetPosition(), 4u);
    }
}
