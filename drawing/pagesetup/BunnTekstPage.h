#pragma once
// CBunnTekstPage: the page set-up page "Bunntekst": the footer text and rules.

#include "drawing/pagesetup/UtskriftPropPage.h"

class CBunnTekstPage : public CUtskriftPropPage {
    DECLARE_DYNAMIC(CBunnTekstPage)
public:
    CBunnTekstPage();
};
