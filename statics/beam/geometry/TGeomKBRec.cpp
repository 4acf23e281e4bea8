/*
 * Keeps a cross-section given directly by its area and second moments. Entered and loaded values
 * go through the same IsValidSectionValue, which differs only in the limits it applies. Once a
 * change stands, its effects spread from here: a new area has the run recalculate self-weight, and
 * a new standard geometry takes the mark from the others in the list. The list and the run may
 * both be missing, and those steps then do nothing.
 */
#include "statics/beam/geometry/TGeomKBRec.h"

#include "drawing/QvDrawing.h"
#include "drawing/QvDrawingStateScope.h"
#include "drawing/layout/QmtPrintFile.h"
#include "framework/app/QmtWinApp.h"
#include "framework/records/QvDataExchange.h"
#include "framework/records/QvRecordList.h"
#include "framework/tree/QmtTreeNode.h"
#include "platform/core/Archive.h"
#include "platform/gfx/GdiDefs.h"
#include "platform/ui/ole/OleDataSource.h"
#include "resources/statics_resourcesIds.h"
#include "statics/beam/common/BeamChangeView.h"
#include "statics/beam/common/BeamFieldRows.h"
#include "statics/beam/common/BeamPrint.h"
#include "statics/beam/geometry/GeomFieldLimits.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/beam/geometry/TverrGeomKBList.h"
#include "statics/beam/clipboard/BeamClipboard.h"

#include <cstdint>

IMPLEMENT_SERIAL(CTGeomKBRec, CTGeomQvRec, VERSIONABLE_SCHEMA | 510)

namespace {

// A sibling program's converted document takes its section value 3 as a
// share of its value 4.
constexpr float kConvertedInertiaZShare = 0.25f;
// The section values are the fields from fldArea up to this one; loading and entry both test
// exactly this range.
constexpr int kLastSectionValue = 7;
// The application's graphic colour of other texts ("Annen tekst").
constexpr int kOtherTextColour = 22;
constexpr const char* kLabelMark = "AI";

} // namespace

// The base class exchanges its fields first, then four of them get their own defaults and limits.
// The numbers agree with a rectangle of 300 x 600 mm: area 180000, 300 x 600^3 / 12 = 5.4e9 and
// 600 x 300^3 / 12 = 1.35e9.
void CTGeomKBRec::DoFieldExchange(CQvDataExchange* pDX)
{
    CTGeomQvRec::DoFieldExchange(pDX);
    ExchangeInheritedString(pDX, fldName, QVF_DEFAULT, 0, AfxLoadString(IDS_GEOMETRY_NAME));
    ExchangeInheritedFloat(pDX, fldArea, QVF_ALLLIMITS, 0, "%.2e", 180000.0f, 100.0f, 1e8f, 100.0f, 1e8f);
    ExchangeInheritedFloat(pDX, fldInertia, QVF_ALLLIMITS, 0, "%.2e", 5.4e9f, 100.0f, 1e15f, 100.0f, 1e15f);
    ExchangeInheritedFloat(pDX, fldInertiaZ, QVF_ALLLIMITS, 0, "%.2e", 1.35e9f, 100.0f, 1e15f, 100.0f, 1e15f);
}

// Zero is refused for the fields up to fldInertia whatever their limits say; later fields rely on
// the limits alone. The negated comparison also catches NaN.
BOOL CTGeomKBRec::IsValidSectionValue(int nFieldId, float value, BOOL bEntered)
{
    // The area and the second moments divide the stiffness and curvature.
    if (nFieldId <= fldInertia && !(value > 0.0f))
        return FALSE;
    return IsGeomValueAllowed(this, nFieldId, value, bEntered);
}

void CTGeomKBRec::Serialize(CArchive& ar)
{
    CTGeomQvRec::Serialize(ar);
    if (ar.IsStoring())
        return;
    // The share replaces the value just read and must come before the loop, so that the derived
    // value is tested too. A value 4 of 5.4e9 gives 1.35e9.
    if (IsSiblingDocument())
        m_fValue3 = kConvertedInertiaZShare * m_fValue4;
    for (int nField = fldArea; nField <= kLastSectionValue; ++nField)
        if (!IsValidSectionValue(nField, GetFieldFloat(nField), FALSE))
            AfxThrowArchiveException(CArchiveException::badIndex,
                                     ar.GetFile() ? ar.GetFile()->GetFilePath() : CString());
}

BOOL CTGeomKBRec::ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId)
{
    const BOOL bBefore = (dwFlags & QVP_VALIDATEBEFORE) != 0;
    const BOOL bAfter = (dwFlags & QVP_VALIDATEAFTER) != 0;
    if (nFieldId >= fldArea && nFieldId <= kLastSectionValue && bBefore
        && !IsValidSectionValue(nFieldId, *static_cast<const float*>(pValue), TRUE))
        return FALSE;
    // Only switching the mark on clears the others; switching it off goes on to the base class.
    // This case and the area's below end here without asking the base class.
    if (nFieldId == fldStandard && bAfter && *static_cast<const int*>(pValue)) {
        ClearOtherStandards();
        return TRUE;
    }
    // The area has to be stored before the run recalculates, hence only the step after the change.
    if (nFieldId == fldArea && bAfter) {
        RecalcSelfWeight();
        return TRUE;
    }
    if (nFieldId == fldName && (bBefore || bAfter)) {
        CQvRecordList* pList = GetList();
        const BOOL bUnique = !pList || pList->CheckUniqueName(this, fldName, *static_cast<const CString*>(pValue));
        // After the change the check only tells; the change stands.
        return bUnique || bAfter;
    }
    return CTGeomQvRec::ValidateFieldChange(pValue, dwFlags, pOrigin, nFieldId);
}

void CTGeomKBRec::RecalcSelfWeight()
{
    if (CBeamRunLink* pRun = CBeamRunLink::Of(GetRootRecord()))
        pRun->RecalcEgenvektForGeometri(this);
}

void CTGeomKBRec::ClearOtherStandards()
{
    CQvRecordList* pList = GetList();
    if (!pList)
        return;
    for (int i = 0; i < pList->GetCount(); ++i) {
        // The cast is to the base class, so geometries of other kinds in the list lose the mark as
        // well and at most this one keeps it.
        auto* pOther = dynamic_cast<CTGeomQvRec*>(pList->GetAt(i));
        if (pOther && pOther != this && pOther->IsStandard())
            pOther->SetStandard(FALSE);
    }
}

void CTGeomKBRec::CopyFrom(CQvRecord* pRecord)
{
    // A record that is no cross-section geometry is ignored, and this one stays as it was.
    if (dynamic_cast<CTGeomQvRec*>(pRecord))
        CopyFieldsFrom(pRecord, kCopiedFields);
}

void CTGeomKBRec::DrawLabel(CQvDrawing* pDrawing, float x, float y, float offset)
{
    if (!pDrawing)
        return;
    CQvDrawingStateScope text(pDrawing);
    text.TextColor(CQmtWinApp::GraphicColour(kOtherTextColour, RGB(0, 0, 0)))
        .BkMode(TRANSPARENT)
        .TextAlign(TA_CENTER | TA_BASELINE);
    pDrawing->TextOut(x, y, kLabelMark);
    // The mark is centred on x, while the name starts at its own left edge. With x = 100 and
    // offset = 12 the mark sits around 100 and the name runs right from 112.
    text.TextAlign(TA_LEFT | TA_BASELINE);
    pDrawing->TextOut(x + offset, y, GetName());
}

void CTGeomKBRec::WriteClipboard(CArchive& ar)
{
    // Field 8, which Print includes in its rows, is not part of the clipboard row. ReadClipboard
    // must keep the same fields in the same order.
    CBeamClipboard::WriteRecord(ar, this, {0, 1, 2, 3, 4, 5, 6, 7});
}

void CTGeomKBRec::ReadClipboard(CArchive& ar)
{
    CBeamClipboard::ReadRecord(ar, this, {0, 1, 2, 3, 4, 5, 6, 7});
}

void CTGeomKBRec::WriteClipboardBlock(CArchive& ar)
{
    // The kind goes ahead of the row, so that it is known before the fields are read.
    ar << std::int32_t(GetFieldInt(fldKind));
    WriteClipboard(ar);
}

COleDataSource* CTGeomKBRec::CopyToClipboard()
{
    return CBeamClipboard::Write(CBeamClipboard::oneGeometry, [this](CArchive& ar) { WriteClipboardBlock(ar); })
        .release();
}

void CTGeomKBRec::PasteFromClipboard(COleDataObject* pDataObject)
{
    // The paste is left to the list and does not change this record; without a CTverrGeomKBList
    // nothing happens.
    auto* pList = dynamic_cast<CTverrGeomKBList*>(GetList());
    if (const auto block = CBeamClipboard::Block(pDataObject, CBeamClipboard::oneGeometry); block && pList)
        pList->PasteOneGeometry(*block);
}

CQvChangeView* CTGeomKBRec::GetChangeView(int nKind, BOOL bQueryOnly)
{
    const auto setup = [](CQvChangeView* pView) {
        SetupBeamChangeView(pView, "CGenGeomView", 0, "CKnuteOpplKBGrafFrame", kBeamGraphicFlags,
                            {CBeamClipboard::Format(CBeamClipboard::oneGeometry)});
    };
    const auto get = [&](BOOL bQuery) { return CTGeomQvRec::GetChangeView(nKind, bQuery); };
    return BeamChangeViewOf(get, bQueryOnly, setup);
}

CQmtTreeNode* CTGeomKBRec::CreateTreeNode(void* pArgument)
{
    return new CQmtListItemNode;
}

void CTGeomKBRec::Print(CQmtPrintFile* pFile)
{
    CBeamFieldRows rows(this, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    PrintTitleLine(pFile, AfxLoadString(IDS_PRINT_GENERAL_SECTION) + ": " + GetName());
    const int nGroup = pFile->AddGroup(&rows, 0, 0, 0, 0, 0, 0, 1);
    pFile->AddGroupColumn(nGroup, fldArea, IDS_GEOMETRY_AREA, IDS_GEOMETRY_AREA_SYMBOL, IDS_UNIT_MM2, 0, nullptr);
    pFile->AddGroupColumn(nGroup, fldInertia, IDS_GEOMETRY_INERTIA, IDS_GEOMETRY_INERTIA_SYMBOL, IDS_UNIT_MM4, 0,
                          nullptr);
    pFile->AddGroupColumn(nGroup, fldInertiaZ, IDS_GEOMETRY_INERTIA_Z, IDS_GEOMETRY_INERTIA_Z_SYMBOL, IDS_UNIT_MM4, 0,
                          nullptr);
    pFile->PrintGroups();
}
