// The two bindings of the print-content dialog on a beam of four spans: a
// column per field of the print settings and per span choice, the
// combination rows with their own span choices; a span added later has no
// column until the bindings are set up again.

#include "tests/statics/app/BeamAppTestSupport.h"

#include "framework/records/QvRecordList.h"
#include "statics/app/StaBjeUtsInfo.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/beam/settings/StaBjeUtsRec.h"
#include "statics/model/StatikkIds.h"

class StaBjeUtsInfoTest : public BeamDocumentFixture {};

TEST_F(StaBjeUtsInfoTest, SpanColumnsAreCountedWhenBound)
{
    CBeamBuilder beam = SampleBeam();
    beam.Spans({3000.0f, 3500.0f});
    beam.Combination("Brudd 1", QV_COMB_ULTIMATE, 1.2f);
    CStatBjelkQvRec* pRun = pDocument->GetRun();
    CStaBjeUtsRec* pSettings = pRun->GetPrintSettings();
    ASSERT_NE(pSettings, nullptr);
    CQvRecordList* pChoices = pSettings->GetCombinationChoices();
    ASSERT_EQ(pChoices->GetCount(), 1);
    CQvRecordList* pOwnSpans = pChoices->GetAt(0)->GetChildListById(QVL_SPANCHOICES);

    CStaBjeUtsInfo settings;
    CStaBjeKombUtsInfo combinations;
    const auto bind = [&] {
        settings.SetRootSource(pRun);
        combinations.SetRootSource(pRun);
    };
    bind();
    EXPECT_EQ(settings.GetColumnCount(), 22);
    EXPECT_EQ(combinations.GetColumnCount(), 11);
    // The last span's columns show its choices: the printout's and the
    // combination's own.
    EXPECT_EQ(settings.GetRecordAt(21, 0), pSettings->GetSpanChoices()->GetAt(3));
    EXPECT_EQ(combinations.GetRecordAt(10, 0), pOwnSpans->GetAt(3));
    EXPECT_EQ(combinations.GetRecordAt(CStaBjeKombUtsInfo::colName, 0),
              pChoices->GetAt(0)->GetFieldRecord(0)) << "the combination's own name";

    beam.Spans({2000.0f});
    ASSERT_EQ(pSettings->GetSpanChoices()->GetCount(), 5);
    EXPECT_EQ(settings.GetColumnCount(), 22);
    EXPECT_EQ(combinations.GetColumnCount(), 11);
    EXPECT_EQ(settings.GetRecordAt(22, 0), nullptr);

    bind();
    EXPECT_EQ(settings.GetColumnCount(), 23);
    EXPECT_EQ(combinations.GetColumnCount(), 12);
    EXPECT_EQ(combinations.GetRecordAt(11, 0), pOwnSpans->GetAt(4));
}
