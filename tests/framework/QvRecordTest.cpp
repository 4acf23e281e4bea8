// The records: defaults on attaching, one undo item per change, validation up
// the owner chain, kind changes with undo, copy and compare.
#include "RecordTestSupport.h"

#include "framework/binding/QvMessages.h"
#include "framework/records/QvCalcProgressWindow.h"
#include "framework/records/QvRecordCast.h"
#include "framework/records/QvRecordInfo.h"
#include "framework/records/QvRecordValues.h"
#include "framework/records/QvUserCancelException.h"
#include "framework/undo/QvUndoAction.h"
#include "framework/undo/QvUndoChangeData.h"
#include "resources/framework_resourcesIds.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <vector>

namespace {

class RecordTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        view.SetDocument(&doc);
        doc.SetCalcStatus(0xFF);
        doc.SetModifiedFlag(FALSE);
        item = static_cast<CTestItem*>(doc.Items().GetRecordAt(doc.Items().AddTail()));
        doc.SetModifiedFlag(FALSE);
        doc.SetCalcStatus(0xFF);
        view.messages.clear();
    }
    void TearDown() override { CQvRecord::PurgeDeletedRecords(); }

    CQvUndoList& Undo() { return *doc.GetUndoList(); }
    int OpenItems() { return Undo().GetOpenAction() ? Undo().GetOpenAction()->GetItemCount() : 0; }

    CTestDocument doc;
    CRecordingView view;
    CTestItem* item = nullptr;
};

TEST_F(RecordTest, AttachAppliesEffectiveDefaults)
{
    EXPECT_EQ(item->m_byte, 7);
    EXPECT_EQ(item->m_bool, TRUE);
    EXPECT_EQ(item->m_int, 5); // fixed limits 5..10, no default
    EXPECT_EQ(item->m_long, -3);
    EXPECT_EQ(item->m_float, 2.0f);
    EXPECT_EQ(item->m_name, "navn");
    EXPECT_EQ(item->GetDocument(), &doc);
    EXPECT_EQ(item->GetOwnerRecord(), doc.Root());
}

// A kept record given its defaults again: every number, text and time
// field takes its default, pointer fields and members that are no fields
// keep what they hold.
TEST_F(RecordTest, DefaultsAppliedAgainLeavePointersAndOtherMembers)
{
    CTestItem target;
    item->SetFieldRecord(&target, F_REF);
    item->m_byte = 1;
    item->m_bool = FALSE;
    item->m_int = 9;
    item->m_long = 4;
    item->m_float = 7.0f;
    item->m_double = 3.5;
    item->m_name = "annet";
    item->m_time = CTime(1000);
    item->m_neg = 3;
    item->m_result = 4;
    item->m_count = 8;
    item->pResolveTo = &target;
    item->ApplyFieldDefaults();
    EXPECT_EQ(item->m_byte, 7);
    EXPECT_EQ(item->m_bool, TRUE);
    EXPECT_EQ(item->m_int, 5);
    EXPECT_EQ(item->m_long, -3);
    EXPECT_EQ(item->m_float, 2.0f);
    EXPECT_EQ(item->m_double, 0.0);
    EXPECT_EQ(item->m_name, "navn");
    EXPECT_EQ(item->m_time, CTime());
    EXPECT_EQ(item->m_neg, 0);
    EXPECT_EQ(item->m_result, 0);
    EXPECT_EQ(item->m_count, 0);
    EXPECT_EQ(item->GetFieldRecord(F_REF), &target);
    EXPECT_EQ(item->pResolveTo, &target);
    item->SetFieldRecord(nullptr, F_REF);
}

// The defaults are worked out once per class; a default or limit changed
// later (as the user's limits change them) is what the next record gets.
TEST_F(RecordTest, ANewRecordTakesTheDefaultsAsTheyStandNow)
{
    CQvRecordInfo* pInfo = item->GetRecordInfo();
    CQvColInfo* pFloat = pInfo->LookupColInfo(F_FLOAT);
    CQvColInfo* pInt = pInfo->LookupColInfo(F_INT);
    CString floatLimits, intLimits;
    pFloat->GetLimitsText(floatLimits);
    pInt->GetLimitsText(intLimits);
    const WORD wFloatFlags = pFloat->GetFlags();
    pFloat->SetFlags(WORD(wFloatFlags | QVF_DEFAULT));
    pFloat->SetDefaultFloat(4.5f);
    pInt->SetFixedMinInt(6);
    auto* pSecond = static_cast<CTestItem*>(doc.Items().GetRecordAt(doc.Items().AddTail()));
    EXPECT_EQ(pSecond->m_float, 4.5f);
    EXPECT_EQ(pSecond->m_int, 6);
    pSecond->ApplyFieldDefaults();
    EXPECT_EQ(pSecond->m_float, 4.5f);
    // The class's own values again: record infos live as long as the program.
    pFloat->SetFlags(wFloatFlags);
    pFloat->SetLimitsText(floatLimits);
    pInt->SetFixedMinInt(5);
    pInt->SetLimitsText(intLimits);
    pSecond->ApplyFieldDefaults();
    EXPECT_EQ(pSecond->m_float, 2.0f);
    EXPECT_EQ(pSecond->m_int, 5);
}

// The cast answers as dynamic_cast does, however the classes asked follow
// one another (the last class asked is remembered).
TEST(QvRecordAsTest, AnswersAsTheCastWhateverCameBefore)
{
    CTestItem item;
    CTestItemB derived;
    CTestRoot root;
    CObject* const objects[] = {&item, &derived, &root, &derived, nullptr, &item, &root, &root, &derived};
    for (CObject* pObject : objects) {
        EXPECT_EQ(QvRecordAs<CTestItem>(pObject), dynamic_cast<CTestItem*>(pObject));
        EXPECT_EQ(QvRecordAs<CTestItemB>(pObject), dynamic_cast<CTestItemB*>(pObject));
        EXPECT_EQ(QvRecordAs<CQvRecord>(pObject), dynamic_cast<CQvRecord*>(pObject));
    }
}

// Every typed setter records its own item class with the old value, and
// undo puts the old value back with the item's kind and a replay notice.
TEST_F(RecordTest, EachSetterRecordsItsUndoItem)
{
    CTestItem other;
    struct Case {
        const char* itemClass;
        QvUndoItemKind nKind;
        std::function<void()> change;
        std::function<bool()> isOld;
    };
    const Case cases[] = {
        {"CQvUndoChangeByte", QV_UNDO_BYTE, [&] { item->SetFieldByte(9, F_BYTE); },
         [&] { return item->m_byte == 7; }},
        {"CQvUndoChangeBool", QV_UNDO_BOOL, [&] { item->SetFieldBool(FALSE, F_BOOL); },
         [&] { return item->m_bool == TRUE; }},
        {"CQvUndoChangeInt", QV_UNDO_INT, [&] { item->SetFieldInt(8, F_INT); },
         [&] { return item->m_int == 5; }},
        {"CQvUndoChangeLong", QV_UNDO_LONG, [&] { item->SetFieldLong(-70000, F_LONG); },
         [&] { return item->m_long == -3; }},
        {"CQvUndoChangeFloat", QV_UNDO_FLOAT, [&] { item->SetFieldFloat(2.5f, F_FLOAT); },
         [&] { return item->m_float == 2.0f; }},
        {"CQvUndoChangeDouble", QV_UNDO_DOUBLE, [&] { item->SetFieldDouble(1e300, F_DOUBLE); },
         [&] { return item->m_double == 0; }},
        {"CQvUndoChangeString", QV_UNDO_STRING, [&] { item->SetFieldString("ny", F_NAME); },
         [&] { return item->m_name == "navn"; }},
        {"CQvUndoChangeTime", QV_UNDO_TIME, [&] { item->SetFieldTime(CTime(1000), F_TIME); },
         [&] { return item->m_time == CTime(); }},
        {"CQvUndoChangePtr", QV_UNDO_RECORD_FIELD, [&] { item->SetFieldRecord(&other, F_REF); },
         [&] { return item->m_ref.m_pRecord == nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.itemClass);
        ASSERT_TRUE(Undo().BeginAction(IDS_ACTION_WRITE_DATA));
        c.change();
        ASSERT_EQ(OpenItems(), 1);
        Undo().EndAction();
        item->sourceNotices.clear();
        item->changedFields.clear();
        Undo().Undo();
        EXPECT_TRUE(c.isOld());
        ASSERT_EQ(item->sourceNotices.size(), 1u);
        EXPECT_EQ(item->sourceNotices[0], c.nKind);
        EXPECT_EQ(item->changedFields.size(), 1u);
        EXPECT_EQ(Undo().GetRedoCount(), 1);
    }
    EXPECT_EQ(other.GetRefCount(), 0);
}

TEST_F(RecordTest, SameValueRecordsNothingButMarksTheDocument)
{
    ASSERT_TRUE(Undo().BeginAction(IDS_ACTION_WRITE_DATA));
    item->SetFieldInt(item->m_int, F_INT);
    EXPECT_EQ(OpenItems(), 0);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetCalcStatus(), 0u); // the default owner list keeps no bit

    doc.SetCalcStatus(0xFF);
    item->SetFieldFloat(0.0f, F_FLOAT);
    Undo().EndAction();
    Undo().BeginAction(IDS_ACTION_WRITE_DATA);
    item->SetFieldFloat(-0.0f, F_FLOAT); // equal to 0.0
    EXPECT_EQ(OpenItems(), 0);
    Undo().EndAction();
}

// A block of floats is written as SetFieldFloat writes each field: an undo
// item per changed value, the document marked and its status masked; ids
// without a field are passed over, and a block of them tells nothing.
TEST_F(RecordTest, ABlockOfFloatsActsAsItsFieldsOneByOne)
{
    ASSERT_TRUE(Undo().BeginAction(IDS_ACTION_WRITE_DATA));
    const float values[] = {2.5f};
    item->SetFieldFloats(F_FLOAT, values);
    EXPECT_EQ(item->m_float, 2.5f);
    EXPECT_EQ(OpenItems(), 1);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetCalcStatus(), 0u);
    item->SetFieldFloats(F_FLOAT, values); // the same value again
    EXPECT_EQ(OpenItems(), 1);
    Undo().EndAction();
    Undo().Undo();
    EXPECT_EQ(item->m_float, 2.0f);

    doc.SetModifiedFlag(FALSE);
    doc.SetCalcStatus(0xFF);
    const float unknown[] = {1.0f, 2.0f};
    item->SetFieldFloats(98, unknown);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetCalcStatus(), 0xFFu);
}

TEST_F(RecordTest, ResultFieldsAndKeptStatus)
{
    item->SetFieldInt(3, F_RESULT);
    EXPECT_EQ(doc.GetCalcStatus(), 0xFFu);
    EXPECT_TRUE(item->IsFieldActive(F_RESULT));
    CString text;
    item->FormatField(text, F_RESULT, 0, 0);
    EXPECT_EQ(text, "3");
    doc.SetCalcStatus(1);
    EXPECT_FALSE(item->IsFieldActive(F_RESULT));
    // A result that is not valid shows no value, not a 0 that reads as one.
    item->FormatField(text, F_RESULT, 0, 0);
    EXPECT_EQ(text, "");

    CQvDataSource::CNoticeScope off(false);
    doc.SetModifiedFlag(FALSE);
    item->SetFieldInt(9, F_INT);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetCalcStatus(), 1u);
}

TEST_F(RecordTest, NegatedUserEntryAndSaturation)
{
    EXPECT_TRUE(item->PutFieldInt(5, QVP_USERENTRY | QVP_GRID, nullptr, F_NEG));
    EXPECT_EQ(item->m_neg, -5);
    EXPECT_TRUE(item->PutFieldInt(INT_MIN, QVP_USERENTRY, nullptr, F_NEG));
    EXPECT_EQ(item->m_neg, INT_MAX);
    EXPECT_TRUE(item->PutFieldInt(5, QVP_GRID, nullptr, F_NEG)); // not a user entry
    EXPECT_EQ(item->m_neg, 5);
}

TEST_F(RecordTest, ValidatorBeforeAndAfter)
{
    CRecordingDestination origin;
    CQvSpreadInfo info;
    info.SetRootSource(doc.Root());
    info.SetMainSource(item);
    info.SetColumn(0, F_FLOAT);
    auto* pColumn = new CRecordingDestination;
    info.SetColumnDestination(0, pColumn);

    item->validator = [](void* pValue, DWORD dwFlags, int) { return *static_cast<float*>(pValue) < 100.0f; };
    EXPECT_FALSE(item->PutFieldFloat(500.0f, QVP_VALIDATEBEFORE | QVP_USERENTRY | QVP_EDIT, &origin, F_FLOAT));
    EXPECT_EQ(item->m_float, 2.0f);
    EXPECT_EQ(origin.cells.size(), 1u);  // told the value stays
    EXPECT_TRUE(pColumn->cells.empty()); // the grid hears nothing
    EXPECT_TRUE(item->changedFields.empty());
    ASSERT_FALSE(item->validations.empty());
    EXPECT_EQ(item->validations.back().first, DWORD(QVP_VALIDATEBEFORE | QVP_USERENTRY | QVP_EDIT | QVV_FLOAT));

    EXPECT_FALSE(item->PutFieldFloat(300.0f, QVP_VALIDATEAFTER, nullptr, F_FLOAT));
    EXPECT_EQ(item->m_float, 300.0f);    // stays stored
    EXPECT_TRUE(pColumn->cells.empty()); // no notice
    EXPECT_EQ(item->validations.back().first, DWORD(QVP_VALIDATEAFTER | QVV_FLOAT));

    item->validator = nullptr;
    EXPECT_TRUE(item->PutFieldFloat(3.0f, QVP_VALIDATEBEFORE | QVP_USERENTRY, &origin, F_FLOAT));
    EXPECT_EQ(pColumn->cells.size(), 1u);
    EXPECT_EQ(origin.cells.size(), 2u);
}

TEST_F(RecordTest, ValidatesUpTheOwnerChain)
{
    CVetoRoot root;
    auto* pStrict = new CStrictItem;
    root.m_items.AddTail(pStrict);
    EXPECT_FALSE(pStrict->PutFieldInt(7, QVP_VALIDATEBEFORE, nullptr, F_INT));
    EXPECT_EQ(pStrict->m_int, 5);
    EXPECT_TRUE(pStrict->PutFieldInt(7, QVP_VALIDATEBEFORE, nullptr, F_COUNT));
    ASSERT_FALSE(root.asked.empty());
    EXPECT_TRUE(root.asked.back() & QVP_OWNER);
    // Insertions were announced to the owner with 0x800000.
    EXPECT_TRUE(root.asked.front() & QVP_INSERTED);
}

TEST_F(RecordTest, ChangeKindBracketsEvenWithoutChange)
{
    EXPECT_EQ(item->ChangeKind(0, F_KIND), item);
    EXPECT_EQ(view.Numbers(), (std::vector<UINT>{QVM_BEGINCHANGE, QVM_ENDCHANGE}));
    EXPECT_EQ(std::get<2>(view.messages[0]), QV_VIEWMASK_TREE);
}

TEST_F(RecordTest, ChangeKindReplacesAndUndoPutsBack)
{
    auto& referrer = *static_cast<CTestItem*>(doc.Items().GetRecordAt(doc.Items().AddTail()));
    referrer.SetFieldRecord(item, F_REF);
    item->SetFieldString("egen", F_NAME);
    Undo().BeginAction(IDS_ACTION_WRITE_DATA);
    ASSERT_TRUE(item->PutFieldInt(1, QVP_USERENTRY, nullptr, F_KIND));
    Undo().EndAction();
    CQvRecord* pNew = doc.Items().GetAt(0);
    ASSERT_TRUE(pNew->IsKindOf(RUNTIME_CLASS(CTestItemB)));
    EXPECT_EQ(pNew->GetFieldInt(F_KIND), 1);
    EXPECT_EQ(pNew->GetFieldString(F_NAME), "egen"); // CopyFrom
    EXPECT_EQ(referrer.GetFieldRecord(F_REF), pNew);  // rebound
    EXPECT_EQ(item->GetList(), nullptr);

    Undo().Undo();
    EXPECT_EQ(doc.Items().GetAt(0), item);
    EXPECT_EQ(item->GetList(), &doc.Items());
    EXPECT_EQ(referrer.GetFieldRecord(F_REF), item);
    Undo().Redo();
    EXPECT_EQ(doc.Items().GetAt(0), pNew);
    EXPECT_EQ(referrer.GetFieldRecord(F_REF), pNew);
}

TEST_F(RecordTest, ChangeKindWithoutUndoParksTheOldRecord)
{
    ASSERT_TRUE(item->PutFieldInt(1, 0, nullptr, F_KIND));
    EXPECT_EQ(CQvRecord::GetDeletedRecordCount(), 1);
    CQvRecord::PurgeDeletedRecords();
    EXPECT_EQ(CQvRecord::GetDeletedRecordCount(), 0);
}

// A record that reads its document's root when it is detached, as the
// program's records ask for their run record.
class CRootReadingItem : public CTestItem {
public:
    void OnDetach(BOOL bClosingOrReplaying) override { bSawRoot = GetRootRecord() != nullptr; }
    static inline bool bSawRoot = false;
};

// A record replaced outside an undo action waits for the purge; when its
// document goes first, it goes with it, detached while the document and its
// root still exist. Another document's replaced record stays.
TEST(ReplacedRecordTest, AReplacedRecordGoesWithItsDocument)
{
    CTestDocument kept;
    ASSERT_TRUE(kept.Items().GetRecordAt(kept.Items().AddTail())->PutFieldInt(1, 0, nullptr, F_KIND));
    {
        CTestDocument doc;
        CQvRecord* pItem = doc.Items().GetRecordAt(doc.Items().AddTail(new CRootReadingItem));
        CRootReadingItem::bSawRoot = false;
        ASSERT_TRUE(pItem->PutFieldInt(1, 0, nullptr, F_KIND));
        EXPECT_EQ(CQvRecord::GetDeletedRecordCount(), 2);
    }
    EXPECT_TRUE(CRootReadingItem::bSawRoot);
    EXPECT_EQ(CQvRecord::GetDeletedRecordCount(), 1) << "the other document's record stays until the purge";
    CQvRecord::PurgeDeletedRecords();
}

// A record with a list of records of its own, made when it joins its
// document (as the program's records make their result lists).
class CParentItem : public CTestItem {
public:
    void OnAttach(BOOL bLoadingOrReplaying) override
    {
        CTestItem::OnAttach(bLoadingOrReplaying);
        if (!m_bListed)
            AddSubList(&m_children);
        m_bListed = true;
    }
    CQvRecord* CreateChildRecord(CQvRecordList*, int, int) override { return new CTestItem; }
    CQvRecordList m_children;
    bool m_bListed = false;
};

// A record replaced outside an undo action is destroyed at the purge with
// its own lists; they are no longer the document's, and their records
// going leaves the document's results as they are.
TEST(ReplacedRecordTest, APurgedRecordsListsLeaveTheResults)
{
    CTestDocument doc;
    auto* pItem = new CParentItem;
    doc.Items().AddTail(pItem);
    pItem->m_children.AddTail();
    ASSERT_EQ(pItem->m_children.GetCount(), 1);
    ASSERT_TRUE(pItem->PutFieldInt(1, 0, nullptr, F_KIND));
    ASSERT_EQ(CQvRecord::GetDeletedRecordCount(), 1);
    doc.SetCalcStatus(CQmtDocument::kStaticsResults);
    CQvRecord::PurgeDeletedRecords();
    EXPECT_EQ(doc.GetCalcStatus(), CQmtDocument::kStaticsResults);
}

// A copy made field by field links where its original links. Relinked
// after the original, each link into the original's tree goes to the copy
// of the record it reached, at every depth and the original itself too; a
// link out of the original's tree stays; a link to a record that has no
// copy (another class at its place) goes to none.
TEST_F(RecordTest, ACopyRelinkedAfterItsOriginalKeepsEveryLink)
{
    const auto makeParent = [this](bool bThirdOfAnotherClass) {
        auto* pParent = new CParentItem;
        doc.Items().AddTail(pParent);
        pParent->m_children.AddTail();
        pParent->m_children.AddTail();
        pParent->m_children.AddTail(bThirdOfAnotherClass ? new CStrictItem : nullptr);
        return pParent;
    };
    const auto child = [](CParentItem* pParent, int n) { return pParent->m_children.GetAt(n); };
    CParentItem* pOriginal = makeParent(false);
    pOriginal->SetFieldRecord(child(pOriginal, 0), F_REF);
    pOriginal->SetFieldRecord(item, F_LAZY); // out of the original's tree
    child(pOriginal, 0)->SetFieldRecord(child(pOriginal, 1), F_REF);
    child(pOriginal, 0)->SetFieldRecord(child(pOriginal, 2), F_LAZY);
    child(pOriginal, 1)->SetFieldRecord(pOriginal, F_REF);
    child(pOriginal, 2)->SetFieldRecord(child(pOriginal, 2), F_REF);

    CParentItem* pCopy = makeParent(true);
    pCopy->CopyFieldsFrom(pOriginal);
    for (int n = 0; n < 3; ++n)
        child(pCopy, n)->CopyFieldsFrom(child(pOriginal, n));
    pCopy->RelinkCopyOf(pOriginal);

    EXPECT_EQ(pCopy->GetFieldRecord(F_REF), child(pCopy, 0));
    EXPECT_EQ(pCopy->GetFieldRecord(F_LAZY), item);
    EXPECT_EQ(child(pCopy, 0)->GetFieldRecord(F_REF), child(pCopy, 1));
    EXPECT_EQ(child(pCopy, 0)->GetFieldRecord(F_LAZY), nullptr);
    EXPECT_EQ(child(pCopy, 1)->GetFieldRecord(F_REF), pCopy);
    EXPECT_EQ(child(pCopy, 2)->GetFieldRecord(F_REF), nullptr);
    // The original keeps its own links.
    EXPECT_EQ(pOriginal->GetFieldRecord(F_REF), child(pOriginal, 0));
    EXPECT_EQ(child(pOriginal, 1)->GetFieldRecord(F_REF), pOriginal);
}

TEST_F(RecordTest, CopyAndCompareStopAtTypeMismatch)
{
    CMismatch source;
    source.m_b = 42;
    source.m_f = TRUE;
    source.m_x = 9.5f;
    item->CopyFieldsFrom(&source);
    EXPECT_EQ(item->m_byte, 42);
    EXPECT_EQ(item->m_bool, TRUE);
    EXPECT_EQ(item->m_int, 5); // the third field differs in type
    EXPECT_FALSE(item->IsEqualTo(&source));   // field counts differ
    EXPECT_TRUE(item->IsEqualTo(&source, 2)); // the first two agree

    CTestItem copy;
    copy.SetFieldRecord(item, F_REF);
    copy.m_kind = 1;
    item->SetFieldRecord(nullptr, F_REF);
    item->CopyFieldsFrom(&copy, -1, TRUE);
    EXPECT_EQ(item->m_kind, 0); // kind fields are skipped
    EXPECT_EQ(item->GetFieldRecord(F_REF), item);
    EXPECT_TRUE(item->IsEqualTo(&copy));
    copy.m_float = -0.0f;
    item->m_float = 0.0f;
    EXPECT_TRUE(item->IsEqualTo(&copy));
    copy.SetFieldString("annet", F_NAME);
    EXPECT_FALSE(item->IsEqualTo(&copy));
    item->SetFieldRecord(nullptr, F_REF);
}

// The values of another record taken field by field, in one undo action
// that takes every one of them back; its link and kind stay.
TEST_F(RecordTest, TakenValuesLeaveLinkAndKindAndUndoAtOnce)
{
    CTestItem other;
    other.m_byte = 42;
    other.m_bool = FALSE;
    other.m_int = 8;
    other.m_long = -70000;
    other.m_float = 2.5f;
    other.m_double = 1e300;
    other.m_name = "annet";
    other.m_time = CTime(1000);
    other.m_kind = 1;
    other.SetFieldRecord(&other, F_REF);
    CTestItem linked;
    item->SetFieldRecord(&linked, F_REF);
    CTestItem before;
    before.CopyFieldsFrom(item);
    ASSERT_TRUE(Undo().BeginAction(IDS_ACTION_WRITE_DATA));
    TakeRecordValues(*item, other);
    Undo().EndAction();
    EXPECT_EQ(item->m_byte, 42);
    EXPECT_EQ(item->m_bool, FALSE);
    EXPECT_EQ(item->m_int, 8);
    EXPECT_EQ(item->m_long, -70000);
    EXPECT_EQ(item->m_float, 2.5f);
    EXPECT_EQ(item->m_double, 1e300);
    EXPECT_EQ(item->m_name, "annet");
    EXPECT_EQ(item->m_time, CTime(1000));
    EXPECT_EQ(item->m_kind, 0);
    EXPECT_EQ(item->GetFieldRecord(F_REF), &linked);
    Undo().Undo();
    EXPECT_TRUE(item->IsEqualTo(&before));
    item->SetFieldRecord(nullptr, F_REF);
    before.SetFieldRecord(nullptr, F_REF);
    other.SetFieldRecord(nullptr, F_REF);
}

// Back references that go in any order leave the others in the order they
// came, each referrer found and counted once.
TEST_F(RecordTest, BackReferencesKeepTheirOrderWhateverGoesFirst)
{
    CTestItem target;
    std::vector<std::unique_ptr<CTestItem>> referrers;
    for (int i = 0; i < 100; ++i) {
        referrers.push_back(std::make_unique<CTestItem>());
        referrers.back()->SetFieldRecord(&target, F_REF);
    }
    const auto expectRemaining = [&](const char* pszStep) {
        std::vector<CQvRecord*> expected;
        for (const auto& pReferrer : referrers)
            if (pReferrer && pReferrer->GetFieldRecord(F_REF) == &target)
                expected.push_back(pReferrer.get());
        std::vector<CQvRecord*> refs;
        for (const auto& pRef : target.GetBackReferences())
            refs.push_back(pRef->m_pRecord);
        EXPECT_EQ(refs, expected) << pszStep;
        EXPECT_EQ(target.GetRefCount(), int(expected.size())) << pszStep;
        EXPECT_EQ(target.FindReferrer(expected.empty() ? nullptr : expected.front()),
                  expected.empty() ? nullptr : expected.front())
            << pszStep;
    };
    // The first ones one by one, as a list destroyed from its head gives them up.
    for (int i = 0; i < 40; ++i)
        referrers[std::size_t(i)]->SetFieldRecord(nullptr, F_REF);
    expectRemaining("the first 40 gone");
    // Every third of the rest, from the back, and one that goes with its record.
    for (int i = 99; i >= 40; i -= 3)
        referrers[std::size_t(i)]->SetFieldRecord(nullptr, F_REF);
    referrers[50].reset();
    expectRemaining("from the back");
    // One that comes back goes behind the others.
    referrers[40]->SetFieldRecord(&target, F_REF);
    std::unique_ptr<CTestItem> pBack = std::move(referrers[40]);
    referrers.push_back(std::move(pBack));
    expectRemaining("one back");
    for (auto& pReferrer : referrers)
        pReferrer.reset();
    expectRemaining("all gone");
}

// A referrer entered twice through one field (compared in 16 bits) gives
// up its first entry first, among few references and among many.
TEST_F(RecordTest, BackReferencesOfOneReferrerGoFirstOneFirst)
{
    constexpr int kField = 30; // no field of the class: nothing points
    for (const int nCount : {3, 40, 300}) {
        CTestItem target;
        std::vector<std::unique_ptr<CTestItem>> referrers;
        for (int i = 0; i < nCount; ++i) {
            referrers.push_back(std::make_unique<CTestItem>());
            target.AddBackReference(referrers.back().get(), kField);
        }
        CQvRecord* const pTwice = referrers[1].get();
        target.AddBackReference(pTwice, kField);
        const auto referrersNow = [&] {
            std::vector<CQvRecord*> now;
            for (const auto& [pReferrer, nFieldId] : target.GetReferrers())
                now.push_back(pReferrer);
            return now;
        };
        std::vector<CQvRecord*> expected;
        for (const auto& pReferrer : referrers)
            if (pReferrer.get() != pTwice)
                expected.push_back(pReferrer.get());
        expected.push_back(pTwice);
        target.RemoveBackReference(pTwice, kField + 0x10000);
        EXPECT_EQ(referrersNow(), expected) << nCount;
        expected.pop_back();
        target.RemoveBackReference(pTwice, kField);
        EXPECT_EQ(referrersNow(), expected) << nCount;
        target.RemoveBackReference(pTwice, kField);
        EXPECT_EQ(target.GetRefCount(), nCount - 1) << nCount;
        // From the back, every one.
        for (auto it = expected.rbegin(); it != expected.rend(); ++it)
            target.RemoveBackReference(*it, kField);
        EXPECT_EQ(target.GetRefCount(), 0) << nCount;
        EXPECT_TRUE(target.GetBackReferences().empty()) << nCount;
    }
}

// References given up in the order they came, past the point where the
// removed ones are closed up: a referrer entered twice gives up its first
// entry when its second is the next in line.
TEST_F(RecordTest, BackReferencesGoneInTheirOrderSkipNoEarlierEntry)
{
    constexpr int kField = 30; // no field of the class: nothing points
    for (const int nCount : {40, 300}) {
        std::vector<std::unique_ptr<CTestItem>> referrers;
        CTestItem target; // goes first
        for (int i = 0; i < nCount; ++i) {
            referrers.push_back(std::make_unique<CTestItem>());
            target.AddBackReference(referrers.back().get(), kField);
        }
        CQvRecord* const pTwice = referrers[0].get();
        target.AddBackReference(pTwice, kField);
        for (int i = 0; i < nCount; ++i) {
            referrers.push_back(std::make_unique<CTestItem>());
            target.AddBackReference(referrers.back().get(), kField);
        }
        for (int i = 2; i < nCount; ++i)
            target.RemoveBackReference(referrers[std::size_t(i)].get(), kField);
        target.RemoveBackReference(pTwice, kField);
        std::vector<CQvRecord*> expected{referrers[1].get(), pTwice};
        for (int i = nCount; i < 2 * nCount; ++i)
            expected.push_back(referrers[std::size_t(i)].get());
        std::vector<CQvRecord*> now;
        for (const auto& [pReferrer, nFieldId] : target.GetReferrers())
            now.push_back(pReferrer);
        EXPECT_EQ(now, expected) << nCount;
    }
}

TEST_F(RecordTest, PointersKeepBackReferences)
{
    CTestItem target;
    item->SetFieldRecord(&target, F_REF);
    EXPECT_EQ(target.GetRefCount(), 1);
    EXPECT_EQ(target.FindReferrer(&doc.Items()), item);
    EXPECT_EQ(target.FindReferrer(item), item);

    // A lazy pointer keeps only what ResolvePointer stored itself.
    item->pResolveTo = &target;
    EXPECT_EQ(item->GetFieldRecord(F_LAZY), nullptr);
    item->SetFieldRecord(nullptr, F_REF);
    EXPECT_EQ(target.GetRefCount(), 0);
    EXPECT_EQ(item->GetFieldRecord(F_REF), &target); // resolved and stored
    EXPECT_EQ(target.GetRefCount(), 1);

    // A referred record that goes away clears the pointer.
    auto* pGone = new CTestItem;
    item->SetFieldRecord(pGone, F_LAZY);
    delete pGone;
    item->pResolveTo = nullptr;
    EXPECT_EQ(item->GetFieldRecord(F_LAZY), nullptr);
    item->SetFieldRecord(nullptr, F_REF);
}

TEST_F(RecordTest, TypedAccessToAnotherTypeDoesNothing)
{
    EXPECT_DEBUG_DEATH(item->SetFieldInt(3, F_NAME), "another type");
    EXPECT_EQ(item->m_name, "navn");
    EXPECT_DEBUG_DEATH(EXPECT_EQ(item->GetFieldFloat(F_INT), 0.0f), "another type");
    EXPECT_DEBUG_DEATH(item->PutFieldInt(3, 0, nullptr, F_REF), "another type");
    EXPECT_EQ(item->m_ref.m_pRecord, nullptr);
    // Unregistered ids are ignored quietly.
    item->SetFieldInt(3, 99);
    EXPECT_EQ(item->GetFieldInt(99), 0);
    EXPECT_EQ(item->GetFieldType(99), -1);
}

TEST_F(RecordTest, CountFieldsAndStringIds)
{
    item->m_count = 2;
    EXPECT_TRUE(item->IsCountAboveOne(F_COUNT));
    item->m_count = INT_MAX;
    EXPECT_FALSE(item->IsCountAboveOne(F_COUNT));
    item->m_int = 2;
    EXPECT_FALSE(item->IsCountAboveOne(F_INT)); // not a count field
    EXPECT_EQ(item->GetFieldString(F_FLOAT), "");
}

TEST_F(RecordTest, CancelRequestStopsTheNextFieldChange)
{
    class CPump : public CQvCalcProgressWindow {
    public:
        void PumpMessage() override
        {
            if (++pumped == 2)
                CQvRecord::RequestCalcCancel(); // the Cancel button
        }
        void ShowText(const char* psz) override { text = psz; }
        int pumped = 0;
        CString text;
    } pump;
    CQvRecord::SetCalcProgressWindow(&pump);
    CQvRecord::ShowCalcProgressText("Beregning");
    EXPECT_EQ(pump.text, "Beregning");
    item->SetFieldInt(1, F_RESULT);
    EXPECT_THROW(item->SetFieldInt(2, F_RESULT), CUserException);
    CQvRecord::SetCalcProgressWindow(nullptr);
    EXPECT_FALSE(CQvRecord::IsCalcCancelRequested());
    item->SetFieldInt(3, F_RESULT);
    EXPECT_EQ(pump.pumped, 2);
}

TEST(ScopeGuardsTest, RestoreModeAndNoticesOnExceptions)
{
    try {
        CQvDataSource::CModeScope reading(QV_MODE_READING);
        CQvDataSource::CNoticeScope off(false);
        EXPECT_EQ(CQvDataSource::GetDocumentMode(), QV_MODE_READING);
        throw CUserException();
    } catch (const CUserException&) {
    }
    EXPECT_EQ(CQvDataSource::GetDocumentMode(), QV_MODE_NORMAL);
    EXPECT_TRUE(CQvDataSource::AreChangeNoticesOn());
}

} // namespace
