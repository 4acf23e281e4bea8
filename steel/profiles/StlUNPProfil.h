#pragma once
// CStlUNPProfil: the rolled channel with sloped flanges (UNP/UPN). Its
// section values are always the table's; the derived surface and shear
// area are filled where the table leaves them 0, as for any channel.

#include "steel/profiles/StlProfil_U.h"

class CStlUNPProfil : public CStlProfil_U {
    DECLARE_SERIAL(CStlUNPProfil)
public:
    void ComputeSectionValues() override {}
};
