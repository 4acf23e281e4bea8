// The column at a support of a steel run: a steel-profile column takes its
// name and Is from the profile, Es keeps to its limits, the column copies
// to another run with its profile, a broken block and one whose profile
// gives an Is that is not finite change nothing, the profile class by table
// number, and the printed column.
#include "tests/programs/kelvra/model/KelvraRecordsTestSupport.h"

#include "tests/framework/RecordTreeText.h"
#include "tests/framework/tree/ClipboardBlockTestSupport.h"

#include "framework/records/QvRecordList.h"
#include "framework/tree/QvChangeView.h"
#include "framework/undo/QvUndoList.h"
#include "platform/core/RuntimeClass.h"
#include "platform/ui/ole/OleDataSource.h"
#include "programs/kelvra/model/KelvraClipboard.h"
#include "programs/kelvra/model/SoylOpplSlbjElem.h"
#include "programs/kelvra/model/SoylOpplSlbjInfo.h"
#include "resources/framework_resourcesIds.h"
#include "statics/model/StatikkIds.h"
#include "steel/profiles/StlHEAProfil.h"
#include "steel/profiles/StlProfil_I.h"
#include "steel/tables/ProLibGeomQvRec.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

using SoylOpplSlbjElemTest = KelvraRecordsTest;
using E = CSoylOpplSlbjElem;

// A steel-profile column of the run linked to the library profile.
CSoylOpplSlbjElem* AddSteelColumn(CKelvraRecordsDocument& doc, CStlProfil* pLibrary)
{
    CSoylOpplSlbjElem* pColumn = doc.AddColumn(E::typeSteelProfile);
    CSoylOpplSlbjInfo info;
    info.SetRecord(pColumn);
    EXPECT_TRUE(info.SetProfil(pLibrary));
    return pColumn;
}

} // namespace

// Iy of the profile (m4) times 10^12 is Is (mm4); the name is the
// profile's. A column of another type keeps its own.
TEST_F(SoylOpplSlbjElemTest, ASteelProfileGivesTheColumnItsNameAndInertia)
{
    auto doc = NewRun();
    const struct {
        int nProfil;
        const char* pszName;
        float inertia;
    } cases[] = {{0, "HEA 200", 36.92e6f}, {1, "HEA 220", 54.10e6f}, {2, "HEA 240", 77.63e6f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        CSoylOpplSlbjElem* pColumn = AddSteelColumn(*doc, hea[c.nProfil]);
        EXPECT_EQ(pColumn->GetFieldInt(E::fldType), E::typeSteelProfile);
        EXPECT_EQ(pColumn->GetFieldString(E::fldName), c.pszName);
        EXPECT_NEAR(pColumn->GetFieldFloat(E::fldInertia), c.inertia, c.inertia * 1e-5);
        EXPECT_TRUE(pColumn->HasViewData());
    }
    CSoylOpplSlbjElem* pGeneral = doc->AddColumn(E::typeGeneral);
    pGeneral->SetFieldString("S1", E::fldName);
    const float inertia = pGeneral->GetFieldFloat(E::fldInertia);
    EXPECT_FALSE(pGeneral->HasViewData());
    CSoylOpplSlbjInfo info;
    info.SetRecord(pGeneral);
    ASSERT_TRUE(info.SetProfil(hea[0]));
    EXPECT_EQ(pGeneral->GetFieldString(E::fldName), "S1");
    EXPECT_EQ(pGeneral->GetFieldFloat(E::fldInertia), inertia);
}

// Only a steel-profile column's tree label follows the profile.
TEST_F(SoylOpplSlbjElemTest, TheLabelOfASteelProfileColumnIsNotEdited)
{
    auto doc = NewRun();
    CSoylOpplSlbjElem* pColumn = doc->AddColumn(E::typeGeneral);
    CQvChangeView* pView = pColumn->GetChangeView(0);
    ASSERT_TRUE(pView);
    EXPECT_TRUE(pView->GetFlags() & CQvChangeView::nodeLabelEditable);
    EXPECT_EQ(pView->GetClipboardFormat(0), CKelvraClipboard::Format(CKelvraClipboard::oneColumn));
    pColumn->PutFieldInt(E::typeSteelProfile, kTyped, nullptr, E::fldType);
    EXPECT_FALSE(pView->GetFlags() & CQvChangeView::nodeLabelEditable);
    pColumn->RemoveAllChangeViews(true);
}

// Es of 100 MPa up to 1000000 is taken; below or above is refused.
TEST_F(SoylOpplSlbjElemTest, EsKeepsToItsLimits)
{
    auto doc = NewRun();
    CSoylOpplSlbjElem* pColumn = AddSteelColumn(*doc, hea[0]);
    EXPECT_EQ(pColumn->GetFieldFloat(E::fldModulus), 210000.0f);
    const struct {
        float value;
        bool bTaken;
    } cases[] = {{99.9f, false}, {0.0f, false}, {-5.0f, false}, {100.0f, true}, {1000000.0f, true}, {1000001.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        pColumn->SetFieldFloat(500.0f, E::fldModulus);
        pColumn->PutFieldFloat(c.value, kTyped, nullptr, E::fldModulus);
        EXPECT_EQ(pColumn->GetFieldFloat(E::fldModulus), c.bTaken ? c.value : 500.0f);
    }
}

// The pasted column links the target run's own copy of the profile, made
// from the rows on the clipboard.
TEST_F(SoylOpplSlbjElemTest, AColumnCopiesToAnotherRunWithItsProfile)
{
    auto source = NewRun();
    auto target = NewRun();
    CSoylOpplSlbjElem* pColumn = AddSteelColumn(*source, hea[1]);
    pColumn->PutFieldFloat(3500.0f, kTyped, nullptr, E::fldLength);
    pColumn->PutFieldFloat(1.0f, kTyped, nullptr, E::fldFixity);
    pColumn->PutFieldFloat(200000.0f, kTyped, nullptr, E::fldModulus);
    const std::unique_ptr<COleDataSource> pData(pColumn->CopyToClipboard());
    ASSERT_TRUE(pData);
    COleDataObject object;
    object.AttachSource(*pData);
    CSoylOpplSlbjElem* pAnchor = target->AddColumn(E::typeGeneral);
    pAnchor->PasteFromClipboard(&object);

    ASSERT_EQ(target->List(QVL_COLUMNS)->GetCount(), 2);
    CSoylOpplSlbjElem* pPasted = target->Column(1);
    ASSERT_TRUE(pPasted);
    EXPECT_EQ(pPasted->GetFieldInt(E::fldType), E::typeSteelProfile);
    EXPECT_EQ(pPasted->GetFieldString(E::fldName), "HEA 220");
    for (const int nFieldId : {int(E::fldLength), int(E::fldInertia), int(E::fldFixity), int(E::fldModulus)})
        EXPECT_FLOAT_EQ(pPasted->GetFieldFloat(nFieldId), pColumn->GetFieldFloat(nFieldId)) << nFieldId;
    CStlProfil* pProfil = pPasted->GetProfil();
    ASSERT_TRUE(pProfil);
    EXPECT_TRUE(dynamic_cast<CStlHEAProfil*>(pProfil));
    EXPECT_NE(pProfil, pColumn->GetProfil());
    EXPECT_EQ(target->List(CProLibGeomQvRec::kCopyListId)->IndexOf(pProfil), 0);
    EXPECT_TRUE(pProfil->IsEqualProfil(hea[1]));
    EXPECT_EQ(target->GetUndoList()->GetUndoName(), UINT(IDS_ACTION_PASTE));
    // One undo takes the column and the copy of its profile back.
    target->GetUndoList()->Undo();
    EXPECT_EQ(target->List(QVL_COLUMNS)->GetCount(), 1);
    EXPECT_EQ(target->List(CProLibGeomQvRec::kCopyListId)->GetCount(), 0);
}

// A block one byte short or over the largest adds nothing, is told once
// and leaves no undo step.
TEST_F(SoylOpplSlbjElemTest, ABrokenBlockChangesNothing)
{
    auto source = NewRun();
    auto target = NewRun();
    const std::unique_ptr<COleDataSource> pData(AddSteelColumn(*source, hea[0])->CopyToClipboard());
    const UINT nFormat = CKelvraClipboard::Format(CKelvraClipboard::oneColumn);
    const std::vector<BYTE> block = *pData->GetBlock(nFormat);
    CSoylOpplSlbjElem* pAnchor = target->AddColumn(E::typeGeneral);
    ExpectBrokenBlocksRefused(
        *target, nFormat, block, [&](COleDataObject* pObject) { pAnchor->PasteFromClipboard(pObject); },
        [&] {
            EXPECT_EQ(target->List(QVL_COLUMNS)->GetCount(), 1);
            EXPECT_EQ(target->List(CProLibGeomQvRec::kCopyListId)->GetCount(), 0);
        });
}

// Rows of a profile that read but give the column an Is that is not
// finite (Iy in m4 overflows in mm4) are refused as a block that does not
// read: told once, the target as it was, no undo step.
TEST_F(SoylOpplSlbjElemTest, AProfileThatGivesAnInertiaThatIsNotFiniteIsRefused)
{
    auto source = NewRun();
    auto target = NewRun();
    CSoylOpplSlbjElem* pColumn = AddSteelColumn(*source, hea[0]);
    const std::unique_ptr<COleDataSource> pData(pColumn->CopyToClipboard());
    ASSERT_TRUE(pData);
    const UINT nFormat = CKelvraClipboard::Format(CKelvraClipboard::oneColumn);
    // The profile's Iy, the one float of its value in the block, made 1e30.
    std::vector<BYTE> block = *pData->GetBlock(nFormat);
    const float iy = hea[0]->GetFieldFloat(CStlProfil_I::fldIy), damaged = 1e30f;
    BYTE from[sizeof iy], to[sizeof damaged];
    std::memcpy(from, &iy, sizeof iy);
    std::memcpy(to, &damaged, sizeof damaged);
    const auto at = std::search(block.begin(), block.end(), std::begin(from), std::end(from));
    ASSERT_NE(at, block.end());
    ASSERT_EQ(std::search(at + 1, block.end(), std::begin(from), std::end(from)), block.end());
    std::copy(std::begin(to), std::end(to), at);
    CSoylOpplSlbjElem* pAnchor = target->AddColumn(E::typeGeneral);
    const std::vector<std::string> before = RecordTreeLines(target->Run());
    const int nUndo = target->GetUndoList()->GetUndoCount();
    responder.ClearRecords();
    PasteBytes(nFormat, block, [&](COleDataObject* pObject) {
        pAnchor->PasteFromClipboard(pObject);
        return 0;
    });
    EXPECT_TRUE(SameRecordTree(before, RecordTreeLines(target->Run())));
    EXPECT_EQ(responder.GetTexts(), std::vector<CString>{CString("Dette gikk til @&* @@£$!")});
    EXPECT_EQ(target->GetUndoList()->GetUndoCount(), nUndo);
}

// The class of the profile that a table number makes.
TEST_F(SoylOpplSlbjElemTest, TheTableNumberGivesTheProfileClass)
{
    const std::pair<int, const char*> cases[] = {
        {0, "CStlHEAProfil"},    {1, "CStlProfil_I"},       {2, "CStlProfil_I"},   {3, "CStlINPProfil"},
        {4, "CStlProfil_I"},     {5, "CStlProfil_Ror"},     {6, "CStlProfil_HUP"}, {8, "CStlProfil_HUP"},
        {9, "CStlUNPProfil"},    {10, "CStlProfil_U"},      {12, "CStlProfil_U"},  {13, "CStlProfil_L"},
        {14, "CStlProfil_L"},    {15, "CStlProfil_T"},      {16, "CStlProfil_T"},  {17, "CStlUsymm_I_Profil"},
        {18, "CStlDobbel_L_Profil"}, {19, "CStlProfil_HATT"}, {20, "CStlProfil_GEN"}, {21, "CStlProfil"},
        {-7, "CStlProfil"},
    };
    for (const auto& [nHolder, pszClass] : cases) {
        const std::unique_ptr<CStlProfil> pProfil{E::CreateProfil(nHolder)};
        ASSERT_TRUE(pProfil);
        EXPECT_STREQ(pProfil->GetRuntimeClass()->m_lpszClassName, pszClass) << nHolder;
    }
}

// A steel-profile column prints its own heading and "Stålprofil"; a name
// that is not the profile's is printed as the id beside the profile's.
TEST_F(SoylOpplSlbjElemTest, ThePrintedColumnNamesItsProfile)
{
    auto doc = NewRun();
    CSoylOpplSlbjElem* pColumn = AddSteelColumn(*doc, hea[0]);
    const auto print = [&](CQmtPrintFile* pFile) { pColumn->PrintColumn(pFile); };
    std::vector<std::string> texts = Printed(*doc, print);
    for (const char* text : {"Søyletverrsnitt av stålprofil: HEA 200", "Søyletype", "Stålprofil", "Søylelengde",
                             "Treghetsmoment", "Is", "mm4", "Innspenningsfaktor i bortre ende", "E-modul", "Es"})
        EXPECT_TRUE(Drew(texts, text)) << text;
    EXPECT_FALSE(Drew(texts, "Identifikasjon for tverrsnittsdata"));

    pColumn->SetFieldString("Søyle A", E::fldName);
    texts = Printed(*doc, print);
    EXPECT_TRUE(Drew(texts, "Søyletverrsnitt av stålprofil: HEA 200"));
    EXPECT_TRUE(Drew(texts, "Identifikasjon for tverrsnittsdata"));
    EXPECT_TRUE(Drew(texts, "Søyle A"));

    CSoylOpplSlbjElem* pGeneral = doc->AddColumn(E::typeGeneral);
    pGeneral->SetFieldString("S1", E::fldName);
    texts = Printed(*doc, [&](CQmtPrintFile* pFile) { pGeneral->PrintColumn(pFile); });
    EXPECT_TRUE(Drew(texts, "Generelt søyletverrsnitt: S1"));
    EXPECT_TRUE(Drew(texts, "Generell"));
    EXPECT_FALSE(Drew(texts, "Stålprofil"));
}

// A steel-profile column is stored and read back with its profile.
TEST_F(SoylOpplSlbjElemTest, ASteelProfileColumnIsStoredWithItsProfile)
{
    std::string path;
    {
        auto doc = NewRun();
        AddSteelColumn(*doc, hea[2])->PutFieldFloat(4000.0f, kTyped, nullptr, E::fldLength);
        path = Save(*doc, "soyle.qvh");
    }
    auto doc = Open(path.c_str());
    ASSERT_TRUE(doc);
    CSoylOpplSlbjElem* pColumn = doc->Column(0);
    ASSERT_TRUE(pColumn);
    EXPECT_EQ(pColumn->GetFieldInt(E::fldType), E::typeSteelProfile);
    EXPECT_EQ(pColumn->GetFieldString(E::fldName), "HEA 240");
    EXPECT_EQ(pColumn->GetFieldFloat(E::fldLength), 4000.0f);
    ASSERT_TRUE(pColumn->GetProfil());
    EXPECT_TRUE(pColumn->GetProfil()->IsEqualProfil(hea[2]));
}

// Without an open table that holds its profile a column goes without it,
// and the columns after it in a block of all still read.
TEST_F(SoylOpplSlbjElemTest, AProfileThatNoTableHoldsStaysBehind)
{
    auto source = NewRun();
    auto target = NewRun();
    AddSteelColumn(*source, hea[0]);
    CSoylOpplSlbjElem* pGeneral = source->AddColumn(E::typeGeneral);
    pGeneral->SetFieldString("S2", E::fldName);
    pGeneral->PutFieldFloat(2.5e8f, kTyped, nullptr, E::fldInertia);
    COpenTableScope::Use(nullptr);
    const std::unique_ptr<COleDataSource> pData(source->List(QVL_COLUMNS)->CopyToClipboard());
    ASSERT_TRUE(pData);
    COleDataObject object;
    object.AttachSource(*pData);
    target->List(QVL_COLUMNS)->PasteFromClipboard(&object);

    ASSERT_EQ(target->List(QVL_COLUMNS)->GetCount(), 2);
    EXPECT_EQ(target->Column(0)->GetFieldString(E::fldName), "HEA 200");
    EXPECT_FALSE(target->Column(0)->GetProfil());
    EXPECT_EQ(target->Column(1)->GetFieldString(E::fldName), "S2");
    EXPECT_EQ(target->Column(1)->GetFieldInt(E::fldType), E::typeGeneral);
    EXPECT_EQ(target->Column(1)->GetFieldFloat(E::fldInertia), 2.5e8f);
    EXPECT_TRUE(responder.GetTexts().empty());
}
