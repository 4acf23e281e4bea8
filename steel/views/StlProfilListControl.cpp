/*
 * Rewrites the float cells of a profile list from metres to millimetres, after the base grid has
 * formatted them.
 */
#include "steel/views/StlProfilListControl.h"

#include "framework/binding/QvDataCell.h"
#include "framework/records/QvFieldFlags.h"

#include <string>

IMPLEMENT_DYNAMIC(CStlProfilListControl, CNodeListControlStatic)

namespace {

constexpr int kMetreDecimals = 3;

} // namespace

CString CStlProfilListControl::ToMillimetres(const CString& strMetres, float fMetres)
{
    const std::string text = strMetres.c_str();
    const std::size_t nSign = text.find_first_of(".,");
    // Only a plain decimal number is turned; an exponent keeps its form.
    if (nSign == std::string::npos || text.find_first_not_of("-0123456789.,") != std::string::npos)
        return strMetres;
    // Three decimals move in front of the sign: "0,0100" has 4, leaving 1 and giving "10,0";
    // "0,19" would leave -1, so 0 is used and gives "190".
    const int nDecimals = int(text.size() - nSign - 1) - kMetreDecimals;
    CString strMillimetres;
    strMillimetres.Format("%.*f", nDecimals > 0 ? nDecimals : 0, double(fMetres) * 1000.0);
    std::string result = strMillimetres.c_str();
    // Format writes a point; the sign of the metre text replaces it.
    if (const std::size_t nPoint = result.find('.'); nPoint != std::string::npos)
        result[nPoint] = text[nSign];
    return CString(result.c_str());
}

BOOL CStlProfilListControl::FormatCellValue(CString& rText, int nCol, int nRow, CQvDataCell& cell)
{
    const BOOL bCount = CNodeListControlStatic::FormatCellValue(rText, nCol, nRow, cell);
    // Other cells, such as names, keep the base class's text.
    if (cell.GetRecord() && cell.GetFieldType() == QVT_FLOAT)
        rText = ToMillimetres(rText, cell.GetFloat());
    return bCount;
}
