// The grid infos of the shapes: the columns of a profile's row (the layout
// of its clipboard row) in the shape's fixed order, kept over rebindings,
// and the default profile a document offers a shape.
#include "tests/steel/ProfilWindowsTestSupport.h"

#include "framework/binding/QvDataCell.h"
#include "steel/itemviews/StlProfilForm.h"
#include "steel/itemviews/StlProfilInfo.h"
#include "steel/profiles/StlDobbel_L_Profil.h"
#include "steel/profiles/StlProfil_GEN.h"
#include "steel/profiles/StlProfil_HATT.h"
#include "steel/profiles/StlProfil_HUP.h"
#include "steel/profiles/StlProfil_I.h"
#include "steel/profiles/StlProfil_L.h"
#include "steel/profiles/StlProfil_Ror.h"
#include "steel/profiles/StlProfil_T.h"
#include "steel/profiles/StlProfil_U.h"
#include "steel/profiles/StlUsymm_I_Profil.h"
#include "steel/tables/ProLibProfilTabell.h"
#include "steel/tables/StalProfilKoder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using K = CStalProfilKoder;

// The field that each column of the clipboard row shows.
struct SRowLayout {
    // The runtime class makes the test profiles and also finds the form of the shape, so one entry
    // drives the whole check.
    const CRuntimeClass* pClass;
    // The index is the column and the value is the field. The length of the list is at the same
    // time the expected number of columns.
    std::vector<int> fields;
};

// Gives the layout of a shape whose columns follow its field numbers: Identity(3) is {0, 1, 2}.
std::vector<int> Identity(int n)
{
    std::vector<int> fields(std::size_t(n), 0);
    for (int c = 0; c < n; ++c)
        fields[std::size_t(c)] = c;
    return fields;
}

// Where a shape departs from its field order the list is written out. In the row of
// CStlProfil_GEN, for example, columns 3 to 6 show fields 4 to 7 and column 7 shows field 3. These
// orders are also those of the clipboard row, so a change here means a change of that format.
const SRowLayout kLayouts[] = {
    {RUNTIME_CLASS(CStlProfil_HATT), Identity(25)},
    {RUNTIME_CLASS(CStlProfil_GEN), {0, 1, 2, 4, 5, 6, 7, 3, 8, 9, 10, 11, 12, 13, 14, 15}},
    {RUNTIME_CLASS(CStlProfil_HUP), {0, 1, 2, 3, 4, 17, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 13, 18}},
    {RUNTIME_CLASS(CStlProfil_I), Identity(20)},
    {RUNTIME_CLASS(CStlUsymm_I_Profil), Identity(25)},
    {RUNTIME_CLASS(CStlProfil_L), {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                   16, 31, 17, 18, 19, 20, 25, 26, 23, 24, 27, 28, 29, 30, 21, 22}},
    {RUNTIME_CLASS(CStlProfil_Ror), {0, 1, 2, 3, 4, 13, 5, 6, 7, 8, 9, 10, 11, 12}},
    {RUNTIME_CLASS(CStlProfil_T), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 21, 20, 19, 14, 17, 18, 15, 16}},
    {RUNTIME_CLASS(CStlProfil_U), {0, 1, 2, 3, 4, 5, 6, 7, 9, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 22, 21, 19, 20}},
    {RUNTIME_CLASS(CStlDobbel_L_Profil),
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 31, 17, 25, 26, 23, 24, 21, 22, 32}},
};

std::unique_ptr<CStlProfil> MakeProfil(const CRuntimeClass* pClass)
{
    // The caller owns the new object. The cast is unchecked, so the class passed in must derive
    // from CStlProfil.
    return std::unique_ptr<CStlProfil>(static_cast<CStlProfil*>(pClass->CreateObject()));
}

// Every field of the profile gets a value of its own: floats the field id
// plus a quarter, integers the field id; the name and text name the field.
void MarkFields(CStlProfil& rProfil)
{
    // Type 4 is set as a float and types 1 and 2 as integers, the same codes that FieldOfCell
    // reads back. Field 7 becomes 7.25 as a float or 7 as an integer, so either one names its
    // field.
    for (int nField = 0; nField < rProfil.GetFieldCount(); ++nField) {
        const int nType = rProfil.GetFieldType(nField);
        if (nType == 4)
            rProfil.SetFieldFloat(float(nField) + 0.25f, nField);
        else if (nType == 2 || nType == 1)
            rProfil.SetFieldInt(nField, nField);
    }
    rProfil.SetFieldString("f0", CProLibProfil::fldName);
    rProfil.SetFieldString("f1", CProLibProfil::fldText);
}

// The field a cell of the marked profile comes from, by the value it
// shows; -1 when it is none.
int FieldOfCell(CQvSpreadInfo& rInfo, int nColumn)
{
    // Row 0 is the row of the profile; the tests use no other.
    const CQvDataCell cell = rInfo.GetDataCell(nColumn, 0);
    switch (cell.GetFieldType()) {
    case 6: {
        const CString s = cell.GetString();
        // The digit after the f is the field: \"f1\" gives '1' - '0' = 1. A text of another length
        // or beginning gives -1, which no layout contains.
        return s.GetLength() == 2 && s[0] == 'f' ? s[1] - '0' : -1;
    }
    // The conversion cuts off the quarter, so 7.25 gives 7 again.
    case 4: return int(cell.GetFloat());
    case 1:
    case 2: return cell.GetInt();
    default: return -1;
    }
}

} // namespace

// The same expected list is held against two infos: the size of the one the profile makes for the
// clipboard, and the size and order of the one the shape's form makes.
TEST(StlProfilInfoTest, TheRowOfEachShapeShowsItsFieldsInTheShapesOrder)
{
    for (const SRowLayout& layout : kLayouts) {
        SCOPED_TRACE(layout.pClass->m_lpszClassName);
        std::unique_ptr<CStlProfil> pProfil = MakeProfil(layout.pClass);
        MarkFields(*pProfil);
        // The clipboard description comes bound to its profile.
        const std::unique_ptr<CQvSpreadInfo> pClipboard(pProfil->CreateClipboardInfo());
        ASSERT_TRUE(dynamic_cast<CStlProfilInfo*>(pClipboard.get()));
        EXPECT_EQ(pClipboard->GetColumnCount(), int(layout.fields.size()));

        const SStlProfilForm* pForm = FindStlProfilForm(layout.pClass);
        ASSERT_TRUE(pForm);
        std::unique_ptr<CStlProfilInfo> pInfo = pForm->pfnCreateInfo();
        CStlProfilInfo* pShapeInfo = pInfo.get();
        // A new info does not know its columns yet; the first SetProfil builds them from the
        // profile.
        EXPECT_EQ(pInfo->GetColumnCount(), 0) << "no columns before the first profile";
        pShapeInfo->SetProfil(nullptr, pProfil.get());
        ASSERT_EQ(pInfo->GetColumnCount(), int(layout.fields.size()));
        std::vector<int> shown;
        for (int c = 0; c < pInfo->GetColumnCount(); ++c)
            shown.push_back(FieldOfCell(*pInfo, c));
        // Comparing the whole list finds a missing, doubled or swapped column, and a failure
        // prints both orders.
        EXPECT_EQ(shown, layout.fields);

        // Another profile of the shape: the same columns, its values.
        std::unique_ptr<CStlProfil> pOther = MakeProfil(layout.pClass);
        pOther->SetFieldString("Annen", CProLibProfil::fldName);
        pShapeInfo->SetProfil(nullptr, pOther.get());
        // Binding no profile keeps the columns and the last profile's values. The name read below
        // is therefore still \"Annen\", although null was the last thing set.
        pShapeInfo->SetProfil(nullptr, nullptr);
        EXPECT_EQ(pInfo->GetColumnCount(), int(layout.fields.size()));
        CString name;
        EXPECT_TRUE(pInfo->GetCellString(name, 0, 0));
        EXPECT_EQ(name, "Annen");
    }
}

TEST(StlProfilInfoTest, ADocumentOffersTheFirstProfileOfTheShapesGroupElseOfItsTable)
{
    ProfilWindowsTestProgram test;
    CProfilTableDocument document(CProLibProfilKjoringRec::originWelded);
    CProLibProfilTabell* pOwnI = document.Table(K::groupI, K::kOwnTableKind);
    CProLibProfil* pFirstI = document.AddProfil(pOwnI, "I 1", {{CStlProfil_I::fldHeight, 0.2}});
    document.AddProfil(pOwnI, "I 2", {{CStlProfil_I::fldHeight, 0.3}});
    CProLibProfil* pMono = document.AddProfil(document.Table(K::groupI, K::tableMonoI), "USI", {});

    CStlProfilInfo_I iInfo;
    iInfo.SetRootSource(document.Root());
    // The own table was filled first and \"I 1\" is its first row, so neither \"I 2\" nor the
    // monosymmetric profile may be chosen.
    EXPECT_EQ(iInfo.GetMainSource(), pFirstI);
    EXPECT_EQ(iInfo.GetRootSource(), document.Root());
    CStlProfilInfo_Usymm_I monoInfo;
    monoInfo.SetRootSource(document.Root());
    EXPECT_EQ(monoInfo.GetMainSource(), pMono) << "the monosymmetric I has only its table 17";
    // The columns come with the default profile, without any call of SetProfil. The number is that
    // of the Identity(25) layout above.
    EXPECT_EQ(monoInfo.GetColumnCount(), 25);

    CStlProfilInfo_T teeInfo;
    teeInfo.SetRootSource(document.Root());
    EXPECT_EQ(teeInfo.GetMainSource(), nullptr) << "no tee in the document";
    EXPECT_EQ(teeInfo.GetColumnCount(), 0);

    // The table has two profiles, so index 5 lies past its end. Both calls must leave the info
    // without columns and without failing.
    teeInfo.SetProfilAt(document.Root(), pOwnI, 5);
    teeInfo.SetProfilOfTable(document.Root(), 99, 0);
    EXPECT_EQ(teeInfo.GetColumnCount(), 0) << "past the table's end, and a table that does not exist";
}
