// The printed rows of a profile: one group, the name row only when asked,
// then the shape's values in its own order, each through the column of the
// shape's grid info that shows it, with its captions.
#include "tests/steel/ProfilWindowsTestSupport.h"

#include "drawing/layout/QmtPrintFile.h"
#include "framework/binding/QvDataCell.h"
#include "resources/framework_resourcesIds.h"
#include "steel/profiles/StlDobbel_L_Profil.h"
#include "steel/profiles/StlProfil_GEN.h"
#include "steel/profiles/StlProfil_HATT.h"
#include "steel/profiles/StlProfil_HUP.h"
#include "steel/profiles/StlProfil_I.h"
#include "steel/profiles/StlProfil_L.h"
#include "steel/profiles/StlProfil_Ror.h"
#include "steel/profiles/StlProfil_T.h"
#include "steel/profiles/StlProfil_U.h"
#include "steel/profiles/StlUsymm_I_Profil.h"
#include "steel/tables/ProLibProfilTabell.h"
#include "steel/tables/StalProfilKoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using K = CStalProfilKoder;

// A print file that keeps the field of every printed cell.
class CRowsPrintFile : public CQmtPrintFile {
public:
    // The print file calls this for each cell of a group as it prints it. Only the field number is
    // kept, so the list shows the order of the rows regardless of their values and positions.
    void OnGroupCell(int, int, CQvDataCell& cell) override { fields.push_back(cell.GetFieldId()); }
    // Grows for as long as the file lives, so each printing needs a print file of its own.
    std::vector<int> fields;
};

struct SPrintedRows {
    const char* pszShape;
    // The group and the kind choose the table, and the table decides which class of profile is
    // made. No class is named in the cases.
    int nGroup, nKind;
    std::vector<int> fields; // after the name row
};

} // namespace

// Every shape is printed twice, with and without its name. The values and their order must be the
// same both times, and only the leading name row may differ.
TEST(StlProfilPropertyRowsTest, EachShapePrintsItsValuesInItsOwnOrder)
{
    using I = CStlProfil_I;
    using Us = CStlUsymm_I_Profil;
    using Hup = CStlProfil_HUP;
    using L = CStlProfil_L;
    using Ror = CStlProfil_Ror;
    using T = CStlProfil_T;
    using U = CStlProfil_U;
    using G = CStlProfil_GEN;
    const SPrintedRows cases[] = {
        {"I", K::groupI, K::kOwnTableKind,
         {I::fldHeight, I::fldWidth, I::fldFlange, I::fldWeb, I::fldRadius, I::fldSurface, I::fldArea,
          I::fldShearArea, I::fldMass, I::fldIy, I::fldIz, I::fldWy, I::fldWz, I::fldWpy, I::fldWpz, I::fldIt,
          I::fldIw}},
        {"monosymmetric I", K::groupI, K::tableMonoI,
         {I::fldHeight, I::fldWidth, I::fldFlange, Us::fldLowerWidth, Us::fldLowerFlange, I::fldWeb, I::fldRadius,
          Us::fldCy, Us::fldCs, I::fldSurface, I::fldArea, I::fldShearArea, I::fldMass, I::fldIy, I::fldIz,
          I::fldWy, Us::fldWy2, I::fldWz, I::fldWpy, I::fldWpz, I::fldIt, I::fldIw}},
        {"hat", K::groupHat, K::kOwnTableKind,
         {7, 8, 10, 9, 11, 13, 12, 14, 24, 3, 4, 5, 6, 15, 16, 17, 18, 19, 20, 21, 22, 23}},
        {"general", K::groupGeneral, K::kOwnTableKind,
         {G::fldFlate, G::fldArea, G::fldShearArea, G::fldWeight, G::fldCurve, G::fldIy, G::fldIz, G::fldWy,
          G::fldWz, G::fldWpy, G::fldWpz, G::fldIt, G::fldIw}},
        {"rectangular hollow", K::groupHollow, K::kOwnTableKind,
         {Hup::fldH, Hup::fldB, Hup::fldT, Hup::fldRadius, Hup::fldFlate, Hup::fldArea, Hup::fldShearArea,
          Hup::fldWeight, Hup::fldIy, Hup::fldIz, Hup::fldWy, Hup::fldWz, Hup::fldWpy, Hup::fldWpz, Hup::fldIt,
          Hup::fldIw}},
        {"angle", K::groupAngle, K::kOwnTableKind,
         {L::fldHeight, L::fldWidth, L::fldThickness, L::fldRadius, L::fldTanAlpha, L::fldCy, L::fldCz,
          L::fldSurface, L::fldArea, L::fldShearArea, L::fldWeight, L::fldIy, L::fldIz, L::fldWy, L::fldWz,
          L::fldWpy, L::fldWpz, L::fldIu, L::fldIv, L::fldWu, L::fldWv, L::fldWpu, L::fldWpv, L::fldIt, L::fldIw}},
        {"double angle", K::groupAngle, K::tableDoubleAngle,
         {L::fldHeight, L::fldWidth, L::fldThickness, L::fldRadius, L::fldCy, L::fldSurface, L::fldArea,
          L::fldShearArea, L::fldWeight, L::fldIy, L::fldIz, L::fldWy, L::fldWz, L::fldWpy, L::fldWpz, L::fldIt,
          L::fldIw}},
        {"tube", K::groupTube, K::kOwnTableKind,
         {Ror::fldD, Ror::fldT, Ror::fldFlate, Ror::fldArea, Ror::fldShearArea, Ror::fldWeight, Ror::fldIy,
          Ror::fldWy, Ror::fldWpy, Ror::fldIt, Ror::fldIw}},
        {"tee", K::groupTee, K::kOwnTableKind,
         {T::fldHeight, T::fldWidth, T::fldFlange, T::fldWeb, T::fldRadius, T::fldCy, T::fldSurface, T::fldArea,
          T::fldShearArea, T::fldWeight, T::fldIy, T::fldIz, T::fldWy, T::fldWy2, T::fldWz, T::fldWpy, T::fldWpz,
          T::fldIt, T::fldIw}},
        {"channel", K::groupChannel, K::kOwnTableKind,
         {U::fldHeight, U::fldWidth, U::fldFlange, U::fldWeb, U::fldRadius, U::fldCz, U::fldCs, U::fldSurface,
          U::fldArea, U::fldShearArea, U::fldMass, U::fldIy, U::fldIz, U::fldWy, U::fldWz, U::fldWz2, U::fldWpy,
          U::fldWpz, U::fldIt, U::fldIw}},
    };
    // Declared before the loop so that it outlives every document made in it.
    ProfilWindowsTestProgram test;
    for (const SPrintedRows& c : cases) {
        SCOPED_TRACE(c.pszShape);
        CProfilTableDocument document(CProLibProfilKjoringRec::originWelded);
        // The profile gets a name and no values. The full list is expected all the same, so a row
        // may not be dropped because its value is empty.
        CProLibProfil* pProfil = document.AddProfil(document.Table(c.nGroup, c.nKind), "P 1", {});
        ASSERT_TRUE(pProfil);
        for (const BOOL bWithName : {TRUE, FALSE}) {
            CRowsPrintFile file;
            // The file gets the document's root before it is opened, and it is opened in memory,
            // so the test needs no path and leaves nothing on disk.
            file.SetRunRecord(document.Root());
            ASSERT_TRUE(file.Open(nullptr, CQvPrintFile::memoryFile));
            pProfil->GetPropertyRows(&file, bWithName);
            std::vector<int> expected = c.fields;
            // The name is expected in front of the values. A tube with its 11 values thus prints
            // 12 cells with the name and 11 without.
            if (bWithName)
                expected.insert(expected.begin(), CProLibProfil::fldName);
            EXPECT_EQ(file.fields, expected) << (bWithName ? "with" : "without") << " the name";
            // GetPropertyRows must print the group it has filled. A group still waiting in the
            // file would give a count above 0.
            EXPECT_EQ(file.GetGroupCount(), 0) << "the group is printed";
        }
    }
}
