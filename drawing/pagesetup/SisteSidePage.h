#pragma once
// CSisteSidePage: the page set-up page "Siste side": the text of the last page.

#include "drawing/pagesetup/UtskriftPropPage.h"

class CSisteSidePage : public CUtskriftPropPage {
    DECLARE_DYNAMIC(CSisteSidePage)
public:
    CSisteSidePage();
};
