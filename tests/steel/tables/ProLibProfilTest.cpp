// The profile-table record tree: a table document's root with a group, a
// holder and a table of profiles, the searches over it, the editing
// permission by origin, and the tree through a document file.
#include "tests/steel/SteelTestSupport.h"
#include "framework/records/QvFieldFlags.h"
#include "platform/core/Archive.h"
#include "platform/core/MemFile.h"
#include "steel/tables/ProLibProfil.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Where the document header keeps the time of the save.
constexpr std::size_t kSavedTimeOffset = 4 + 27 + 12 + 4 + 4;

// Returns the record with its own type, so that a new record can be appended and then filled
// through the same pointer. The tests do not delete it afterwards.
template <class T>
T* Add(CQvRecordList* pList, T* pRecord)
{
    pList->AddTail(pRecord);
    return pRecord;
}

// Sets the name and text and nothing else. A holder number, group number or table code later read
// from such a profile therefore has to come from its place in the tree.
CProLibProfil* AddProfil(CProLibProfilTabell* pTable, const char* pszName, const char* pszText)
{
    auto* pProfil = Add(pTable, new CProLibProfil);
    pProfil->SetFieldString(pszName, CProLibProfil::fldName);
    pProfil->SetFieldString(pszText, CProLibProfil::fldText);
    return pProfil;
}

class ProLibProfilTest : public CSteelDocumentTest<CSteelRootDocument, CProLibProfilKjoringRec::kProgramType> {
protected:
    // Group 3 "//OPS/NOR/STL/I" with the holder of table 7
    // "//OPS/NOR/STL/I/HEA" holding HEA 200 and HEA 300.
    static void Fill(CSteelTestRoot& root)
    {
        CQvRecordList* pGroups = root.GetGroupList();
        // AddTail without an argument lets the list make the record itself and gives its position,
        // which GetRecordAt turns into the record. The cast is unchecked and relies on the group
        // list making group holders.
        auto* pGroup = static_cast<CProLibProfilGruppeHolder*>(pGroups->GetRecordAt(pGroups->AddTail()));
        // The value comes first and the field second. With SetFieldInt both are whole numbers, so
        // swapping them would compile without complaint.
        pGroup->SetFieldInt(3, CProLibProfilGruppeHolder::fldNumber);
        pGroup->SetFieldString("//OPS/NOR/STL/I", CProLibProfilGruppeHolder::fldCode);
        pGroup->SetFieldString("I-profiler", CProLibProfilGruppeHolder::fldName);
        // The holder is made here and passed in, because the table list of a base group makes no
        // record when AddTail is called without one.
        auto* pHolder = Add(pGroup->GetTableList(), new CProLibProfilTabellHolder);
        pHolder->SetFieldInt(7, CProLibProfilTabellHolder::fldNumber);
        pHolder->SetFieldString("//OPS/NOR/STL/I/HEA", CProLibProfilTabellHolder::fldCode);
        pHolder->SetFieldString("HEA", CProLibProfilTabellHolder::fldName);
        AddProfil(pHolder->GetTable(), "HEA 200", "bred flens");
        AddProfil(pHolder->GetTable(), "HEA 300", "bred flens");
    }

    // Serves both the tree just built and the one read back from a file. A failed ASSERT leaves
    // this helper but not the calling test, which runs on.
    static void ExpectFilled(CSteelTestRoot& root)
    {
        ASSERT_EQ(root.GetGroupList()->GetCount(), 1);
        CProLibProfilGruppeHolder* pGroup = root.FindGroup(3);
        ASSERT_TRUE(pGroup);
        EXPECT_EQ(pGroup->GetFieldString(CProLibProfilGruppeHolder::fldName), "I-profiler");
        CProLibProfilTabell* pTable = root.FindTable(7);
        ASSERT_TRUE(pTable);
        // The search by number from the root and the search by code within the group must end at
        // the very same table object, not merely at equal ones.
        EXPECT_EQ(pTable, pGroup->FindTableByCode("//OPS/NOR/STL/I/HEA"));
        ASSERT_EQ(pTable->GetCount(), 2);
        CProLibProfil* pSecond = pTable->GetProfil(1);
        ASSERT_TRUE(pSecond);
        EXPECT_EQ(pSecond->GetFieldString(CProLibProfil::fldName), "HEA 300");
        // The number 7, the group 3 and the code were set on the holder and the group, so the
        // profile finds them through its parents.
        EXPECT_EQ(pSecond->GetHolderNumber(), 7);
        EXPECT_EQ(pSecond->GetGroupNumber(), 3);
        EXPECT_EQ(pSecond->GetTableCode(), "//OPS/NOR/STL/I/HEA");
    }
};

TEST_F(ProLibProfilTest, TreeOfGroupHolderAndTableIsSearchable)
{
    DocumentPtr<CSteelRootDocument> pDocument = Open(nullptr);
    ASSERT_TRUE(pDocument);
    CSteelTestRoot& root = *pDocument->Root();
    Fill(root);
    ExpectFilled(root);

    CProLibProfilGruppeHolder* pGroup = root.FindGroup(3);
    CProLibProfilTabell* pTable = root.FindTable(7);
    // With -1 the searches accept whatever number is there, and give the one group and the one
    // table of this tree. A real number that no record has, such as 4 or 8, gives null.
    EXPECT_EQ(root.FindGroup(-1), pGroup);
    EXPECT_EQ(root.FindGroup(4), nullptr);
    EXPECT_EQ(root.FindTable(-1), pTable);
    EXPECT_EQ(root.FindTable(8), nullptr);
    EXPECT_EQ(pGroup->FindTableByCode(""), pTable);
    EXPECT_EQ(pGroup->FindTableByCode("//OPS/NOR/STL/I/HEB"), nullptr);
    EXPECT_EQ(root.GetFirstTableOfGroup(3), pTable);
    EXPECT_EQ(root.GetFirstProfilOfGroup(3), pTable->GetProfil(0));
    // The table holds two profiles, so 0 and 1 are the valid indexes. One past the end and a
    // negative index both give null instead of failing.
    EXPECT_EQ(pTable->GetProfil(2), nullptr);
    EXPECT_EQ(pTable->GetProfil(-1), nullptr);

    // Two profiles of one name: the first that equals in every field wins.
    CProLibProfil* pTwin = AddProfil(pTable, "HEA 200", "annen tekst");
    CProLibProfil* pSame = AddProfil(pTable, "HEA 200", "annen tekst");
    CProLibProfil probe;
    probe.ApplyFieldDefaults();
    probe.AssignFrom(pSame);
    EXPECT_TRUE(probe.IsEqualProfil(pSame));
    // The probe was copied from the second twin, yet the first is returned because it comes
    // earlier in the table. The original "HEA 200" stands before both but is passed over, as its
    // text is "bred flens".
    EXPECT_EQ(root.FindEqualProfil(&probe), pTwin);
    probe.SetFieldString("HEA 999", CProLibProfil::fldName);
    EXPECT_EQ(root.FindEqualProfil(&probe), nullptr);
    EXPECT_EQ(root.FindEqualProfil(nullptr), nullptr);
}

TEST_F(ProLibProfilTest, NewHolderTakesItsClassNumber)
{
    DocumentPtr<CSteelRootDocument> pDocument = Open(nullptr);
    ASSERT_TRUE(pDocument);
    CQvRecordList* pGroups = pDocument->Root()->GetGroupList();
    auto* pGroup = static_cast<CProLibProfilGruppeHolder*>(pGroups->GetRecordAt(pGroups->AddTail()));
    // A group made by the list has number -1 until one is set.
    EXPECT_EQ(pGroup->GetFieldInt(CProLibProfilGruppeHolder::fldNumber), -1);
    // The base group makes no holder of its own.
    EXPECT_EQ(pGroup->GetTableList()->AddTail(), nullptr);
    auto* pHolder = Add(pGroup->GetTableList(), new CSteelCodeHolder);
    // The test sets no number, so 12 comes from the holder's class. The table can be found under
    // it at once.
    EXPECT_EQ(pHolder->GetFieldInt(CProLibProfilTabellHolder::fldNumber), 12);
    EXPECT_EQ(pDocument->Root()->FindTable(12), pHolder->GetTable());
    ASSERT_TRUE(pHolder->GetTable());
    // The list id and the list pointer must translate into each other both ways, and the list
    // under that id is the table itself.
    EXPECT_EQ(pHolder->GetChildListById(CProLibProfilKjoringRec::listProfiles), pHolder->GetTable());
    EXPECT_EQ(pHolder->GetChildListId(pHolder->GetTable()), CProLibProfilKjoringRec::listProfiles);
    EXPECT_FALSE(pHolder->IsViewAvailable(nullptr));

    // The base table has no row form: it says so and reads nothing.
    CMemFile file;
    // The file behind the archive is empty, so a row could not be read from it in any case. What
    // counts is the return value, the single message and the table staying without profiles.
    CArchive ar(&file, CArchive::load);
    EXPECT_FALSE(pHolder->ReadProfilFromArchive(ar));
    ASSERT_EQ(responder.GetCount(), 1);
    EXPECT_EQ(responder.GetLast().text, "Dette gikk til @&* @@£$!");
    EXPECT_EQ(pHolder->GetTable()->GetCount(), 0);
}

TEST_F(ProLibProfilTest, ModifyingDependsOnOriginAndEditingSwitch)
{
    // One row gives the stored origin and the requested switch, followed by the four answers
    // expected from the root.
    struct SCase {
        int nOrigin;
        BOOL bSwitch;
        BOOL bEditing, bModify, bLocked, bWelded;
    };
    // The switch has an effect with origin 2 alone, where it turns editing on and releases the
    // lock. With origin 1 both rows expect the same answers, and with origin 0 or -1 nothing may
    // be modified.
    const SCase cases[] = {
        {-1, FALSE, FALSE, FALSE, FALSE, FALSE}, {0, FALSE, FALSE, FALSE, FALSE, FALSE},
        {0, TRUE, FALSE, FALSE, FALSE, FALSE},   {1, FALSE, FALSE, TRUE, TRUE, TRUE},
        {1, TRUE, FALSE, TRUE, TRUE, TRUE},      {2, FALSE, FALSE, TRUE, TRUE, FALSE},
        {2, TRUE, TRUE, TRUE, FALSE, FALSE},
    };
    DocumentPtr<CSteelRootDocument> pDocument = Open(nullptr);
    ASSERT_TRUE(pDocument);
    CSteelTestRoot& root = *pDocument->Root();
    Fill(root);
    CProLibProfilTabell* pTable = root.FindTable(7);
    CProLibProfilTabellHolder* pHolder = pTable->GetHolder();
    CProLibProfil* pProfil = pTable->GetProfil(0);
    for (const SCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "origin " << c.nOrigin << " switch " << c.bSwitch);
        // Origin and switch are both set in each round, so no row depends on the one before it.
        root.SetFieldInt(c.nOrigin, CProLibProfilKjoringRec::fldOrigin);
        root.SetEditingAllowed(c.bSwitch);
        EXPECT_EQ(root.IsEditingAllowed(), c.bEditing);
        EXPECT_EQ(root.CanModify(), c.bModify);
        EXPECT_EQ(root.IsOwnTableLocked(), c.bLocked);
        EXPECT_EQ(root.IsWeldedTable(), c.bWelded);
        // Pasting into the root follows the editing answer, while the table, its holder and its
        // profiles follow the modify answer. With origin 1 a profile can thus be pasted into the
        // table but nothing into the root.
        EXPECT_EQ(root.CanPaste(nullptr), c.bEditing);
        EXPECT_EQ(pTable->CanPaste(nullptr), c.bModify);
        EXPECT_EQ(pHolder->CanPaste(nullptr), c.bModify);
        EXPECT_EQ(pProfil->CanPaste(nullptr), c.bModify);
        EXPECT_EQ(pProfil->CanCut(nullptr), c.bModify);
        // Copying changes nothing and is allowed in every row; the table itself cannot be cut in
        // any of them.
        EXPECT_TRUE(pProfil->CanCopy(nullptr));
        EXPECT_FALSE(pTable->CanCut(nullptr));
    }

    // A profile outside any table document may not be changed.
    CProLibProfil loose;
    // Permission is looked up through the parents. Without a table above it the profile gets a
    // refusal, a null table and holder number -1.
    EXPECT_FALSE(loose.CanPaste(nullptr));
    EXPECT_EQ(loose.GetLibraryTable(), nullptr);
    EXPECT_EQ(loose.GetHolderNumber(), -1);
}

TEST_F(ProLibProfilTest, OriginIsTheRootsOnlyOwnField)
{
    // The statics run record knows no field 14; the table root's is its
    // origin, an int that selects no class of its own and is not copied.
    CProLibProfilKjoringRec bare;
    CTekKjoringRec run;
    EXPECT_EQ(bare.GetOrigin(), CProLibProfilKjoringRec::originUnknown);
    // Comparing with the plain run record instead of a fixed number keeps this valid when the base
    // record gains fields.
    EXPECT_EQ(bare.GetFieldCount(), run.GetFieldCount() + 1);
    CProLibProfil profil;
    EXPECT_EQ(bare.GetFieldType(CProLibProfilKjoringRec::fldOrigin), profil.GetFieldType(CProLibProfil::fldNumber));
    EXPECT_TRUE(bare.GetFieldFlags(CProLibProfilKjoringRec::fldOrigin) & QVF_KIND);
    // The type -1 is the answer for a field the record does not have.
    EXPECT_EQ(run.GetFieldType(CProLibProfilKjoringRec::fldOrigin), -1);
    // A checked conversion: a run record of another class gives null, while a table root gives its
    // own address back.
    EXPECT_EQ(CProLibProfilKjoringRec::AsProLibProfilKjoringRec(&run), nullptr);
    EXPECT_EQ(CProLibProfilKjoringRec::AsProLibProfilKjoringRec(&bare), &bare);

    // A new table document is the user's own, with editing off.
    DocumentPtr<CSteelRootDocument> pDocument = Open(nullptr);
    ASSERT_TRUE(pDocument);
    // The bare record above had an unknown origin, so the welded origin here is given when the
    // document is set up, not by the record's constructor.
    EXPECT_EQ(pDocument->Root()->GetOrigin(), CProLibProfilKjoringRec::originWelded);
    EXPECT_FALSE(pDocument->Root()->IsEditingAllowed());
}

TEST_F(ProLibProfilTest, TreeAndOriginSurviveTheFileButNotTheEditingSwitch)
{
    DocumentPtr<CSteelRootDocument> pDocument = Open(nullptr);
    ASSERT_TRUE(pDocument);
    Fill(*pDocument->Root());
    pDocument->Root()->SetFieldInt(CProLibProfilKjoringRec::originEdited, CProLibProfilKjoringRec::fldOrigin);
    // Turned on before saving, so that finding it off after reading shows that the file does not
    // carry it.
    pDocument->Root()->SetEditingAllowed(TRUE);
    const std::string path = Save(*pDocument, "tabell.spr");

    DocumentPtr<CSteelRootDocument> pSame = Open(path.c_str());
    ASSERT_TRUE(pSame) << (responder.GetCount() ? responder.GetLast().text.c_str() : "");
    ExpectFilled(*pSame->Root());
    EXPECT_EQ(pSame->Root()->GetOrigin(), CProLibProfilKjoringRec::originEdited);
    EXPECT_FALSE(pSame->Root()->IsEditingAllowed());
    // Follows from the two values above: the edited origin with the switch off is the locked case.
    EXPECT_TRUE(pSame->Root()->IsOwnTableLocked());
    // The profile searched for belongs to the other document. The match is by field contents, so
    // it also shows that the stored fields came back unchanged.
    EXPECT_TRUE(pSame->Root()->FindEqualProfil(pDocument->Root()->FindTable(7)->GetProfil(1)));

    // Written again, the same bytes but for the time of the save.
    const std::string again = Save(*pSame, "igjen.spr");
    std::string a = ScratchDir::Read(path);
    std::string b = ScratchDir::Read(again);
    // Checked first, so that the blanking and comparison below work on files of the same length.
    ASSERT_EQ(a.size(), b.size());
    // The offset adds up to 51, so bytes 51 to 54 are overwritten by four zero bytes in both
    // files. The length stays the same and the rest of the bytes must match exactly.
    a.replace(kSavedTimeOffset, 4, 4, '\0');
    b.replace(kSavedTimeOffset, 4, 4, '\0');
    EXPECT_EQ(a, b);
}

TEST_F(ProLibProfilTest, CodesFindOrCreateGroupsAndTablesUnderTheDocumentsOrigin)
{
    using Root = CProLibProfilKjoringRec;
    // The group code is the table code without its last part. When the only slash is the leading
    // one, or there is none, nothing is cut off.
    EXPECT_EQ(Root::GroupCodeOf("//STD/NOR/STL/I/HEA"), "//STD/NOR/STL/I");
    EXPECT_EQ(Root::GroupCodeOf("/HEA"), "/HEA");
    EXPECT_EQ(Root::GroupCodeOf("HEA"), "HEA");
    // The origin prefix need not stand at the start of the code. With both an EDI and an OPS
    // prefix present, this code counts as welded.
    EXPECT_EQ(Root::OriginOfCode("x//EDI/NOR//OPS/NOR"), Root::originWelded);
    EXPECT_EQ(Root::OriginOfCode("/STL/I"), Root::originUnknown);

    DocumentPtr<CSteelRootDocument> pDocument = Open(nullptr);
    ASSERT_TRUE(pDocument);
    CSteelTestRoot& root = *pDocument->Root();
    root.bCodeGroups = TRUE;
    // Lists the code of a group followed by the codes of its tables, in tree order, so one
    // comparison covers both the labels and the structure.
    const auto codes = [&root] {
        std::vector<std::string> result;
        // GetNextRecord moves the position on, which is why the loop has no step of its own.
        for (POSITION pos = root.GetGroupList()->GetHeadPosition(); pos;) {
            auto* pGroup = static_cast<CProLibProfilGruppeHolder*>(root.GetGroupList()->GetNextRecord(pos));
            result.push_back(std::string(pGroup->GetFieldString(CProLibProfilGruppeHolder::fldCode)));
            pGroup->AnyHolder([&](CProLibProfilTabellHolder* pHolder) {
                result.push_back(std::string(pHolder->GetFieldString(CProLibProfilTabellHolder::fldCode)));
                return false;
            });
        }
        return result;
    };

    // A document still without origin keeps a code without prefix as it is;
    // the first prefixed code sets the origin.
    root.SetFieldInt(Root::originUnknown, Root::fldOrigin);
    BOOL bCreated = FALSE;
    CString strCode = "/STL/X";
    ASSERT_TRUE(root.FindOrCreateGroup(strCode, &bCreated));
    EXPECT_TRUE(bCreated);
    EXPECT_EQ(strCode, "/STL/X");
    EXPECT_EQ(root.GetOrigin(), Root::originUnknown);
    strCode = "//STD/NOR/STL/I/HEA";
    // The whole table code is passed, but the group is returned. Its table is made along with it,
    // as the search by code below shows. The origin was unknown until now and becomes standard.
    CProLibProfilGruppeHolder* pGroup = root.FindOrCreateGroup(strCode, &bCreated);
    ASSERT_TRUE(pGroup);
    EXPECT_EQ(root.GetOrigin(), Root::originStandard);
    EXPECT_EQ(pGroup->GetFieldString(CProLibProfilGruppeHolder::fldCode), "//STD/NOR/STL/I");

    // Found again: nothing created.
    CProLibProfilTabell* pTable = root.FindTableByCode("//STD/NOR/STL/I/HEA");
    ASSERT_TRUE(pTable);
    EXPECT_EQ(pTable->GetTableCode(), "//STD/NOR/STL/I/HEA");
    // The flag was TRUE from the call before, so the FALSE below shows that it is written when a
    // group is found too.
    EXPECT_EQ(root.FindOrCreateGroup(strCode, &bCreated), pGroup);
    EXPECT_FALSE(bCreated);

    // A code of a higher origin relabels every code of the document.
    strCode = "//EDI/NOR/STL/U/UNP";
    ASSERT_TRUE(root.FindOrCreateGroup(strCode, &bCreated));
    EXPECT_TRUE(bCreated);
    EXPECT_EQ(root.GetOrigin(), Root::originEdited);
    // The STD prefix of the existing group and its table has become EDI. "/STL" and "/STL/X" have
    // no prefix to replace and stay as they were.
    EXPECT_EQ(codes(), (std::vector<std::string>{"/STL", "/STL/X", "//EDI/NOR/STL/I", "//EDI/NOR/STL/I/HEA",
                                                  "//EDI/NOR/STL/U", "//EDI/NOR/STL/U/UNP"}));

    // One of a lower origin takes the document's prefix.
    root.SetFieldInt(Root::originWelded, Root::fldOrigin);
    strCode = "//STD/NOR/STL/I/HEB";
    pGroup = root.FindOrCreateGroup(strCode, &bCreated);
    ASSERT_TRUE(pGroup);
    // The code is passed by reference and rewritten in the caller's variable: STD becomes OPS, the
    // prefix of the welded origin, and the rest is kept.
    EXPECT_EQ(strCode, "//OPS/NOR/STL/I/HEB");
    EXPECT_EQ(pGroup->GetFieldString(CProLibProfilGruppeHolder::fldCode), "//OPS/NOR/STL/I");
    EXPECT_EQ(root.GetOrigin(), Root::originWelded);

    // A rejected group gives none and creates nothing.
    const int nGroups = root.GetGroupList()->GetCount();
    // The code already has the document's own prefix, so no relabelling is involved in the
    // refusal.
    strCode = "//OPS/NOR/AVVIS/T";
    // Preset to TRUE so that the FALSE expected below must have been written by the refused call.
    bCreated = TRUE;
    EXPECT_EQ(root.FindOrCreateGroup(strCode, &bCreated), nullptr);
    EXPECT_FALSE(bCreated);
    EXPECT_EQ(root.FindTableByCode("//OPS/NOR/AVVIS/T"), nullptr);
    EXPECT_EQ(root.GetGroupList()->GetCount(), nGroups);
}

} // namespace
