// A steel member in the file: its buckling settings, its concentrated
// loads with their forces per combination (from version 616 on), and a
// member of an older file, which has none.
#include "tests/steel/member/SteelMemberSupport.h"

#include "framework/records/QvRecordList.h"
#include "steel/member/StalKonsentrertKraft.h"
#include "steel/member/StalKonsentrertLast.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using L = CStalKonsentrertLast;
using K = CStalKonsentrertKraft;

// Round-trips a steel member through a saved document and through a record copy, then compares
// what arrives with what was set. SetUp puts one member with three different buckling lengths into
// a new document, and AddLoad hangs a load with one force under it. Save and Open then give a
// second document whose records are checked by ExpectLoad. The old-file case instead edits the
// saved bytes before opening them.
class StalStavQvElemFileTest : public CSteelDocumentTest<CSteelMemberDocument> {
protected:
    void SetUp() override
    {
        // Open with a null path gives the new document. A fatal failure here keeps the test body
        // from running, so the tests may use member unchecked.
        doc = Open(nullptr);
        ASSERT_TRUE(doc);
        CQvRecordList* pMembers = doc->List(QVL_MEMBERS);
        member = static_cast<CStalStavQvElem*>(pMembers->GetRecordAt(pMembers->AddTail()));
        SetBuckling(member, 2500.0f, 5000.0f, 1250.0f);
    }
    // A concentrated load with one force.
    L* AddLoad(CStalStavQvElem* pMember)
    {
        CQvRecordList* pLoads = pMember->GetChildListById(CStalStavQvElem::kLoadListId);
        auto* pLoad = static_cast<L*>(pLoads->GetRecordAt(pLoads->AddTail()));
        // ExpectLoad repeats these figures and compares them exactly, which works because 120, 75
        // and 0.5 have exact float values. Change both places together.
        pLoad->SetFieldBool(TRUE, L::fldBetweenStiffeners);
        pLoad->SetFieldFloat(120.0f, L::fldWidth);
        pLoad->SetFieldFloat(75.0f, L::fldForce);
        CQvRecordList* pForces = pLoad->GetForceList();
        CQvRecord* pForce = pForces->GetRecordAt(pForces->AddTail());
        pForce->SetFieldFloat(75.0f, K::fldForce);
        pForce->SetFieldFloat(0.5f, K::fldUtnF);
        return pLoad;
    }
    static CStalStavQvElem* FirstMember(CSteelMemberDocument& rDocument)
    {
        return dynamic_cast<CStalStavQvElem*>(rDocument.List(QVL_MEMBERS)->GetAt(0));
    }
    static void ExpectLoad(CQvRecord* pRecord)
    {
        // The cast checks that the list holds the right record type after reading or copying. A
        // failed ASSERT leaves only this helper, and the calling test goes on.
        auto* pLoad = dynamic_cast<L*>(pRecord);
        ASSERT_TRUE(pLoad);
        EXPECT_TRUE(pLoad->GetFieldInt(L::fldBetweenStiffeners));
        EXPECT_EQ(pLoad->GetFieldFloat(L::fldWidth), 120.0f);
        ASSERT_EQ(pLoad->GetForceList()->GetCount(), 1);
        CQvRecord* pForce = pLoad->GetForceList()->GetAt(0);
        ASSERT_TRUE(dynamic_cast<K*>(pForce));
        EXPECT_EQ(pForce->GetFieldFloat(K::fldForce), 75.0f);
        EXPECT_EQ(pForce->GetFieldFloat(K::fldUtnF), 0.5f);
    }

    DocumentPtr<CSteelMemberDocument> doc;
    // Points into the member list of doc, so it is usable only while doc is open.
    CStalStavQvElem* member = nullptr;
};

TEST_F(StalStavQvElemFileTest, SettingsAndConcentratedLoadsSurviveTheFile)
{
    AddLoad(member);
    DocumentPtr<CSteelMemberDocument> pRead = Open(Save(*doc, "member.qvk").c_str());
    ASSERT_TRUE(pRead);
    CStalStavQvElem* pMember = FirstMember(*pRead);
    ASSERT_TRUE(pMember);
    EXPECT_TRUE(pMember->GetFieldInt(CStalStavQvElem::fldBracedBuckling));
    EXPECT_EQ(pMember->GetFieldFloat(CStalStavQvElem::fldBracedLength), 5000.0f);
    EXPECT_EQ(pMember->GetFieldFloat(CStalStavQvElem::fldLtbLength), 1250.0f);
    CQvRecordList* pLoads = pMember->GetChildListById(CStalStavQvElem::kLoadListId);
    ASSERT_EQ(pLoads->GetCount(), 1);
    ExpectLoad(pLoads->GetAt(0));
}

TEST_F(StalStavQvElemFileTest, CopyingAMemberCopiesItsConcentratedLoads)
{
    AddLoad(member);
    CQvRecordList* pMembers = doc->List(QVL_MEMBERS);
    auto* pCopy = static_cast<CStalStavQvElem*>(pMembers->GetRecordAt(pMembers->AddTail()));
    pCopy->CopyFrom(member);
    CQvRecordList* pLoads = pCopy->GetChildListById(CStalStavQvElem::kLoadListId);
    ASSERT_EQ(pLoads->GetCount(), 1);
    // The copy must have a load record of its own. With a shared one, a change to either member's
    // load would show in the other.
    EXPECT_NE(pLoads->GetAt(0), member->GetChildListById(CStalStavQvElem::kLoadListId)->GetAt(0));
    ExpectLoad(pLoads->GetAt(0));
    EXPECT_EQ(pCopy->GetFieldFloat(CStalStavQvElem::fldFreeLength), 2500.0f);
}

// A file of version 615 has no list of concentrated loads.
TEST_F(StalStavQvElemFileTest, AMemberOfAVersion615FileHasNoConcentratedLoads)
{
    // No load is added before this save, so the list cut out below is an empty one.
    std::string bytes = ScratchDir::Read(Save(*doc, "current.qvk"));
    // The version number and the list must change together, since the bytes have to match the
    // layout that their version promises.
    SetFileVersion(bytes, 615);
    ASSERT_TRUE(EraseMemberLoadList(bytes, "CStalStavQvElem"));

    DocumentPtr<CSteelMemberDocument> pOld = Open(dir.Write("old.qvk", bytes).c_str());
    // If opening fails, the last message shown is printed as the reason, or nothing when there was
    // none.
    ASSERT_TRUE(pOld) << (responder.GetCount() ? responder.GetLast().text.c_str() : "");
    CStalStavQvElem* pMember = FirstMember(*pOld);
    ASSERT_TRUE(pMember);
    EXPECT_EQ(pMember->GetChildListById(CStalStavQvElem::kLoadListId)->GetCount(), 0);
    EXPECT_EQ(pMember->GetFieldFloat(CStalStavQvElem::fldBracedLength), 5000.0f);
    // Saved again, it has the list from then on.
    AddLoad(pMember);
    DocumentPtr<CSteelMemberDocument> pNew = Open(Save(*pOld, "new.qvk").c_str());
    ASSERT_TRUE(pNew);
    ExpectLoad(FirstMember(*pNew)->GetChildListById(CStalStavQvElem::kLoadListId)->GetAt(0));
}

} // namespace
