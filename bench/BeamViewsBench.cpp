// The beam's document window on a beam of 100 spans and 60 combinations,
// on the offscreen platform: a node selection that replaces the form and
// the graphic pane, and the rebuilding of the result branch of the object
// tree when a calculation ends, and the closing of a calculated document
// of 100 spans and 50 combinations. The result diagrams of a second document,
// 100 spans of 40 sections and 50 combinations: a combination chosen
// rebuilds its diagrams and paints them. The beam editor: the beam and load
// figures of 200 spans built, drawn and dragged alone, and a mouse step of a
// span end dragged in the editor's view of a beam of 100 spans and 300 loads
// with the repaint of what it changed.
#include "bench/BeamBenchApp.h"
#include "beamviews/envelopes/MinMaxFigure.h"
#include "beamviews/editor/BeamFigObj.h"
#include "beamviews/editor/BeamFigure.h"
#include "beamviews/editor/BeamSelectTool.h"
#include "beamviews/editor/LoadDrawObject.h"
#include "beamviews/editor/LoadFigure.h"
#include "beamviews/frame/StatBjelk3WaySplitter.h"
#include "beamviews/material/GenMatKBAlfaView.h"
#include "beamviews/results/BeamResults.h"
#include "beamviews/results/FeltKreftKBAlfaView.h"
#include "framework/grid/SpreadControl.h"
#include "beamviews/tree/StatBjelkeTreeControlView.h"
#include "drawing/graphics/DrawMDIChildWnd.h"
#include "drawing/graphics/QvDrawView.h"
#include "drawing/ClientDCDrawing.h"
#include "drawing/graphics/QvDrawObject.h"
#include "drawing/graphics/QvMouseData.h"
#include "framework/binding/QvMessages.h"
#include "framework/document/QvChangeBracket.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "platform/core/StringTable.h"
#include "platform/gfx/ImageDC.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/gfx/ImageDC.h"
#include "platform/ui/UiSession.h"
#include "resources/test_beamviews_resourcesIds.h"
#include "statics/app/BjelkeApp.h"
#include "statics/app/BjelkeDocument.h"
#include "statics/app/BjelkeMainFrame.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/beam/common/BeamChangeView.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/QvTverrElem.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TGeomQvRec.h"
#include "statics/model/loads/EnkKombQvRec.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/results/ResultLists.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>


namespace {

constexpr int kSpans = 100;
constexpr int kLoadCases = 3;
constexpr int kCombinations = 60;
// The beam of the result diagrams.
constexpr int kDiagramCombinations = 50;
constexpr int kDiagramSections = 40;

using CBenchApp = CBeamBenchApp;

CStatBjelkeTreeControlView* TreeOf(const CBenchApp& app)
{
    return dynamic_cast<CStatBjelkeTreeControlView*>(app.Frame()->GetTreeView());
}

constexpr int kUserEntry = QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER;

// nSpans spans added to the beam, the length of each (mm) by its index;
// each one change of the tree, as a length typed into the span table's
// new row is.
template <typename Length>
void AddSpans(CStatBjelkQvRec& run, int nSpans, Length length)
{
    CQvRecordList* pMembers = run.List(QVL_MEMBERS);
    for (int i = 0; i < nSpans; ++i) {
        const CQvChangeBracket bracket(run.GetDocument(), 0, QV_VIEWMASK_TREE);
        pMembers->GetRecordAt(pMembers->AddTail())->PutFieldFloat(length(i), kUserEntry, nullptr, CStavQvElem::fldLength);
    }
}

// A load of the kind on the member, of the value at its start and -3 at its
// end, downwards.
CQvRecord* AddLoad(CQvRecordList* pLoads, int nKind, CQvRecord* pMember, float x1, float extent, float value)
{
    CQvRecord* pLoad = pLoads->GetRecordAt(pLoads->AddTail(CLastKBRec::CreateLoadOfKind(nKind)));
    pLoad->SetFieldRecord(pMember, CEnkLastQvRec::fldMember);
    pLoad->SetFieldFloat(x1, CEnkLastQvRec::fldPosition);
    pLoad->SetFieldFloat(extent, CEnkLastQvRec::fldExtent);
    pLoad->SetFieldFloat(value, CEnkLastQvRec::fldValue);
    pLoad->SetFieldFloat(-3.0f, CEnkLastQvRec::fldValue2);
    pLoad->SetFieldInt(2, CEnkLastQvRec::fldDirection);
    return pLoad;
}

// A view of the document of cx x cy pixels, not yet initially updated.
CQvDrawView* MakeDrawView(CBjelkeDocument* pDocument, int cx, int cy)
{
    auto* pView = new CQvDrawView;
    CCreateContext context;
    context.m_pCurrentDoc = pDocument;
    pView->Create(nullptr, WS_OVERLAPPED | WS_VISIBLE, RECT{0, 0, cx, cy}, nullptr, 0, &context);
    pView->MoveWindow(0, 0, cx, cy);
    return pView;
}

// The first child (the forces) of each of the combinations K1 and K2
// under "Enkeltkombinasjoner" in the tree; false when one is not there.
bool FindTwoCombinations(CStatBjelkeTreeControlView* pTree, CTreeItemRef (&items)[2])
{
    const CTreeItemRef single = pTree->FindItemByText("Enkeltkombinasjoner");
    for (int k = 0; k < 2 && !single.IsNull(); ++k) {
        const CTreeItemRef combination = single.GetChild().FindByText(("K" + std::to_string(k + 1)).c_str());
        items[k] = combination.IsNull() ? combination : combination.GetChild();
    }
    return !items[0].IsNull() && !items[1].IsNull();
}

// The cells of the table's span rows that show a text.
long FilledCells(CSpreadControl* pGrid)
{
    long nCells = 0;
    for (long nRow = 1; nRow <= kSpans; ++nRow)
        for (long nCol = 1; nCol <= pGrid->GetColCount(); ++nCol)
            nCells += pGrid->GetCellText(nCol, nRow).IsEmpty() ? 0 : 1;
    return nCells;
}

// The beam: spans of 4 to 6 m, load cases with a uniform load on every
// span, combinations alternately of the ultimate and the serviceability
// limit state with every load case; with nSections, that many sections
// evenly along every span.
void BuildBeam(CStatBjelkQvRec& run, int nCombinations = kCombinations, int nSections = 0)
{
    CQvRecordList* pGeometries = run.List(QVL_GEOMETRIES);
    pGeometries->GetRecordAt(pGeometries->AddTail())->SetFieldFloat(10000.0f, CTGeomQvRec::fldArea);
    AddSpans(run, kSpans, [](int i) { return 4000.0f + float(i % 3) * 1000.0f; });
    CQvRecordList* pMembers = run.List(QVL_MEMBERS);
    for (int i = 0; nSections > 1 && i < kSpans; ++i) {
        auto* pMember = dynamic_cast<CStavQvElem*>(pMembers->GetAt(i));
        pMember->GetChildListById(QVL_SECTIONS)->RemoveAll();
        for (int s = 0; s < nSections; ++s)
            pMember->AddSnitt(pMember->GetLength() * float(s) / float(nSections - 1), nullptr);
    }
    CQvRecordList* pCases = run.List(QVL_LOADCASES);
    for (int n = 0; n < kLoadCases; ++n) {
        auto* pCase = dynamic_cast<CLastKBRec*>(pCases->GetRecordAt(pCases->AddTail()));
        pCase->SetFieldString(("Last " + std::to_string(n + 1)).c_str(), CLastQvRec::fldName);
        CQvRecordList* pLoads = pCase->GetChildListById(QVL_SINGLELOADS);
        for (int i = 0; i < kSpans; ++i) {
            CQvRecord* pLoad =
                pLoads->GetRecordAt(pLoads->AddTail(CLastKBRec::CreateLoadOfKind(CEnkLastQvRec::kindUniform)));
            pLoad->SetFieldRecord(pMembers->GetAt(i), CEnkLastQvRec::fldMember);
            pLoad->SetFieldFloat(1.0f + float(n), CEnkLastQvRec::fldValue);
            pLoad->SetFieldInt(2, CEnkLastQvRec::fldDirection);
        }
    }
    CQvRecordList* pCombinations = run.List(QVL_COMBINATIONS);
    for (int k = 0; k < nCombinations; ++k) {
        auto* pCombination = dynamic_cast<CKombQvRec*>(pCombinations->GetRecordAt(pCombinations->AddTail()));
        pCombination->SetFieldInt(k % 2, CKombQvRec::fldType);
        pCombination->SetFieldString(("K" + std::to_string(k + 1)).c_str(), CKombQvRec::fldName);
        CQvRecordList* pEntries = pCombination->GetChildListById(QVL_ENTRIES);
        for (int n = 0; n < kLoadCases; ++n) {
            CQvRecord* pEntry = pEntries->GetRecordAt(pEntries->AddTail());
            pEntry->SetFieldRecord(pCases->GetAt(n), CEnkKombQvRec::fldLoadCase);
            pEntry->SetFieldFloat(1.0f + 0.1f * float(k % 5), CEnkKombQvRec::fldMaxFactor);
        }
    }
}

// The beam built in the document and calculated; the tree is brought up
// to date once, after the beam is built and calculated, as after a
// calculation.
void BuildAndCalculate(CBjelkeDocument& document, int nCombinations = kCombinations, int nSections = 0)
{
    document.SendMessageToViews(QVM_CALCBEGIN);
    BuildBeam(*document.GetRun(), nCombinations, nSections);
    const int nRunFlags = document.CalculateResults();
    document.SendMessageToViews(QVM_CALCEND);
    document.SetCalcStatus(DWORD(nRunFlags));
    CUiSession::ProcessPendingEvents();
}

// The program with the calculated beam in its window (without
// bCalculated an empty beam); none when it did not start.
std::unique_ptr<CBenchApp> MakeApp(bool bCalculated)
{
    auto pApp = CBeamBenchApp::Start("beamviews_bench", {&QvBeamResultsResources()});
    if (!pApp)
        return nullptr;
    if (bCalculated)
        BuildAndCalculate(*pApp->Document());
    return pApp;
}

// Made once, and ended before the window system.
std::unique_ptr<CBenchApp> g_pApp;

// The benchmarks of the figure alone need no calculation; they run on
// the calculated beam when it is there.
CBenchApp* App(bool bCalculated = true)
{
    if (!g_pApp)
        g_pApp = MakeApp(bCalculated);
    return g_pApp.get();
}

// The program for a benchmark; none, the benchmark skipped, when it did
// not start.
CBenchApp* StartedApp(benchmark::State& state, bool bCalculated = true)
{
    CBenchApp* pApp = App(bCalculated);
    if (!pApp)
        state.SkipWithError("the program did not start");
    return pApp;
}

void BM_SelectNodeReplacingBothPanes(benchmark::State& state)
{
    CBenchApp* pApp = StartedApp(state);
    if (!pApp)
        return;
    CBenchApp& app = *pApp;
    CStatBjelkeTreeControlView* pTree = TreeOf(app);
    const CTreeItemRef items[] = {pTree->FindItemByText("Materialdata"), pTree->FindItemByText("Lastkombinasjon")};
    int n = 0;
    for (auto _ : state) {
        const CTreeItemRef& item = items[n++ % 2];
        pTree->GetTreeCtrl().SelectItem(item.GetHandle());
        // Both panes get new views, as a node of other views gives them.
        app.Frame()->ReplaceAlfaView(RUNTIME_CLASS(CGenMatKBAlfaView), TRUE);
        app.Frame()->ReplaceGraphicView(RUNTIME_CLASS(CGenMatKBAlfaView), 0, TRUE);
        CUiSession::ProcessPendingEvents();
    }
}
BENCHMARK(BM_SelectNodeReplacingBothPanes)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_CalculationEndRebuildsTheResultBranch(benchmark::State& state)
{
    CBenchApp* pApp = StartedApp(state);
    if (!pApp)
        return;
    CBenchApp& app = *pApp;
    const DWORD dwStatus = app.Document()->GetCalcStatus();
    if (dwStatus == 0)
        state.SkipWithError("the beam was not calculated");
    for (auto _ : state) {
        state.PauseTiming();
        app.Document()->SetCalcStatus(0);
        CUiSession::ProcessPendingEvents();
        state.ResumeTiming();
        app.Document()->SetCalcStatus(dwStatus);
        CUiSession::ProcessPendingEvents();
    }
    if (TreeOf(app)->GetResultState() == 0)
        state.SkipWithError("no result branch");
}
BENCHMARK(BM_CalculationEndRebuildsTheResultBranch)->Unit(benchmark::kMillisecond)->Iterations(20);

// Selecting the span forces of one combination and then another: the
// summary binds the combination and every cell of its table is read.
void BM_SelectCombinationFillsTheSpanForceTable(benchmark::State& state)
{
    CBenchApp* pApp = StartedApp(state);
    if (!pApp)
        return;
    CBenchApp& app = *pApp;
    CTreeItemRef items[2];
    if (!FindTwoCombinations(TreeOf(app), items)) {
        state.SkipWithError("no span forces of a combination in the tree");
        return;
    }
    int n = 0;
    long nCells = 0;
    for (auto _ : state) {
        TreeOf(app)->GetTreeCtrl().SelectItem(items[n++ % 2].GetHandle());
        CUiSession::ProcessPendingEvents();
        auto* pView = dynamic_cast<CFeltKreftKBAlfaView*>(app.Frame()->GetAlfaView());
        CSpreadControl* pGrid = pView ? pView->GetGrid() : nullptr;
        if (!pGrid) {
            state.SkipWithError("the summary is not shown");
            return;
        }
        nCells += FilledCells(pGrid);
    }
    state.counters["cells"] = double(nCells) / double(state.iterations());
    state.counters["sections"] = double(app.Document()->GetRun()->List(QVL_MEMBERS)->GetAt(0)
                                            ->GetChildListById(QVL_SECTIONS)->GetCount());
}
BENCHMARK(BM_SelectCombinationFillsTheSpanForceTable)->Unit(benchmark::kMillisecond)->Iterations(50);

// The beam figure of a beam of 200 spans: building it from the records,
// and one mouse step of a drag of the first span's end, which moves every
// later support.
constexpr int kFigureSpans = 200;
// Ended before the program, whose document it binds.
std::unique_ptr<CBeamFigure> g_pFigure;

CBeamFigure* BeamFigureOf200Spans(CBenchApp& app)
{
    CStatBjelkQvRec* pRun = app.Document()->GetRun();
    AddSpans(*pRun, kFigureSpans - pRun->List(QVL_MEMBERS)->GetCount(), [](int) { return 5000.0f; });
    if (!g_pFigure) {
        g_pFigure = std::make_unique<CBeamFigure>(pRun->Program(), 5000.0f, 50000.0f, 500.0f, FALSE);
        g_pFigure->SetFallbackDocument(app.Document());
        g_pFigure->CreateSpreadInfos();
    }
    return g_pFigure.get();
}

void BM_BeamFigureBuild200Spans(benchmark::State& state)
{
    CBenchApp* pApp = StartedApp(state, false);
    if (!pApp)
        return;
    CBeamFigure* pFigure = BeamFigureOf200Spans(*pApp);
    for (auto _ : state)
        pFigure->BuildObjects();
    if (pFigure->GetSpanCount() != kFigureSpans)
        state.SkipWithError("the figure lacks spans");
}
BENCHMARK(BM_BeamFigureBuild200Spans)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_BeamFigureDragStep200Spans(benchmark::State& state)
{
    CBenchApp* pApp = StartedApp(state, false);
    if (!pApp)
        return;
    CBeamFigure* pFigure = BeamFigureOf200Spans(*pApp);
    pFigure->BuildObjects();
    CBeamFigObj* pSpan = pFigure->GetSpanAt(0);
    const float start = pSpan->GetStartX();
    int n = 0;
    for (auto _ : state)
        pFigure->SetSpanEnd(pSpan, start + 4000.0f + float(n++ % 10) * 100.0f, FALSE);
}
BENCHMARK(BM_BeamFigureDragStep200Spans)->Unit(benchmark::kMicrosecond)->Iterations(2000);
// A second document with the beam of the diagrams, calculated, in a view
// of 1200 x 600 pixels.
struct SDiagramBeam {
    CBjelkeDocument* pDocument = nullptr;
    CQvDrawView* pView = nullptr;
};

// Made once; its view goes before the program ends.
SDiagramBeam g_diagramBeam;

SDiagramBeam MakeDiagramBeam(CBenchApp& app)
{
    SDiagramBeam beam;
    // The tree looks at the beam once, after it is built. The diagrams
    // paint the same whatever the values: they are written straight into
    // the section results, a wave along each span that differs from one
    // combination to the next. The other benchmarks keep the first
    // document's window.
    const bool bOpened = app.OpenAnotherBeam([&beam](CBjelkeDocument& document) {
        beam.pDocument = &document;
        document.SendMessageToViews(QVM_CALCBEGIN);
        BuildBeam(*document.GetRun(), kDiagramCombinations, kDiagramSections);
        for (CStavQvElem* pMember : RecordsOfClass<CStavQvElem>(document.GetRun()->List(QVL_MEMBERS)))
            for (CQvTverrElem* pSection : RecordsOfClass<CQvTverrElem>(pMember->GetChildListById(QVL_SECTIONS))) {
                const float t = pSection->GetPosition() / pMember->GetLength();
                CQvRecordList* pResults = pSection->GetChildListById(QVL_SECTIONCOMBRESULTS);
                for (int k = 0; pResults && k < pResults->GetCount(); ++k)
                    for (int nField = 1; nField <= 6; ++nField)
                        pResults->GetAt(k)->SetFieldFloat(float(k + nField) * std::sin(3.0f * t + float(nField)),
                                                          nField);
            }
        document.SendMessageToViews(QVM_CALCEND);
    });
    if (!bOpened)
        return SDiagramBeam{};
    beam.pView = MakeDrawView(beam.pDocument, 1200, 600);
    beam.pView->OnInitialUpdate();
    CUiSession::ProcessPendingEvents();
    return beam;
}

void BM_CombinationDiagramsRebuiltAndPainted(benchmark::State& state)
{
    CBenchApp* pApp = App();
    if (pApp && !g_diagramBeam.pDocument)
        g_diagramBeam = MakeDiagramBeam(*pApp);
    const SDiagramBeam& beam = g_diagramBeam;
    if (!beam.pView) {
        state.SkipWithError("no beam of diagrams");
        return;
    }
    CQvRecordList* pSections =
        dynamic_cast<CStavQvElem*>(beam.pDocument->GetRun()->List(QVL_MEMBERS)->GetAt(0))->GetChildListById(QVL_SECTIONS);
    if (pSections->GetCount() != kDiagramSections ||
        pSections->GetAt(0)->GetChildListById(QVL_SECTIONCOMBRESULTS)->GetCount() != kDiagramCombinations)
        state.SkipWithError("the beam is not of 40 sections and 50 combinations a span");
    CImageDC image(1200, 600);
    int nCombination = 0;
    for (auto _ : state) {
        // The moment, shear and normal-force curves of the next combination.
        beam.pView->RemoveAllFigures();
        for (const auto& [nFieldA, nFieldB, bSwap] : {std::tuple{2, 1, TRUE}, std::tuple{4, 3, FALSE}, std::tuple{6, 5, FALSE}}) {
            auto* pFigure = new CMinMaxFigure(5000.0f, 50000.0f, 500.0f, QVL_SECTIONCOMBRESULTS, nCombination, nFieldA,
                                              nFieldB, bSwap, FALSE, FALSE, 0);
            beam.pView->AddFigure(pFigure);
            pFigure->CreateSpreadInfos(beam.pDocument);
        }
        beam.pView->OnDraw(&image);
        nCombination = (nCombination + 1) % kDiagramCombinations;
    }
}
BENCHMARK(BM_CombinationDiagramsRebuiltAndPainted)->Unit(benchmark::kMillisecond)->Iterations(50);

// The whole selection of a combination's section forces in the tree of a
// calculated beam of 100 spans, 40 sections a span and 50 combinations:
// the summary's table of 100 rows bound and read, the diagrams of the
// graphic pane built anew and painted.
CStatBjelk3WaySplitter* g_pCalculatedDiagramFrame = nullptr;

CStatBjelk3WaySplitter* MakeCalculatedDiagramBeam(CBenchApp& app)
{
    return app.OpenAnotherBeam([](CBjelkeDocument& document) {
        BuildAndCalculate(document, kDiagramCombinations, kDiagramSections);
    });
}

void BM_SelectCombinationShowsItsDiagramsAndTable(benchmark::State& state)
{
    CBenchApp* pApp = App();
    // The building and calculation of the beam, once: its seconds.
    static double s_setUpSeconds = 0.0;
    if (pApp && !g_pCalculatedDiagramFrame) {
        const auto start = std::chrono::steady_clock::now();
        g_pCalculatedDiagramFrame = MakeCalculatedDiagramBeam(*pApp);
        s_setUpSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    CStatBjelk3WaySplitter* pFrame = g_pCalculatedDiagramFrame;
    auto* pTree = pFrame ? dynamic_cast<CStatBjelkeTreeControlView*>(pFrame->GetTreeView()) : nullptr;
    if (!pTree) {
        state.SkipWithError("no calculated beam of diagrams");
        return;
    }
    auto* pMain = static_cast<CMDIFrameWnd*>(pApp->m_pMainWnd);
    CMDIChildWnd* pFirst = pMain->MDIGetActive();
    pMain->MDIActivate(pFrame);
    CUiSession::ProcessPendingEvents();
    CTreeItemRef items[2];
    if (!FindTwoCombinations(pTree, items)) {
        state.SkipWithError("no section forces of a combination in the tree");
        return;
    }
    int n = 0;
    long nCells = 0;
    long nDiagrams = 0;
    for (auto _ : state) {
        pTree->GetTreeCtrl().SelectItem(items[n++ % 2].GetHandle());
        CUiSession::ProcessPendingEvents();
        auto* pView = dynamic_cast<CFeltKreftKBAlfaView*>(pFrame->GetAlfaView());
        CSpreadControl* pGrid = pView ? pView->GetGrid() : nullptr;
        auto* pGraphics = dynamic_cast<CDrawMDIChildWnd*>(pFrame->GetGraphicsFrame());
        CQvDrawView* pDiagrams = pGraphics ? pGraphics->GetDrawView() : nullptr;
        if (!pGrid || !pDiagrams) {
            state.SkipWithError("the summary or the diagrams are not shown");
            break;
        }
        nCells += FilledCells(pGrid);
        nDiagrams += pDiagrams->GetFigureCount();
    }
    pMain->MDIActivate(pFirst);
    CUiSession::ProcessPendingEvents();
    state.counters["cells"] = double(nCells) / double(state.iterations());
    state.counters["diagrams"] = double(nDiagrams) / double(state.iterations());
    state.counters["setup_s"] = s_setUpSeconds;
}
BENCHMARK(BM_SelectCombinationShowsItsDiagramsAndTable)->Unit(benchmark::kMillisecond)->Iterations(50);

// Closing a calculated document of 100 spans and 50 combinations: its
// window with the object tree and the result branch goes, each tree node
// taking its bindings with it, and the document is deleted. Each round
// opens, builds and calculates the beam anew outside the timing.
void BM_CloseCalculatedDocument(benchmark::State& state)
{
    CBenchApp* pApp = StartedApp(state);
    if (!pApp)
        return;
    double setUpSeconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto start = std::chrono::steady_clock::now();
        CStatBjelk3WaySplitter* pFrame = pApp->OpenAnotherBeam(
            [](CBjelkeDocument& document) { BuildAndCalculate(document, kDiagramCombinations); });
        auto* pDocument = pFrame ? dynamic_cast<CBjelkeDocument*>(pFrame->GetDocument()) : nullptr;
        if (!pDocument || pDocument->GetCalcStatus() == 0) {
            state.SkipWithError("no calculated beam to close");
            break;
        }
        pDocument->SetModifiedFlag(FALSE);
        setUpSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.ResumeTiming();
        pDocument->OnCloseDocument();
        CUiSession::ProcessPendingEvents();
    }
    state.counters["setup_s"] = setUpSeconds / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
}
BENCHMARK(BM_CloseCalculatedDocument)->Unit(benchmark::kMillisecond)->Iterations(3);

// The beam editor on a third document: a beam of 100 spans of 5 m with 300
// loads in its load case (a uniform, a point and a trapezoidal load on each
// span), the load figure over the beam figure in a view of 1000 x 400
// pixels with the select tool, as the editing frame shows them.
constexpr int kEditorSpans = 100;

struct SEditorBeam {
    CBjelkeDocument* pDocument = nullptr;
    CQvDrawView* pView = nullptr;
    CBeamFigure* pFigure = nullptr;
    CLoadFigure* pLoads = nullptr;
};

// Made once; its view goes before the program ends.
SEditorBeam g_editorBeam;

void BuildEditorBeam(CStatBjelkQvRec& run)
{
    CQvRecordList* pGeometries = run.List(QVL_GEOMETRIES);
    if (pGeometries->GetCount() == 0)
        pGeometries->GetRecordAt(pGeometries->AddTail())->SetFieldFloat(10000.0f, CTGeomQvRec::fldArea);
    AddSpans(run, kEditorSpans, [](int) { return 5000.0f; });
    CQvRecordList* pMembers = run.List(QVL_MEMBERS);
    CQvRecordList* pCases = run.List(QVL_LOADCASES);
    if (pCases->GetCount() == 0)
        pCases->AddTail();
    CQvRecordList* pLoads = pCases->GetAt(0)->GetChildListById(QVL_SINGLELOADS);
    struct SLoad {
        int nKind;
        float x1, extent;
    };
    constexpr SLoad kLoads[] = {{CEnkLastQvRec::kindUniform, 0.0f, 5000.0f},
                                {CEnkLastQvRec::kindPoint, 2500.0f, 0.0f},
                                {CEnkLastQvRec::kindTrapezoid, 1000.0f, 3000.0f}};
    for (int i = 0; i < kEditorSpans; ++i)
        for (const SLoad& l : kLoads)
            AddLoad(pLoads, l.nKind, pMembers->GetAt(i), l.x1, l.extent, 5.0f + float(i % 7));
}

SEditorBeam MakeEditorBeam(CBenchApp& app)
{
    SEditorBeam beam;
    const bool bOpened = app.OpenAnotherBeam([&beam](CBjelkeDocument& document) {
        beam.pDocument = &document;
        BuildEditorBeam(*document.GetRun());
    });
    if (!bOpened)
        return SEditorBeam{};
    beam.pView = MakeDrawView(beam.pDocument, 1000, 400);
    beam.pView->SetViewFlags(CQvDrawView::kGridX | kBeamGeometryEditable | kBeamLoadsEditable | kBeamLoadsShown);
    beam.pView->SetSnap(TRUE);
    beam.pView->SetGridStep(100.0f);
    // The load figure stands on top.
    beam.pLoads = new CLoadFigure(5000.0f, 50000.0f, 500.0f);
    beam.pView->AddFigure(beam.pLoads);
    beam.pFigure = new CBeamFigure(beam.pDocument->GetRun()->Program(), 5000.0f, 50000.0f, 500.0f, FALSE);
    beam.pView->AddFigure(beam.pFigure);
    beam.pFigure->CreateSpreadInfos();
    beam.pFigure->SetLoadFigure(beam.pLoads);
    beam.pFigure->BuildObjects();
    beam.pLoads->CreateSpreadInfos();
    beam.pLoads->SetLoadCase(beam.pDocument->GetRun()->List(QVL_LOADCASES)->GetAt(0));
    beam.pView->OnInitialUpdate();
    beam.pView->SetTool(new CBeamSelectTool, TRUE);
    for (int i = 0; i < 20; ++i)
        CUiSession::ProcessPendingEvents();
    beam.pView->UpdateWindow();
    return beam;
}

void Press(CQvDrawView* pView, POINT point)
{
    pView->SendMessage(QVM_DEFERREDLBUTTONDOWN, 0,
                       reinterpret_cast<LPARAM>(new CQvMouseData(MK_LBUTTON, point.x, point.y)));
}

void MoveTo(CQvDrawView* pView, POINT point, UINT nKeys = MK_LBUTTON)
{
    pView->SendMessage(WM_MOUSEMOVE, nKeys, MAKELPARAM(WORD(point.x), WORD(point.y)));
}

void Release(CQvDrawView* pView, POINT point)
{
    pView->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(WORD(point.x), WORD(point.y)));
}

// One mouse step of a drag of the first span's end by its handle: the
// select tool stretches the span, every later support and load follows,
// and the view repaints what changed.
void BM_SpanEndDragStep100Spans300Loads(benchmark::State& state)
{
    CBenchApp* pApp = App();
    if (pApp && !g_editorBeam.pDocument)
        g_editorBeam = MakeEditorBeam(*pApp);
    const SEditorBeam& beam = g_editorBeam;
    if (!beam.pView) {
        state.SkipWithError("no beam in the editor");
        return;
    }
    if (beam.pFigure->GetSpanCount() != kEditorSpans || beam.pLoads->GetLoadCount() != 3 * kEditorSpans) {
        state.SkipWithError("the editor does not show 100 spans and 300 loads");
        return;
    }
    CQvDrawView* pView = beam.pView;
    const POINT body = beam.pFigure->FigureToDevice(CQvPoint(2500.0f, -75.0f));
    Press(pView, body);
    Release(pView, body);
    CQvDrawObject* pBody = beam.pFigure->GetSpanAt(0)->FindDrawObject(0);
    if (beam.pFigure->GetSelectionCount() != 1 || !pBody) {
        state.SkipWithError("the first span is not selected");
        return;
    }
    pView->UpdateWindow();
    const POINT corner = pBody->GetHandle(3);
    POINT point{corner.x + 2, corner.y + 2};
    Press(pView, point);
    // The first move starts the drag.
    point.x += 10;
    MoveTo(pView, point);
    pView->UpdateWindow();
    const float before = beam.pFigure->GetSpanAt(kEditorSpans - 1)->GetStartX();
    int step = 7;
    for (auto _ : state) {
        point.x += step;
        step = -step;
        MoveTo(pView, point);
        pView->UpdateWindow();
    }
    point.x += 7;
    MoveTo(pView, point);
    if (beam.pFigure->GetSpanAt(kEditorSpans - 1)->GetStartX() == before)
        state.SkipWithError("the later supports did not follow");
    Release(pView, point);
    pView->UpdateWindow();
}
BENCHMARK(BM_SpanEndDragStep100Spans300Loads)->Unit(benchmark::kMillisecond)->Iterations(200);

// The load figure of a load case with a load on each of the 200 spans,
// uniform, point and trapezoidal loads in turn: building it, drawing it,
// and one mouse step of a load moved along the beam.
CLoadFigure* LoadFigureOf200Spans(CBenchApp& app)
{
    BeamFigureOf200Spans(app);
    CStatBjelkQvRec* pRun = app.Document()->GetRun();
    CQvRecordList* pMembers = pRun->List(QVL_MEMBERS);
    CQvRecordList* pCases = pRun->List(QVL_LOADCASES);
    static CQvRecord* pCase = nullptr;
    static std::unique_ptr<CLoadFigure> pFigure;
    if (pFigure)
        return pFigure.get();
    pCase = pCases->GetRecordAt(pCases->AddTail());
    CQvRecordList* pLoads = pCase->GetChildListById(QVL_SINGLELOADS);
    constexpr int kKinds[] = {CEnkLastQvRec::kindUniform, CEnkLastQvRec::kindPoint, CEnkLastQvRec::kindTrapezoid};
    for (int i = 0; i < kFigureSpans; ++i) {
        const int nKind = kKinds[i % 3];
        AddLoad(pLoads, nKind, pMembers->GetAt(i), 1000.0f, 2000.0f, 5.0f + float(i % 7))
            ->SetFieldInt(nKind, CEnkLastQvRec::fldKind);
    }
    pFigure = std::make_unique<CLoadFigure>(5000.0f, 50000.0f, 500.0f);
    pFigure->SetFallbackDocument(app.Document());
    pFigure->CreateSpreadInfos();
    pFigure->SetLoadCase(pCase);
    return pFigure.get();
}

void BM_LoadFigureBuild200Spans(benchmark::State& state)
{
    CBenchApp* pApp = StartedApp(state);
    if (!pApp)
        return;
    CLoadFigure* pFigure = LoadFigureOf200Spans(*pApp);
    for (auto _ : state)
        pFigure->BuildObjects();
    if (pFigure->GetLoadCount() != kFigureSpans || !pFigure->GetLoadObject(kFigureSpans - 1))
        state.SkipWithError("the figure lacks loads");
}
BENCHMARK(BM_LoadFigureBuild200Spans)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_LoadFigureDraw200Spans(benchmark::State& state)
{
    CBenchApp* pApp = StartedApp(state);
    if (!pApp)
        return;
    CLoadFigure* pFigure = LoadFigureOf200Spans(*pApp);
    CImageDC image(1000, 400);
    CClientDCDrawing drawing(&image, FALSE, 1000, 400);
    for (auto _ : state)
        pFigure->Draw(&drawing);
}
BENCHMARK(BM_LoadFigureDraw200Spans)->Unit(benchmark::kMicrosecond)->Iterations(50);

void BM_LoadFigureMoveStep200Spans(benchmark::State& state)
{
    CBenchApp* pApp = StartedApp(state);
    if (!pApp)
        return;
    CLoadFigure* pFigure = LoadFigureOf200Spans(*pApp);
    CLoadDrawObject* pLoad = pFigure->GetLoadObject(kFigureSpans - 2);
    int n = 0;
    for (auto _ : state)
        pLoad->OnMoved(CQvSize{n++ % 2 ? 100.0f : -100.0f, 0.0f});
}
BENCHMARK(BM_LoadFigureMoveStep200Spans)->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    CUiSession session(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_pFigure.reset();
    if (g_editorBeam.pView)
        g_editorBeam.pView->DestroyWindow();
    if (g_diagramBeam.pView)
        g_diagramBeam.pView->DestroyWindow();
    g_pApp.reset();
    std::filesystem::remove_all(std::filesystem::temp_directory_path() / "beamviews_bench");
    return 0;
}
