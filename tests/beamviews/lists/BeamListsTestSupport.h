#pragma once
// The beam's list views and forms as the user works them: the form in the
// alpha pane, its navigation bar with the commands' states as the frame's
// idle update leaves them, and its grid.

#include "tests/beamviews/BeamViewsTestSupport.h"

#include <array>

class CListOrItemView;
class CSpreadControl;

class BeamListsFixture : public BeamViewsFixture {
protected:
    // The main window is the active one, as on the user's screen.
    void SetUp() override;

    // The buttons of the navigation bar in their order.
    enum : int { navPrevious, navOverview, navNew, navEdit, navDelete, navNext, navCount };

    CListOrItemView* Form() const;
    template <class TView>
    TView* FormAs() const
    {
        return dynamic_cast<TView*>(Form());
    }
    // The enabled state of the six buttons after the idle update.
    std::array<bool, navCount> NavStates();
    void ClickNav(int nButton);
    CSpreadControl* Grid() const;
    // The grid's header row, from column 1.
    std::vector<std::string> Headers() const;
    // The text shown by a grid cell (1-based).
    std::string Cell(long nCol, long nRow) const;
    // The window with the keyboard focus and its selection, when an edit.
    CWnd* Focused() const;
    std::string Shown(int nId) const;
};
