// A steel beam entered only through the program's forms, as a user does:
// S355 (Fy, Fu and Rho given by the grade), the two spans' lengths and
// buckling lengths, a column of IPE 240 under the middle support, and an
// ultimate and a fire combination with their moment factors and 500 °C.
#include "tests/programs/kelvra/views/KelvraFormsTestSupport.h"
#include "tests/steel/geometryviews/ProfilValgTestSupport.h"

#include "beamviews/tables/KnuteOpplKBSpreadControl.h"
#include "beamviews/tables/StavKBSpreadControl.h"
#include "framework/records/QvRecordList.h"
#include "platform/core/VirtualKeys.h"
#include "platform/grid/GridTest.h"
#include "programs/kelvra/model/KombStlBjRec.h"
#include "programs/kelvra/model/SoylOpplSlbjElem.h"
#include "programs/kelvra/model/VuraDeelkStavElem.h"
#include "programs/kelvra/views/KnuteOpplStlBAlfaView.h"
#include "programs/kelvra/views/KombStlBjAlfaView.h"
#include "programs/kelvra/views/MatVuraDeAlfaView.h"
#include "programs/kelvra/views/SoylOpplSlbjView.h"
#include "programs/kelvra/views/VuraDeelkCFaktSpreadControl.h"
#include "resources/kelvraforms_resourcesIds.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"
#include "statics/model/StatikkIds.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/member/StalStavQvElem.h"
#include "steel/profiles/StlProfil.h"
#include "steel/views/GeomValgTreeCtrl.h"

#include <gtest/gtest.h>

namespace {

class KelvraFormsEntryTest : public KelvraFormsTest {};

TEST_F(KelvraFormsEntryTest, ASteelBeamEnteredThroughTheForms)
{
    // The material: S355 gives Fy, Fu and Rho.
    auto* pMaterialForm = Show<CMatVuraDeAlfaView>(doc->Run()->GetMaterial());
    ChooseItem(pMaterialForm->GetDlgItem(IDC_MATVURADE_GRADE), 3);
    CGenMatQvRec* pMaterial = doc->Run()->GetMaterial();
    EXPECT_EQ(pMaterial->GetFieldInt(CStaalMatQvRec::fldGrade), 3);
    EXPECT_FLOAT_EQ(pMaterial->GetFieldFloat(CStaalMatQvRec::fldYield), 355.0f);

    // The column under the middle support: a steel profile picked.
    CQvRecordList* pColumns = doc->List(QVL_COLUMNS);
    auto* pColumn = dynamic_cast<CSoylOpplSlbjElem*>(pColumns->GetRecordAt(pColumns->AddTail()));
    ASSERT_NE(pColumn, nullptr);
    auto* pColumnForm = Show<CSoylOpplSlbjView>(pColumn, 0, 820, 420);
    ChooseItem(pColumnForm->GetDlgItem(IDC_SOYLOPPL_KIND), 0);
    ASSERT_NE(ClickProfilItem(pColumnForm->GetProfilTree(), "IPE 240", TRUE), nullptr);
    ASSERT_NE(pColumn->GetProfil(), nullptr);

    // The main geometry: lengths, buckling lengths and the column.
    auto* pGeometry = Show<CKnuteOpplStlBAlfaView>(doc->List(QVL_NODES));
    CStavKBSpreadControl* pSpans = pGeometry->GetSpanGrid();
    TypeIntoCell(pSpans, 1, 1, "5000");
    TypeIntoCellByKeys(pSpans, 5, 1, "2500");
    TypeIntoCellByKeys(pSpans, 5, 2, "3000");
    CKnuteOpplKBSpreadControl* pSupports = pGeometry->GetSupportGrid();
    // "Søyle under" is the third type offered; the column the first named.
    const auto choose = [&](long nCol, int nItem) {
        CGridTest::ClickCell(pSupports, nCol, 2);
        CUiTest::PressKey(pSupports, VK_F4);
        CGridTest::ChooseEditorItem(pSupports, nItem);
        CUiTest::PressKey(pSupports, VK_LEFT);
        CUiTest::ProcessEvents();
    };
    choose(CKnuteOpplKBSpreadControl::colType, 2);
    choose(CKnuteOpplKBSpreadControl::colBelow, 0);
    EXPECT_FLOAT_EQ(doc->SteelSpan(0)->GetFieldFloat(CStavQvElem::fldLength), 5000.0f);
    EXPECT_FLOAT_EQ(doc->SteelSpan(0)->GetFieldFloat(CStalStavQvElem::fldLtbLength), 2500.0f);
    EXPECT_FLOAT_EQ(doc->SteelSpan(1)->GetFieldFloat(CStalStavQvElem::fldLtbLength), 3000.0f);
    CQvRecord* pNode = doc->List(QVL_NODES)->GetAt(1);
    EXPECT_EQ(pNode->GetFieldInt(CKnuteOpplKBElem::fldKind), CKnuteOpplKBElem::kindColumnBelow);
    EXPECT_EQ(pNode->GetFieldRecord(CKnuteOpplKBElem::fldColumnBelow), pColumn);

    // An ultimate and a fire combination with their factors.
    struct SCombination {
        const char* pszName;
        int nItem;
        const char* pszC1;
    };
    const SCombination combinations[] = {{"Brudd 1", 0, "2"}, {"Brann 1", 3, "3"}};
    for (const SCombination& c : combinations) {
        CKombQvRec* pCombination = doc->AddCombination(QV_COMB_SERVICEABILITY, "K");
        auto* pForm = Show<CKombStlBjAlfaView>(pCombination);
        TypeInto(pForm->GetDlgItem(IDS_COMBINATION_NAME), c.pszName);
        ChooseItem(pForm->GetDlgItem(IDC_KOMB_CALC_TYPE), c.nItem);
        TypeIntoCell(pForm->GetFactorGrid(), 1, 1, c.pszC1);
        TypeIntoCell(pForm->GetFactorGrid(), 1, 2, c.pszC1);
        if (c.nItem == 3)
            TypeInto(pForm->GetDlgItem(IDC_KOMBSTL_TEMPERATURE), "500");
        EXPECT_EQ(pCombination->GetFieldString(CKombQvRec::fldName), c.pszName);
        for (int nSpan = 0; nSpan < 2; ++nSpan)
            EXPECT_DOUBLE_EQ(doc->SteelSpan(nSpan)->GetC1(pCombination), std::stod(c.pszC1)) << c.pszName;
    }
    auto* pFire = dynamic_cast<CKombStlBjRec*>(doc->List(QVL_COMBINATIONS)->GetAt(1));
    ASSERT_NE(pFire, nullptr);
    EXPECT_EQ(pFire->GetType(), QV_COMB_FIRE);
    EXPECT_FLOAT_EQ(pFire->GetTemperature(), 500.0f);
}

} // namespace
