// The statics object of a span: made with the span, it keeps the distance
// from the axis within its limits, in the file and in the node table.
#include "tests/statics/beam/BeamModelTestSupport.h"
#include "tests/framework/TypedValueFlags.h"

#include "framework/records/QvColInfo.h"
#include "framework/records/QvFieldFlags.h"
#include "statics/beam/spans/KnuteOpplKBInfo.h"
#include "statics/beam/spans/StatikkStavKB.h"
#include "statics/model/StavQvElem.h"

namespace {

using SpanStaticsObjectTest = BeamModelFixture;

CStatikkStavKB* StaticsOf(CStavQvElem* pSpan)
{
    CQvRecordList* pList = pSpan ? pSpan->GetChildListById(QVL_STATICS) : nullptr;
    return pList && pList->GetCount() == 1 ? dynamic_cast<CStatikkStavKB*>(pList->GetAt(0)) : nullptr;
}

TEST_F(SpanStaticsObjectTest, ANewSpanKeepsItsAxisDistance)
{
    auto doc = NewBeam({4000, 5000});
    CStatikkStavKB* pStatics = StaticsOf(doc->Span(1));
    ASSERT_NE(pStatics, nullptr);
    EXPECT_EQ(pStatics->GetFieldFloat(CStatikkStavKB::fldAxisDistance), 0.0f);
    CString text;
    pStatics->FormatField(text, CStatikkStavKB::fldAxisDistance, 0, 0);
    EXPECT_EQ(std::string(text), "0");

    // Within the limits a grid or form lets the user type.
    const CQvColInfo* pCol = pStatics->GetColInfo(CStatikkStavKB::fldAxisDistance);
    ASSERT_NE(pCol, nullptr);
    for (const float value : {-10000.0f, 0.0f, 10000.0f})
        EXPECT_TRUE(pCol->TestFixedLimits(value)) << value;
    for (const float value : {-10001.0f, 10001.0f})
        EXPECT_FALSE(pCol->TestFixedLimits(value)) << value;
    pStatics->PutFieldFloat(125.0f, kTyped, nullptr, CStatikkStavKB::fldAxisDistance);

    // The node table shows it on the row of the span's start node.
    CKnuteOpplKBInfo info;
    info.SetRootSource(doc->Run());
    float shown = 0;
    ASSERT_TRUE(info.GetCellFloat(shown, CKnuteOpplKBInfo::colAxisDistance, 1));
    EXPECT_EQ(shown, 125.0f);

    // And the file keeps it.
    const std::string path = dir / "statics.qvh";
    ASSERT_TRUE(doc->OnSaveDocument(path.c_str()));
    auto reopened = Open(path);
    ASSERT_TRUE(reopened);
    CStatikkStavKB* pRead = StaticsOf(reopened->Span(1));
    ASSERT_NE(pRead, nullptr);
    EXPECT_EQ(pRead->GetFieldFloat(CStatikkStavKB::fldAxisDistance), 125.0f);
}

} // namespace
