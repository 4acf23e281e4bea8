// The element administrator: an element works without one and without some
// lists, the administrator answers first, a kind change copies the results.
#include "tests/statics/StaticsTestSupport.h"

#include "framework/records/QvDataExchange.h"
#include "framework/tree/QmtTreeNode.h"
#include "framework/undo/QvUndoList.h"
#include "resources/framework_resourcesIds.h"
#include "statics/model/QvStivhetRec.h"
#include "statics/model/StatikkStav.h"
#include "statics/model/StavAvsPrismRec.h"

#include <gtest/gtest.h>

namespace {

// A member class of its own, so that the administrator's field enters its
// own field table only.
class CTestMember : public CStavQvElem {
    DECLARE_SERIAL(CTestMember)
public:
    // Starts at 0 while the administrator's exchange names 7.0 as the default, so a 7 read later
    // shows that the exchange ran and filled the field.
    float m_fExtra = 0;
};
IMPLEMENT_SERIAL(CTestMember, CStavQvElem, VERSIONABLE_SCHEMA | 510)

struct CAdminLog {
    // The counts live outside the administrator, so a test can still read them once the
    // administrator has been destroyed.
    int nAttached = 0;
    int nDetached = 0;
    int nDestroyed = 0;
};

// Supplies the statics object, adds a field, refuses lengths above 9000,
// asks for format flag 0x10 and keeps field 3 out of files.
class CTestMemberAdmin : public CAppAdministrator {
public:
    explicit CTestMemberAdmin(CAdminLog& log) : m_log(log) {}
    ~CTestMemberAdmin() override { ++m_log.nDestroyed; }
    void OnAttach(CQvElemData* pOwner, BOOL bRestored) override
    {
        // This class stores no owner. GetOwner(), which the test compares with the member, is
        // inherited, so the base class gets the call too.
        CAppAdministrator::OnAttach(pOwner, bRestored);
        ++m_log.nAttached;
    }
    void OnDetach(CQvElemData* pOwner, BOOL bClosingOrReplaying) override { ++m_log.nDetached; }
    void DoFieldExchange(CQvElemData* pOwner, CQvDataExchange* pDX) override
    {
        // The field pointer belongs to CTestMember, so owners of another class are passed over. Id
        // 20 and default 7.0 are what the test looks for.
        if (dynamic_cast<CTestMember*>(pOwner))
            ExchangeFloat(pDX, &CTestMember::m_fExtra, 20, QVF_DEFAULT, 0, nullptr, 7.0f, 0, 0, 0, 0);
    }
    CQvRecord* CreateChildRecord(int nListId, int nKindValue) override
    {
        // A null answer means no record of its own: the list then makes its default one, as the
        // segments list does in the test below.
        return nListId == QVL_STATICS ? new CStatikkStav : nullptr;
    }
    int ValidateFieldChange(CQvElemData* pOwner, void* pValue, DWORD dwFlags, CObject* pOrigin,
                            int nFieldId) override
    {
        // pValue is untyped, so the float flag is tested before the cast reads it. The limit
        // itself is allowed: 9500 is refused, 8000 and exactly 9000 stay undecided.
        if (nFieldId == CStavQvElem::fldLength && (dwFlags & QVV_FLOAT) && *static_cast<float*>(pValue) > 9000.0f)
            return validateRefuse;
        return validateUndecided;
    }
    BOOL GetFormatFlags(CQvElemData* pOwner, DWORD& rFlags) override
    {
        // Assigned, not ORed: combining it with other flags is up to the caller. It is written
        // even when the return value refuses the file.
        rFlags = 0x10;
        return !bRefuseFile;
    }
    BOOL IsFieldInFile(CQvElemData* pOwner, int nFieldId) override { return nFieldId != 3; }
    CQmtTreeNode* CreateTreeNode(CQvElemData* pOwner, void* pArgument) override { return new CQmtTreeNode; }
    BOOL IsViewAvailable(CQvElemData* pOwner, CQvChangeView* pView) override { return TRUE; }

    bool bRefuseFile = false;

private:
    CAdminLog& m_log;
};

} // namespace

TEST(ElementAdministratorTest, AnElementWorksWithoutAdministratorAndWithoutSomeLists)
{
    CStaticsDocument doc;
    // Named before the member is added, so that the member comes up without these two lists.
    doc.Run()->missingLists = {QVL_STIFFNESS, QVL_SECTIONDIVISION};
    CStavQvElem* pMember = doc.AddMember(doc.AddNode(0.0f), doc.AddNode(3000.0f));
    EXPECT_EQ(pMember->GetAdministrator(), nullptr);
    EXPECT_EQ(pMember->GetChildListById(QVL_STIFFNESS), nullptr);
    EXPECT_EQ(pMember->GetChildListById(QVL_SECTIONDIVISION), nullptr);
    // The other lists make their default records.
    pMember->SetAvsnittGeometri(nullptr, FALSE);
    EXPECT_TRUE(pMember->IsSinglePrismatic());
    // These two refer to no combination; a combination adds its own behind them, as the kind
    // change test shows with three records.
    EXPECT_EQ(pMember->GetChildListById(QVL_SPANFORCES)->GetCount(), 2);
    pMember->BuildSnitt(0.0f);
    EXPECT_EQ(Positions(pMember).size(), 21u);
    // No statics object: its questions answer 0.
    EXPECT_EQ(pMember->GetStatikkObject(), nullptr);
    EXPECT_EQ(pMember->CountHinges(2), 0);
    EXPECT_EQ(pMember->CheckMemberInput(), 0u);
}

TEST(ElementAdministratorTest, TheAdministratorAnswersFirst)
{
    CStaticsDocument doc;
    CAdminLog log;
    CTestMemberAdmin* pAdmin = nullptr;
    // Must be in place before the member enters the list, which is when the administrator is made.
    // The lambda also stores the pointer, so the test can reach the administrator directly.
    doc.Run()->admins[QVL_MEMBERS] = [&] { return pAdmin = new CTestMemberAdmin(log); };
    CKnuteQvElem* pA = doc.AddNode(0.0f);
    CKnuteQvElem* pB = doc.AddNode(0.0f);
    // Both nodes were made with x = 0, so the length of 3000 expected further down can come from
    // the y values alone.
    pB->SetFieldFloat(3000.0f, CKnuteQvElem::fldY);
    auto* pMember = new CTestMember;
    doc.List(QVL_MEMBERS)->AddTail(pMember);
    ASSERT_EQ(pMember->GetAdministrator(), pAdmin);
    EXPECT_EQ(pAdmin->GetOwner(), pMember);
    EXPECT_EQ(log.nAttached, 1);

    // Its field comes after the member's own.
    ASSERT_EQ(pMember->GetFieldCount(), 9);
    // Position and id differ: the member's own eight fields take positions 0 to 7, the added one
    // gets position 8 and keeps its id 20.
    EXPECT_EQ(pMember->GetRecordInfo()->GetFieldIdAt(8), 20);
    EXPECT_EQ(pMember->m_fExtra, 7.0f);

    // Its record replaces the default for its list only.
    CQvRecordList* pStatics = pMember->GetChildListById(QVL_STATICS);
    // Without an argument AddTail makes the record itself and so reaches the administrator's
    // CreateChildRecord. It has to come before the length is computed, which needs the statics
    // object.
    pStatics->AddTail();
    EXPECT_NE(dynamic_cast<CStatikkStav*>(pMember->GetStatikkObject()), nullptr);
    pMember->GetChildListById(QVL_SEGMENTS)->AddTail();
    EXPECT_TRUE(pMember->IsSinglePrismatic());

    // The statics object gives the end points.
    pMember->PutFieldRecord(pA, QVP_VALIDATEAFTER, nullptr, CStavQvElem::fldStartNode);
    pMember->PutFieldRecord(pB, QVP_VALIDATEAFTER, nullptr, CStavQvElem::fldEndNode);
    EXPECT_TRUE(pMember->UpdateLengthFromEnds(2));
    EXPECT_EQ(pMember->GetLength(), 3000.0f);

    // Its refusal is final; where it does not decide, the member's rules hold.
    EXPECT_FALSE(pMember->PutFieldFloat(9500.0f, QVP_VALIDATEBEFORE, nullptr, CStavQvElem::fldLength));
    EXPECT_EQ(pMember->GetLength(), 3000.0f);
    EXPECT_TRUE(pMember->PutFieldFloat(8000.0f, QVP_VALIDATEBEFORE, nullptr, CStavQvElem::fldLength));

    // File questions: flags ORed, answers ANDed.
    DWORD dwFlags = 0;
    EXPECT_TRUE(pMember->GetFormatFlags(dwFlags));
    // Masked, because the member may set flags of its own beside the administrator's.
    EXPECT_EQ(dwFlags & 0x10, 0x10u);
    EXPECT_FALSE(pMember->IsFieldInFile(3));
    EXPECT_TRUE(pMember->IsFieldInFile(4));
    pAdmin->bRefuseFile = true;
    EXPECT_FALSE(pMember->GetFormatFlags(dwFlags));

    // Views.
    std::unique_ptr<CQmtTreeNode> pNode(pMember->CreateTreeNode(nullptr));
    EXPECT_NE(pNode, nullptr);
    EXPECT_TRUE(pMember->IsViewAvailable(nullptr));

    // The log is declared after the document and so is destroyed before it. Emptying the list here
    // lets the administrator's destructor count while the log still exists.
    doc.List(QVL_MEMBERS)->RemoveAll();
    EXPECT_EQ(log.nDetached, 1);
    EXPECT_EQ(log.nDestroyed, 1);
}

TEST(ElementAdministratorTest, AKindChangeCopiesTheResultsAndDropsThePoints)
{
    CStaticsDocument doc;
    CStavQvElem* pMember = doc.AddMember(doc.AddNode(0.0f), doc.AddNode(3000.0f));
    CLastQvRec* pG = doc.AddLoadCase("G");
    CKombQvRec* pK = doc.AddCombination(QV_COMB_ULTIMATE, "K");
    pMember->BuildSnitt(0.0f);
    // Read before the change, since the old member is replaced; after that its pointer is compared
    // but no longer followed.
    CKnuteQvElem* pStart = pMember->GetStartNode();

    CQvUndoList* pUndo = doc.GetUndoList();
    // The change runs inside one action, so that the single Undo() below takes back the new member
    // and its copied results together.
    ASSERT_TRUE(pUndo->BeginAction(IDS_ACTION_WRITE_DATA));
    pMember->PutFieldInt(1, QVP_VALIDATEAFTER | QVP_USERENTRY, nullptr, CStavQvElem::fldKind);
    pUndo->EndAction();
    auto* pNew = static_cast<CStavQvElem*>(doc.List(QVL_MEMBERS)->GetAt(0));
    ASSERT_NE(pNew, pMember);
    EXPECT_EQ(pNew->GetFieldInt(CStavQvElem::fldKind), 1);
    EXPECT_EQ(pNew->GetStartNode(), pStart);
    EXPECT_EQ(pNew->GetLength(), 3000.0f);
    EXPECT_EQ(References(pNew->GetChildListById(QVL_ENDFORCES)), std::vector<CQvRecord*>{pG});
    // The two records without a combination come first, then the one for K: the order is checked
    // as well as the content.
    EXPECT_EQ(References(pNew->GetChildListById(QVL_SPANFORCES)), (std::vector<CQvRecord*>{nullptr, nullptr, pK}));
    EXPECT_EQ(pNew->GetChildListById(QVL_STIFFNESS)->GetCount(), 1);
    EXPECT_EQ(pNew->GetChildListById(QVL_SECTIONS)->GetCount(), 0);

    pUndo->Undo();
    auto* pBack = static_cast<CStavQvElem*>(doc.List(QVL_MEMBERS)->GetAt(0));
    EXPECT_EQ(pBack->GetFieldInt(CStavQvElem::fldKind), 0);
    // The 21 points that the new member lacked are back, without another BuildSnitt.
    EXPECT_EQ(pBack->GetChildListById(QVL_SECTIONS)->GetCount(), 21);
    EXPECT_EQ(References(pBack->GetChildListById(QVL_ENDFORCES)), std::vector<CQvRecord*>{pG});
}
