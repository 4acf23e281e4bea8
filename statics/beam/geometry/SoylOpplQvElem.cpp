/*
 * Holds one column's input and keeps its second moment in step with its type and dimensions. A
 * change is handled in two steps: before it, InertiaWith tries the new value without storing it;
 * after it, ComputeInertia stores the result and ForcedType may replace the type. A loaded record
 * is tested in Serialize against the fixed limits instead. The stiffness, the printout and the
 * clipboard row read the stored fields and so depend on that upkeep.
 */
#include "statics/beam/geometry/SoylOpplQvElem.h"

#include "drawing/layout/QmtPrintFile.h"
#include "framework/records/QvDataExchange.h"
#include "framework/records/QvRecordList.h"
#include "framework/tree/QmtTreeNode.h"
#include "platform/core/Archive.h"
#include "platform/ui/ole/OleDataSource.h"
#include "resources/statics_resourcesIds.h"
#include "statics/beam/common/BeamChangeView.h"
#include "statics/beam/common/BeamFieldRows.h"
#include "statics/beam/common/BeamPrint.h"
#include "statics/beam/geometry/GeomFieldLimits.h"
#include "statics/beam/geometry/SoyleGeomKBList.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/beam/clipboard/BeamClipboard.h"

#include <cfloat>
#include <cmath>
#include <numbers>

IMPLEMENT_SERIAL(CSoylOpplQvElem, CQvElemData, VERSIONABLE_SCHEMA | 510)

namespace {

// Default, fixed and user limits; the fixity keeps a fixed maximum as well.
constexpr WORD kFixedMinUserLimits = QVF_DEFAULT | QVF_FIXEDMIN | QVF_USERMIN | QVF_USERMAX;
constexpr WORD kFixedRange = kFixedMinUserLimits | QVF_FIXEDMAX;
// A wall is computed as a strip of this width, mm.
constexpr double kWallStrip = 1000.0;

// One row of the exchange table for the float fields: where the value lives, its field number,
// which limits apply, how it is shown, and its default and range.
struct FloatField {
    float CSoylOpplQvElem::*pMember;
    int nFieldId;
    WORD wFlags;
    const char* pszFormat;
    float def, min, max;
};

} // namespace

void CSoylOpplQvElem::DoFieldExchange(CQvDataExchange* pDX)
{
    using E = CSoylOpplQvElem;
    ExchangeString(pDX, &E::m_strName, fldName, QVF_DEFAULT, 0, "");
    ExchangeInt(pDX, &E::m_nType, fldType, QVF_DEFAULT, 0, "%i", typeGeneral, 0, 0, 0, 0);
    const FloatField fields[] = {
        {&E::m_fLength, fldLength, kFixedMinUserLimits, "%.0f", 2500.0f, 100.0f, 30000.0f},
        {&E::m_fInertia, fldInertia, kFixedMinUserLimits, "%.2e", 6.75e8f, 100.0f, 1e15f},
        {&E::m_fFixity, fldFixity, kFixedRange, "%.2f", 0.0f, 0.0f, 1.0f},
        {&E::m_fModulus, fldModulus, kFixedMinUserLimits, "%.0f", 20000.0f, 100.0f, 1000000.0f},
        {&E::m_fWidth, fldWidth, kFixedMinUserLimits, "%.0f", 300.0f, 60.0f, 10000.0f},
        {&E::m_fHeight, fldHeight, kFixedMinUserLimits, "%.0f", 300.0f, 60.0f, 10000.0f},
        {&E::m_fOuterDiameter, fldOuterDiameter, kFixedMinUserLimits, "%.0f", 300.0f, 60.0f, 10000.0f},
        {&E::m_fInnerDiameter, fldInnerDiameter, kFixedMinUserLimits, "%.0f", 0.0f, 0.0f, 10000.0f},
    };
    // The row's single range is passed for both pairs of limits.
    for (const FloatField& f : fields)
        ExchangeFloat(pDX, f.pMember, f.nFieldId, f.wFlags, 0, f.pszFormat, f.def, f.min, f.max, f.min, f.max);
    ExchangeAdministratorFields(pDX);
}

// Works out the second moment as if one field already held the new value, and stores nothing, so a
// change can be judged before it is made. A rectangle of b = 300 and h = 300 gives 300 x 300^3 /
// 12 = 6.75e8 mm4, the default of fldInertia.
double CSoylOpplQvElem::InertiaWith(int nFieldId, double value)
{
    // Indexed by field number, so the entries for name and type stay 0 and are not read.
    double v[fldInnerDiameter + 1] = {};
    for (int i = fldLength; i <= fldInnerDiameter; ++i)
        v[i] = nFieldId == i ? value : GetFieldFloat(i);
    const int nType = nFieldId == fldType ? int(value) : GetFieldInt(fldType);
    switch (nType) {
    case typeRectangular:
        return v[fldWidth] * std::pow(v[fldHeight], 3) / 12.0;
    case typeCircular:
        // An inner diameter equal to the outer one gives 0 and a larger one a negative value;
        // IsInertiaAllowed refuses both.
        return std::numbers::pi * (std::pow(v[fldOuterDiameter], 4) - std::pow(v[fldInnerDiameter], 4)) / 64.0;
    case typeWall:
        return kWallStrip * std::pow(v[fldHeight], 3) / 12.0;
    default:
        return v[fldInertia];
    }
}

BOOL CSoylOpplQvElem::IsInertiaAllowed(double inertia, bool bEntered)
{
    // The range is tested on the double first, because narrowing a value beyond FLT_MAX to float
    // is undefined. A NaN already fails the first comparison.
    return inertia > 0.0 && inertia <= double(FLT_MAX)
           && IsGeomValueAllowed(this, fldInertia, float(inertia), bEntered);
}

void CSoylOpplQvElem::ComputeInertia()
{
    if (GetFieldInt(fldType) == typeGeneral)
        return;
    // Field -1 matches no field, so every value comes from the record. The setter leads back into
    // ValidateFieldChange with fldInertia, which is neither the type nor a dimension, so the
    // calculation does not start itself again.
    PutFieldFloat(float(InertiaWith(-1, 0.0)), QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER, nullptr, fldInertia);
}

double CSoylOpplQvElem::GetColumnStiffness()
{
    const double ls = GetFieldFloat(fldLength);
    const double ks = GetFieldFloat(fldFixity);
    // With the default fields and ks = 0 the factor is 12 / 4 = 3, giving 3 x 20000 x 6.75e8 /
    // 2500 = 1.62e10. A fixed far end, ks = 1, raises the factor to 4 and the result to 2.16e10.
    const double stiffness = 12.0 / (4.0 - ks) * GetFieldFloat(fldModulus) * GetFieldFloat(fldInertia) / ls;
    return ls > 0.0 && ks < 4.0 && std::isfinite(stiffness) ? stiffness : 0.0;
}

// Statics turns every type into a general column. The columns kind replaces only a wall, and the
// walls kind only a rectangle or circle, so a general column passes through both unchanged.
int CSoylOpplQvElem::ForcedType(EProgramKind programKind, int nType)
{
    switch (programKind) {
    case EProgramKind::statics:
        return typeGeneral;
    case EProgramKind::columns:
        return nType == typeWall ? typeRectangular : nType;
    case EProgramKind::walls:
        return nType == typeRectangular || nType == typeCircular ? typeWall : nType;
    default:
        return nType;
    }
}

// The step before the change may refuse a value; the step after it brings the dependent fields up
// to date. Both then go on to the base class, except for the name, which is settled here.
BOOL CSoylOpplQvElem::ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId)
{
    const bool bBefore = (dwFlags & QVP_VALIDATEBEFORE) != 0;
    const bool bAfter = (dwFlags & QVP_VALIDATEAFTER) != 0;
    if (nFieldId == fldName && (bBefore || bAfter)) {
        CQvRecordList* pList = GetList();
        const BOOL bUnique = !pList || pList->CheckUniqueName(this, fldName, *static_cast<const CString*>(pValue));
        // After the change the check only tells; the change stands.
        return bUnique || bAfter;
    }
    if (bBefore) {
        if (nFieldId == fldType) {
            const int nType = *static_cast<const int*>(pValue);
            // A new type is tried with the dimensions already in the record, since choosing it
            // makes them count. A circle whose stored diameters are equal is therefore refused
            // here.
            if (!IsKnownType(nType) || !IsInertiaAllowed(InertiaWith(fldType, nType), true))
                return FALSE;
        } else if (nFieldId >= fldLength && nFieldId <= fldInnerDiameter) {
            const float value = *static_cast<const float*>(pValue);
            if (!IsGeomValueAllowed(this, nFieldId, value, true))
                return FALSE;
            // Length, fixity and modulus do not enter the section formulas, so this second test
            // starts at the width.
            if (nFieldId >= fldWidth && !IsInertiaAllowed(InertiaWith(nFieldId, value), true))
                return FALSE;
        }
    }
    if (bAfter && !(dwFlags & QVP_REMOVED)) {
        if (nFieldId == fldType || (nFieldId >= fldWidth && nFieldId <= fldInnerDiameter))
            ComputeInertia();
        if (nFieldId == fldType) {
            const int nType = GetFieldInt(fldType);
            // The type is forced only after the chosen one has been stored and computed. In the
            // columns kind, a wall with h = 200 and b = 300 first gives 1000 x 200^3 / 12 =
            // 6.67e8; it then becomes a rectangle, and the second calculation gives 2e8. In
            // statics the type becomes general, so that second call returns at once and the value
            // of the chosen type stays as the column's own.
            const int nForced = ForcedType(GetProgramKind(), nType);
            if (nForced != nType) {
                SetFieldInt(nForced, fldType);
                // The second moment follows the type that the column keeps.
                ComputeInertia();
            }
        }
    }
    return CQvElemData::ValidateFieldChange(pValue, dwFlags, pOrigin, nFieldId);
}

EProgramKind CSoylOpplQvElem::GetProgramKind()
{
    CBeamRunLink* pRun = CBeamRunLink::Of(GetRootRecord());
    return pRun ? pRun->GetProgramKind() : EProgramKind::statics;
}

void CSoylOpplQvElem::Serialize(CArchive& ar)
{
    CQvElemData::Serialize(ar);
    if (ar.IsStoring())
        return;
    // The fields can be tested only once the base class has read them. The loop stops at the first
    // bad value, and an unknown type skips it altogether.
    const int nType = GetFieldInt(fldType);
    bool bValid = IsKnownType(nType);
    for (int nField = fldLength; bValid && nField <= fldInnerDiameter; ++nField)
        bValid = IsGeomValueAllowed(this, nField, GetFieldFloat(nField), false);
    if (!bValid)
        AfxThrowArchiveException(CArchiveException::badIndex, ar.GetFile() ? ar.GetFile()->GetFilePath() : CString());
}

void CSoylOpplQvElem::WriteClipboard(CArchive& ar)
{
    // These are the field numbers from fldName to fldInnerDiameter. ReadClipboard has to list them
    // in the same order, or values land in the wrong fields.
    CBeamClipboard::WriteRecord(ar, this, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
}

void CSoylOpplQvElem::ReadClipboard(CArchive& ar)
{
    CBeamClipboard::ReadRecord(ar, this, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
}

COleDataSource* CSoylOpplQvElem::CopyToClipboard()
{
    return CBeamClipboard::Write(CBeamClipboard::oneColumn, [this](CArchive& ar) { WriteClipboard(ar); }).release();
}

void CSoylOpplQvElem::PasteFromClipboard(COleDataObject* pDataObject)
{
    // The column only leads to its list, which does the pasting; its own fields are not
    // overwritten. Without such a list nothing happens.
    auto* pList = dynamic_cast<CSoyleGeomKBList*>(GetList());
    if (const auto block = CBeamClipboard::Block(pDataObject, CBeamClipboard::oneColumn); block && pList)
        pList->PasteOneColumn(*block);
}

CQvChangeView* CSoylOpplQvElem::GetChangeView(int nKind, BOOL bQueryOnly)
{
    const auto setup = [](CQvChangeView* pView) {
        SetupBeamChangeView(pView, "CSoylOpplQvView", 0, "CKnuteOpplKBGrafFrame", kBeamGraphicFlags,
                            {CBeamClipboard::Format(CBeamClipboard::oneColumn)});
    };
    const auto get = [&](BOOL bQuery) { return CQvElemData::GetChangeView(nKind, bQuery); };
    return BeamChangeViewOf(get, bQueryOnly, setup);
}

CQmtTreeNode* CSoylOpplQvElem::CreateTreeNode(void* pArgument)
{
    return new CQmtListItemNode;
}

void CSoylOpplQvElem::Print(CQmtPrintFile* pFile)
{
    struct SPrinted {
        int nFieldId;
        UINT nLabel, nSymbol, nUnit, nTextBase;
    };
    // Indexed by the column type, so the order must follow the type enum.
    static constexpr UINT kHeadings[] = {IDS_COLUMN_HEADING_RECTANGULAR, IDS_COLUMN_HEADING_CIRCULAR,
                                         IDS_COLUMN_HEADING_WALL, IDS_COLUMN_HEADING_GENERAL};
    static constexpr SPrinted kCommon[] = {
        {fldType, IDS_COLUMN_TYPE, IDS_COLUMN_TYPE_SYMBOL, 0, IDS_COLUMN_TYPE_RECTANGULAR},
        {fldLength, IDS_COLUMN_LENGTH, IDS_COLUMN_LENGTH_SYMBOL, IDS_UNIT_MM, 0},
        {fldInertia, IDS_GEOMETRY_INERTIA, IDS_COLUMN_INERTIA_SYMBOL, IDS_UNIT_MM4, 0},
        {fldFixity, IDS_COLUMN_FIXITY, IDS_COLUMN_FIXITY_SYMBOL, 0, 0},
        {fldModulus, IDS_COLUMN_MODULUS, IDS_COLUMN_MODULUS_SYMBOL, IDS_MATERIAL_MODULUS_UNIT, 0},
    };
    static constexpr SPrinted kHeight{fldHeight, IDS_COLUMN_HEIGHT, IDS_COLUMN_HEIGHT_SYMBOL, IDS_UNIT_MM, 0};
    static constexpr SPrinted kWidth{fldWidth, IDS_COLUMN_WIDTH, IDS_COLUMN_WIDTH_SYMBOL, IDS_UNIT_MM, 0};
    static constexpr SPrinted kOuter{fldOuterDiameter, IDS_COLUMN_OUTER, IDS_COLUMN_OUTER_SYMBOL, IDS_UNIT_MM, 0};
    static constexpr SPrinted kInner{fldInnerDiameter, IDS_COLUMN_INNER, IDS_COLUMN_INNER_SYMBOL, IDS_UNIT_MM, 0};

    const int nType = GetFieldInt(fldType);
    // IsKnownType can be overridden to take further types; one outside these four prints under the
    // general heading instead of indexing past the table.
    const bool bKnownType = nType >= typeRectangular && nType <= typeGeneral;
    CBeamFieldRows rows(this, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    PrintTitleLine(pFile, AfxLoadString(kHeadings[bKnownType ? nType : typeGeneral]) + ": " + GetName());
    const int nGroup = pFile->AddGroup(&rows, 0, 0, 0, 0, 0, 0, 1);
    std::vector<SPrinted> printed(std::begin(kCommon), std::end(kCommon));
    // Only the dimensions that the type's formula uses are printed; a general column gets the
    // common values alone.
    if (nType == typeRectangular)
        printed.insert(printed.end(), {kHeight, kWidth});
    else if (nType == typeCircular)
        printed.insert(printed.end(), {kOuter, kInner});
    else if (nType == typeWall)
        printed.push_back(kHeight);
    for (const SPrinted& p : printed)
        pFile->AddGroupColumn(nGroup, p.nFieldId, p.nLabel, p.nSymbol, p.nUnit, p.nTextBase, nullptr);
    pFile->PrintGroups();
}
