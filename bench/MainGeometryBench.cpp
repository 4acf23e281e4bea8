// The main geometry of a beam of 200 spans in its form, on the offscreen
// platform: a length typed into the first span, which moves every later
// node and brings both grids up to date, and a paste of the whole main
// geometry, which rebuilds every span and support.
#include "bench/BeamBenchApp.h"
#include "beamviews/tables/BeamTables.h"
#include "beamviews/tables/KnuteOpplKBAlfaView.h"
#include "beamviews/tables/StavKBSpreadControl.h"
#include "framework/binding/QvMessages.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "platform/core/StringTable.h"
#include "platform/grid/GridModel.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/UiSession.h"
#include "platform/ui/ole/OleDataSource.h"
#include "resources/test_beamviews_resourcesIds.h"
#include "statics/app/BjelkeApp.h"
#include "statics/app/BjelkeDocument.h"
#include "statics/app/BjelkeMainFrame.h"
#include "statics/beam/clipboard/BeamClipboard.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/beam/spans/StavKBList.h"
#include "statics/model/KnuteQvElem.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TGeomQvRec.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

const CResourceModule& QvBeamPropertiesResources();

namespace {

constexpr int kSpans = 200;

using CBenchApp = CBeamBenchApp;

CKnuteOpplKBAlfaView* MainGeometryView(const CBenchApp& app)
{
    return dynamic_cast<CKnuteOpplKBAlfaView*>(app.Frame()->GetAlfaView());
}

void BuildBeam(CStatBjelkQvRec& run)
{
    CQvRecordList* pGeometries = run.List(QVL_GEOMETRIES);
    pGeometries->GetRecordAt(pGeometries->AddTail())->SetFieldFloat(10000.0f, CTGeomQvRec::fldArea);
    CQvRecordList* pMembers = run.List(QVL_MEMBERS);
    for (int i = 0; i < kSpans; ++i)
        pMembers->GetRecordAt(pMembers->AddTail())
            ->PutFieldFloat(4000.0f + float(i % 3) * 1000.0f, QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER, nullptr,
                            CStavQvElem::fldLength);
}

// The program with the beam in the main geometry's form; none when it did
// not start.
std::unique_ptr<CBenchApp> MakeApp()
{
    auto pApp = CBeamBenchApp::Start("main_geometry_bench", {&QvBeamTablesResources(), &QvBeamPropertiesResources()});
    if (!pApp)
        return nullptr;
    // The tree takes the beam once it is built.
    pApp->Document()->SendMessageToViews(QVM_CALCBEGIN);
    BuildBeam(*pApp->Document()->GetRun());
    pApp->Document()->SendMessageToViews(QVM_CALCEND);
    pApp->Frame()->ReplaceAlfaView(RUNTIME_CLASS(CKnuteOpplKBAlfaView), TRUE);
    CUiSession::ProcessPendingEvents();
    return MainGeometryView(*pApp) && MainGeometryView(*pApp)->GetSpanGrid() ? std::move(pApp) : nullptr;
}

std::unique_ptr<CBenchApp> g_pApp;

CBenchApp* App()
{
    if (!g_pApp)
        g_pApp = MakeApp();
    return g_pApp.get();
}

// A length typed into "L(mm)" of span 1 and the cell left downwards, as
// the user does; both grids are painted afterwards.
void BM_LengthOfTheFirstSpan(benchmark::State& state)
{
    CBenchApp* pApp = App();
    if (!pApp) {
        state.SkipWithError("the program did not start");
        return;
    }
    CStavKBSpreadControl* pSpans = MainGeometryView(*pApp)->GetSpanGrid();
    CGridModel* pGrid = pSpans->GetGrid();
    CStavQvElem* pLast = dynamic_cast<CStavQvElem*>(pApp->Document()->GetRun()->List(QVL_MEMBERS)->GetAt(kSpans - 1));
    const float before = pLast->GetEndNode()->GetFieldFloat(0);
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        pGrid->MoveActiveCell(1, 1);
        state.ResumeTiming();
        pSpans->SetCellText(n++ % 2 ? "4000" : "4100", 1, 1);
        pSpans->SetCellModified(TRUE);
        pGrid->MoveActiveCell(1, 2);
        CUiSession::ProcessPendingEvents();
    }
    if (pLast->GetEndNode()->GetFieldFloat(0) == before && n % 2 == 1)
        state.SkipWithError("the nodes did not move");
}
BENCHMARK(BM_LengthOfTheFirstSpan)->Unit(benchmark::kMillisecond)->Iterations(40);

// The main geometry copied once and pasted over itself.
void BM_PasteTheMainGeometry(benchmark::State& state)
{
    CBenchApp* pApp = App();
    if (!pApp) {
        state.SkipWithError("the program did not start");
        return;
    }
    auto* pMembers = dynamic_cast<CStavKBList*>(pApp->Document()->GetRun()->List(QVL_MEMBERS));
    const std::unique_ptr<COleDataSource> pData(pMembers->CopyToClipboard());
    const std::vector<BYTE>* pBlock =
        pData ? pData->GetBlock(CBeamClipboard::Format(CBeamClipboard::MainGeometry(pApp->Document()->GetRun()->Program()))) : nullptr;
    if (!pBlock) {
        state.SkipWithError("nothing copied");
        return;
    }
    for (auto _ : state) {
        if (!pMembers->PasteMainGeometry(*pBlock))
            state.SkipWithError("the paste failed");
        pApp->Document()->UpdateAllViews(nullptr, QVM_PASTEHINT, nullptr);
        CUiSession::ProcessPendingEvents();
    }
    if (pMembers->GetCount() != kSpans)
        state.SkipWithError("the beam changed");
}
BENCHMARK(BM_PasteTheMainGeometry)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    CUiSession session(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_pApp.reset();
    std::filesystem::remove_all(std::filesystem::temp_directory_path() / "main_geometry_bench");
    return 0;
}
