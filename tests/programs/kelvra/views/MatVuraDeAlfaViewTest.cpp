// The steel material form as the user works it: a chosen grade gives Fy,
// Fu and Rho, which are then read-only; "Ukjent" lets them be typed again
// with the values last held.
#include "tests/programs/kelvra/views/KelvraFormsTestSupport.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "programs/kelvra/views/MatVuraDeAlfaView.h"
#include "resources/kelvraforms_resourcesIds.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "steel/checks/StaalMatQvRec.h"

#include <gtest/gtest.h>

namespace {

class MatVuraDeAlfaViewTest : public KelvraFormsTest {
protected:
    void SetUp() override
    {
        KelvraFormsTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        pMaterial = doc->Run()->GetMaterial();
        pForm = Show<CMatVuraDeAlfaView>(pMaterial);
    }
    CWnd* Control(int nID) const { return pForm->GetDlgItem(nID); }
    // Fy, Fu and Rho: read-only each.
    std::vector<bool> Locked() const
    {
        std::vector<bool> locked;
        for (const int nID : {IDC_MATVURADE_YIELD, IDC_MATVURADE_ULTIMATE, IDC_MATVURADE_WEIGHT})
            locked.push_back(dynamic_cast<CEdit*>(Control(nID))->IsReadOnly() != FALSE);
        return locked;
    }
    float Field(int nField) const { return pMaterial->GetFieldFloat(nField); }

    CGenMatQvRec* pMaterial = nullptr;
    CMatVuraDeAlfaView* pForm = nullptr;
};

TEST_F(MatVuraDeAlfaViewTest, AGradeLocksFyFuAndRhoAndUnknownOpensThem)
{
    auto* pGrades = dynamic_cast<CComboBox*>(Control(IDC_MATVURADE_GRADE));
    ASSERT_NE(pGrades, nullptr);
    std::string texts;
    for (int i = 0; i < pGrades->GetCount(); ++i) {
        CString text;
        pGrades->GetLBText(i, text);
        texts += std::string(static_cast<const char*>(text)) + "|";
    }
    ASSERT_EQ(pGrades->GetCount(), 15) << texts;
    // The document's steel is S355.
    EXPECT_EQ(Text(pGrades), "S355");
    EXPECT_EQ(Locked(), (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(dynamic_cast<CEdit*>(Control(IDC_MATVURADE_GAMMAM))->IsReadOnly());
    const float fy = Field(CStaalMatQvRec::fldYield);
    const float fu = Field(CStaalMatQvRec::fldUltimate);
    EXPECT_EQ(std::stof(Text(Control(IDC_MATVURADE_YIELD))), fy);

    ChooseItem(pGrades, 0);
    EXPECT_EQ(Text(pGrades), "Ukjent");
    EXPECT_EQ(Locked(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Field(CStaalMatQvRec::fldYield), fy) << "the values last held";
    TypeInto(Control(IDC_MATVURADE_YIELD), "300");
    EXPECT_FLOAT_EQ(Field(CStaalMatQvRec::fldYield), 300.0f);

    // S235 gives its own strengths, shown and locked again.
    ChooseItem(pGrades, 1);
    EXPECT_EQ(Locked(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(pMaterial->GetFieldInt(CStaalMatQvRec::fldGrade), 1);
    EXPECT_LT(Field(CStaalMatQvRec::fldYield), fy);
    EXPECT_LT(Field(CStaalMatQvRec::fldUltimate), fu);
    EXPECT_EQ(std::stof(Text(Control(IDC_MATVURADE_YIELD))), Field(CStaalMatQvRec::fldYield));
}

} // namespace
