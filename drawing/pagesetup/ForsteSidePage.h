#pragma once
// CForsteSidePage: the page set-up page "Første side": what the first page of a
// printout holds, with its project and document headings and signature.

#include "drawing/pagesetup/UtskriftPropPage.h"

class CForsteSidePage : public CUtskriftPropPage {
    DECLARE_DYNAMIC(CForsteSidePage)
public:
    CForsteSidePage();
};
