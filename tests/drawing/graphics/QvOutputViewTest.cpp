// The output view paints itself again when the records of its binding
// change, and sends the forwarded update hints on to itself.

#include "tests/framework/RecordTestSupport.h"

#include "drawing/graphics/QvOutputView.h"
#include "framework/binding/QvMessages.h"
#include "framework/undo/QvUndoList.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/UiTest.h"
#include "resources/framework_resourcesIds.h"

#include <gtest/gtest.h>

namespace {

// Counts paints and undo hints in a real output view, which otherwise handles its messages as
// before. The test binds the view to a document's items, lets the first paints finish, then
// changes the records and expects more paints. Hints given to OnUpdate are counted when they come
// back through OnQvMessage.
class CCountingOutputView : public CQvOutputView {
public:
    void OnDraw(CDC*) override { ++paints; }
    LRESULT OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == QVM_UNDOHINT)
            ++undoHints;
        return CQvOutputView::OnQvMessage(message, wParam, lParam);
    }
    int paints = 0;
    int undoHints = 0;
};

TEST(QvOutputViewTest, RepaintsOnEveryChangeOfItsData)
{
    CTestDocument doc;
    doc.Items().AddTail();
    auto* pView = new CCountingOutputView;
    CCreateContext context;
    context.m_pCurrentDoc = &doc;
    ASSERT_TRUE(pView->Create(nullptr, WS_OVERLAPPED | WS_VISIBLE, RECT{0, 0, 200, 100}, nullptr, 0, &context));
    EXPECT_EQ(pView->GetSpreadInfo(), nullptr);
    pView->SetSource(doc.Root(), &doc.Items());
    pView->SetColumn(F_FLOAT, 0);
    CUiTest::ProcessEvents();
    // Taken after the pending events, so that paints from creation and binding do not count as a
    // reaction to the change.
    const int before = pView->paints;
    doc.GetUndoList()->BeginAction(IDS_ACTION_WRITE_DATA);
    doc.Items().GetAt(0)->PutFieldFloat(3.0f, 0, nullptr, F_FLOAT);
    doc.Items().AddTail();
    doc.GetUndoList()->EndAction();
    CUiTest::ProcessEvents();
    // Only an increase is asked for, since paints for the two changes may be merged into one.
    EXPECT_GT(pView->paints, before);
    pView->OnUpdate(nullptr, QVM_UNDOHINT, nullptr);
    pView->OnUpdate(nullptr, 0x7777, nullptr);
    // Counts from the start of the test, so the record changes above must not have sent a hint
    // either.
    EXPECT_EQ(pView->undoHints, 1);
    // The view goes while doc, a local it is bound to, still exists.
    pView->DestroyWindow();
    CUiTest::ProcessEvents();
}

} // namespace
