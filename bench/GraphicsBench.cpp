// Painting a graphics view of one figure of 2000 rectangles off-screen
// (the offscreen window platform): a full repaint of the client area, and
// one step of dragging an object that moves at once, after which only the
// damaged area is painted. The counter "drawn" is the number of objects
// drawn per step.
#include "drawing/QvDrawing.h"
#include "drawing/graphics/QvDrawView.h"
#include "drawing/graphics/QvFigure.h"
#include "drawing/graphics/QvFigureObject.h"
#include "drawing/graphics/QvMouseData.h"
#include "drawing/graphics/RectDrawObject.h"
#include "drawing/graphics/SelectDrawTool.h"
#include "framework/binding/QvMessages.h"
#include "platform/ui/UiSession.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr int kColumns = 50;
constexpr int kRows = 40;

class CBenchBox : public CRectDrawObject {
public:
    CBenchBox(const CQvRect& rect, int nKey) : CRectDrawObject(kSelectable | kMoveMask | kMoveAtOnce, 0, rect, nKey) {}
    static inline int drawn = 0;
    void Draw(CQvDrawing* pDrawing) override
    {
        if (!(pDrawing->HasDC() && GetView() && GetFigure()->IsOutsidePaint(m_rcBounds)))
            ++drawn;
        CRectDrawObject::Draw(pDrawing);
    }
    // Moves its rectangle with the mouse.
    void MoveBy(POINT point) override { CQvDrawObject::MoveBy(point); }
    void OnMoved(const CQvSize& size) override
    {
        m_rect.p1.x += size.cx;
        m_rect.p2.x += size.cx;
        m_rect.p1.y += size.cy;
        m_rect.p2.y += size.cy;
    }
};

// 2000 boxes of 18 x 18 units on a pitch of 20 in a world of 1000 x 800.
class CBenchFigure : public CQvFigure {
public:
    CBenchFigure()
    {
        SetViewExtent(CQvSize{1000.0f, 800.0f});
        SetWorldExtent(CQvSize{1000.0f, 800.0f});
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c) {
                auto* pGroup = new CQvFigureObject;
                const float x = 20.0f * float(c);
                const float y = 20.0f * float(r);
                pGroup->AddDrawObject(new CBenchBox(CQvRect(x + 1, y + 1, x + 19, y + 19), r * kColumns + c));
                AddFigureObject(pGroup);
            }
    }
};

struct SBenchView {
    SBenchView()
    {
        pView = new CQvDrawView;
        pView->Create(nullptr, WS_OVERLAPPED | WS_VISIBLE, RECT{0, 0, 1000, 800}, nullptr, 0);
        pView->MoveWindow(0, 0, 1000, 800);
        pFigure = new CBenchFigure;
        pView->AddFigure(pFigure);
        pView->SetTool(new CSelectDrawTool, TRUE);
        pView->OnInitialUpdate();
        Settle();
        Repaint();
    }
    ~SBenchView() { pView->DestroyWindow(); }
    void Repaint() const
    {
        pView->Invalidate(FALSE);
        pView->UpdateWindow();
    }
    // Lets the window show before the first paint.
    static void Settle()
    {
        for (int i = 0; i < 20; ++i)
            CUiSession::ProcessPendingEvents();
    }
    CQvDrawView* pView = nullptr;
    CBenchFigure* pFigure = nullptr;
};

SBenchView* g_pBench = nullptr;

void BM_FullRepaint(benchmark::State& state)
{
    for (auto _ : state) {
        CBenchBox::drawn = 0;
        g_pBench->Repaint();
    }
    state.counters["drawn"] = CBenchBox::drawn;
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);

void BM_DragStep(benchmark::State& state)
{
    CQvDrawView* pView = g_pBench->pView;
    const RECT& b = g_pBench->pFigure->FindFigureObject(kColumns * 10 + 20)->FindDrawObject(0)->GetBounds();
    POINT point{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    pView->SendMessage(QVM_DEFERREDLBUTTONDOWN, 0, reinterpret_cast<LPARAM>(new CQvMouseData(MK_LBUTTON, point.x, point.y)));
    int step = 3;
    for (auto _ : state) {
        CBenchBox::drawn = 0;
        point.x += step;
        step = -step;
        pView->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(WORD(point.x), WORD(point.y)));
        pView->UpdateWindow();
    }
    state.counters["drawn"] = CBenchBox::drawn;
    pView->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(WORD(point.x), WORD(point.y)));
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    CUiSession session(argc, argv);
    {
        SBenchView bench;
        g_pBench = &bench;
        benchmark::RunSpecifiedBenchmarks();
        g_pBench = nullptr;
    }
    benchmark::Shutdown();
    return 0;
}
