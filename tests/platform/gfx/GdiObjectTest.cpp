// Pens, brushes and fonts keep their description and free their handles; a select
// answers the object it replaced and a deleted selection stays drawable.
#include "platform/gfx/GdiObject.h"
#include "platform/gfx/RecordingDC.h"

#include <gtest/gtest.h>

TEST(GdiObjectTest, ObjectsKeepTheirDescriptionAndFreeTheirHandles)
{
    // Other handles may be alive already, stock objects among them, so the test compares with this
    // count instead of with zero.
    const int live = CGdiObject::GetLiveHandleCount();
    {
        CPen pen(PS_DOT, 3, RGB(1, 2, 3));
        LOGPEN lp;
        ASSERT_TRUE(pen.GetLogPen(&lp));
        EXPECT_EQ(lp.lopnStyle, PS_DOT);
        EXPECT_EQ(lp.lopnWidth.x, 3);
        EXPECT_EQ(lp.lopnColor, RGB(1, 2, 3));
        EXPECT_EQ(pen.GetObjectType(), OBJ_PEN);
        // The handles are compared, not the object addresses: FromHandle need only answer a pen
        // that stands for the same handle.
        EXPECT_EQ(CPen::FromHandle(pen.GetSafeHandle())->GetSafeHandle(), pen.GetSafeHandle());
        EXPECT_EQ(CBrush::FromHandle(pen.GetSafeHandle()), nullptr) << "a pen is no brush";

        CBrush hatch;
        // The hatch styles run from 0 to 5, so 6 is the first invalid one. The failed call leaves
        // the brush empty, and the next line can create it properly.
        EXPECT_FALSE(hatch.CreateHatchBrush(6, 0)) << "no such hatch";
        ASSERT_TRUE(hatch.CreateHatchBrush(HS_DIAGCROSS, RGB(9, 9, 9)));
        CFont font;
        LOGFONT lf;
        lf.lfHeight = -12;
        ASSERT_TRUE(font.CreateFontIndirect(&lf));
        // Pen, hatch brush and font make three; the refused hatch has left no handle behind.
        EXPECT_EQ(CGdiObject::GetLiveHandleCount(), live + 3);

        CBrush stock;
        ASSERT_TRUE(stock.CreateStockObject(NULL_BRUSH));
        LOGBRUSH lb;
        ASSERT_TRUE(stock.GetLogBrush(&lb));
        EXPECT_EQ(lb.lbStyle, BS_NULL);
    }
    // The stock brush went out of scope with the others, but its handle is shared and must not be
    // freed with it.
    EXPECT_EQ(CGdiObject::GetLiveHandleCount(), live);
    EXPECT_NE(CGdiObject::GetData(CGdiObject::GetStockHandle(BLACK_PEN)), nullptr) << "stock objects stay";
}

TEST(GdiObjectTest, SelectAnswersTheObjectReplacedAndKeepsADeletedSelectionDrawable)
{
    CRecordingDC dc;
    const HGDIOBJ stockPen = dc.GetCurrentPen()->GetSafeHandle();
    EXPECT_EQ(stockPen, CGdiObject::GetStockHandle(BLACK_PEN));
    // Held by a unique_ptr so that the test can delete the pen while it is still selected.
    auto pen = std::make_unique<CPen>(PS_SOLID, 2, RGB(255, 0, 0));
    CPen* old = dc.SelectObject(pen.get());
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->GetSafeHandle(), stockPen);
    pen.reset(); // deleted while selected: the device context still draws with it
    dc.LineTo(5, 0);
    ASSERT_EQ(dc.Calls().size(), 1u);
    EXPECT_EQ(dc.Calls()[0].pen.lopnColor, RGB(255, 0, 0));
    EXPECT_EQ(dc.Calls()[0].pen.lopnWidth.x, 2);
    // The select itself works, but the object it replaces no longer has a handle to answer.
    // Callers must expect null here.
    EXPECT_EQ(dc.SelectObject(old), nullptr) << "the deleted pen's handle is gone";
}
