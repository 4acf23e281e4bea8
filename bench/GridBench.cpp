// A grid bound to 10 000 records (name, length, a check and a steel grade),
// filled on demand as the spread controls fill their grids: the first
// picture after the row count is set, one page scrolled and repainted off
// the screen, and a scroll through every page from the first to the last.
// The counters tell how many rows the grid asked its owner for: only those
// it shows, once each.
#include "framework/grid/SpreadSheet.h"
#include "platform/grid/GridTest.h"
#include "platform/ui/UiSession.h"
#include "platform/ui/WinApp.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr long kRecords = 10000;

struct CMember {
    std::string name;
    float length;
    bool hinged;
    int grade;
};

// Built by the lambda on the first call and kept for the life of the program, so every benchmark
// reads the same records. The contents repeat by formula: i = 98 gives the name "Stav 99", the
// length 1000 + 1 * 12.5 = 1012.5, no hinge and grade 2.
const std::vector<CMember>& Members()
{
    static const std::vector<CMember> members = [] {
        std::vector<CMember> m;
        for (long i = 0; i < kRecords; ++i)
            m.push_back({"Stav " + std::to_string(i + 1), 1000.0f + float(i % 97) * 12.5f, i % 3 == 0, int(i % 3)});
        return m;
    }();
    return members;
}

// The owner: formats the records of the rows asked for.
class CBoundSheet : public CSpreadSheet {
public:
    long rowsAsked = 0;

protected:
    // Fills the rows the grid is about to show and reports back how many were filled and whether
    // they touch either end of the records. Grid rows count from 1 while the vector counts from 0,
    // hence r - 1 below.
    BOOL OnGridQueryData(long nFirstRow, long nRowCount, long* pnRowsFilled, short, BOOL* pbAtTop, BOOL* pbAtBottom) override
    {
        // The request may run past the end: 20 rows from row 9991 are cut at row 10000, and 10 are
        // reported as filled.
        const long last = std::min(nFirstRow + nRowCount - 1, long(Members().size()));
        char text[32];
        for (long r = nFirstRow; r <= last; ++r) {
            const CMember& m = Members()[std::size_t(r - 1)];
            // The sheet writes to its current cell, so row and column must be set before each
            // value; the row holds for all four columns.
            SetRow(r);
            SetCol(1);
            SetText(m.name.c_str());
            SetCol(2);
            std::snprintf(text, sizeof text, "%.1f", double(m.length));
            SetText(text);
            SetCol(3);
            SetText(m.hinged ? "1" : "0");
            SetCol(4);
            // The combo column takes an index instead of text; grades 0 to 2 match the three
            // entries of the list set in the fixture.
            SetItemIndex(short(m.grade));
        }
        *pnRowsFilled = last - nFirstRow + 1;
        *pbAtTop = nFirstRow == 1;
        *pbAtBottom = last == long(Members().size());
        // Counts rows really filled, after the cut at the end. The benchmarks read and reset this
        // sum.
        rowsAsked += *pnRowsFilled;
        return TRUE;
    }
};

// The frame is declared before the sheet it is parent to, so the sheet object is destroyed first.
struct CGridFixture {
    CWnd frame;
    CBoundSheet sheet;

    CGridFixture()
    {
        frame.Create("Staver", WS_OVERLAPPEDWINDOW, RECT{0, 0, 800, 600}, nullptr, 0);
        sheet.Create(WS_CHILD | WS_VISIBLE, RECT{0, 0, 800, 600}, &frame, 1000);
        sheet.SetColCount(4);
        const long types[] = {GRIDCELL_EDIT, GRIDCELL_NUMBER, GRIDCELL_CHECK, GRIDCELL_COMBO};
        for (long c = 1; c <= 4; ++c) {
            sheet.SetCol(c);
            // Row -1 addresses the column as a whole, so the cell types are in place before there
            // are any rows.
            sheet.SetRow(-1);
            sheet.SetCellType(types[c - 1]);
        }
        // The loop leaves column 4 current, so the list goes to the combo column; moving this line
        // would give it to another one.
        sheet.SetItemList("S235\tS275\tS355");
        frame.ShowWindow(SW_SHOW);
    }
    ~CGridFixture() { frame.DestroyWindow(); }

    void Bind()
    {
        sheet.SetRowCount(kRecords);
        sheet.SetAction(GRIDACT_REDRAW);
        CGridTest::RenderOffscreen(&sheet);
    }
    long PageRows() { return sheet.GetGrid()->GetPageRows(); }
};

void BM_BindAndFirstPicture(benchmark::State& state)
{
    CGridFixture f;
    for (auto _ : state)
        f.Bind();
    // The rows add up over all iterations, so the sum is divided to get the figure for one bind.
    state.counters["rows_asked_per_bind"] = double(f.sheet.rowsAsked) / double(state.iterations());
}
BENCHMARK(BM_BindAndFirstPicture)->Unit(benchmark::kMillisecond);

void BM_ScrollOnePageAndRepaint(benchmark::State& state)
{
    CGridFixture f;
    // Bound outside the timed loop, so that only scrolling and painting are measured.
    f.Bind();
    long top = 1;
    for (auto _ : state) {
        // Starts again from row 1 when the next page would begin past the last record. With 25
        // rows a page, 9976 + 25 = 10001 wraps to 1.
        top = top + f.PageRows() > kRecords ? 1 : top + f.PageRows();
        f.sheet.SetProperty129(top);
        CGridTest::RenderOffscreen(&f.sheet);
    }
    state.counters["page_rows"] = double(f.PageRows());
}
BENCHMARK(BM_ScrollOnePageAndRepaint)->Unit(benchmark::kMillisecond);

void BM_ScrollThroughAllRows(benchmark::State& state)
{
    CGridFixture f;
    long pages = 0;
    for (auto _ : state) {
        // Reset on each pass, so the counter at the end holds the rows of the last pass alone,
        // while pages runs on over all passes and has to be divided.
        f.sheet.rowsAsked = 0;
        f.Bind();
        // The loop ends only if a page has at least one row, since top moves on by the page size.
        for (long top = 1; top <= kRecords; top += f.PageRows(), ++pages) {
            f.sheet.SetProperty129(top);
            CGridTest::RenderOffscreen(&f.sheet);
        }
    }
    state.counters["pages"] = double(pages) / double(state.iterations());
    state.counters["rows_asked"] = double(f.sheet.rowsAsked);
}
BENCHMARK(BM_ScrollThroughAllRows)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The platform variable must be set before the session starts; its last argument 0 keeps a
    // value already in the environment. Session and application stay alive until all fixtures have
    // closed their windows.
    CUiSession session(argc, argv);
    CWinApp app("Staver");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
