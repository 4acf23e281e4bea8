/*
 * Binds one steel geometry to spreadsheet columns and links a profile to it. The bound record is
 * the main source, and GetGeometry reads it back from there, so the binding holds no pointer of
 * its own that could lag behind when ApplyProfil has the record replaced.
 */
#include "steel/geometry/StalGeomKBInfo.h"

#include "framework/records/QvRecordList.h"
#include "steel/geometry/StalGeomKBRec.h"
#include "steel/geometry/StalGeomShapes.h"
#include "steel/profiles/StlProfil.h"

namespace {

constexpr int kListGeometries = 112;
constexpr int kLastCommonField = 8;
constexpr int kLastSectionValue = 7;

} // namespace

void CStalGeomKBInfo::SetRecord(CStalGeomKBRec* pGeometry)
{
    SetRootSource(pGeometry ? pGeometry->GetRootRecord() : nullptr);
    SetMainSource(pGeometry);
    for (int nField = CTGeomQvRec::fldName; nField <= kLastCommonField; ++nField)
        SetColumn(nField, nField);
    SetColumn(colRotation, CProLibGeomQvRec::fldOrientation);
    SetColumn(colUseUV, CStalGeomQvRec::fldFlag);
}

void CStalGeomKBInfo::SetRecordByIndex(CQvRecord* pRun, int nIndex)
{
    // A missing run or list, a negative index or one past the end binds null: with three
    // geometries, index 3 does so.
    CQvRecordList* pList = pRun ? pRun->GetChildListById(kListGeometries) : nullptr;
    SetRecord(pList && nIndex >= 0 && nIndex < pList->GetCount() ? dynamic_cast<CStalGeomKBRec*>(pList->GetAt(nIndex))
                                                                  : nullptr);
}

void CStalGeomKBInfo::SetClipboardRecord(CStalGeomKBRec* pGeometry)
{
    SetRootSource(pGeometry ? pGeometry->GetRootRecord() : nullptr);
    SetMainSource(pGeometry);
    SetColumn(CTGeomQvRec::fldName, CTGeomQvRec::fldName);
    // Columns 8 and 14 are not set here. WriteRows and ReadRowsInPlace both rely on this layout,
    // so a change to it alters the clipboard block.
    for (int nField = CTGeomQvRec::fldArea; nField <= kLastSectionValue; ++nField)
        SetColumn(nField, nField);
    SetColumn(colRotation, CProLibGeomQvRec::fldOrientation);
}

CStalGeomKBRec* CStalGeomKBInfo::GetGeometry() const
{
    return dynamic_cast<CStalGeomKBRec*>(GetMainSource());
}

BOOL CStalGeomKBInfo::ApplyProfil(CProLibProfil* pProfil)
{
    auto* pSteel = dynamic_cast<CStlProfil*>(pProfil);
    CStalGeomKBRec* pGeometry = GetGeometry();
    if (!pSteel || !pGeometry)
        return FALSE;
    // The shapes must agree before the link is made. Only a differing shape number triggers the
    // replacement; a profile of the same shape goes straight to SetProfil.
    const int nShape = CStalGeomShapes::ShapeOf(pSteel);
    if (nShape != pGeometry->GetFieldInt(CTGeomQvRec::fldKind)) {
        // The record is replaced by one of the profile's shape; this binding
        // follows it as its main source.
        pGeometry->PutFieldInt(nShape, QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER, nullptr, CTGeomQvRec::fldKind);
        // The earlier pointer may name the replaced record, so the geometry is fetched again
        // before it is used.
        pGeometry = GetGeometry();
        if (!pGeometry)
            return FALSE;
    }
    return pGeometry->SetProfil(pProfil);
}
