// The main geometry of a steel run as the user works it: the span grid's
// fifth column "Llt(mm)" with the status prompt "Vippelengde", and a
// buckling length typed into it stored in the span's member.
#include "tests/programs/kelvra/views/KelvraFormsTestSupport.h"

#include "beamviews/tables/StavKBSpreadControl.h"
#include "platform/core/StringTable.h"
#include "programs/kelvra/model/VuraDeelkStavElem.h"
#include "programs/kelvra/views/KnuteOpplStlBAlfaView.h"
#include "statics/model/StatikkIds.h"
#include "steel/member/StalStavQvElem.h"

#include <gtest/gtest.h>

namespace {

class KnuteOpplStlBAlfaViewTest : public KelvraFormsTest {};

TEST_F(KnuteOpplStlBAlfaViewTest, TheSpanGridTakesTheBucklingLength)
{
    auto* pForm = Show<CKnuteOpplStlBAlfaView>(doc->List(QVL_NODES));
    CStavKBSpreadControl* pSpans = pForm->GetSpanGrid();
    ASSERT_NE(pSpans, nullptr);
    ASSERT_EQ(pSpans->GetColCount(), 5);
    EXPECT_EQ(pSpans->GetCellText(5, 0), "Llt(mm)");
    EXPECT_EQ(std::string(CStringTable::Lookup(UINT(pSpans->GetColumnPromptId(5)))), "Vippelengde");
    // The beam's columns keep their places.
    EXPECT_EQ(pSpans->GetCellText(1, 0), "L(mm)");

    TypeIntoCellByKeys(pSpans, 5, 2, "2500");
    EXPECT_FLOAT_EQ(doc->SteelSpan(1)->GetFieldFloat(CStalStavQvElem::fldLtbLength), 2500.0f);
    Screenshot(pFrame, "kelvra-main-geometry.png");
}

} // namespace
