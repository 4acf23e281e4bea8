/*
 * Drives the form in the alpha pane for the list tests: brings command states up to date, clicks
 * the navigation bar, and reads grid cells, controls and the focus. The form and its grid are
 * looked up on each call, so the helpers follow a form that was replaced. Reading headers or cells
 * needs a form with a grid on display.
 */
#include "tests/beamviews/lists/BeamListsTestSupport.h"

#include "framework/forms/ListOrItemView.h"
#include "framework/grid/SpreadControl.h"
#include "platform/ui/UiTest.h"
#include "resources/framework_resourcesIds.h"

void BeamListsFixture::SetUp()
{
    BeamViewsFixture::SetUp();
    CUiTest::ActivateTopLevel(app->Main());
}

CListOrItemView* BeamListsFixture::Form() const
{
    return Frame() ? dynamic_cast<CListOrItemView*>(Frame()->GetAlfaView()) : nullptr;
}

std::array<bool, BeamListsFixture::navCount> BeamListsFixture::NavStates()
{
    // Sends the idle update by hand, since a test may read the bar before the message loop goes
    // idle.
    Frame()->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE);
    CUiTest::ProcessEvents();
    std::array<bool, navCount> states{};
    for (int i = 0; i < navCount; ++i)
        states[std::size_t(i)] = CUiTest::GetToolButton(&Form()->GetNavBar(), i).bEnabled != FALSE;
    return states;
}

void BeamListsFixture::ClickNav(int nButton)
{
    // A button still disabled from before would not take the click.
    Frame()->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE);
    CUiTest::ProcessEvents();
    CUiTest::ClickToolButton(&Form()->GetNavBar(), nButton);
    CUiTest::ProcessEvents();
}

CSpreadControl* BeamListsFixture::Grid() const
{
    return Form() ? dynamic_cast<CSpreadControl*>(Form()->GetDlgItem(IDC_QV_OBJECT_GRID)) : nullptr;
}

std::vector<std::string> BeamListsFixture::Headers() const
{
    std::vector<std::string> headers;
    for (long nCol = 1; nCol <= Grid()->GetColCount(); ++nCol)
        headers.push_back(Cell(nCol, 0));
    return headers;
}

std::string BeamListsFixture::Cell(long nCol, long nRow) const
{
    return static_cast<const char*>(Grid()->GetCellText(nCol, nRow));
}

CWnd* BeamListsFixture::Focused() const
{
    return CWnd::GetFocus();
}

std::string BeamListsFixture::Shown(int nId) const
{
    CWnd* pControl = Form()->GetDlgItem(nId);
    // A missing control reads as empty text, the same as a blank one.
    return pControl ? std::string(static_cast<const char*>(pControl->GetWindowText())) : std::string();
}
