/*
 * Drives the result views through the user's own paths: a beam is calculated from the menu, a tree
 * node is clicked, and the view then in the alpha pane is read back. The view, its grid and its
 * controls are looked up anew on each call, so nothing is kept from a view that a click has
 * replaced. A calculation must come first, then a node click, before the grid can be read.
 */
#include "tests/beamviews/results/ResultViewsTestSupport.h"

#include "framework/forms/ListOrItemView.h"
#include "framework/grid/SpreadControl.h"
#include "platform/ui/UiTest.h"
#include "resources/beamresults_resourcesIds.h"
#include "tests/support/TreeItemClick.h"

void ResultViewsFixture::SetUp()
{
    PropertiesFixture::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so it must be checked
    // here before app is used.
    ASSERT_FALSE(HasFatalFailure());
    CUiTest::ActivateTopLevel(app->Main());
}

void ResultViewsFixture::CalculateWith(std::initializer_list<SCombination> combinations)
{
    LoadCase("Nyttelast", 5.0f);
    for (const SCombination& c : combinations)
        Combination(c.pszName, c.nType, c.factor);
    // The answer is queued before the menu command, which may open its dialog before returning.
    dialogs.Script(IDOK);
    Choose('d', "B&eregning...");
    CUiTest::ProcessEvents();
}

CTreeItemRef ResultViewsFixture::ItemAt(std::initializer_list<const char*> path) const
{
    CTreeItemRef item = Tree()->GetRootItem();
    for (const char* pszText : path) {
        // Once a step fails, the null item is carried through the rest of the path; an empty path
        // gives the root.
        item = item.IsNull() ? item : item.GetChild();
        item = item.IsNull() ? item : item.FindByText(pszText);
    }
    return item;
}

void ResultViewsFixture::ClickNode(std::initializer_list<const char*> path)
{
    // The path needs at least one text, as the failure messages read its last.
    const CTreeItemRef item = ItemAt(path);
    ASSERT_TRUE(ClickTreeItem(item)) << *(path.end() - 1);
    // A passive item passes the selection on to its first child.
    const CTreeItemRef selected = Tree()->GetSelectedItem();
    EXPECT_TRUE(selected == item || selected.IsDescendantOf(item)) << *(path.end() - 1) << ", not "
                                                                    << selected.GetText();
}

std::vector<std::string> ResultViewsFixture::ChildTexts(std::initializer_list<const char*> path) const
{
    std::vector<std::string> texts;
    const CTreeItemRef item = ItemAt(path);
    // A missing node and a node without children both give an empty list.
    for (CTreeItemRef child = item.IsNull() ? item : item.GetChild(); !child.IsNull(); child = child.GetNextSibling())
        texts.emplace_back(static_cast<const char*>(child.GetText()));
    return texts;
}

CQvFormView* ResultViewsFixture::Alfa() const
{
    return Frame() ? dynamic_cast<CQvFormView*>(Frame()->GetAlfaView()) : nullptr;
}

CSpreadControl* ResultViewsFixture::ResultGrid() const
{
    // The first id that is a grid in the current view wins.
    for (const int nId : {IDC_KB_SPAN_FORCE_GRID, IDC_KB_SECTION_FORCE_GRID, IDC_KB_DISPLACEMENT_GRID,
                          IDC_KB_SUPPORT_FORCE_GRID})
        if (auto* pGrid = Alfa() ? dynamic_cast<CSpreadControl*>(Alfa()->GetDlgItem(nId)) : nullptr)
            return pGrid;
    return nullptr;
}

std::string ResultViewsFixture::Cell(long nCol, long nRow) const
{
    return static_cast<const char*>(ResultGrid()->GetCellText(nCol, nRow));
}

std::vector<std::string> ResultViewsFixture::Headers() const
{
    std::vector<std::string> headers;
    // Column 0 is included, so an index in the result equals the grid's column number: 4 columns
    // give 5 texts.
    for (long nCol = 0; nCol <= ResultGrid()->GetColCount(); ++nCol)
        headers.push_back(Cell(nCol, 0));
    return headers;
}

std::string ResultViewsFixture::Title() const
{
    return Shown(IDC_KB_RESULT_TITLE);
}

std::string ResultViewsFixture::Shown(int nId) const
{
    CWnd* pControl = Alfa() ? Alfa()->GetDlgItem(nId) : nullptr;
    return pControl ? std::string(static_cast<const char*>(pControl->GetWindowText())) : std::string();
}

std::array<bool, ResultViewsFixture::navCount> ResultViewsFixture::NavStates()
{
    // MFC normally updates the buttons when idle; sending the message brings their enabled states
    // up to date before they are read.
    Frame()->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE);
    CUiTest::ProcessEvents();
    std::array<bool, navCount> states{};
    // With any other kind of view, every state stays false.
    auto* pForm = dynamic_cast<CListOrItemView*>(Alfa());
    for (int i = 0; pForm && i < navCount; ++i)
        states[std::size_t(i)] = CUiTest::GetToolButton(&pForm->GetNavBar(), i).bEnabled != FALSE;
    return states;
}

void ResultViewsFixture::ClickNav(int nButton)
{
    Frame()->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE);
    CUiTest::ProcessEvents();
    auto* pForm = dynamic_cast<CListOrItemView*>(Alfa());
    ASSERT_NE(pForm, nullptr);
    CUiTest::ClickToolButton(&pForm->GetNavBar(), nButton);
    CUiTest::ProcessEvents();
}
