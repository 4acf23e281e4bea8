// The steel profile tables by shape: codes that name groups and tables and
// pick their classes, the user's own tables, a text table read and written
// back, and tables and profiles through clipboard data.
#include "tests/steel/SteelTestSupport.h"
#include "tests/framework/tree/ClipboardBlockTestSupport.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/undo/QvUndoList.h"
#include "platform/core/Archive.h"
#include "platform/core/MemFile.h"
#include "platform/ui/ClipboardFormat.h"
#include "steel/tables/ProLibAsciiLine.h"
#include "steel/tables/ProLibProfil.h"
#include "steel/tables/ProLibProfilGruppeHolder.h"
#include "steel/tables/StalProfilKjoringRec.h"
#include "steel/tables/StalProfilKoder.h"
#include "steel/tables/StalProfilShape.h"
#include "steel/tables/StalProfilTabellHolder.h"
#include "steel/tables/StlProfilTabell.h"
#include "steel/profiles/StlProfil.h"
#include "steel/profiles/StlProfil_I.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <string>
#include <vector>

namespace {

using Root = CStalProfilKjoringRec;
using Holder = CStalProfilTabellHolder;
using Group = CProLibProfilGruppeHolder;
// Asks for the checks on both sides of a put. PutFieldInt takes these flags, whereas the plain
// SetField calls elsewhere here take none, and that is how invalid values can be planted in a
// record.
constexpr DWORD kValidated = QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER;

// A standard table as the program writes it: several shapes, the tables of
// a group in their order, names of 12 and 13 characters.
constexpr const char* kText =
    "!     Dette er en automatisk generert profiltabell.\r\n"
    "!\r\n"
    "!     Profiler med I-tverrsnitt\r\n"
    "!\r\n"
    "!\r\n"
    "!     HEA-profiler\r\n"
    "!\r\n"
    "//STD/NOR/STL/I/HEA;   1;\t'HEA 100';\t\t'';\t'';\t'';\t 0;\t0.5614;\t2.124e-003;\t4.000e-004;\t16.67;\t0.096;\t0.100;\t0.0080;\t0.0120;\t0.0050;\t3.492e-006;\t1.338e-006;\t7.276e-005;\t2.676e-005;\t8.301e-005;\t4.114e-005;\t5.240e-008;\t2.581e-009\r\n"
    "//STD/NOR/STL/I/HEA;   2;\t'HEA 1000x300';\t\t'';\t'';\t'';\t 0;\t3.0955;\t0.000e+000;\t1.531e-002;\t0.00;\t0.990;\t0.300;\t0.0310;\t0.0300;\t0.0165;\t0.000e+000;\t0.000e+000;\t0.000e+000;\t0.000e+000;\t0.000e+000;\t0.000e+000;\t0.000e+000;\t0.000e+000\r\n"
    "!\r\n"
    "!     IPE-profiler\r\n"
    "!\r\n"
    "//STD/NOR/STL/I/IPE;   1;\t'IPE 750x137x1';\t'';\t'';\t'';\t 0;\t2.5058;\t0.000e+000;\t8.269e-003;\t0.00;\t0.753;\t0.263;\t0.0170;\t0.0170;\t0.0115;\t0.000e+000;\t0.000e+000;\t0.000e+000;\t0.000e+000;\t0.000e+000;\t0.000e+000;\t0.000e+000;\t0.000e+000\r\n"
    "!\r\n"
    "!     Profiler med sirkul\xE6""rt r\xF8""rtverrsnitt\r\n"
    "!\r\n"
    "!\r\n"
    "!     Sirkul\xE6""re r\xF8""r-profiler\r\n"
    "!\r\n"
    "//STD/NOR/STL/CH/PIPE;   1;\t'ROR 168.3x8';\t\t'';\t'';\t'';\t 0;\t0.0300;\t4.000e-002;\t0.05;\t0.0600;\t0.0700;\t8.000e-002;\t9.000e-002;\t1.000e-001;\t1.100e-001;\t1.200e-001;\t1.300e-001\r\n"
    "!\r\n"
    "!     Profiler med firkant-tverrsnitt\r\n"
    "!\r\n"
    "!\r\n"
    "!     Varmvalsede firkantr\xF8""r\r\n"
    "!\r\n"
    "//STD/NOR/STL/RH/VKR;   1;\t'VKR 100x100x5';\t'';\t'';\t'';\t 0;\t0.0300;\t4.000e-002;\t0.05;\t0.060;\t0.070;\t0.0800;\t9.000e-002;\t1.000e-001;\t1.100e-001;\t1.200e-001;\t1.300e-001;\t1.400e-001;\t1.500e-001;\t0.1600;\t1.700e-001;\t1.800e-001\r\n"
    "!\r\n"
    "!     Profiler med hatte-tverrsnitt\r\n"
    "!\r\n"
    "!\r\n"
    "!     Hatte-profiler\r\n"
    "!\r\n"
    "//STD/NOR/STL/HATT/HATT;   1;\t'HATT 1';\t\t'';\t'';\t'';\t 0;\t0.0300;\t4.000e-002;\t5.000e-002;\t0.06;\t0.070;\t0.080;\t0.090;\t0.1000;\t0.1100;\t0.1200;\t0.1300;\t0.1400;\t1.500e-001;\t1.600e-001;\t1.700e-001;\t1.800e-001;\t1.900e-001;\t2.000e-001;\t2.100e-001;\t2.200e-001;\t2.300e-001;\t0.2400\r\n"
    "!\r\n"
    "!     Generelle profiler\r\n"
    "!\r\n"
    "!\r\n"
    "!     Generelle profildata\r\n"
    "!\r\n"
    "//STD/NOR/STL/GEN/GEN;   1;\t'GEN 1';\t\t'';\t'';\t'';\t 0;\t0;\t0.0400;\t5.000e-002;\t6.000e-002;\t0.07;\t8.000e-002;\t9.000e-002;\t1.000e-001;\t1.100e-001;\t1.200e-001;\t1.300e-001;\t1.400e-001;\t1.500e-001\r\n"
    "!\r\n"
    "!     Profiler med L-tverrnsitt\r\n"
    "!\r\n"
    "!\r\n"
    "!     Liksidige L-profiler\r\n"
    "!\r\n"
    "//STD/NOR/STL/L/LEQ;   1;\t'L 100x100x10';\t\t'';\t'';\t'';\t 0;\t0.0300;\t4.000e-002;\t0.05;\t0.060;\t0.070;\t0.0800;\t0.0900;\t0.1000;\t1.100e-001;\t1.200e-001;\t1.300e-001;\t1.400e-001;\t1.500e-001;\t1.600e-001;\t0.1700;\t0.1800;\t0.1900;\t0.200;\t2.100e-001;\t2.200e-001;\t2.300e-001;\t2.400e-001;\t2.500e-001;\t2.600e-001;\t2.700e-001;\t2.800e-001;\t2.900e-001;\t3.000e-001;\t3.100e-001\r\n"
    "!\r\n"
    "!     Dobble L-profiler\r\n"
    "!\r\n"
    "//STD/NOR/STL/L/DOBB;   1;\t'DL 2x80x8';\t\t'';\t'';\t'';\t 0;\t0.0300;\t2.000e-002;\t0.02;\t0.060;\t0.070;\t0.0800;\t0.0900;\t0.1000;\t5.500e-002;\t6.000e-002;\t6.500e-002;\t1.400e-001;\t0.000e+000;\t0.000e+000;\t0.1700;\t0.0000;\t0.0000;\t0.000;\t2.100e-001;\t2.200e-001;\t1.150e-001;\t0.000e+000;\t1.250e-001;\t1.300e-001;\t0.000e+000;\t0.000e+000;\t0.000e+000;\t0.000e+000;\t3.100e-001;\t0\r\n"
    "!\r\n"
    "!     Profiler med T-tverrsnitt\r\n"
    "!\r\n"
    "!\r\n"
    "!     Liksidige T-profiler\r\n"
    "!\r\n"
    "//STD/NOR/STL/T/T;   1;\t'T 100';\t\t'';\t'';\t'';\t 0;\t0.0300;\t4.000e-002;\t0.05;\t0.060;\t0.070;\t0.0800;\t0.0900;\t1.000e-001;\t1.100e-001;\t1.200e-001;\t1.300e-001;\t1.400e-001;\t1.500e-001;\t1.600e-001;\t1.700e-001;\t1.800e-001;\t0.1900;\t0.2000;\t2.100e-001\r\n";

// What one profile line of kText must become. nIndex is the zero-based place within its table, not
// the number written in the line: 'HEA 1000x300' has number 2 in the text and index 1 here.
struct SRow {
    const char* pszCode;
    int nIndex;
    const char* pszName;
    const char* pszClass;
};
const SRow kRows[] = {
    {"//STD/NOR/STL/I/HEA", 0, "HEA 100", "CStlHEAProfil"},
    {"//STD/NOR/STL/I/HEA", 1, "HEA 1000x300", "CStlHEAProfil"},
    {"//STD/NOR/STL/I/IPE", 0, "IPE 750x137x1", "CStlProfil_I"},
    {"//STD/NOR/STL/CH/PIPE", 0, "ROR 168.3x8", "CStlProfil_Ror"},
    {"//STD/NOR/STL/RH/VKR", 0, "VKR 100x100x5", "CStlProfil_HUP"},
    {"//STD/NOR/STL/HATT/HATT", 0, "HATT 1", "CStlProfil_HATT"},
    {"//STD/NOR/STL/GEN/GEN", 0, "GEN 1", "CStlProfil_GEN"},
    {"//STD/NOR/STL/L/LEQ", 0, "L 100x100x10", "CStlProfil_L"},
    {"//STD/NOR/STL/L/DOBB", 0, "DL 2x80x8", "CStlDobbel_L_Profil"},
    {"//STD/NOR/STL/T/T", 0, "T 100", "CStlProfil_T"},
};

using DocPtr = DocumentPtr<CStalTableDocument>;

// Null both for a null table and for a holder of another class, so a single ASSERT_TRUE on the
// result covers a missing table as well.
Holder* HolderOf(CProLibProfilTabell* pTable)
{
    return pTable ? dynamic_cast<Holder*>(pTable->GetHolder()) : nullptr;
}

// Goes from the table to its holder and on to the record that owns the holder, which must be the
// group. A null table, a table without a holder and an owner of another class all give null.
Group* GroupOf(CProLibProfilTabell* pTable)
{
    return pTable && pTable->GetHolder() ? dynamic_cast<Group*>(pTable->GetHolder()->GetOwnerRecord()) : nullptr;
}

// Gives the exact runtime class, where a dynamic_cast would also let a derived class through. A
// null object gives "(none)", so a missing record shows up as a failed comparison instead of a
// crash.
std::string ClassOf(const CObject* pObject)
{
    return pObject ? pObject->GetRuntimeClass()->m_lpszClassName : "(none)";
}

// An I profile: its name and dimensions (mm).
struct SIProfile {
    const char* pszName;
    // Height, width, flange thickness, web thickness and radius. AddI unpacks the struct by
    // position, so the order here and the order there must be changed together.
    float h, b, tf, tw, r;
};

// Adds up the rows of the tables in each group of the document. The lambda returns false for each
// table so that the search finds no match and goes on to the next one.
int CountProfiles(const Root& root)
{
    int nCount = 0;
    for (POSITION pos = root.GetGroupList()->GetHeadPosition(); pos;)
        static_cast<Group*>(root.GetGroupList()->GetNextRecord(pos))->AnyTable([&](CProLibProfilTabell* pTable) {
            nCount += pTable->GetCount();
            return false;
        });
    return nCount;
}

class StalProfilTabellTest : public CSteelDocumentTest<CStalTableDocument, CProLibProfilKjoringRec::kProgramType> {
protected:
    // A new document of the origin (-1: one that a text file fills).
    DocPtr NewDocument(int nOrigin)
    {
        DocPtr pDocument = Open();
        // The origin must be in place before any table is made, because the codes given to new
        // tables follow it: //STD in a standard document, //OPS in a welded one.
        pDocument->Root()->SetFieldInt(nOrigin, Root::fldOrigin);
        return pDocument;
    }

    // A paste of the bytes under the format.
    static BOOL Paste(Root& root, const CString& strFormat, const std::string& bytes)
    {
        // Hands the bytes straight to PasteClipboardData through a loading archive and returns its
        // answer, so the system clipboard takes no part and any bytes can be tried.
        return ReadArchiveBytes(bytes, [&](CArchive& ar) { return root.PasteClipboardData(strFormat, ar); });
    }

    // A standard document whose table of the code holds the I profiles.
    CStlProfilTabell* StandardTableOfI(DocPtr& pDocument, const char* pszCode, std::initializer_list<SIProfile> profiles)
    {
        // The document goes into the caller's variable because the returned table lives inside it.
        // The caller has to keep that variable for as long as it uses the table.
        pDocument = NewDocument(Root::originStandard);
        // In a new document there is no group or table yet; the lookup by code makes both. The
        // cast gives null if the table is not a steel table.
        auto* pTable = dynamic_cast<CStlProfilTabell*>(pDocument->Root()->FindTableByCode(pszCode));
        for (const SIProfile& profile : profiles) {
            // One profile that cannot be added gives null for the whole call, so a caller that
            // asserts the result never works on a half-filled table.
            if (!pTable || !AddI(pTable, profile))
                return nullptr;
        }
        return pTable;
    }

    // An I profile at the end of the table.
    static CProLibProfil* AddI(CProLibProfilTabell* pTable, const SIProfile& profile)
    {
        // Bound by position, so the names must stand in the order in which SIProfile declares its
        // members.
        const auto& [pszName, h, b, tf, tw, r] = profile;
        // The row is added before its class is known. In a table of another shape the cast fails
        // and null is returned, but the new row stays in the table.
        auto* pProfil = dynamic_cast<CStlProfil_I*>(pTable->GetRecordAt(pTable->AddTail()));
        if (!pProfil)
            return nullptr;
        pProfil->SetFieldString(pszName, CStlProfil_I::fldName);
        // The new row is already counted here, so numbers start at 1: the first profile gets 1 and
        // the third gets 3.
        pProfil->SetFieldInt(pTable->GetCount(), CStlProfil_I::fldNumber);
        const std::pair<int, float> dims[] = {{CStlProfil_I::fldHeight, h},
                                              {CStlProfil_I::fldWidth, b},
                                              {CStlProfil_I::fldFlange, tf},
                                              {CStlProfil_I::fldWeb, tw},
                                              {CStlProfil_I::fldRadius, r}};
        // The fields hold metres while SIProfile holds millimetres, hence the division: a height
        // of 96 is stored as 0.096, the figure the HEA 100 line of kText shows.
        for (const auto& [nFieldId, value] : dims)
            pProfil->SetFieldFloat(value / 1000.0f, nFieldId);
        // The values worked out from the dimensions come last, when the five sizes are in place.
        // Called earlier they would be worked out from an unfinished section.
        pProfil->ComputeDerivedValues();
        pProfil->ComputeSectionValues();
        return pProfil;
    }
};

// Looks each code up in an empty document, which forces the group, holder and table to be made,
// and then checks that the numbers, names and classes chosen for them agree with one another.
TEST_F(StalProfilTabellTest, CodesNameGroupsAndTablesAndPickTheirClasses)
{
    struct SCase {
        // 0 goes with the codes under //STD and 1 with those under //OPS. The origin also picks
        // the name of a table without a number: "Ukjent profiltabell" for 0 and "Oppsveiste
        // profiler" for 1.
        int nOrigin;
        const char* pszCode;
        // -1 when the code names no known group. Group and table are judged apart:
        // //OPS/NOR/STL/I/OPS3 has group 0 but table -1, since only its last part is unknown.
        int nGroup;
        const char* pszGroupName;
        int nTable;
        const char* pszTableName;
        const char* pszHolderClass;
        const char* pszTableClass;
        BOOL bHotRolled;
        int nGeomKind;
    };
    // Two edge cases are easy to miss. "//OPS/NOR/STL/I" has no table part and so counts as an
    // unknown group in spite of its I, while "/STL/I/HEB" lacks the prefix and is still recognised
    // as table 1 of group 0.
    const SCase kCases[] = {
        {0, "//STD/NOR/STL/I/HEA", 0, "Profiler med I-tverrsnitt", 0, "HEA-profiler", "C_I_ProfilTabellHolder",
         "C_I_ProfilTabell", TRUE, 13},
        {0, "//STD/NOR/STL/I/USYM", 0, "Profiler med I-tverrsnitt", 17, "Enkeltsymmetriske I-profiler",
         "C_I_ProfilTabellHolder", "C_I_ProfilTabell", TRUE, 13},
        {0, "//STD/NOR/STL/CH/PIPE", 1, "Profiler med sirkulært rørtverrsnitt", 5, "Sirkulære rør-profiler",
         "C_Ror_ProfilTabellHolder", "C_Ror_ProfilTabell", TRUE, 14},
        {0, "//STD/NOR/STL/RH/VKR", 2, "Profiler med firkant-tverrsnitt", 6, "Varmvalsede firkantrør",
         "C_HUP_ProfilTabellHolder", "C_HUP_ProfilTabell", TRUE, 15},
        // Two tables share the code: the lower number wins, and it is cold.
        {0, "//STD/NOR/STL/RH/KKR", 2, "Profiler med firkant-tverrsnitt", 7, "Kaldvalsede liksidige firkantrør",
         "C_HUP_ProfilTabellHolder", "C_HUP_ProfilTabell", FALSE, 15},
        {0, "//STD/NOR/STL/U/UPE", 3, "Profiler med U-tverrsnittt", 12, "UPE-profiler", "C_U_ProfilTabellHolder",
         "C_U_ProfilTabell", TRUE, 16},
        {0, "//STD/NOR/STL/L/DOBB", 4, "Profiler med L-tverrnsitt", 18, "Dobble L-profiler", "C_L_ProfilTabellHolder",
         "C_L_ProfilTabell", TRUE, 17},
        {0, "//STD/NOR/STL/T/T", 5, "Profiler med T-tverrsnitt", 15, "Liksidige T-profiler", "C_T_ProfilTabellHolder",
         "C_T_ProfilTabell", TRUE, 18},
        {0, "//STD/NOR/STL/HATT/HATT", 6, "Profiler med hatte-tverrsnitt", 19, "Hatte-profiler",
         "C_HATT_ProfilTabellHolder", "C_HATT_ProfilTabell", TRUE, 19},
        {0, "//STD/NOR/STL/GEN/GEN", 7, "Generelle profiler", 20, "Generelle profildata", "C_GEN_ProfilTabellHolder",
         "C_GEN_ProfilTabell", TRUE, 20},
        // Own tables of a known group: welded under the own prefix.
        {1, "//OPS/NOR/STL/I/OPS3", 0, "Profiler med I-tverrsnitt", -1, "Oppsveiste profiler",
         "C_I_ProfilTabellHolder", "C_I_ProfilTabell", TRUE, 13},
        {0, "//STD/NOR/STL/U/OPS0", 3, "Profiler med U-tverrsnittt", -1, "Ukjent profiltabell",
         "C_U_ProfilTabellHolder", "C_U_ProfilTabell", TRUE, 16},
        // Unknown groups get the generic classes.
        {0, "//STD/NOR/STL/X/OPPS", -1, "Ukjent profiltabell", -1, "Ukjent profiltabell", "CStalProfilTabellHolder",
         "CStlProfilTabell", TRUE, 12},
        {1, "//OPS/NOR/STL/I", -1, "Ukjent profiltabell", -1, "Oppsveiste profiler", "CStalProfilTabellHolder",
         "CStlProfilTabell", TRUE, 12},
        {0, "/STL/I/HEB", 0, "Profiler med I-tverrsnitt", 1, "HEB-profiler", "C_I_ProfilTabellHolder",
         "C_I_ProfilTabell", TRUE, 13},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszCode);
        // A new document for each case, so that the lookup cannot find a group or table left
        // behind by an earlier one.
        DocPtr pDocument = NewDocument(c.nOrigin);
        CProLibProfilTabell* pTable = pDocument->Root()->FindTableByCode(c.pszCode);
        ASSERT_TRUE(pTable);
        Holder* pHolder = HolderOf(pTable);
        Group* pGroup = GroupOf(pTable);
        ASSERT_TRUE(pHolder && pGroup);
        EXPECT_EQ(ClassOf(pGroup), "CQmtProfilGruppeHolder");
        EXPECT_EQ(pGroup->GetFieldInt(Group::fldNumber), c.nGroup);
        EXPECT_EQ(pGroup->GetFieldString(Group::fldName), c.pszGroupName);
        EXPECT_EQ(pHolder->GetFieldInt(Holder::fldNumber), c.nTable);
        // The holder keeps the code just as it was asked for. "/STL/I/HEB" is not filled out with
        // a prefix, although its table is recognised.
        EXPECT_EQ(pHolder->GetFieldString(Holder::fldCode), c.pszCode);
        EXPECT_EQ(pHolder->GetFieldString(Holder::fldName), c.pszTableName);
        EXPECT_EQ(ClassOf(pHolder), c.pszHolderClass);
        EXPECT_EQ(ClassOf(pTable), c.pszTableClass);
        // A table made by a lookup starts out rolled even under the own prefix. Only CreateTable
        // in a welded document gives one that is not rolled, as the numbering test shows.
        EXPECT_TRUE(pHolder->IsRolled());
        EXPECT_EQ(pHolder->IsHotRolled(), c.bHotRolled);
        // In these cases the kind is 13 plus the group number, so group 2 gives 15 and group 7
        // gives 20; an unknown group, -1, gives 12. The table number makes no difference here: HEA
        // and USYM both give 13.
        EXPECT_EQ(CStalProfilKoder::GeomKind(c.nTable, c.nGroup), c.nGeomKind);
    }
}

// The rule that clears hot-rolled along with rolled belongs to the validated put, not to the
// getters. The test sets the same field both ways to pin down that difference.
TEST_F(StalProfilTabellTest, ATableThatIsNotRolledIsNotHotRolledEither)
{
    DocPtr pDocument = NewDocument(Root::originStandard);
    auto* pTable = dynamic_cast<CStlProfilTabell*>(pDocument->Root()->FindTableByCode("//STD/NOR/STL/RH/VKR"));
    Holder* pHolder = HolderOf(pTable);
    ASSERT_TRUE(pHolder);
    EXPECT_TRUE(pTable->IsRolled() && pTable->IsHotRolled());
    EXPECT_TRUE(pHolder->IsHotRolledTable());

    // A plain set does not validate; a validated one clears both.
    pHolder->SetFieldBool(FALSE, Holder::fldRolled);
    // Still true although the table is no longer rolled, so IsHotRolled reports its own flag and
    // does not look at the other one. Code that sets fields plainly has to keep the two in step
    // itself.
    EXPECT_TRUE(pTable->IsHotRolled());
    // Puts the rolled flag back, so that the validated put that follows is a real change from TRUE
    // to FALSE.
    pHolder->SetFieldBool(TRUE, Holder::fldRolled);
    EXPECT_TRUE(pHolder->PutFieldInt(FALSE, kValidated, nullptr, Holder::fldRolled));
    EXPECT_FALSE(pTable->IsRolled());
    EXPECT_FALSE(pTable->IsHotRolled());
    // The link works one way only. Making the table rolled again does not bring the hot-rolled
    // flag back, because its earlier value was not kept anywhere.
    EXPECT_TRUE(pHolder->PutFieldInt(TRUE, kValidated, nullptr, Holder::fldRolled));
    EXPECT_TRUE(pTable->IsRolled());
    EXPECT_FALSE(pTable->IsHotRolled());
}

// An own table takes the number of tables its group already has. With HEA, HEB, HEM, INP and IPE
// in place the first one becomes OPS5 and the next OPS6, while in an empty group it becomes OPS0.
TEST_F(StalProfilTabellTest, OwnTablesAreNumberedInTheirGroup)
{
    struct SStep {
        int nChoice;          // of the new-table dialog
        // 0 leaves the number to the group. A fixed number of 1 stands for OPS0, and asking for it
        // a second time finds the table made the first time, so the group stays at 8 tables.
        int nFixedNumber;
        const char* pszCode;  // the table made or found
        int nTable;
        // The count after the step. The steps share one document and build on each other, so
        // moving or removing one changes the codes and counts expected of those after it.
        int nTablesInGroup;
    };
    // A standard I group with its five tables, then new tables and new
    // profiles of the user.
    const SStep kSteps[] = {
        {0, 0, "//STD/NOR/STL/I/OPS5", -1, 6},
        {0, 0, "//STD/NOR/STL/I/OPS6", -1, 7},
        {0, 1, "//STD/NOR/STL/I/OPS0", -1, 8},
        {0, 1, "//STD/NOR/STL/I/OPS0", -1, 8},
        {1, 0, "//STD/NOR/STL/I/USYM", 17, 9},
        {6, 0, "//STD/NOR/STL/L/DOBB", 18, 1},
        {9, 0, "//STD/NOR/STL/GEN/OPS0", -1, 1},
    };
    DocPtr pDocument = NewDocument(Root::originStandard);
    Root* pRoot = pDocument->Root();
    for (const char* pszTable : {"HEA", "HEB", "HEM", "INP", "IPE"})
        ASSERT_TRUE(pRoot->FindTableByCode(CString("//STD/NOR/STL/I/") + pszTable));
    for (const SStep& s : kSteps) {
        SCOPED_TRACE(s.pszCode);
        int nGroup = 0;
        int nKind = 0;
        Root::TableOfChoice(s.nChoice, nGroup, nKind);
        CProLibProfilTabell* pTable = pRoot->CreateTable(nGroup, nKind, s.nFixedNumber);
        ASSERT_TRUE(pTable);
        EXPECT_EQ(pTable->GetTableCode(), s.pszCode);
        EXPECT_EQ(pTable->GetHolderNumber(), s.nTable);
        EXPECT_EQ(GroupOf(pTable)->GetTableList()->GetCount(), s.nTablesInGroup);
        EXPECT_TRUE(HolderOf(pTable)->IsRolled());
    }

    // In the user's own document new tables are welded.
    DocPtr pOwn = NewDocument(Root::originWelded);
    // The group does not exist yet in this document, so the number starts at 0. The prefix and the
    // missing rolled flag both come from the document's origin, since the call itself asks for
    // neither.
    CProLibProfilTabell* pWelded =
        pOwn->Root()->CreateTable(CStalProfilKoder::groupI, CStalProfilKoder::kOwnTableKind, 0);
    ASSERT_TRUE(pWelded);
    EXPECT_EQ(pWelded->GetTableCode(), "//OPS/NOR/STL/I/OPS0");
    EXPECT_FALSE(HolderOf(pWelded)->IsRolled());
    EXPECT_FALSE(HolderOf(pWelded)->IsHotRolled());

    int nGroup = 0;
    int nKind = 0;
    // A choice of -1 leaves the group unknown but still yields the kind for an own table, so a
    // caller has to look at the group before it creates anything.
    Root::TableOfChoice(-1, nGroup, nKind);
    EXPECT_EQ(nGroup, -1);
    EXPECT_EQ(nKind, CStalProfilKoder::kOwnTableKind);
}

// A round trip in both directions: the text must give the right objects, and the objects must give
// back the same bytes. kText therefore has to stay exactly as the writer lays it out, down to
// tabs, decimals and blank comment lines.
TEST_F(StalProfilTabellTest, TextTableOfSeveralShapesReadsIntoNewDocumentAndWritesBackTheSame)
{
    const std::string text = kText;
    // The origin is left open on purpose. Reading settles it from the codes, and the //STD prefix
    // makes the document a standard one.
    DocPtr pDocument = NewDocument(Root::originUnknown);
    ASSERT_TRUE(ReadTableText(*pDocument->Root(), text)) << (responder.GetCount() ? responder.GetLast().text.c_str() : "");
    EXPECT_EQ(pDocument->Root()->GetOrigin(), Root::originStandard);
    // The comparison is of bytes, so layout counts too. A name of 12 characters such as 'HEA
    // 1000x300' is followed by two tabs and one of 13 such as 'IPE 750x137x1' by one. The letter æ
    // must come back as the single byte E6.
    EXPECT_EQ(WriteTableText(*pDocument->Root()), text);

    // Every profile is of its table's class, in the order of the file.
    for (const SRow& row : kRows) {
        SCOPED_TRACE(row.pszName);
        CProLibProfilTabell* pTable = pDocument->Root()->FindTableByCode(row.pszCode);
        ASSERT_TRUE(pTable);
        CProLibProfil* pProfil = pTable->GetProfil(row.nIndex);
        ASSERT_TRUE(pProfil);
        EXPECT_EQ(pProfil->GetFieldString(CProLibProfil::fldName), row.pszName);
        EXPECT_EQ(ClassOf(pProfil), row.pszClass);
    }
}

// Saves a welded document and opens it again, to show that classes and flags come from the file
// and are not worked out afresh from the codes.
TEST_F(StalProfilTabellTest, TableFileKeepsTheShapeClassesAndFlags)
{
    DocPtr pDocument = NewDocument(Root::originWelded);
    Root* pRoot = pDocument->Root();
    ASSERT_TRUE(AddI(pRoot->FindTableByCode("//OPS/NOR/STL/I/OPS0"), {"I 300x150x8x1", 300, 150, 12, 8, 0}));
    CProLibProfilTabell* pHollow = pRoot->FindTableByCode("//OPS/NOR/STL/RH/VKR");
    ASSERT_TRUE(HolderOf(pHollow));
    // Set against the default, since a VKR table starts out hot-rolled. If the flag were not
    // stored, the opened table would be hot-rolled again and the last check would fail. Rolled
    // stays TRUE, so mixing up the two flags would show as well.
    HolderOf(pHollow)->SetFieldBool(FALSE, Holder::fldHotRolled);
    const std::string path = Save(*pDocument, "egen.spr");

    DocPtr pSame(static_cast<CStalTableDocument*>(docTemplate.OpenDocumentFile(path.c_str())));
    ASSERT_TRUE(pSame);
    CProLibProfilTabell* pI = pSame->Root()->FindTableByCode("//OPS/NOR/STL/I/OPS0");
    ASSERT_TRUE(pI && HolderOf(pI));
    EXPECT_EQ(ClassOf(pI), "C_I_ProfilTabell");
    EXPECT_EQ(ClassOf(HolderOf(pI)), "C_I_ProfilTabellHolder");
    ASSERT_EQ(pI->GetCount(), 1);
    EXPECT_EQ(ClassOf(pI->GetProfil(0)), "CStlProfil_I");
    CProLibProfilTabell* pSameHollow = pSame->Root()->FindTableByCode("//OPS/NOR/STL/RH/VKR");
    ASSERT_TRUE(HolderOf(pSameHollow));
    EXPECT_EQ(ClassOf(pSameHollow), "C_HUP_ProfilTabell");
    EXPECT_TRUE(HolderOf(pSameHollow)->IsRolled());
    EXPECT_FALSE(HolderOf(pSameHollow)->IsHotRolled());
}

// A table whose code names no known shape still has to hold profiles, save them and write them as
// text. The test follows one such profile through the archive and then through the text form.
TEST_F(StalProfilTabellTest, ProfilesOfAnUnknownTableAreBaseSteelProfilesInBothFileForms)
{
    DocPtr pDocument = NewDocument(Root::originStandard);
    CProLibProfilTabell* pTable = pDocument->Root()->FindTableByCode("//STD/NOR/STL/X/OPPS");
    ASSERT_TRUE(pTable);
    auto* pProfil = dynamic_cast<CStlProfil*>(pTable->GetRecordAt(pTable->AddTail()));
    ASSERT_TRUE(pProfil);
    EXPECT_EQ(ClassOf(pProfil), "CStlProfil");
    pProfil->SetFieldString("X 1", CStlProfil::fldName);
    pProfil->SetFieldString("tekst", CStlProfil::fldText);
    pProfil->SetFieldInt(3, CStlProfil::fldNumber);
    // No shape: nothing to check and nothing to show.
    EXPECT_FALSE(pProfil->IsDesignShape());
    // The three null arguments are fine for a profile without a shape: it answers 0.
    EXPECT_EQ(pProfil->GetSectionClass(nullptr, nullptr, nullptr), 0);
    EXPECT_FALSE(pProfil->IsViewAvailable(nullptr));
    EXPECT_EQ(pProfil->GetTreeImage(), 77);

    // Archive: the class by its own name (schema 510), then fields 2, 1, 0
    // in the file's field order and no back references.
    using namespace std::string_literals;
    // FF FF announces a new class, FE 01 is 510 with the low byte first, and 0A 00 is the length
    // of the ten-letter name. The s suffix keeps the zero bytes, at the first of which a plain
    // literal would end. The name is a literal of its own because its C would otherwise be read as
    // part of the hex escape.
    const std::string golden = "\xFF\xFF" "\xFE\x01" "\x0A\x00" "CStlProfil"
                               "\x03\x00\x00\x00" "\x05" "tekst" "\x03" "X 1"
                               "\x00\x00"s;
    // The cast selects the archive operator for objects, which writes the class in front of the
    // fields.
    EXPECT_EQ(ArchiveBytes([pProfil](CArchive& ar) { ar << static_cast<const CObject*>(pProfil); }), golden);
    const std::string path = Save(*pDocument, "ukjent.spr");
    // The whole sequence is found in the file because this is the first object of its class there.
    // MFC writes the name once and lets later objects refer back to it.
    EXPECT_NE(ScratchDir::Read(path).find(golden), std::string::npos);
    DocPtr pSame(static_cast<CStalTableDocument*>(docTemplate.OpenDocumentFile(path.c_str())));
    ASSERT_TRUE(pSame);
    CProLibProfilTabell* pSameTable = pSame->Root()->FindTableByCode("//STD/NOR/STL/X/OPPS");
    ASSERT_TRUE(pSameTable && pSameTable->GetCount() == 1);
    EXPECT_EQ(ClassOf(pSameTable->GetProfil(0)), "CStlProfil");
    EXPECT_TRUE(pSameTable->GetProfil(0)->IsEqualProfil(pProfil));

    // Text: the line of a profile without fields of its own, read back
    // into the same class and written byte for byte.
    const std::string text = "!     Dette er en automatisk generert profiltabell.\r\n"
                             "!\r\n!     Ukjent profiltabell\r\n!\r\n"
                             "!\r\n!     Ukjent profiltabell\r\n!\r\n"
                             "//STD/NOR/STL/X/OPPS;   3;\t'X 1';\t\t'tekst';\t'';\t'';\t 0\r\n";
    // The line carries the number field, 3, and not the place in the table, where the profile is
    // first. The heading appears twice because the unknown group and the unknown table share one
    // name.
    EXPECT_EQ(WriteTableText(*pSame->Root()), text);
    DocPtr pRead = NewDocument(Root::originUnknown);
    ASSERT_TRUE(ReadTableText(*pRead->Root(), text));
    CProLibProfilTabell* pReadTable = pRead->Root()->FindTableByCode("//STD/NOR/STL/X/OPPS");
    ASSERT_TRUE(pReadTable && pReadTable->GetCount() == 1);
    EXPECT_EQ(ClassOf(pReadTable->GetProfil(0)), "CStlProfil");
    EXPECT_TRUE(pReadTable->GetProfil(0)->IsEqualProfil(pProfil));
    EXPECT_EQ(WriteTableText(*pRead->Root()), text);
}

// Makes a file of the earlier form by saving a new one and exchanging the class name in its bytes.
// That works because the two forms differ in nothing else.
TEST_F(StalProfilTabellTest, BareProfilesOfAnEarlierBuildOpenAsSteelProfilesThatTheTextFormKeeps)
{
    // Earlier builds stored the profiles of a table of no known shape under
    // the base class: the same schema and fields, another class name.
    DocPtr pDocument = NewDocument(Root::originStandard);
    CProLibProfilTabell* pTable = pDocument->Root()->FindTableByCode("//STD/NOR/STL/X/OPPS");
    ASSERT_TRUE(pTable);
    // Two profiles, since only the first carries the class name and the second refers back to it.
    // Opening must turn both into steel profiles, not just the one whose name is spelled out.
    for (const char* pszName : {"X 1", "X 2"}) {
        CProLibProfil* pProfil = dynamic_cast<CProLibProfil*>(pTable->GetRecordAt(pTable->AddTail()));
        ASSERT_TRUE(pProfil);
        pProfil->SetFieldString(pszName, CProLibProfil::fldName);
        pProfil->SetFieldString("tekst", CProLibProfil::fldText);
        pProfil->SetFieldInt(pTable->GetCount(), CProLibProfil::fldNumber);
    }
    // A profile of a known shape in the same file, so that the exchanged class has to be read
    // alongside one that keeps its own name.
    ASSERT_TRUE(AddI(pDocument->Root()->FindTableByCode("//STD/NOR/STL/I/IPE"), {"IPE 100", 100, 55, 5.7f, 4.1f, 7}));
    const std::string path = Save(*pDocument, "ny.spr");
    using namespace std::string_literals;
    // The two bytes before each name give its length and must match it: 0A for the ten letters of
    // CStlProfil, 0D for the thirteen of CProLibProfil. The file thus grows by three bytes.
    const std::string now = "\xFF\xFF\xFE\x01\x0A\x00" "CStlProfil"s;
    const std::string before = "\xFF\xFF\xFE\x01\x0D\x00" "CProLibProfil"s;
    std::string bytes = ScratchDir::Read(path);
    const std::size_t nAt = bytes.find(now);
    ASSERT_NE(nAt, std::string::npos);
    bytes.replace(nAt, now.size(), before);
    // The name must be gone after one replacement. A second copy would leave a file that is partly
    // in the new form.
    ASSERT_EQ(bytes.find(now), std::string::npos);
    const std::string old = dir.Write("tidligere.spr", bytes);

    DocPtr pOld(static_cast<CStalTableDocument*>(docTemplate.OpenDocumentFile(old.c_str())));
    ASSERT_TRUE(pOld);
    CProLibProfilTabell* pOldTable = pOld->Root()->FindTableByCode("//STD/NOR/STL/X/OPPS");
    ASSERT_TRUE(pOldTable && pOldTable->GetCount() == 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ClassOf(pOldTable->GetProfil(i)), "CStlProfil");
        EXPECT_TRUE(pOldTable->GetProfil(i)->IsEqualProfil(pTable->GetProfil(i)));
    }
    // Compares the whole documents as text, so the IPE 100 profile is covered too, and not only
    // the two rows checked above.
    EXPECT_EQ(WriteTableText(*pOld->Root()), WriteTableText(*pDocument->Root()));
    EXPECT_EQ(responder.GetCount(), 0);
}

// Guards the limits shared by writer and reader: a line built from the longest strings and widest
// numbers must still parse. A shape that gains fields, or a limit that is raised, is caught here.
TEST_F(StalProfilTabellTest, TheLineOfEveryShapeWithTheLongestCodeNameTextAndValuesFitsTheReader)
{
    // Characters of four bytes, and the widest value of every field type.
    const std::string glyph = "\xF0\x9F\x94\xA9";
    std::vector<CString> codes = {"//STD/NOR/STL/X/OPPS"};
    // Goes through the table numbers, so a table added to the codes is included by itself. Where
    // two numbers share a code, the lookup gives the same table again and it simply gets one more
    // profile.
    for (int nTable = 0; nTable < CStalProfilKoder::kTableCount; ++nTable)
        codes.push_back(CString("//STD/NOR") + CStalProfilKoder::TableCode(nTable));
    DocPtr pDocument = NewDocument(Root::originStandard);
    for (const CString& strCode : codes) {
        SCOPED_TRACE(strCode);
        CProLibProfilTabell* pTable = pDocument->Root()->FindTableByCode(strCode);
        ASSERT_TRUE(pTable);
        auto* pProfil = dynamic_cast<CProLibProfil*>(pTable->GetRecordAt(pTable->AddTail()));
        ASSERT_TRUE(pProfil);
        // The limits count characters, not bytes. With this glyph a string at its limit takes four
        // times as many bytes, which is the longest a line can get.
        pProfil->SetFieldString(Repeated(glyph.c_str(), CProLibAsciiLine::kMaxNameLength).c_str(),
                                CProLibProfil::fldName);
        pProfil->SetFieldString(Repeated(glyph.c_str(), CProLibAsciiLine::kMaxTextLength).c_str(),
                                CProLibProfil::fldText);
        pProfil->SetFieldInt(INT_MIN, CProLibProfil::fldNumber);
        const int nCount = pProfil->GetFieldCount();
        // The number of shape fields has its own limit, checked apart from the parse so that a
        // shape with too many fields is reported as such.
        EXPECT_LE(nCount - CProLibProfil::fldFirstShapeField, CProLibAsciiLine::kValueFieldsThatFit);
        for (int nFieldId = CProLibProfil::fldFirstShapeField; nFieldId < nCount; ++nFieldId) {
            switch (pProfil->GetFieldType(nFieldId)) {
            // The negative value is the wider one because of its sign. Written with four decimals,
            // -FLT_MAX takes 45 characters: the sign, 39 digits, the point and the decimals.
            case QVT_FLOAT: pProfil->SetFieldFloat(-FLT_MAX, nFieldId); break;
            case QVT_DOUBLE: pProfil->SetFieldDouble(-DBL_MAX, nFieldId); break;
            case QVT_BYTE: pProfil->SetFieldByte(255, nFieldId); break;
            default: pProfil->SetFieldInt(INT_MIN, nFieldId); break;
            }
        }
        // Replaced only after the table has been found, since the lookup needs the real code. The
        // line takes its code from the holder, so this has to be done before it is written.
        HolderOf(pTable)->SetFieldString(Repeated(glyph.c_str(), CProLibAsciiLine::kMaxCodeLength).c_str(),
                                         Holder::fldCode);
        const CString strLine = pProfil->WriteTableLine();
        CProLibAsciiLine line;
        CString strDetail;
        EXPECT_EQ(line.Parse(strLine, strDetail), 0u) << strLine.GetLength() << " " << strDetail;
        // Gives the holder its real code back, so that later lookups in the same document meet a
        // proper one.
        HolderOf(pTable)->SetFieldString(strCode, Holder::fldCode);
    }
}

// Enters data at the edge of what is allowed, writes it, reads it into an empty document and
// writes it again. The two texts must agree even where the text cannot hold the exact values.
TEST_F(StalProfilTabellTest, AnAwkwardTableWrittenAsTextReadsIntoANewDocumentAndWritesTheSameBytes)
{
    // Unnamed profiles, the longest code, name and text, letters outside
    // ASCII, names of 12 and 13 characters, values below their format's
    // resolution and a table of no known shape; all entered as a user may.
    const std::string unknown = "//STD/NOR/STL/\xC3\x86\xC3\x98\xC3\x85/" + Repeated("x", 46);
    // Hides the SRow of the namespace inside this test. It holds std::string because several of
    // its texts are built at run time.
    struct SRow {
        std::string code;
        std::string name;
        std::string text;
    };
    // The lengths are the largest allowed. The unknown code has 18 characters before its 46
    // letters x, 64 in all, the name has 100 and the text 250. The refusal test at the end uses
    // 65, 101 and 251.
    const SRow rows[] = {
        {unknown, "", ""},
        {unknown, Repeated("\xC3\xA6", 100), Repeated("\xC3\xB8", 250)},
        {unknown, "", "uten navn"},
        {unknown, "\xC3\x85 12 tegn xy", "'sitat'"},
        {"//STD/NOR/STL/I/HEA", "", ""},
        {"//STD/NOR/STL/I/HEA", "HEA 13 tegn \xC3\xA5", "bred flens"},
        {"//STD/NOR/STL/I/HEA", "", ""},
    };
    // Surface, area, shear area, mass, h, b, tf, r, tw, Iy ... Iw (m).
    const float values[] = {0.5614f, 2.124e-3f, 4.0e-4f, 16.67f, 0.096f, 0.1f, 0.008f, 1e-30f, 4e-5f,
                            3.492e-6f, 1.338e-6f, 7.276e-5f, 2.676e-5f, 8.301e-5f, 4.114e-5f, 5.24e-8f, 1e-40f};
    constexpr DWORD kEntry = QVP_VALIDATEBEFORE | QVP_USERENTRY;
    DocPtr pDocument = NewDocument(Root::originStandard);
    Root* pRoot = pDocument->Root();
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.name);
        CProLibProfilTabell* pTable = pRoot->FindTableByCode(row.code.c_str());
        ASSERT_TRUE(pTable);
        auto* pProfil = dynamic_cast<CProLibProfil*>(pTable->GetRecordAt(pTable->AddTail()));
        ASSERT_TRUE(pProfil);
        // Entered with the checks a user meets, unlike the plain sets elsewhere. The assertion
        // shows that the row can really be typed in, and so must survive the text form.
        ASSERT_TRUE(pProfil->PutFieldString(row.name.c_str(), kEntry, nullptr, CProLibProfil::fldName));
        ASSERT_TRUE(pProfil->PutFieldString(row.text.c_str(), kEntry, nullptr, CProLibProfil::fldText));
        pProfil->SetFieldInt(pTable->GetCount(), CProLibProfil::fldNumber);
        // A profile of no known shape has no fields of its own, which gives 0 values here. An HEA
        // profile has room for all 17.
        const int nValues = std::min(int(std::size(values)), pProfil->GetFieldCount() - CProLibProfil::fldFirstShapeField);
        for (int i = 0; i < nValues; ++i)
            pProfil->SetFieldFloat(values[i], CProLibProfil::fldFirstShapeField + i);
    }
    const std::string text = WriteTableText(*pRoot);

    DocPtr pRead = NewDocument(Root::originUnknown);
    ASSERT_TRUE(ReadTableText(*pRead->Root(), text)) << (responder.GetCount() ? responder.GetLast().text.c_str() : "");
    // Text is compared with text and not field with field, because the values lose digits on the
    // way: a web of 4e-5 is written with four decimals as 0.0000 and comes back as 0.
    EXPECT_EQ(WriteTableText(*pRead->Root()), text);
    // Four rows of the unknown table and three of HEA make 7. Unnamed rows look alike, so the
    // count shows that none was dropped or merged.
    EXPECT_EQ(CountProfiles(*pRead->Root()), int(std::size(rows)));
    EXPECT_EQ(CountProfiles(*pRoot), int(std::size(rows)));
}

// The order of the list decides which format a paste uses when several are offered, so it is part
// of the behaviour and not just a detail of registration.
TEST_F(StalProfilTabellTest, ClipboardFormatsComeInRegistrationOrder)
{
    const auto& formats = CStalProfilShapes::ClipboardFormats();
    ASSERT_EQ(formats.size(), 20u);
    EXPECT_EQ(formats[0], "QMTW RizoRiv I-profiltabell");
    EXPECT_EQ(formats[3], "QMTW RizoRiv Usymm. I-profil");
    EXPECT_EQ(formats[12], "QMTW RizoRiv DobbL-profiltabell");
    EXPECT_EQ(formats[19], "QMTW RizoRiv GENERELL-profil");

    const std::vector<std::string> offered = {"QMTW RizoRiv L-profil", "QMTW RizoRiv ROR-profiltabell", "text"};
    const auto isOffered = [&](const char* psz) {
        return std::find(offered.begin(), offered.end(), psz) != offered.end();
    };
    // The L profile stands first among the offered formats, yet the ROR table is chosen because it
    // was registered earlier. The source's own order does not count, and an offer outside the
    // list, such as "text", is passed over.
    EXPECT_EQ(Root::FirstOfferedFormat(isOffered), "QMTW RizoRiv ROR-profiltabell");
    EXPECT_EQ(Root::FirstOfferedFormat([](const char*) { return false; }), "");

    // Double angles are copied as an angle table, offer their own formats
    // and take those of every angle table.
    DocPtr pDocument = NewDocument(Root::originWelded);
    auto* pPairs = dynamic_cast<CStlProfilTabell*>(pDocument->Root()->FindTableByCode("//OPS/NOR/STL/L/DOBB"));
    ASSERT_TRUE(pPairs);
    // The format a table is copied under can differ from the format of its single profiles. Angle
    // pairs go out as an ordinary L table, so a plain angle table can take them too.
    EXPECT_EQ(pPairs->GetCopyFormat(), "QMTW RizoRiv L-profiltabell");
    EXPECT_EQ(pPairs->GetProfilFormat(), "QMTW RizoRiv DobbL-profil");
    EXPECT_TRUE(pPairs->AcceptsFormat("QMTW RizoRiv L-profil"));
    EXPECT_TRUE(pPairs->AcceptsFormat("QMTW RizoRiv DobbL-profiltabell"));
    EXPECT_FALSE(pPairs->AcceptsFormat("QMTW RizoRiv I-profiltabell"));
}

// Copies a table and a single profile out of a standard document and pastes them into an empty
// welded one. The two kinds of block behave differently: a table replaces rows, a profile adds
// one.
TEST_F(StalProfilTabellTest, CopiedTableAndProfilePasteIntoAnotherDocument)
{
    DocPtr pSource;
    CStlProfilTabell* pTable = StandardTableOfI(pSource, "//STD/NOR/STL/I/HEA",
                                                {{"HEA 100", 96, 100, 8, 5, 12},
                                                 {"HEA 200", 190, 200, 10, 6.5f, 18},
                                                 {"HEA 300", 290, 300, 14, 8.5f, 27}});
    ASSERT_TRUE(pTable);
    EXPECT_EQ(pTable->GetCopyFormat(), "QMTW RizoRiv I-profiltabell");
    const std::string tableBytes =
        ArchiveBytes([pTable](CArchive& ar) { EXPECT_TRUE(pTable->WriteClipboardBlock(ar)); });
    // Takes the middle profile, so that the row appended later can be told from both the first and
    // the last row of the table.
    const std::string profilBytes =
        ArchiveBytes([pTable](CArchive& ar) { EXPECT_TRUE(pTable->WriteProfilBlock(ar, pTable->GetProfil(1))); });

    // The target has no I group: it is made, relabelled to its origin, and
    // a second paste replaces the rows while a profile is appended.
    DocPtr pTarget = NewDocument(Root::originWelded);
    Root* pRoot = pTarget->Root();
    ASSERT_TRUE(Paste(*pRoot, "QMTW RizoRiv I-profiltabell", tableBytes));
    ASSERT_TRUE(Paste(*pRoot, "QMTW RizoRiv I-profiltabell", tableBytes));
    ASSERT_TRUE(Paste(*pRoot, "QMTW RizoRiv I-profil", profilBytes));
    // Found by number and not by code, because the code has changed: the block was copied from
    // //STD/NOR/STL/I/HEA, and the target gives it the //OPS prefix of its own origin.
    CProLibProfilTabell* pPasted = pRoot->FindTable(CStalProfilKoder::tableHEA);
    ASSERT_TRUE(pPasted);
    EXPECT_EQ(pPasted->GetTableCode(), "//OPS/NOR/STL/I/HEA");
    EXPECT_EQ(HolderOf(pPasted)->GetFieldString(Holder::fldName), "HEA-profiler");
    EXPECT_EQ(GroupOf(pPasted)->GetFieldString(Group::fldName), "Profiler med I-tverrsnitt");
    // Three rows from the table and one from the profile. If the second table paste had added its
    // rows there would be 7.
    ASSERT_EQ(pPasted->GetCount(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Rows 0 to 2 match the source in order. Row 3 is the appended profile and is compared
        // with source row 1, HEA 200.
        EXPECT_TRUE(pPasted->GetProfil(i)->IsEqualProfil(pTable->GetProfil(i < 3 ? i : 1)));
    }
    EXPECT_EQ(responder.GetCount(), 0);

    // An unknown format changes nothing and says nothing.
    EXPECT_FALSE(Paste(*pRoot, "QMTW RizoRiv X-profiltabell", tableBytes));
    EXPECT_EQ(responder.GetCount(), 0);
}

// A paste must be all or nothing. Each shortened block has to be refused before the target is
// touched, so rows, modified flag and undo list are checked after every cut.
TEST_F(StalProfilTabellTest, DamagedClipboardDataChangesNothing)
{
    DocPtr pSource;
    CStlProfilTabell* pTable = StandardTableOfI(
        pSource, "//STD/NOR/STL/I/IPE", {{"IPE 100", 100, 55, 5.7f, 4.1f, 7}, {"IPE 200", 200, 100, 8.5f, 5.6f, 12}});
    ASSERT_TRUE(pTable);
    const std::string bytes = ArchiveBytes([pTable](CArchive& ar) { EXPECT_TRUE(pTable->WriteClipboardBlock(ar)); });

    // A cut anywhere: the table keeps the rows it had, none of the block's
    // is read, and there is nothing to undo.
    DocPtr pTarget = NewDocument(Root::originWelded);
    Root* pRoot = pTarget->Root();
    ASSERT_TRUE(AddI(pRoot->FindTableByCode("//OPS/NOR/STL/I/IPE"), {"IPE 80", 80, 46, 5.2f, 3.8f, 5}));
    // Adding the IPE 80 row may itself have marked the document and left undo steps. Both are
    // cleared so that whatever shows up later comes from the paste.
    pTarget->SetModifiedFlag(FALSE);
    pTarget->GetUndoList()->Clear();
    const std::string before = WriteTableText(*pRoot);
    // Starts with an empty block and ends one byte short of the whole, so a cut can fall inside a
    // count, a string or a number as well as between rows.
    for (std::size_t nCut = 0; nCut < bytes.size(); ++nCut) {
        SCOPED_TRACE(nCut);
        const int nMessages = responder.GetCount();
        EXPECT_FALSE(Paste(*pRoot, "QMTW RizoRiv I-profiltabell", bytes.substr(0, nCut)));
        // Exactly one more message: the refusal must be reported, but not once for each row or
        // level of the reading.
        ASSERT_EQ(responder.GetCount(), nMessages + 1);
        EXPECT_EQ(responder.GetLast().text, "Dette gikk til @&* @@£$!");
        EXPECT_EQ(WriteTableText(*pRoot), before);
        EXPECT_FALSE(pTarget->IsModified());
        EXPECT_EQ(pTarget->GetUndoList()->GetUndoCount(), 0);
    }
    // Whole, it replaces the rows as one step.
    ASSERT_TRUE(Paste(*pRoot, "QMTW RizoRiv I-profiltabell", bytes));
    // Table 4 is the IPE table. IPE 80 is gone and the two rows of the block stand in its place.
    ASSERT_EQ(pRoot->FindTable(4)->GetCount(), 2);
    EXPECT_EQ(pTarget->GetUndoList()->GetUndoCount(), 1);

    // A row whose cells are not the target's fields is refused: a row of
    // 1 cell holding an int where the name is.
    const std::string wrong = ArchiveBytes([](CArchive& ar) {
        ar << CString("//STD/NOR/STL/I/IPE") << DWORD(1) << DWORD(1) << BYTE(QVT_INT) << std::int32_t(7);
    });
    DocPtr pOther = NewDocument(Root::originWelded);
    EXPECT_FALSE(Paste(*pOther->Root(), "QMTW RizoRiv I-profil", wrong));
    // The target had no group at the start, and a refused block must not leave an empty one
    // behind. The cells therefore have to be checked before the group and table are made.
    EXPECT_EQ(pOther->Root()->GetGroupList()->GetCount(), 0);
}

// Every format the sample tables copy under, a table's and a profile's,
// refuses a block one byte short and a block one byte over the largest
// that is read: the user is told, and the target's tables and undo steps
// stay as they were.
TEST_F(StalProfilTabellTest, EveryFormatRefusesABlockOneByteShortOrOverTheLargest)
{
    DocPtr pSource = NewDocument(Root::originUnknown);
    ASSERT_TRUE(ReadTableText(*pSource->Root(), kText));
    std::vector<std::pair<CString, std::string>> blocks;
    for (const SRow& row : kRows) {
        auto* pTable = dynamic_cast<CStlProfilTabell*>(pSource->Root()->FindTableByCode(row.pszCode));
        ASSERT_TRUE(pTable) << row.pszCode;
        // A format can turn up more than once in the list, as LEQ and DOBB tables are both copied
        // as an L table. The bytes still differ, so each block is tried on its own.
        blocks.emplace_back(pTable->GetCopyFormat(),
                            ArchiveBytes([pTable](CArchive& ar) { EXPECT_TRUE(pTable->WriteClipboardBlock(ar)); }));
        blocks.emplace_back(pTable->GetProfilFormat(), ArchiveBytes([pTable, &row](CArchive& ar) {
                                EXPECT_TRUE(pTable->WriteProfilBlock(ar, pTable->GetProfil(row.nIndex)));
                            }));
    }
    DocPtr pTarget = NewDocument(Root::originWelded);
    Root* pRoot = pTarget->Root();
    for (const auto& [strFormat, bytes] : blocks) {
        SCOPED_TRACE(strFormat.c_str());
        const std::vector<BYTE> block(bytes.begin(), bytes.end());
        for (const std::vector<BYTE>& bad : {OneByteShort(block), OneByteOverTheLargest(block)}) {
            SCOPED_TRACE(bad.size());
            const std::string before = WriteTableText(*pRoot);
            const int nUndo = pTarget->GetUndoList()->GetUndoCount();
            const int nMessages = responder.GetCount();
            // Goes by way of a registered format and a data object, unlike the Paste helper, so
            // the handling of the block's size in PasteFromClipboard is covered too. No result is
            // used; the message and the unchanged state tell the outcome.
            PasteBytes(RegisterClipboardFormat(strFormat), bad,
                       [pRoot](COleDataObject* pObject) { pRoot->PasteFromClipboard(pObject); });
            ASSERT_EQ(responder.GetCount(), nMessages + 1);
            EXPECT_EQ(responder.GetLast().text, "Dette gikk til @&* @@£$!");
            EXPECT_EQ(WriteTableText(*pRoot), before);
            EXPECT_EQ(pTarget->GetUndoList()->GetUndoCount(), nUndo);
        }
    }
}

// Clipboard bytes can hold strings that no user could have typed in. Reading has to apply the
// limits of the text form, or the document would later be written to a table file that cannot be
// read back.
TEST_F(StalProfilTabellTest, PastedNamesAndCodesThatATextTableCannotHoldAreRefused)
{
    // Each case breaks one rule and keeps the other two strings valid, so a refusal can only come
    // from that rule. The semicolon is refused because it separates the fields of a line. The long
    // code has 16 characters and 49 more, one above the limit of 64.
    const SUncheckedTexts cases[] = {
        {"control character in a name", "//STD/NOR/STL/I/IPE", "IPE\x01 100", ""},
        {"C1 control in a text", "//STD/NOR/STL/I/IPE", "IPE 100", "a\xC2\x81" "b"},
        {"line break in a text", "//STD/NOR/STL/I/IPE", "IPE 100", "a\r\nb"},
        {"semicolon in a name", "//STD/NOR/STL/I/IPE", "IPE;100", ""},
        {"blank in a code", "//STD/NOR/STL/I/IP E", "IPE 100", ""},
        {"control character in a code", "//STD/NOR/STL/I/IPE\x02", "IPE 100", ""},
        {"empty code", "", "IPE 100", ""},
        {"code too long", "//STD/NOR/STL/I/" + std::string(49, 'I'), "IPE 100", ""},
        {"name too long", "//STD/NOR/STL/I/IPE", std::string(101, 'I'), ""},
        {"text too long", "//STD/NOR/STL/I/IPE", "IPE 100", std::string(251, 't')},
    };
    DocPtr pSource;
    CStlProfilTabell* pTable = StandardTableOfI(pSource, "//STD/NOR/STL/I/IPE", {{"IPE 100", 100, 55, 5.7f, 4.1f, 7}});
    ASSERT_TRUE(pTable);
    CProLibProfil* pProfil = pTable->GetProfil(0);
    ASSERT_TRUE(pProfil);
    DocPtr pTarget = NewDocument(Root::originWelded);
    for (const SUncheckedTexts& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        // Plain sets, since they let the bad strings into the source without a check. The table is
        // reached through its pointer throughout, because its code no longer matches after the
        // first change.
        pProfil->SetFieldString(c.name.c_str(), CProLibProfil::fldName);
        pProfil->SetFieldString(c.text.c_str(), CProLibProfil::fldText);
        HolderOf(pTable)->SetFieldString(c.code.c_str(), Holder::fldCode);
        // Writing the block succeeds even with such strings, so it is the reading side that has to
        // refuse them.
        const std::string bytes =
            ArchiveBytes([pTable, pProfil](CArchive& ar) { EXPECT_TRUE(pTable->WriteProfilBlock(ar, pProfil)); });
        const int nMessages = responder.GetCount();
        EXPECT_FALSE(Paste(*pTarget->Root(), "QMTW RizoRiv I-profil", bytes));
        EXPECT_EQ(responder.GetCount(), nMessages + 1);
        // The target is shared by the cases, so the count must be 0 after each of them: a group
        // made for one refused block would still be there in the next round.
        EXPECT_EQ(pTarget->Root()->GetGroupList()->GetCount(), 0);
    }
}

} // namespace
