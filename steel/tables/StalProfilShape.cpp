/*
 * Holds the one registry that links a steel shape to its list id, its runtime classes and its
 * clipboard formats. Callers find an entry by group or by list id and create records from the
 * classes in it, while the entry's own methods refine the answer for single tables. The clipboard
 * format list is derived from the same entries, so a new shape is added in one place. Registry and
 * format list are built at first use and never changed, so references and pointers into them stay
 * valid.
 */
#include "steel/tables/StalProfilShape.h"

#include "steel/tables/StalProfilKoder.h"
#include "steel/tables/StalShapeClasses.h"
#include "steel/profiles/StlDobbel_L_Profil.h"
#include "steel/profiles/StlHEAProfil.h"
#include "steel/profiles/StlINPProfil.h"
#include "steel/profiles/StlProfil.h"
#include "steel/profiles/StlProfil_GEN.h"
#include "steel/profiles/StlProfil_HATT.h"
#include "steel/profiles/StlProfil_HUP.h"
#include "steel/profiles/StlProfil_I.h"
#include "steel/profiles/StlProfil_L.h"
#include "steel/profiles/StlProfil_Ror.h"
#include "steel/profiles/StlProfil_T.h"
#include "steel/profiles/StlProfil_U.h"
#include "steel/profiles/StlUNPProfil.h"
#include "steel/profiles/StlUsymm_I_Profil.h"

#include <algorithm>
#include <iterator>

namespace {

using K = CStalProfilKoder;

// A format name is the start, a shape's tag and one of the two ends. Windows matches registered
// formats by name, so changing a text here ends the exchange with programs that use the old one.
constexpr const char* kFormatStart = "QMTW RizoRiv ";
constexpr const char* kTableFormatEnd = "-profiltabell";
constexpr const char* kProfilFormatEnd = "-profil";

// One entry per shape group, in the order of the clipboard formats, then
// the entry of every other group. A shape whose profile classes are not
// built yet has none: its tables hold no profiles.
const std::vector<SStalProfilShape>& Registry()
{
    // The entry with group -1 must stay last, because ByGroup falls back on the last entry. The
    // order of the others sets which clipboard format is preferred when several are offered.
    // Tables with a profile class of their own are named in the inner braces; the rest of the
    // group uses the class before them.
    static const std::vector<SStalProfilShape> kShapes = {
        {K::groupI, 711, 0, RUNTIME_CLASS(C_I_ProfilTabellHolder), RUNTIME_CLASS(C_I_ProfilTabell),
         RUNTIME_CLASS(CStlProfil_I),
         {{K::tableHEA, RUNTIME_CLASS(CStlHEAProfil)},
          {K::tableINP, RUNTIME_CLASS(CStlINPProfil)},
          {K::tableMonoI, RUNTIME_CLASS(CStlUsymm_I_Profil)}},
         "I", K::tableMonoI, "Usymm. I"},
        {K::groupTube, 712, K::tableTube, RUNTIME_CLASS(C_Ror_ProfilTabellHolder), RUNTIME_CLASS(C_Ror_ProfilTabell),
         RUNTIME_CLASS(CStlProfil_Ror), {}, "ROR", -1, nullptr},
        {K::groupHollow, 713, K::tableColdHollow, RUNTIME_CLASS(C_HUP_ProfilTabellHolder),
         RUNTIME_CLASS(C_HUP_ProfilTabell), RUNTIME_CLASS(CStlProfil_HUP), {}, "HUP", -1, nullptr},
        {K::groupChannel, 714, K::tableUNP, RUNTIME_CLASS(C_U_ProfilTabellHolder), RUNTIME_CLASS(C_U_ProfilTabell),
         RUNTIME_CLASS(CStlProfil_U), {{K::tableUNP, RUNTIME_CLASS(CStlUNPProfil)}}, "U", -1, nullptr},
        {K::groupAngle, 715, K::tableEqualAngle, RUNTIME_CLASS(C_L_ProfilTabellHolder),
         RUNTIME_CLASS(C_L_ProfilTabell), RUNTIME_CLASS(CStlProfil_L),
         {{K::tableDoubleAngle, RUNTIME_CLASS(CStlDobbel_L_Profil)}}, "L", K::tableDoubleAngle, "DobbL"},
        {K::groupTee, 716, K::tableTee, RUNTIME_CLASS(C_T_ProfilTabellHolder), RUNTIME_CLASS(C_T_ProfilTabell),
         RUNTIME_CLASS(CStlProfil_T), {}, "T", -1, nullptr},
        {K::groupHat, 717, K::tableHat, RUNTIME_CLASS(C_HATT_ProfilTabellHolder), RUNTIME_CLASS(C_HATT_ProfilTabell),
         RUNTIME_CLASS(CStlProfil_HATT), {}, "HATTE", -1, nullptr},
        {K::groupGeneral, 718, K::tableGeneral, RUNTIME_CLASS(C_GEN_ProfilTabellHolder),
         RUNTIME_CLASS(C_GEN_ProfilTabell), RUNTIME_CLASS(CStlProfil_GEN), {}, "GENERELL", -1, nullptr},
        {-1, 710, -1, RUNTIME_CLASS(CStalProfilTabellHolder), RUNTIME_CLASS(CStlProfilTabell),
         RUNTIME_CLASS(CStlProfil), {}, nullptr, -1, nullptr},
    };
    return kShapes;
}

CString Format(const char* pszTag, const char* pszEnd)
{
    // A shape without a tag has no format, and the empty string says so.
    return pszTag ? CString(kFormatStart) + pszTag + pszEnd : CString();
}

} // namespace

const CRuntimeClass* SStalProfilShape::ProfilClassOf(int nTable) const
{
    for (const SProfilClass& own : ownClasses)
        if (own.pClass && own.nTable == nTable)
            return own.pClass;
    return pProfilClass;
}

CString SStalProfilShape::TableFormat(int nTable) const
{
    // Shapes without a second format hold -1 as its table. Without the test for nTable >= 0 an
    // unknown table, also -1, would match that and get the missing tag, hence no format; with it a
    // tube table of number -1 still gets "ROR".
    return Format(nTable >= 0 && nTable == nOwnFormatTable ? pszOwnFormatTag : pszFormatTag, kTableFormatEnd);
}

CString SStalProfilShape::ProfilFormat(int nTable) const
{
    // Chooses the tag as TableFormat does, so a table and its profiles are offered under the same
    // tag.
    return Format(nTable >= 0 && nTable == nOwnFormatTable ? pszOwnFormatTag : pszFormatTag, kProfilFormatEnd);
}

const SStalProfilShape& CStalProfilShapes::ByGroup(int nGroup)
{
    const auto& shapes = Registry();
    const auto it = std::find_if(shapes.begin(), shapes.end(),
                                 [&](const SStalProfilShape& s) { return s.nGroup == nGroup; });
    // There is an entry for any number: group 4 finds the angles, while -1 or 8 ends at the last,
    // general entry.
    return it != shapes.end() ? *it : shapes.back();
}

// Unlike ByGroup this has no fallback: null tells the caller that the list is not one of profiles.
// The general entry is found by its own id, 710.
const SStalProfilShape* CStalProfilShapes::ByListId(int nListId)
{
    for (const SStalProfilShape& shape : Registry())
        if (shape.nListId == nListId)
            return &shape;
    return nullptr;
}

const std::vector<CString>& CStalProfilShapes::ClipboardFormats()
{
    static const std::vector<CString> kFormats = [] {
        std::vector<CString> formats;
        for (const SStalProfilShape& shape : Registry()) {
            for (const char* pszTag : {shape.pszFormatTag, shape.pszOwnFormatTag}) {
                // The general entry has no tags and most shapes lack the second one. The ten tags
                // that remain give twenty formats.
                if (!pszTag)
                    continue;
                // The table format goes in first, which makes a whole table win over a single
                // profile in a search from the front.
                formats.push_back(Format(pszTag, kTableFormatEnd));
                formats.push_back(Format(pszTag, kProfilFormatEnd));
            }
        }
        return formats;
    }();
    return kFormats;
}

bool CStalProfilShapes::IsTableFormat(const CString& strFormat)
{
    const CString strEnd = kTableFormatEnd;
    // The name must be longer than the ending, so the bare ending without a tag is no table
    // format. The length test also keeps the start position for Mid from going negative.
    return strFormat.GetLength() > strEnd.GetLength() &&
           strFormat.Mid(strFormat.GetLength() - strEnd.GetLength()) == strEnd;
}
