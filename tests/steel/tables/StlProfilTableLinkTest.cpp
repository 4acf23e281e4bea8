// What a steel profile takes from the table that holds it: a model's copy
// finds that table among the open profile tables, so a copy of a rolled
// profile is checked as rolled; the tree image follows the table's group;
// a profile without area has no view; and a sketch is never drawn inside
// itself.
#include "tests/steel/SteelTestSupport.h"

#include "drawing/ClientDCDrawing.h"
#include "framework/records/QvRecordList.h"
#include "framework/tree/QvChangeView.h"
#include "statics/model/TekKjoringRec.h"
#include "steel/itemviews/StlProfilView.h"
#include "steel/tables/ProLibProfilCopies.h"
#include "steel/profiles/StlProfil_I.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <utility>

namespace {

// A model document whose run record keeps the copies of the profiles it
// uses.
class CLinkModelRoot : public CTekKjoringRec {
public:
    CQvRecordList* pCopies = nullptr;
    void OnInitNew() override
    {
        CTekKjoringRec::OnInitNew();
        pCopies = new CQvRecordList;
        pCopies->SetDeletedByOwner(TRUE);
        AddSubList(pCopies);
    }
};

class CLinkModelDocument : public CQmtDocument {
public:
    CLinkModelDocument()
    {
        SetRootRecord(new CLinkModelRoot);
        GetRootRecord()->OnInitNew();
    }
    CQvRecordList* Copies() const { return static_cast<CLinkModelRoot*>(GetRootRecord())->pCopies; }
};

// IPE 200 (mm): rolled, its curves and shear areas differ from a welded I.
constexpr double kIpeH = 200, kIpeB = 100, kIpeTf = 8.5, kIpeTw = 5.6, kIpeR = 12;

class StlProfilTableLinkTest : public testing::Test {
protected:
    void TearDown() override { CProLibProfil::SetOpenTablesFinder(nullptr); }

    static CStlProfil_I* AddIpe(CSteelTableDocument& table)
    {
        auto* pIpe = table.AddProfil<CStlProfil_I>({{CStlProfil_I::fldHeight, kIpeH / 1000},
                                                      {CStlProfil_I::fldWidth, kIpeB / 1000},
                                                      {CStlProfil_I::fldFlange, kIpeTf / 1000},
                                                      {CStlProfil_I::fldWeb, kIpeTw / 1000},
                                                      {CStlProfil_I::fldRadius, kIpeR / 1000}});
        for (const CStlProfil_I::SSectionValue& value : pIpe->ComputedSectionValues())
            pIpe->SetFieldFloat(float(value.dValue), value.nFieldId);
        pIpe->SetFieldString("IPE 200", CProLibProfil::fldName);
        return pIpe;
    }

    static void SetGroupNumber(CStlProfil* pProfil, int nGroup)
    {
        pProfil->GetLibraryTable()->GetHolder()->GetOwnerRecord()->SetFieldInt(nGroup, 0);
    }

    // The open tables hold s_pLibrary and nothing else.
    static void OpenTablesHold(CProLibProfil* pLibrary)
    {
        s_pLibrary = pLibrary;
        CProLibProfil::SetOpenTablesFinder(
            [](CProLibProfil* pCopy) { return pCopy->IsEqualProfil(s_pLibrary) ? s_pLibrary : nullptr; });
    }

    CLinkModelDocument model;
    static inline CProLibProfil* s_pLibrary = nullptr;
};

TEST_F(StlProfilTableLinkTest, ACopyIsRolledAndHotFinishedAsItsTableInTheOpenTables)
{
    struct SCase {
        bool bRolled, bHot;
    };
    for (const SCase c : {SCase{true, true}, SCase{true, false}, SCase{false, true}}) {
        SCOPED_TRACE(testing::Message() << "rolled " << c.bRolled << " hot " << c.bHot);
        CSteelTableDocument table(0, c.bRolled, c.bHot);
        CStlProfil_I* pLibrary = AddIpe(table);
        auto* pCopy = static_cast<CStlProfil_I*>(CProLibProfilCopies::FindOrAddProfilCopy(model.Copies(), pLibrary));
        ASSERT_TRUE(pCopy);

        OpenTablesHold(pLibrary);
        EXPECT_EQ(pCopy->IsRolled(), c.bRolled);
        EXPECT_EQ(pCopy->IsHotFinished(), c.bRolled && c.bHot);
        // What follows from it: the curve about y and the shear area along z.
        EXPECT_EQ(pCopy->GetBucklingCurve(CStlProfil::axisY, 235),
                  c.bRolled ? CStlProfil::curveA : CStlProfil::curveB);
        EXPECT_EQ(pCopy->GetShearArea(CStlProfil::axisZ, 1), pLibrary->GetShearArea(CStlProfil::axisZ, 1));

        // Once its table is closed, the copy is treated as welded.
        CProLibProfil::SetOpenTablesFinder(nullptr);
        EXPECT_FALSE(pCopy->IsRolled());
        EXPECT_FALSE(pCopy->IsHotFinished());
        EXPECT_EQ(pCopy->GetBucklingCurve(CStlProfil::axisY, 235), CStlProfil::curveB);
        EXPECT_NEAR(pCopy->GetShearArea(CStlProfil::axisZ, 1), (kIpeH - 2 * kIpeTf) * kIpeTw * 1e-6, 1e-9);
        model.Copies()->RemoveAll();
    }
}

TEST_F(StlProfilTableLinkTest, TreeImageFollowsTheGroupOfTheTableThatHoldsTheProfile)
{
    CSteelTableDocument table(0, true, true);
    CStlProfil_I* pLibrary = AddIpe(table);
    CProLibProfil* pCopy = CProLibProfilCopies::FindOrAddProfilCopy(model.Copies(), pLibrary);
    CStlProfil_I loose;
    OpenTablesHold(pLibrary);

    EXPECT_EQ(pLibrary->GetTreeImage(), 77) << "a group without a number";
    SetGroupNumber(pLibrary, 3);
    EXPECT_EQ(pLibrary->GetTreeImage(), 9 * 3 + 11);
    SetGroupNumber(pLibrary, 0);
    EXPECT_EQ(pLibrary->GetTreeImage(), 11);
    EXPECT_EQ(static_cast<CStlProfil*>(pCopy)->GetTreeImage(), 11);
    EXPECT_EQ(loose.GetTreeImage(), 77);
    CProLibProfil::SetOpenTablesFinder(nullptr);
    EXPECT_EQ(static_cast<CStlProfil*>(pCopy)->GetTreeImage(), 77) << "in no open table";

    // A change view made on demand names the item view and carries the image; it is
    // made once.
    std::unique_ptr<CQvChangeView> pView(pLibrary->GetChangeView(0));
    ASSERT_TRUE(pView);
    EXPECT_EQ(pView->GetImage(), 11);
    EXPECT_EQ(pView->GetAlfaView(), RUNTIME_CLASS(CProfil_IView)) << "the shape's item view";
    EXPECT_EQ(pView->GetGraphicFrame(), nullptr);
    EXPECT_EQ(pLibrary->GetChangeView(0), pView.get());
    EXPECT_EQ(pLibrary->GetChangeView(1, TRUE), nullptr);
}

TEST_F(StlProfilTableLinkTest, OnlyAProfileWithAreaHasAView)
{
    CStlProfil_I profil;
    EXPECT_FALSE(profil.IsViewAvailable(nullptr));
    profil.SetFieldFloat(1e-20f, CStlProfil_I::fldArea);
    EXPECT_FALSE(profil.IsViewAvailable(nullptr));
    profil.SetFieldFloat(2e-19f, CStlProfil_I::fldArea);
    EXPECT_TRUE(profil.IsViewAvailable(nullptr));
}

TEST_F(StlProfilTableLinkTest, DrawingIsNeverEnteredTwiceAndEndsWithAnException)
{
    // A section that asks for its own drawing while it draws, and throws
    // once when told to.
    class CSelfDrawing : public CStlProfil_I {
    public:
        int nExtents = 0, nSections = 0;
        bool bThrow = false;
        void SetDrawingExtents(CQvDrawing*, int) override { ++nExtents; }
        void DrawSection(CQvDrawing* pDrawing, int nFlag) override
        {
            ++nSections;
            DrawProfil(pDrawing, nFlag);
            if (std::exchange(bThrow, false))
                throw std::runtime_error("drawing failed");
        }
    } profil;
    CClientDCDrawing drawing;
    CQvDrawing* pDrawing = &drawing;

    profil.DrawProfil(pDrawing, 0);
    EXPECT_EQ(profil.nExtents, 1);
    EXPECT_EQ(profil.nSections, 1);
    profil.bThrow = true;
    EXPECT_THROW(profil.DrawProfil(pDrawing, 0), std::runtime_error);
    profil.DrawProfil(pDrawing, 0);
    EXPECT_EQ(profil.nSections, 3) << "the flag went down with the exception";
    profil.DrawProfil(nullptr, 0);
    EXPECT_EQ(profil.nSections, 3);
}

} // namespace
