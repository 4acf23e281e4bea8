#pragma once
// CStlHEAProfil: the wide-flange I of the HEA table. It is the I under a
// class of its own, so that a document keeps its profiles as HEA profiles.

#include "steel/profiles/StlProfil_I.h"

class CStlHEAProfil : public CStlProfil_I {
    DECLARE_SERIAL(CStlHEAProfil)
};
