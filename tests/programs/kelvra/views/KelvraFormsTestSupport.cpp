/*
 * Builds the windows and the application that the form tests run in, and drives the controls with
 * simulated mouse and keys. SetUp starts the application on a table copied into the test's folder
 * and makes the document; Place then puts a view over that document and notes its frame and record
 * for TearDown. The input helpers process pending events before returning, so a test can check the
 * records straight after them.
 */
#include "tests/programs/kelvra/views/KelvraFormsTestSupport.h"

#include "framework/forms/QvFormView.h"
#include "framework/records/QvDataSource.h"
#include "framework/tree/QvChangeView.h"
#include "platform/core/VirtualKeys.h"
#include "platform/grid/GridTest.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/Edit.h"
#include "platform/ui/UiTest.h"

#include <cstdlib>
#include <filesystem>

const CResourceModule& QvBeamViewsResources();
const CResourceModule& QvBeamCombinationsResources();
const CResourceModule& QvBeamTablesResources();
const CResourceModule& QvBeamSegmentsResources();
const CResourceModule& QvBeamFiguresResources();
const CResourceModule& QvBeamAppResources();
const CResourceModule& QvSteelgeomViewsResources();
const CResourceModule& QvProLibResources();
const CResourceModule& QvKelvraFormsResources();

// The resource scopes are members, so they open before SetUp runs and close only after TearDown.
KelvraFormsTest::KelvraFormsTest()
    : beamViews(QvBeamViewsResources()), beamCombinations(QvBeamCombinationsResources()),
      beamTables(QvBeamTablesResources()), beamSegments(QvBeamSegmentsResources()),
      beamFigures(QvBeamFiguresResources()), beamApp(QvBeamAppResources()),
      geometryViews(QvSteelgeomViewsResources()), tables(QvProLibResources()), forms(QvKelvraFormsResources())
{
}

void KelvraFormsTest::SetUp()
{
    std::filesystem::copy_file(QV_STANDARD_TABLE, dir / "stalprofiler.spr");
    stalApp.emplace(dir.path());
    // A failed assertion leaves only SetUp, with doc not yet made, so derived fixtures check
    // HasFatalFailure before they use it.
    ASSERT_TRUE(stalApp->InitInstance());
    ASSERT_TRUE(stalApp->EnsureStandardTable());
    doc = SteelBeam(2, 6000.0f);
}

void KelvraFormsTest::TearDown()
{
    for (CFrameWnd* pShown : m_frames)
        pShown->DestroyWindow(); // the frame deletes itself and its view
    // No tree owns the change views here.
    for (CQvDataSource* pRecord : m_shown)
        pRecord->RemoveAllChangeViews(true);
    // The records in m_shown belong to the document, so it is released only after their change
    // views are removed.
    doc.reset();
    stalApp->CloseWindows();
}

void KelvraFormsTest::Place(CView* pView, CQvDataSource* pRecord, int nKind, int cx, int cy)
{
    pFrame = m_frames.emplace_back(new CFrameWnd);
    pFrame->Create("Kelvra", WS_OVERLAPPEDWINDOW, RECT{20, 20, 20 + cx, 20 + cy}, nullptr, 0);
    CCreateContext context;
    context.m_pCurrentDoc = doc.get();
    // The view is smaller than its frame to leave room for caption and borders: the default 760 by
    // 520 gives 740 by 480.
    pView->Create(nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, cx - 20, cy - 40}, pFrame, AFX_IDW_PANE_FIRST,
                  &context);
    pView->OnInitialUpdate();
    m_shown.push_back(pRecord);
    // A view of another class is shown without a change view.
    if (auto* pForm = dynamic_cast<CQvFormView*>(pView))
        pForm->OnChangeView(pRecord->GetChangeView(nKind));
    pFrame->SetActiveView(pView);
    pFrame->ShowWindow(SW_SHOW);
    CUiTest::ProcessEvents();
}

void KelvraFormsTest::TypeInto(CWnd* pEdit, const char* pszText)
{
    auto* pBox = dynamic_cast<CEdit*>(pEdit);
    // A null pointer fails here as well as a window that is not an edit.
    ASSERT_TRUE(pBox);
    CUiTest::Focus(pBox);
    // Selects the whole text, so that the typing replaces it.
    pBox->SetSel(0, -1);
    CUiTest::TypeText(pBox, pszText);
    CUiTest::PressKey(pBox, VK_TAB);
    CUiTest::ProcessEvents();
}

void KelvraFormsTest::ChooseItem(CWnd* pCombo, int n)
{
    CUiTest::Focus(pCombo);
    // Starts from the first item whatever was chosen before: n = 3 is Home and three Downs, n = 0
    // Home alone.
    CUiTest::PressKey(pCombo, VK_HOME);
    for (int i = 0; i < n; ++i)
        CUiTest::PressKey(pCombo, VK_DOWN);
    CUiTest::ProcessEvents();
}

void KelvraFormsTest::TypeIntoCell(CWnd* pGrid, long nCol, long nRow, const char* pszText)
{
    CUiTest::Focus(pGrid);
    CGridTest::ClickCell(pGrid, nCol, nRow);
    CUiTest::TypeToFocus(pszText);
    CUiTest::PressFocusKey(VK_RETURN);
    CUiTest::ProcessEvents();
}

void KelvraFormsTest::TypeIntoCellByKeys(CWnd* pGrid, long nCol, long nRow, const char* pszText)
{
    CUiTest::Focus(pGrid);
    CGridTest::ClickCell(pGrid, 1, nRow);
    // Column 1 already has the click, so column 5 takes four presses.
    for (long n = 1; n < nCol; ++n)
        CUiTest::PressKey(pGrid, VK_RIGHT);
    CUiTest::TypeToFocus(pszText);
    CUiTest::PressFocusKey(VK_RETURN);
    CUiTest::ProcessEvents();
}

// A null window gives an empty string, just as a window without text does.
std::string KelvraFormsTest::Text(CWnd* pWnd)
{
    CString text;
    if (pWnd)
        pWnd->GetWindowText(text);
    return static_cast<const char*>(text);
}

void KelvraFormsTest::Screenshot(CWnd* pWnd, const char* pszName)
{
    if (const char* pszDir = std::getenv("QV_SCREENSHOT_DIR"))
        CUiTest::SaveScreenshot(pWnd, (std::string(pszDir) + "/" + pszName).c_str());
}
