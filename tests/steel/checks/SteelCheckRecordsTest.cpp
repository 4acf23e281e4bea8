// The capacity and result records of the steel checks: the two-way links
// between a capacity record and its result, their removal together, and
// files of older versions that lack the later result fields.
#include "tests/statics/StaticsTestSupport.h"

#include "tests/steel/SteelTestSupport.h"
#include "framework/records/QvRecordList.h"
#include "framework/undo/QvUndoList.h"
#include "steel/checks/HjorneSpenning.h"
#include "steel/checks/StaalKapSnittRec.h"
#include "steel/checks/StaalKapStavRec.h"
#include "steel/checks/StalKapStavResult.h"
#include "steel/checks/StalKapTverrResult.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <memory>
#include <map>
#include <string>
#include <tuple>
#include <vector>

// A point and its member in one record: the capacity and result lists of
// both.
class CTestSteelOwner : public CQvRecord {
    DECLARE_SERIAL(CTestSteelOwner)
public:
    // The four lists come in two pairs, a capacity list followed by the result list its records
    // link into. CreateChildRecord has to know each id listed here, because Add casts what the
    // list makes to the type that belongs to the id.
    static constexpr int kListIds[] = {QVL_CAPACITYRESULTS, CStalKapTverrResult::kRecordType,
                                       CStaalKapStavRec::kRecordType, CStalKapStavResult::kRecordType};

    // Builds the lists once. A repeated call returns early, since making them again would replace
    // the map's pointers and lose sight of the records already added.
    void OnInitNew() override
    {
        CQvRecord::OnInitNew();
        if (!m_lists.empty())
            return;
        for (const int nListId : kListIds) {
            auto* pList = new CQvRecordList;
            pList->SetDeletedByOwner(TRUE);
            // Adding the list to the owner's sub lists ties it to the record, while the map entry
            // below makes it findable by id. Both are needed: the map alone would leave the list
            // outside the owner.
            AddSubList(pList);
            m_lists[nListId] = pList;
        }
    }
    // Returns null for an id that is not in kListIds. The tests use the result without checking
    // it, so they may only pass ids from that array.
    CQvRecordList* GetChildListById(int nListId) override
    {
        const auto it = m_lists.find(nListId);
        return it == m_lists.end() ? nullptr : it->second;
    }
    // The reverse lookup compares pointers and gives 0 for a list that is not the owner's own,
    // which sends CreateChildRecord to its default branch.
    int GetChildListId(CQvRecordList* pList) override
    {
        for (const auto& [nId, pOwned] : m_lists)
            if (pOwned == pList)
                return nId;
        return 0;
    }
    // The list alone decides the type of the new record. A list that does not belong to this owner
    // gives null.
    CQvRecord* CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId) override
    {
        switch (GetChildListId(pList)) {
        case QVL_CAPACITYRESULTS:
            return new CStaalKapSnittRec;
        case CStalKapTverrResult::kRecordType:
            return new CStalKapTverrResult;
        case CStaalKapStavRec::kRecordType:
            return new CStaalKapStavRec;
        case CStalKapStavResult::kRecordType:
            return new CStalKapStavResult;
        default:
            return nullptr;
        }
    }

private:
    // Holds plain pointers for lookup in both directions and deletes nothing itself; the lists are
    // marked as deleted by their owner when they are made.
    std::map<int, CQvRecordList*> m_lists;
};

// The class has to be registered for serialization because the file tests read the owner back from
// the work node list and cast it to this type.
IMPLEMENT_SERIAL(CTestSteelOwner, CQvRecord, VERSIONABLE_SCHEMA | 510)

namespace {

// A capacity list and the result list it links into.
struct SLinkPair {
    int nCapacityList;
    int nResultList;
};
// Both pairs use the same field numbers, 2 for the capacity record's link and 0 for the link back,
// which lets one loop test them both.
constexpr SLinkPair kPairs[] = {{QVL_CAPACITYRESULTS, CStalKapTverrResult::kRecordType},
                                {CStaalKapStavRec::kRecordType, CStalKapStavResult::kRecordType}};

class SteelCheckRecordsTest : public CSteelDocumentTest<CStaticsDocument> {
protected:
    void SetUp() override
    {
        doc = Open(nullptr);
        // A fatal failure here makes GoogleTest skip the test body, so no test runs with a null
        // document or owner.
        ASSERT_TRUE(doc);
        owner = AddOwner(*doc);
    }
    // Returns the record at index 0, so it is meant for a document whose work node list is still
    // empty.
    static CTestSteelOwner* AddOwner(CStaticsDocument& document)
    {
        CQvRecordList* pList = document.List(QVL_WORKNODES);
        pList->AddTail(new CTestSteelOwner);
        return static_cast<CTestSteelOwner*>(pList->GetAt(0));
    }
    // Lets the list make the record itself and turns the returned position into the record. Links
    // are set while a capacity record is added, so the order of calls matters: results added
    // before it can be linked, results added after it leave it unlinked.
    CQvRecord* Add(int nListId)
    {
        CQvRecordList* pList = owner->GetChildListById(nListId);
        return pList->GetRecordAt(pList->AddTail());
    }
    int Count(int nListId) { return owner->GetChildListById(nListId)->GetCount(); }
    // A capacity record (unlinked: it comes first), a point result with a
    // corner and a member result, with values in fields of every version;
    // the bytes of the saved document.
    std::string SaveVersionedRecords()
    {
        // Without a result to link to, this record's link is null and has the fixed size that the
        // cuts count on. Adding the point result first would move the torsion value in the file.
        auto* pCapacity = static_cast<CStaalKapSnittRec*>(Add(QVL_CAPACITYRESULTS));
        pCapacity->SetFieldFloat(-12.5f, CStaalKapSnittRec::fldN);
        pCapacity->SetFieldFloat(3.0f, CStaalKapSnittRec::fldT);
        auto* pPoint = static_cast<CStalKapTverrResult*>(Add(CStalKapTverrResult::kRecordType));
        auto* pMember = static_cast<CStalKapStavResult*>(Add(CStalKapStavResult::kRecordType));
        // Corners live in a list inside the point result and not in one of the owner's lists, so
        // Add cannot make them.
        CQvRecordList* pCorners = pPoint->GetCornerList();
        CQvRecord* pCorner = pCorners->GetRecordAt(pCorners->AddTail());
        // The values written here differ from the defaults, so a field that was read can be told
        // from one that was absent: a torsion of 1.5 would otherwise come back as 0.
        pCorner->SetFieldFloat(2.5f, CHjorneSpenning::fldTauVz);
        pCorner->SetFieldFloat(1.5f, CHjorneSpenning::fldTauT);
        pPoint->SetFieldFloat(0.5f, CStalKapTverrResult::fldN);
        pPoint->SetFieldFloat(0.01f, CStalKapTverrResult::fldArea);
        pPoint->SetFieldFloat(0.3f, CStalKapTverrResult::fldTorsion);
        pPoint->SetFieldFloat(7.0f, CStalKapTverrResult::fldBeta);
        pMember->SetFieldFloat(0.9f, CStalKapStavResult::fldUtnS);
        pMember->SetFieldInt(2, CStalKapStavResult::fldWebBuckling);
        pMember->SetFieldFloat(540.0f, CStalKapStavResult::fldThetaCr);
        pMember->SetFieldFloat(11.0f, CStalKapStavResult::fldVonMises);
        return ScratchDir::Read(Save(*doc, "current.qvk"));
    }
    // Removes nLength bytes nOffset after the first name of each class;
    // FALSE when a class is not in the bytes.
    using SCuts = std::vector<std::tuple<std::string, int, int>>;
    // Works on the first occurrence of a name and counts the offset from its last character. With
    // the 17 letters of CStaalKapSnittRec, offset 6 and length 4 remove bytes 23 to 26 from where
    // the name begins. Only the first record of a class is changed, which suits
    // SaveVersionedRecords with its one record of each. Several cuts in one class would each be
    // measured in the already shortened bytes.
    static bool Cut(std::string& bytes, const SCuts& cuts)
    {
        for (const auto& [className, nOffset, nLength] : cuts) {
            const std::size_t at = bytes.find(className);
            if (at == std::string::npos)
                return false;
            bytes.erase(at + className.size() + nOffset, nLength);
        }
        return true;
    }
    // The bytes as a file of the version.
    static std::string WithVersion(std::string bytes, int nVersion)
    {
        // The file opens with a 32-bit number, a fixed base plus the version, so version 611 is
        // stored as 1234568501. The bytes are copied in the machine's own order.
        const std::int32_t nNumber = 1234567890 + nVersion;
        bytes.replace(0, 4, reinterpret_cast<const char*>(&nNumber), 4);
        // The parameter is a copy, so the caller's bytes stay as they were and can serve for
        // another version.
        return bytes;
    }

    DocumentPtr<CStaticsDocument> doc;
    // Points at the record in the document's list, so it is usable only as long as doc is open.
    CTestSteelOwner* owner = nullptr;
};

TEST_F(SteelCheckRecordsTest, ANewCapacityRecordLinksTheFirstFreeResult)
{
    for (const SLinkPair& pair : kPairs) {
        SCOPED_TRACE(pair.nCapacityList);
        // The results come first because a capacity record looks for a free one when it is added.
        // Two results and three capacity records leave the last one without a link.
        CQvRecord* pFirst = Add(pair.nResultList);
        CQvRecord* pSecond = Add(pair.nResultList);
        CQvRecord* pA = Add(pair.nCapacityList);
        CQvRecord* pB = Add(pair.nCapacityList);
        CQvRecord* pUnlinked = Add(pair.nCapacityList);
        // Both directions are checked: a link set on one side only would leave the result looking
        // free for the next capacity record.
        EXPECT_EQ(pA->GetFieldRecord(2), pFirst);
        EXPECT_EQ(pFirst->GetFieldRecord(0), pA);
        EXPECT_EQ(pB->GetFieldRecord(2), pSecond);
        EXPECT_EQ(pSecond->GetFieldRecord(0), pB);
        EXPECT_EQ(pUnlinked->GetFieldRecord(2), nullptr);
    }
}

TEST_F(SteelCheckRecordsTest, StoredLinksResolveInTheOwnersLists)
{
    for (const SLinkPair& pair : kPairs) {
        SCOPED_TRACE(pair.nCapacityList);
        Add(pair.nResultList);
        CQvRecord* pResult = Add(pair.nResultList);
        CQvRecord* pCapacity = Add(pair.nCapacityList);
        CQvRecord* pSecondCapacity = Add(pair.nCapacityList);
        // The second argument is a zero-based index into the other list, independent of the
        // present link: pCapacity was linked to the first result, yet index 1 gives the second.
        EXPECT_EQ(pCapacity->ResolvePointer(2, 1), pResult);
        EXPECT_EQ(pResult->ResolvePointer(0, 1), pSecondCapacity);
        // Each list holds two records, so index 2 is just past the end and -1 just before the
        // start. Both give null.
        EXPECT_EQ(pCapacity->ResolvePointer(2, 2), nullptr);
        EXPECT_EQ(pResult->ResolvePointer(0, -1), nullptr);
    }
}

// A corner's components as the checks read them are those its fields
// hold; a field that is no stress component reads 0.
TEST_F(SteelCheckRecordsTest, ACornerReadsEachComponentFromItsField)
{
    CQvRecordList* pCorners = static_cast<CStalKapTverrResult*>(Add(CStalKapTverrResult::kRecordType))->GetCornerList();
    auto* pCorner = static_cast<CHjorneSpenning*>(pCorners->GetRecordAt(pCorners->AddTail()));
    using C = CHjorneSpenning;
    // The values are all different, so two swapped fields would show, and each is exact in binary,
    // so comparing the float with a double needs no tolerance.
    const std::vector<std::pair<int, float>> values = {{C::fldSigmaN, -1.5f}, {C::fldSigmaMy, 2.25f},
                                                       {C::fldSigmaMz, -3.0f}, {C::fldTauVy, 4.5f},
                                                       {C::fldTauVz, 5.75f},   {C::fldTauT, -6.5f}};
    for (const auto& [nFieldId, value] : values)
        pCorner->SetFieldFloat(value, nFieldId);
    // The corner number is set to something other than 0, otherwise the zero expected from
    // Component below could be the number itself.
    pCorner->SetFieldInt(3, C::fldCorner);
    for (const auto& [nFieldId, value] : values)
        EXPECT_EQ(pCorner->Component(nFieldId), double(value)) << nFieldId;
    EXPECT_EQ(pCorner->GetCorner(), 3);
    EXPECT_EQ(pCorner->Component(C::fldCorner), 0.0);
    // Only the three normal stresses are summed, giving -2.25; the shear stresses of the same
    // corner stay out.
    EXPECT_EQ(pCorner->Sigma(), -1.5 + 2.25 - 3.0);
}

TEST_F(SteelCheckRecordsTest, RemovingACapacityRecordRemovesItsResultOnce)
{
    CQvUndoList* pUndo = doc->GetUndoList();
    for (const SLinkPair& pair : kPairs) {
        SCOPED_TRACE(pair.nCapacityList);
        CQvRecord* pResult = Add(pair.nResultList);
        // A second, unlinked result stands by to show that the removal takes the linked one and
        // nothing else.
        Add(pair.nResultList);
        CQvRecord* pCapacity = Add(pair.nCapacityList);
        CQvRecordList* pCapacities = owner->GetChildListById(pair.nCapacityList);
        CQvRecordList* pResults = owner->GetChildListById(pair.nResultList);

        // The action gathers the removal of the capacity record and of its result into one step,
        // so the single Undo below has to bring back both.
        ASSERT_TRUE(pUndo->BeginAction(27441));
        pCapacities->RemoveAll();
        pUndo->EndAction();
        EXPECT_EQ(Count(pair.nResultList), 1);
        EXPECT_EQ(pResults->IndexOf(pResult), -1);

        // Undo puts both back, still linked.
        pUndo->Undo();
        // Asserted, because the next lines read index 0 of the lists and mean nothing if the
        // records are not back.
        ASSERT_EQ(Count(pair.nResultList), 2);
        // The comparison is by pointer: undo puts the same objects back at their old places, which
        // keeps pointers to them valid.
        EXPECT_EQ(pResults->GetAt(0), pResult);
        EXPECT_EQ(pCapacities->GetAt(0), pCapacity);
        EXPECT_EQ(pCapacity->GetFieldRecord(2), pResult);
        EXPECT_EQ(pResult->GetFieldRecord(0), pCapacity);

        // The result goes first: the capacity record's removal takes no other.
        pResults->RemoveAtIndex(0);
        // The count would drop to 0 if the capacity record still held on to its removed result or
        // took the remaining one instead.
        pCapacities->RemoveAll();
        EXPECT_EQ(Count(pair.nResultList), 1);
        pResults->RemoveAll();
    }
}

TEST_F(SteelCheckRecordsTest, LinksAndValuesSurviveTheFile)
{
    // The result is added before the capacity record so that the two are linked when the document
    // is saved.
    auto* pResult = static_cast<CStalKapTverrResult*>(Add(CStalKapTverrResult::kRecordType));
    auto* pCapacity = static_cast<CStaalKapSnittRec*>(Add(QVL_CAPACITYRESULTS));
    pCapacity->SetFieldFloat(-12.5f, CStaalKapSnittRec::fldN);
    pCapacity->SetFieldFloat(3.25f, CStaalKapSnittRec::fldT);
    pResult->SetFieldFloat(0.75f, CStalKapTverrResult::fldTorsion);
    const std::string path = Save(*doc, "links.qvk");

    DocumentPtr<CStaticsDocument> pOpened = Open(path.c_str());
    ASSERT_TRUE(pOpened);
    auto* pOwner = static_cast<CTestSteelOwner*>(pOpened->List(QVL_WORKNODES)->GetAt(0));
    // A dynamic cast tests the type that the file reader made as well as the presence of the
    // record.
    auto* pReadCapacity =
        dynamic_cast<CStaalKapSnittRec*>(pOwner->GetChildListById(QVL_CAPACITYRESULTS)->GetAt(0));
    ASSERT_TRUE(pReadCapacity);
    // The link is followed in both directions in the opened document, so each pointer has to lead
    // to the newly read records.
    CStalKapTverrResult* pReadResult = pReadCapacity->GetPointResult();
    ASSERT_TRUE(pReadResult);
    EXPECT_EQ(pReadResult->GetCapacity(), pReadCapacity);
    EXPECT_EQ(pReadCapacity->GetFieldFloat(CStaalKapSnittRec::fldN), -12.5f);
    EXPECT_EQ(pReadCapacity->GetFieldFloat(CStaalKapSnittRec::fldT), 3.25f);
    EXPECT_EQ(pReadResult->GetFieldFloat(CStalKapTverrResult::fldTorsion), 0.75f);
}

// A member result tells whether it has a critical temperature: a new one
// has none, any temperature written (0 too) is one, "not computed" takes
// it away again; each survives the file.
TEST_F(SteelCheckRecordsTest, TheCriticalTemperatureIsComputedOrNotThroughTheFile)
{
    using R = CStalKapStavResult;
    // This untouched record stays in the list as its first, which is why the cases are read back
    // from index 1 onwards.
    EXPECT_FALSE(static_cast<R*>(Add(R::kRecordType))->IsThetaCrComputed());
    const struct {
        float written;
        bool bNotComputedAfter;
        bool bComputed;
    } cases[] = {{540.0f, false, true}, {0.0f, false, true}, {540.0f, true, false},
                 {R::kThetaCrNotComputed, false, false}};
    for (const auto& c : cases) {
        auto* pResult = static_cast<R*>(Add(R::kRecordType));
        // Each case writes through the plain field setter, so the computed state has to follow
        // from the field's value. In the third case 540 is written and then taken away again.
        pResult->SetFieldFloat(c.written, R::fldThetaCr);
        if (c.bNotComputedAfter)
            pResult->SetThetaCrNotComputed();
        EXPECT_EQ(pResult->IsThetaCrComputed(), c.bComputed) << c.written;
    }
    const std::string path = Save(*doc, "temperature.qvk");
    DocumentPtr<CStaticsDocument> pOpened = Open(path.c_str());
    ASSERT_TRUE(pOpened);
    CQvRecordList* pRead = static_cast<CTestSteelOwner*>(pOpened->List(QVL_WORKNODES)->GetAt(0))
                               ->GetChildListById(R::kRecordType);
    // One untouched record and four cases make five. The count is asserted because the loop below
    // reads by index.
    ASSERT_EQ(pRead->GetCount(), 1 + int(std::size(cases)));
    EXPECT_FALSE(static_cast<R*>(pRead->GetAt(0))->IsThetaCrComputed());
    for (int i = 0; i < int(std::size(cases)); ++i) {
        auto* pResult = static_cast<R*>(pRead->GetAt(i + 1));
        EXPECT_EQ(pResult->IsThetaCrComputed(), cases[i].bComputed) << i;
        // A result without a temperature holds the marker value in its field, also when 540 had
        // been written before it was taken away.
        EXPECT_EQ(pResult->GetFieldFloat(R::fldThetaCr), cases[i].bComputed ? cases[i].written : R::kThetaCrNotComputed)
            << i;
    }
}

// Fields are filed by bucket of 16 ids, the latest registered first within
// a bucket; a null link takes 6 bytes.
TEST_F(SteelCheckRecordsTest, AVersion611FileKeepsTheDefaultsOfTheLaterFields)
{
    // Worked out, the point result is cut from offset 66 for 40 bytes (ten values) and the member
    // result from offset 130 for 24 bytes (six values). The version number has to change together
    // with the cuts: under the current version the reader would expect the removed values and take
    // the following bytes for them.
    std::string bytes = WithVersion(SaveVersionedRecords(), 611);
    // Capacity: the torsion follows the member link (id 9). Point result:
    // ids 30-21 open the second bucket (after 15 values and the link).
    // Member result: ids 39-34 open the third (after 15 values, the link
    // and 16 values). Corner: the torsion (id 6) comes first.
    ASSERT_TRUE(Cut(bytes, {{"CStaalKapSnittRec", 6, 4},
                            {"CStalKapTverrResult", 15 * 4 + 6, 10 * 4},
                            {"CStalKapStavResult", 15 * 4 + 6 + 16 * 4, 6 * 4},
                            {"CHjorneSpenning", 0, 4}}));
    DocumentPtr<CStaticsDocument> pOld = Open(dir.Write("old.qvk", bytes).c_str());
    // On failure the last message shown to the user is added, as it may tell why the file was
    // refused.
    ASSERT_TRUE(pOld) << (responder.GetCount() ? responder.GetLast().text.c_str() : "");
    auto* pOwner = static_cast<CTestSteelOwner*>(pOld->List(QVL_WORKNODES)->GetAt(0));
    auto* pOldPoint =
        static_cast<CStalKapTverrResult*>(pOwner->GetChildListById(CStalKapTverrResult::kRecordType)->GetAt(0));
    auto* pOldMember =
        static_cast<CStalKapStavResult*>(pOwner->GetChildListById(CStalKapStavResult::kRecordType)->GetAt(0));
    auto* pOldCapacity =
        static_cast<CStaalKapSnittRec*>(pOwner->GetChildListById(QVL_CAPACITYRESULTS)->GetAt(0));
    // The kept values matter as much as the defaults: if a cut and the version's field set
    // disagreed by even one value, the reading would shift.
    EXPECT_EQ(pOldCapacity->GetFieldFloat(CStaalKapSnittRec::fldN), -12.5f);
    EXPECT_EQ(pOldCapacity->GetFieldFloat(CStaalKapSnittRec::fldT), 0.0f);
    CQvRecord* pOldCorner = pOldPoint->GetCornerList()->GetAt(0);
    ASSERT_TRUE(pOldCorner);
    // In the file this value lies behind the removed torsion, so it comes out right only if the
    // reader skips exactly the one absent field.
    EXPECT_EQ(pOldCorner->GetFieldFloat(CHjorneSpenning::fldTauVz), 2.5f);
    EXPECT_EQ(pOldCorner->GetFieldFloat(CHjorneSpenning::fldTauT), 0.0f);
    EXPECT_EQ(pOldPoint->GetFieldFloat(CStalKapTverrResult::fldN), 0.5f);
    EXPECT_EQ(pOldPoint->GetFieldFloat(CStalKapTverrResult::fldBeta), 7.0f);
    EXPECT_EQ(pOldPoint->GetFieldFloat(CStalKapTverrResult::fldArea), 0.0f);
    EXPECT_EQ(pOldPoint->GetFieldFloat(CStalKapTverrResult::fldTorsion), 0.0f);
    EXPECT_EQ(pOldMember->GetFieldFloat(CStalKapStavResult::fldUtnS), 0.9f);
    EXPECT_EQ(pOldMember->GetFieldFloat(CStalKapStavResult::fldVonMises), 11.0f);
    EXPECT_EQ(pOldMember->GetFieldInt(CStalKapStavResult::fldWebBuckling), 0);
    // An absent temperature reads as FLT_MAX and not as 0, because 0 counts as a computed
    // temperature.
    EXPECT_EQ(pOldMember->GetFieldFloat(CStalKapStavResult::fldThetaCr), FLT_MAX);
}

// The later versions: 612 brought the web checks and the effective section
// (783 fields 34-38, 782 fields 21-29), 613 the critical temperature (783
// field 39), 616 the torsion (780 field 8, 782 field 30, 784 field 6).
// Each file lacks what came after it and keeps the rest.
TEST_F(SteelCheckRecordsTest, EachVersionReadsTheFieldsItHas)
{
    // The document is saved once, and each case edits its own copy of the bytes.
    const std::string current = SaveVersionedRecords();

    struct SCase {
        int nVersion;
        bool bTemperature, bTorsion;
    };
    // Version 615 has the same fields as 613 and is there to pin the start of the torsion: 616 is
    // the first version with it.
    for (const SCase& c : {SCase{612, false, false}, SCase{613, true, false}, SCase{615, true, false},
                           SCase{616, true, true}}) {
        SCOPED_TRACE(c.nVersion);
        std::string bytes = WithVersion(current, c.nVersion);
        // The latest field of a bucket is filed first (see the 611 case).
        SCuts cuts;
        // Compared with version 611 only the newest point field goes, 4 bytes instead of 40, so
        // the nine effective section values behind it have to remain readable.
        if (!c.bTorsion)
            cuts = {{"CStaalKapSnittRec", 6, 4}, {"CStalKapTverrResult", 15 * 4 + 6, 4}, {"CHjorneSpenning", 0, 4}};
        // Only the temperature is taken out, leaving the five web check values behind it. For
        // version 616 neither condition holds, so the list is empty and nothing but the version
        // number is written.
        if (!c.bTemperature)
            cuts.emplace_back("CStalKapStavResult", 15 * 4 + 6 + 16 * 4, 4);
        ASSERT_TRUE(Cut(bytes, cuts));
        DocumentPtr<CStaticsDocument> pOld = Open(dir.Write("old.qvk", bytes).c_str());
        ASSERT_TRUE(pOld) << (responder.GetCount() ? responder.GetLast().text.c_str() : "");
        auto* pOwner = static_cast<CTestSteelOwner*>(pOld->List(QVL_WORKNODES)->GetAt(0));
        auto* pOldCapacity = static_cast<CStaalKapSnittRec*>(pOwner->GetChildListById(QVL_CAPACITYRESULTS)->GetAt(0));
        auto* pOldPoint =
            static_cast<CStalKapTverrResult*>(pOwner->GetChildListById(CStalKapTverrResult::kRecordType)->GetAt(0));
        auto* pOldMember =
            static_cast<CStalKapStavResult*>(pOwner->GetChildListById(CStalKapStavResult::kRecordType)->GetAt(0));
        EXPECT_EQ(pOldCapacity->GetFieldFloat(CStaalKapSnittRec::fldN), -12.5f);
        EXPECT_EQ(pOldCapacity->GetFieldFloat(CStaalKapSnittRec::fldT), c.bTorsion ? 3.0f : 0.0f);
        // The area is one of the values kept behind the cut, so it shows that the point result was
        // still read in step.
        EXPECT_EQ(pOldPoint->GetFieldFloat(CStalKapTverrResult::fldArea), 0.01f);
        EXPECT_EQ(pOldPoint->GetFieldFloat(CStalKapTverrResult::fldTorsion), c.bTorsion ? 0.3f : 0.0f);
        EXPECT_EQ(pOldPoint->GetCornerList()->GetAt(0)->GetFieldFloat(CHjorneSpenning::fldTauT),
                  c.bTorsion ? 1.5f : 0.0f);
        EXPECT_EQ(pOldPoint->GetCornerList()->GetAt(0)->GetFieldFloat(CHjorneSpenning::fldTauVz), 2.5f);
        EXPECT_EQ(pOldMember->GetFieldInt(CStalKapStavResult::fldWebBuckling), 2);
        EXPECT_EQ(pOldMember->GetFieldFloat(CStalKapStavResult::fldVonMises), 11.0f);
        EXPECT_EQ(pOldMember->GetFieldFloat(CStalKapStavResult::fldThetaCr), c.bTemperature ? 540.0f : FLT_MAX);
    }
}

} // namespace
