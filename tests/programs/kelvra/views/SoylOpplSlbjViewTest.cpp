// The form of a column at a support of a steel run as the user works it:
// the types the run offers, what each type lets be edited, and a steel
// profile picked in the tree of the open tables used in one undo step
// "Skrive data": the column links the run's copy and takes its Is.
#include "tests/programs/kelvra/views/KelvraFormsTestSupport.h"
#include "tests/steel/geometryviews/ProfilValgTestSupport.h"

#include "framework/records/QvRecordList.h"
#include "framework/undo/QvUndoList.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/ComboBox.h"
#include "programs/kelvra/model/SoylOpplSlbjElem.h"
#include "programs/kelvra/views/SoylOpplSlbjView.h"
#include "resources/kelvraforms_resourcesIds.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"
#include "statics/model/StatikkIds.h"
#include "steel/profiles/StlProfil.h"
#include "steel/views/GeomValgTreeCtrl.h"

#include <gtest/gtest.h>

namespace {

using E = CSoylOpplSlbjElem;

class SoylOpplSlbjViewTest : public KelvraFormsTest {
protected:
    void SetUp() override
    {
        KelvraFormsTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        CQvRecordList* pColumns = doc->List(QVL_COLUMNS);
        pColumn = dynamic_cast<E*>(pColumns->GetRecordAt(pColumns->AddTail()));
        ASSERT_NE(pColumn, nullptr);
        // A "Søyle under" at the middle support.
        auto* pNode = dynamic_cast<CKnuteOpplKBElem*>(doc->List(QVL_NODES)->GetAt(1));
        pNode->SetFieldRecord(pColumn, CKnuteOpplKBElem::fldColumnBelow);
        pNode->SetSupportKind(CKnuteOpplKBElem::kindColumnBelow);
    }
    std::vector<std::string> Types(CSoylOpplSlbjView* pForm) const
    {
        std::vector<std::string> types;
        auto* pCombo = dynamic_cast<CComboBox*>(pForm->GetDlgItem(IDC_SOYLOPPL_KIND));
        for (int i = 0; pCombo && i < pCombo->GetCount(); ++i) {
            CString text;
            pCombo->GetLBText(i, text);
            types.emplace_back(static_cast<const char*>(text));
        }
        return types;
    }
    // Is, the tree and the use button: enabled each.
    std::vector<bool> Enabled(CSoylOpplSlbjView* pForm)
    {
        pFrame->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE);
        CUiTest::ProcessEvents();
        return {pForm->GetDlgItem(IDC_SOYLOPPL_INERTIA)->IsWindowEnabled() != FALSE,
                pForm->GetDlgItem(IDC_STALGEOM_TREE)->IsWindowEnabled() != FALSE,
                CUiTest::GetToolButton(&pForm->GetNavBar(), kUseButton).bEnabled != FALSE};
    }

    static constexpr int kUseButton = 6;
    E* pColumn = nullptr;
};

// The steel model offers "Stålprofil" before "Generell"; the statics
// model only "Generell".
TEST_F(SoylOpplSlbjViewTest, TheTypesFollowTheProgramKind)
{
    EXPECT_EQ(Types(Show<CSoylOpplSlbjView>(pColumn)), (std::vector<std::string>{"Stålprofil", "Generell"}));
    doc->Run()->SetFieldInt(int(EProgramKind::statics), CStatBjelkQvRec::fldProgramKind);
    EXPECT_EQ(Types(Show<CSoylOpplSlbjView>(pColumn)), (std::vector<std::string>{"Generell"}));
}

// "Generell" lets Is be typed and keeps the tree and "use" off;
// "Stålprofil" the other way round. A profile picked and used links the
// run's copy as one undo step, and the column takes its Is.
TEST_F(SoylOpplSlbjViewTest, ASteelProfileColumnTakesIsFromThePickedProfile)
{
    auto* pForm = Show<CSoylOpplSlbjView>(pColumn, 0, 820, 420);
    ASSERT_NE(pForm->GetProfilTree(), nullptr);
    CWnd* pTypes = pForm->GetDlgItem(IDC_SOYLOPPL_KIND);
    ChooseItem(pTypes, 1);
    EXPECT_EQ(pColumn->GetFieldInt(E::fldType), E::typeGeneral);
    EXPECT_EQ(Enabled(pForm), (std::vector<bool>{true, false, false})) << "Generell";
    TypeInto(pForm->GetDlgItem(IDC_SOYLOPPL_INERTIA), "1000000");
    EXPECT_FLOAT_EQ(pColumn->GetFieldFloat(E::fldInertia), 1.0e6f);

    ChooseItem(pTypes, 0);
    EXPECT_EQ(pColumn->GetFieldInt(E::fldType), E::typeSteelProfile);
    EXPECT_EQ(Enabled(pForm), (std::vector<bool>{false, true, false})) << "Stålprofil, nothing picked";
    ASSERT_NE(ClickProfilItem(pForm->GetProfilTree(), "IPE 240"), nullptr);
    EXPECT_EQ(pColumn->GetProfil(), nullptr) << "picking alone links nothing";
    EXPECT_EQ(Enabled(pForm), (std::vector<bool>{false, true, true})) << "Stålprofil";
    const int nUndo = doc->GetUndoList()->GetUndoCount();
    CUiTest::ClickToolButton(&pForm->GetNavBar(), kUseButton);
    CUiTest::ProcessEvents();
    CStlProfil* pProfil = pColumn->GetProfil();
    ASSERT_NE(pProfil, nullptr);
    EXPECT_EQ(pProfil->GetFieldString(CProLibProfil::fldName), "IPE 240");
    EXPECT_EQ(pProfil->GetDocument(), doc.get()) << "the run's copy";
    EXPECT_NEAR(pColumn->GetFieldFloat(E::fldInertia), 38.92e6, 0.01e6) << "Iy of IPE 240";
    EXPECT_EQ(doc->GetUndoList()->GetUndoCount(), nUndo + 1);
    Screenshot(pFrame, "kelvra-column.png");

    // Back to "Generell": the profile stays in the record.
    ChooseItem(pTypes, 1);
    EXPECT_EQ(pColumn->GetProfil(), pProfil);
    EXPECT_EQ(Enabled(pForm), (std::vector<bool>{true, false, false}));
}

} // namespace
