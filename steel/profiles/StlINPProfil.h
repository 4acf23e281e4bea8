#pragma once
// CStlINPProfil: the rolled I with sloped inner flange faces (INP/IPN). Its
// section values are always the table's: the parallel-flange formulas of
// the I do not describe the sloped flanges, so nothing is computed or
// compared. The derived surface and shear area are filled where the table
// leaves them 0, as for any I.

#include "steel/profiles/StlProfil_I.h"

class CStlINPProfil : public CStlProfil_I {
    DECLARE_SERIAL(CStlINPProfil)
public:
    void ComputeSectionValues() override {}
};
