// "Generer kombinasjoner" on a calculated steel beam of 100 spans of 3 m
// in the steel program's window, its object tree shown with the result
// branch: the self-weight and a live load of 10 kN/m on every span, the
// live load dominant, both limit states ticked in the dialog, OK. Each
// round builds and calculates a new document outside the timing; the
// generation, until the tree is up to date, is timed.
#include "beamviews/combinations/KombGenererDial.h"
#include "framework/binding/QvMessages.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/ScriptedDialogResponder.h"
#include "platform/ui/UiSession.h"
#include "programs/kelvra/app/QvVuradeelkApp.h"
#include "programs/kelvra/app/QvVuradeelkDoc.h"
#include "programs/kelvra/frame/QvStaalBjelkeTreeCView.h"
#include "programs/kelvra/frame/VuraDeelk3WaySplitter.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "programs/kelvra/model/VuraDeeBerRec.h"
#include "resources/beamcombinations_resourcesIds.h"
#include "statics/beam/combinations/KombinasjonerKBList.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/beam/loads/LasterKBList.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/geometry/StaalGeomKBList.h"
#include "steel/geometry/StalGeomKBInfo.h"
#include "steel/geometry/StalGeomKBRec.h"
#include "steel/tables/ProLibProfil.h"
#include "tests/support/ScratchFolderApp.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int kSpans = 100;
constexpr float kSpanLength = 3000.0f; // mm
constexpr float kLiveLoad = 10.0f;     // kN/m
constexpr const char* kProfil = "IPE 300";
// Only the span lengths are written with these flags; the other fields set in BuildBeam go through
// the plain setters.
constexpr DWORD kUserEntry = QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER | QVP_USERENTRY;

using CKelvraBenchApp = CScratchFolderApp<CQvVuradeelkApp>;

// A null m_pMainWnd gives null here too, so callers need one test for a missing window and for one
// of another type.
CMDIFrameWnd* MainOf(const CKelvraBenchApp& app)
{
    return dynamic_cast<CMDIFrameWnd*>(app.m_pMainWnd);
}

// Looked up anew on each call, because every round opens another document; null without a main
// window or an active child of this type.
CVuraDeelk3WaySplitter* FrameOf(const CKelvraBenchApp& app)
{
    CMDIFrameWnd* pMain = MainOf(app);
    return pMain ? dynamic_cast<CVuraDeelk3WaySplitter*>(pMain->MDIGetActive()) : nullptr;
}

// The spans on one geometry of the profile, the self-weight and the live
// load on every span, and the combinations of both limit states generated
// once; false when something is missing.
bool BuildBeam(CStaalBjelkeQvRec& run, CProLibProfil& profil)
{
    auto* pGeometries = dynamic_cast<CStaalGeomKBList*>(run.List(QVL_GEOMETRIES));
    auto* pCases = dynamic_cast<CLasterKBList*>(run.List(QVL_LOADCASES));
    if (!pGeometries || !pCases)
        return false;
    pGeometries->NewGeometry();
    auto* pGeometry = dynamic_cast<CStalGeomKBRec*>(pGeometries->GetAt(pGeometries->GetCount() - 1));
    CStalGeomKBInfo info;
    info.SetRecord(pGeometry);
    if (!info.ApplyProfil(&profil))
        return false;
    // Fetched again after ApplyProfil, so that the spans below link to the record that stands last
    // in the list at that point.
    pGeometry = dynamic_cast<CStalGeomKBRec*>(pGeometries->GetAt(pGeometries->GetCount() - 1));
    CQvRecordList* pMembers = run.List(QVL_MEMBERS);
    for (int i = 0; i < kSpans; ++i) {
        auto* pSpan = dynamic_cast<CStavQvElem*>(pMembers->GetRecordAt(pMembers->AddTail()));
        if (!pSpan || !pSpan->PutFieldFloat(kSpanLength, kUserEntry, nullptr, CStavQvElem::fldLength))
            return false;
        pSpan->SetAvsnittGeometri(pGeometry, FALSE);
    }
    // The self-weight is added only to an empty list; a case that is already there is used as it
    // stands and gets its category below.
    if (pCases->GetCount() == 0 && !pCases->AddSelfWeight())
        return false;
    pCases->GetAt(0)->SetFieldInt(CLastKBRec::categorySelfWeight, CLastKBRec::fldCategory);
    auto* pLive = dynamic_cast<CLastKBRec*>(pCases->GetRecordAt(pCases->AddTail()));
    if (!pLive)
        return false;
    pLive->SetFieldString("Q", CLastQvRec::fldName);
    pLive->SetFieldInt(CLastKBRec::categoryB, CLastKBRec::fldCategory);
    pLive->SetFieldBool(TRUE, CLastKBRec::fldDominant);
    CQvRecordList* pLoads = pLive->GetChildListById(QVL_SINGLELOADS);
    // Load i is linked to member i, so the single live case ends up with 100 loads.
    for (int i = 0; i < kSpans; ++i) {
        CQvRecord* pLoad =
            pLoads->GetRecordAt(pLoads->AddTail(CLastKBRec::CreateLoadOfKind(CEnkLastQvRec::kindUniform)));
        pLoad->SetFieldRecord(pMembers->GetAt(i), CEnkLastQvRec::fldMember);
        pLoad->SetFieldFloat(kLiveLoad, CEnkLastQvRec::fldValue);
        pLoad->SetFieldInt(2, CEnkLastQvRec::fldDirection);
    }
    auto* pCombinations = dynamic_cast<CKombinasjonerKBList*>(run.List(QVL_COMBINATIONS));
    // The counts double as a check of the input: one self-weight and one live load must give
    // exactly 2 and then 3, and any other number fails the build. The second generation does not
    // run when the first returns something else.
    return pCombinations && pCombinations->GenerateBruddKombinasjoner(FALSE) == 2
           && pCombinations->GenerateBrukKombinasjoner(FALSE) == 3;
}

// A new steel beam in its window, built, then calculated as a run of the
// program does it (the views locked around the calculation); its
// document, none when that failed.
CQvVuradeelkDoc* NewCalculatedBeam(CKelvraBenchApp& app)
{
    app.StartProgramKind(EProgramKind::steel);
    // The events of the start are worked off before the active child window is looked up.
    CUiSession::ProcessPendingEvents();
    CVuraDeelk3WaySplitter* pFrame = FrameOf(app);
    // A null at any step is carried on to the test below, so a missing window, document, run or
    // profile ends in the same return.
    auto* pDocument = pFrame ? dynamic_cast<CQvVuradeelkDoc*>(pFrame->GetDocument()) : nullptr;
    CStaalBjelkeQvRec* pRun = pDocument ? pDocument->GetSteelRun() : nullptr;
    CProLibProfil* pProfil = app.FindOpenProfilByName(kProfil);
    if (!pRun || !pProfil || !BuildBeam(*pRun, *pProfil))
        return nullptr;
    if (auto* pOptions = dynamic_cast<CVuraDeeBerRec*>(pDocument->GetCalcSettings()))
        pOptions->SetSteelCheck(TRUE, TRUE);
    pDocument->SetWarningsOn(FALSE);
    // Begin and end are sent as a pair whatever the calculation answers; its flags are tested only
    // in the return, so a failed run does not leave the views locked.
    pDocument->SendMessageToViews(QVM_CALCBEGIN);
    const int nRunFlags = pDocument->CalculateResults();
    pDocument->SendMessageToViews(QVM_CALCEND);
    // Events left waiting by the calculation are handled here, before the caller starts the clock.
    CUiSession::ProcessPendingEvents();
    return nRunFlags != 0 ? pDocument : nullptr;
}

// Counts the item, its following siblings and everything below them; 0 for a null item. Siblings
// are walked in the loop and children by recursion: a root with two children, one of which has a
// child of its own, gives 1 + (1 + 1) + 1 = 4.
int CountItems(const CTreeItemRef& first)
{
    int nItems = 0;
    for (CTreeItemRef item = first; !item.IsNull(); item = item.GetNextSibling())
        nItems += 1 + CountItems(item.GetChild());
    return nItems;
}

void BM_GenerateOnCalculatedBeam(benchmark::State& state, CKelvraBenchApp* pApp)
{
    double treeItems = 0.0;
    double combinations = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        CQvVuradeelkDoc* pDocument = NewCalculatedBeam(*pApp);
        CVuraDeelk3WaySplitter* pFrame = FrameOf(*pApp);
        auto* pTree = pFrame ? dynamic_cast<CQvStaalBjelkeTreeCView*>(pFrame->GetTreeView()) : nullptr;
        // SkipWithError does not leave the loop by itself, hence the break. It also keeps the null
        // pointers from being used below.
        if (!pDocument || !pTree || pTree->GetResultState() == 0) {
            state.SkipWithError("no calculated beam with its result branch");
            break;
        }
        // Counted before the generation, so tree_items tells the size of the tree that the timed
        // step starts from.
        treeItems += CountItems(pTree->GetRootItem());
        {
            // The dialog goes before its document, as the list view's does.
            CScriptedDialogResponder dialogs;
            // The answer must be in place before DoModal, which would otherwise wait for a user:
            // it ticks both boxes and closes with OK.
            dialogs.Script([](CDialog& dialog) {
                dialog.CheckDlgButton(IDC_KOMBGEN_ULTIMATE, BST_CHECKED);
                dialog.CheckDlgButton(IDC_KOMBGEN_SERVICEABILITY, BST_CHECKED);
                return IDOK;
            });
            // Constructed while the clock stands still, so only showing, answering and handling
            // the dialog is measured.
            CKombGenererDial dialog(pDocument->GetSteelRun(), pFrame);
            state.ResumeTiming();

            dialog.DoModal();
            CUiSession::ProcessPendingEvents();

            // Stopped inside the block, so the destruction of the dialog and the responder is not
            // timed.
            state.PauseTiming();
        }
        // Read before OnCloseDocument, after which pDocument is not used again.
        combinations += pDocument->GetSteelRun()->List(QVL_COMBINATIONS)->GetCount();
        pDocument->SetModifiedFlag(FALSE);
        pDocument->OnCloseDocument();
        CUiSession::ProcessPendingEvents();
        // The next round opens with PauseTiming, which expects a running clock.
        state.ResumeTiming();
    }
    // The sums run over all rounds and are reported per round; the lower bound of 1 keeps the
    // divisor from being 0.
    const double dRounds = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["tree_items"] = treeItems / dRounds;
    state.counters["combinations"] = combinations / dRounds;
}

// 3 rounds, or as many as QV_GENERATE_ROUNDS says (1 to 10).
benchmark::IterationCount Rounds()
{
    const char* pszRounds = std::getenv("QV_GENERATE_ROUNDS");
    const int nRounds = pszRounds ? std::atoi(pszRounds) : 3;
    // A value out of range is not clamped but replaced by 3: "7" gives 7, "12" gives 3, and text
    // without a leading number gives 3 because atoi returns 0.
    return nRounds >= 1 && nRounds <= 10 ? nRounds : 3;
}

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The platform is chosen before the session exists; the last argument 0 above lets a value
    // already in the environment win.
    CUiSession session(argc, argv);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kelvra_generate_bench";
    // Emptied first, because copy_file throws when its target exists and an earlier run may have
    // left the folder behind.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(QV_STANDARD_TABLE, folder / "stalprofiler.spr");
    ::setenv("VANTO_CONFIG_ROOT", (folder / "settings").c_str(), 1);
    benchmark::Initialize(&argc, argv);
    {
        // The inner block destroys the application while the session still lives and before its
        // folder is removed.
        auto pApp = std::make_unique<CKelvraBenchApp>(folder.string());
        if (!pApp->InitInstance()) {
            std::fprintf(stderr, "the program did not start\n");
            return 1;
        }
        CUiSession::ProcessPendingEvents();
        // The lambda holds pApp by reference, so the benchmarks must run before this block ends.
        // The fixed iteration count keeps the library from choosing its own number of these costly
        // rounds.
        benchmark::RegisterBenchmark("BM_GenerateOnCalculatedBeam",
                                     [&pApp](benchmark::State& state) { BM_GenerateOnCalculatedBeam(state, pApp.get()); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(Rounds());
        benchmark::RunSpecifiedBenchmarks();
        pApp->CloseWindows();
        pApp->ExitInstance();
    }
    benchmark::Shutdown();
    std::filesystem::remove_all(folder);
    return 0;
}
