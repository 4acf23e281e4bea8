#pragma once
// CToppTekstPage: the page set-up page "Topptekst": what the page header holds,
// with its project and document headings, and its rules.

#include "drawing/pagesetup/UtskriftPropPage.h"

class CToppTekstPage : public CUtskriftPropPage {
    DECLARE_DYNAMIC(CToppTekstPage)
public:
    CToppTekstPage();
};
