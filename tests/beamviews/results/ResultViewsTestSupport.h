#pragma once
// The result views of a calculated beam as the user reads them: a beam of
// three spans with a load case, combinations of the limit states a test
// asks for, calculated through the menu; nodes of the object tree clicked
// by their path, the view of the alpha pane, its grid, its title and the
// navigation bar.

#include "tests/beamviews/properties/PropertiesTestSupport.h"

#include "framework/forms/QvFormView.h"

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

class CListOrItemView;
class CSpreadControl;

// The nodes of the result branch of the object tree.
inline const char* const kResults = "Statikkresultater";
inline const char* const kExtremes = "Ekstremverdier";
inline const char* const kSingle = "Enkeltkombinasjoner";
inline const char* const kVertical = "Snittkrefter vertikalt";
inline const char* const kHorizontal = "Snittkrefter horisontalt";
inline const char* const kDisplacement = "Forskyvning";
inline const char* const kSupports = "Oppleggskrefter";

class ResultViewsFixture : public PropertiesFixture {
protected:
    void SetUp() override;

    struct SCombination {
        const char* pszName;
        int nType;
        float factor;
    };
    // A load case of 5 kN/m with the combinations, calculated through the
    // menu; a run without combinations to calculate is left uncalculated.
    void CalculateWith(std::initializer_list<SCombination> combinations);

    // The item at the path of texts from the root (each found below the
    // one before); clicked with the mouse.
    CTreeItemRef ItemAt(std::initializer_list<const char*> path) const;
    void ClickNode(std::initializer_list<const char*> path);
    // The texts of the item's children.
    std::vector<std::string> ChildTexts(std::initializer_list<const char*> path) const;

    CQvFormView* Alfa() const;
    template <class TView>
    TView* AlfaAs() const
    {
        return dynamic_cast<TView*>(Alfa());
    }
    CSpreadControl* ResultGrid() const;
    std::string Cell(long nCol, long nRow) const;
    std::vector<std::string> Headers() const;
    // The title field of the view.
    std::string Title() const;
    std::string Shown(int nId) const;
    using PropertiesFixture::Shown;

    enum : int { navPrevious, navOverview, navNew, navEdit, navDelete, navNext, navCount };
    std::array<bool, navCount> NavStates();
    void ClickNav(int nButton);
};
