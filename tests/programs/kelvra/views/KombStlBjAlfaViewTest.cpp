// The form of one steel combination as the user works it: the type list
// with "Brann", the factor grid and the temperature following the type
// shown at once, the factors typed into the members' capacity records of
// the combination (a member without one makes its own), and the picture
// of the form.
#include "tests/programs/kelvra/views/KelvraFormsTestSupport.h"

#include "framework/records/QvRecordList.h"
#include "framework/undo/QvUndoList.h"
#include "platform/core/StringTable.h"
#include "platform/grid/GridTest.h"
#include "platform/ui/ComboBox.h"
#include "programs/kelvra/model/KombStlBjRec.h"
#include "programs/kelvra/model/VuraDeelkStavElem.h"
#include "programs/kelvra/views/KombStlBjAlfaView.h"
#include "programs/kelvra/views/VuraDeelkCFaktSpreadControl.h"
#include "resources/kelvraforms_resourcesIds.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/results/ResultLists.h"
#include "steel/checks/StaalKapStavRec.h"
#include "steel/checks/StalBuckling.h"
#include "steel/member/StalStavQvElem.h"

#include <gtest/gtest.h>

namespace {

class KombStlBjAlfaViewTest : public KelvraFormsTest {
protected:
    void SetUp() override
    {
        KelvraFormsTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        pCombination = doc->AddCombination(QV_COMB_SERVICEABILITY, "K1");
        pForm = Show<CKombStlBjAlfaView>(pCombination);
        ASSERT_NE(pForm->GetFactorGrid(), nullptr);
    }
    CWnd* Control(int nID) const { return pForm->GetDlgItem(nID); }
    // What the form shows: the factor grid, the temperature with its
    // label and unit.
    std::pair<bool, bool> ShownParts() const
    {
        const bool bTemperature = Shown(Control(IDC_KOMBSTL_TEMPERATURE))
                                  && Shown(Control(IDC_KOMBSTL_TEMPERATURE_LABEL))
                                  && Shown(Control(IDC_KOMBSTL_TEMPERATURE_UNIT));
        return {Shown(Control(IDC_KOMBSTL_FACTORS)), bTemperature};
    }
    CQvRecord* Capacity(int nSpan) const
    {
        return FindResultFor(doc->SteelSpan(nSpan)->GetChildListById(CStalStavQvElem::kCapacityListId), pCombination);
    }

    CKombQvRec* pCombination = nullptr;
    CKombStlBjAlfaView* pForm = nullptr;
};

// The four types in order; each chosen shows the grid for "Brudd" and
// "Brann", the temperature for "Brann", before the type is stored.
TEST_F(KombStlBjAlfaViewTest, TheFactorGridAndTheTemperatureFollowTheTypeList)
{
    auto* pTypes = dynamic_cast<CComboBox*>(Control(IDC_KOMB_CALC_TYPE));
    ASSERT_NE(pTypes, nullptr);
    std::vector<std::string> texts;
    for (int i = 0; i < pTypes->GetCount(); ++i) {
        CString text;
        pTypes->GetLBText(i, text);
        texts.emplace_back(static_cast<const char*>(text));
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Brudd", "Bruks", "Beregnes ikke", "Brann"}));
    EXPECT_EQ(ShownParts(), std::make_pair(false, false)) << "Bruks";

    struct SCase {
        int nItem;
        int nType;
        bool bGrid;
        bool bTemperature;
    };
    const SCase cases[] = {
        {3, QV_COMB_FIRE, true, true},
        {0, QV_COMB_ULTIMATE, true, false},
        {2, QV_COMB_SKIPPED, false, false},
        {1, QV_COMB_SERVICEABILITY, false, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nType);
        ChooseItem(pTypes, c.nItem);
        EXPECT_EQ(ShownParts(), std::make_pair(c.bGrid, c.bTemperature));
        EXPECT_EQ(pCombination->GetFieldInt(CKombQvRec::fldType), c.nType);
    }
}

// The grid: one row per span, the headers, and a factor typed stored in
// the member's capacity record of the combination; the temperature typed
// stored in the combination.
TEST_F(KombStlBjAlfaViewTest, FactorsAndTemperatureTypedAreStored)
{
    ChooseItem(Control(IDC_KOMB_CALC_TYPE), 3);
    CVuraDeelkCFaktSpreadControl* pGrid = pForm->GetFactorGrid();
    EXPECT_EQ(pGrid->GetDataRowCount(), 2);
    std::vector<std::string> headers;
    for (long nCol = 0; nCol <= 4; ++nCol)
        headers.emplace_back(static_cast<const char*>(pGrid->GetCellText(nCol, 0)));
    EXPECT_EQ(headers, (std::vector<std::string>{"Felt", "C1", "C2", "C3", "zg (mm)"}));

    TypeIntoCell(pGrid, 1, 2, "2");
    TypeIntoCell(pGrid, 4, 1, "150");
    ASSERT_NE(Capacity(1), nullptr);
    EXPECT_FLOAT_EQ(Capacity(1)->GetFieldFloat(CStaalKapStavRec::fldC1), 2.0f);
    EXPECT_FLOAT_EQ(Capacity(0)->GetFieldFloat(CStaalKapStavRec::fldZg), 150.0f);

    TypeInto(Control(IDC_KOMBSTL_TEMPERATURE), "500");
    EXPECT_FLOAT_EQ(pCombination->GetFieldFloat(CKombStlBjRec::fldTemperature), 500.0f);
    Screenshot(pFrame, "kelvra-combination.png");
}

// The zg cell's status prompt says which way zg is positive, the way the
// critical moment takes it: a positive zg (a load above the shear centre)
// lowers Mcr of an IPE 300 over 6 m, a negative one raises it.
TEST_F(KombStlBjAlfaViewTest, TheZgPromptSaysWhichWayIsPositiveAsTheCriticalMomentTakesIt)
{
    ChooseItem(Control(IDC_KOMB_CALC_TYPE), 0);
    CVuraDeelkCFaktSpreadControl* pGrid = pForm->GetFactorGrid();
    EXPECT_EQ(std::string(CStringTable::Lookup(UINT(pGrid->GetColumnPromptId(4)))),
              "Avstand fra skjærsenter til lastens angrepspunkt (mm). Positiv når lasten angriper over "
              "skjærsenteret (destabiliserende), negativ under.");
    const auto mcr = [](double zg) {
        return CStalBuckling::CriticalMoment({1.0, 1.0, 1.0, zg, 0.0, 2.1e8, 8.1e7, 6.0, 6.04e-6, 2.01e-7, 1.26e-7});
    };
    EXPECT_LT(mcr(150.0), mcr(0.0));
    EXPECT_GT(mcr(-150.0), mcr(0.0));
}

// A member without a capacity record of the combination (an old file or a
// paste may leave one) takes the factor typed for it: it makes its own
// record of the combination, which the checks then find, in the one undo
// step of the entry.
TEST_F(KombStlBjAlfaViewTest, AMemberWithoutItsCapacityRecordMakesItsOwn)
{
    ChooseItem(Control(IDC_KOMB_CALC_TYPE), 0);
    CQvRecordList* pCapacities = doc->SteelSpan(1)->GetChildListById(CStalStavQvElem::kCapacityListId);
    ASSERT_TRUE(RemoveResultFor(pCapacities, pCombination, -1));
    ASSERT_EQ(Capacity(1), nullptr);
    pForm->OnChangeView(pCombination->GetChangeView(0));
    CUiTest::ProcessEvents();
    CVuraDeelkCFaktSpreadControl* pGrid = pForm->GetFactorGrid();
    EXPECT_EQ(pGrid->GetCellText(1, 2), "");

    const int nUndo = doc->GetUndoList()->GetUndoCount();
    TypeIntoCell(pGrid, 1, 2, "2");
    CQvRecord* pMade = Capacity(1);
    ASSERT_NE(pMade, nullptr);
    EXPECT_EQ(pMade->GetFieldRecord(0), pCombination);
    EXPECT_FLOAT_EQ(pMade->GetFieldFloat(CStaalKapStavRec::fldC1), 2.0f);
    EXPECT_FLOAT_EQ(doc->SteelSpan(1)->GetC1(pCombination), 2.0f);
    EXPECT_EQ(doc->GetUndoList()->GetUndoCount(), nUndo + 1);
    doc->GetUndoList()->Undo();
    EXPECT_EQ(Capacity(1), nullptr);
}

} // namespace
