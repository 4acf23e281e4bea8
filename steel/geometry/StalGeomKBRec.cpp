/*
 * Represents a steel cross-section geometry in the beam's list: its symbol, shown name, tree
 * entry, clipboard block and the checks on its fields. The base class stands for a geometry
 * without a profile shape, and each shape has a subclass that differs in GetClassKind. Drawing,
 * tree images, profile creation and the U/V choice all go by that number. A copy writes the kind,
 * the geometry rows and the profile rows, and the list's PasteGeometry reads them back in the same
 * order.
 */
#include "steel/geometry/StalGeomKBRec.h"

#include "drawing/QvDrawing.h"
#include "drawing/QvDrawingStateScope.h"
#include "framework/app/QmtWinApp.h"
#include "framework/binding/QvMessages.h"
#include "framework/binding/QvSpreadInfo.h"
#include "framework/document/QmtDocument.h"
#include "framework/records/QvRecordList.h"
#include "framework/tree/QmtTreeNode.h"
#include "framework/tree/QvChangeView.h"
#include "framework/tree/QvRecordClipboard.h"
#include "platform/core/Archive.h"
#include "platform/core/RuntimeClass.h"
#include "platform/gfx/GdiDefs.h"
#include "platform/ui/ClipboardFormat.h"
#include "platform/ui/ole/OleDataSource.h"
#include "framework/records/QvFieldFlags.h"
#include "statics/beam/common/RunProgram.h"
#include "steel/geometry/StaalGeomKBList.h"
#include "steel/geometry/StalGeomKBInfo.h"
#include "steel/geometry/StalGeomShapes.h"
#include "steel/geometry/StalGeomSymbols.h"
#include "statics/model/BeamProgram.h"
#include "resources/steelgeom_resourcesIds.h"
#include "statics/beam/common/BeamRunLink.h"
#include "steel/profiles/StlProfil.h"
#include "steel/tables/ProLibProfil.h"

IMPLEMENT_SERIAL(CStalGeomKBRec, CStalGeomQvRec, VERSIONABLE_SCHEMA | 510)

#define QV_STALGEOM_KB_SHAPE(name, group)                                                                   \
    IMPLEMENT_SERIAL(CStalGeom_##name##_KBRec, CStalGeomKBRec, VERSIONABLE_SCHEMA | 510)                   \
    int CStalGeom_##name##_KBRec::GetClassKind() const { return CStalGeomShapes::shape##name; }

QV_STAL_FOR_EACH_SHAPE(QV_STALGEOM_KB_SHAPE)
#undef QV_STALGEOM_KB_SHAPE

namespace {

constexpr const char* kClipboardFormat = "QMTW VuraDeelk En profil-geometri";
constexpr const char* kGeometryView = "CStalGeometriKBView";
constexpr const char* kProfileGraphic = "CProfilGeomKBGrafView";
constexpr int kFirstTreeImage = 14;
constexpr int kNoShapeTreeImage = 23;
constexpr float kLabelOffset = 1.2f;

} // namespace

// Shape images lie three apart from 14: a shape code of 2, for instance, gives 2 * 3 + 14 = 20.
// The geometry without a shape has its own fixed image.
int CStalGeomKBRec::TreeImageOf(int nShapeCode)
{
    return nShapeCode == CStalGeomShapes::shapeNone ? kNoShapeTreeImage : nShapeCode * 3 + kFirstTreeImage;
}

// The caller takes over the new record. An unknown code gives null, which PasteGeometry turns into
// a failed paste.
CStalGeomKBRec* CStalGeomKBRec::CreateByShape(int nShapeCode)
{
    switch (nShapeCode) {
    case CStalGeomShapes::shapeNone:
        return new CStalGeomKBRec;
// The cases come from the same shape list as the classes above, so a shape added to that list gets
// its GetClassKind and its case together.
#define QV_STALGEOM_KB_SHAPE(name, group)                                                                   \
    case CStalGeomShapes::shape##name:                                                                      \
        return new CStalGeom_##name##_KBRec;
        QV_STAL_FOR_EACH_SHAPE(QV_STALGEOM_KB_SHAPE)
#undef QV_STALGEOM_KB_SHAPE
    default:
        return nullptr;
    }
}

int CStalGeomKBRec::GetClassKind() const
{
    return CStalGeomShapes::shapeNone;
}

CStlProfil* CStalGeomKBRec::CreateProfil(int nTable)
{
    // Table 18 holds double angles, which this program has no class for.
    return CStalGeomShapes::CreateProfil(GetClassKind(), nTable, false);
}

// The stored flag counts only for shapes that read the principal axes; for the others the answer
// is FALSE whatever the field holds.
BOOL CStalGeomKBRec::UseUV()
{
    return CStalGeomShapes::ReadsPrincipalAxes(GetClassKind()) && GetFieldInt(fldFlag);
}

BOOL CStalGeomKBRec::UpdateFromProfil(CProLibProfil* pProfil, DWORD dwPutFlags, CObject* pOrigin)
{
    return CStalGeomShapes::UpdateFromProfil(*this, pProfil, dwPutFlags, pOrigin);
}

// 0 means that there is nothing to report, which needs a linked steel profile.
UINT CStalGeomKBRec::GetInputMessage()
{
    return GetStlProfil() ? 0 : IDS_STALGEOM_NO_PROFILE;
}

void CStalGeomKBRec::DrawSymbol(CQvDrawing* pDrawing, float x, float y, float fHeight, float fWidth)
{
    if (!pDrawing || GetClassKind() == CStalGeomShapes::shapeNone)
        return;
    // Dunmar draws no symbol of the general section and no names.
    const BOOL bDunmar = ProgramOfRun(*this).ShowsEnvelopes();
    if (bDunmar && GetClassKind() == CStalGeomShapes::shapeGEN)
        return;
    // The symbol returns the width that the label is placed by, which need not be the fWidth
    // passed in.
    const float fLabelWidth = CStalGeomSymbols::Draw(*pDrawing, GetClassKind(), x, y, fHeight, fWidth);
    if (!bDunmar)
        DrawLabel(pDrawing, x, y, fHeight, fLabelWidth);
}

void CStalGeomKBRec::DrawSegment(CQvDrawing* pDrawing, float x, float y, float fHeight, float fWidth)
{
    DrawSymbol(pDrawing, x, y, fHeight, fWidth);
}

void CStalGeomKBRec::DrawLabel(CQvDrawing* pDrawing, float x, float y, float /*fHeight*/, float fWidth)
{
    if (!pDrawing)
        return;
    CQvDrawingStateScope text(pDrawing);
    text.TextColor(CQmtWinApp::GraphicColour(kOtherTextColour, RGB(128, 64, 0)))
        .BkMode(TRANSPARENT)
        .TextAlign(TA_LEFT | TA_TOP);
    // The label starts 1.2 widths to the right of x: with x = 10 and a width of 5 it starts at 10
    // + 1.2 * 5 = 16.
    pDrawing->TextOut(x + kLabelOffset * fWidth, y, GetShownName());
}

// A geometry "B1" with the profile "P200" shows as "B1 (P200)". When both names are equal, or no
// profile is linked, the name stands alone.
CString CStalGeomKBRec::GetShownName()
{
    const CString name = GetFieldString(fldName);
    CProLibProfil* pProfil = GetProfil();
    if (!pProfil)
        return name;
    const CString profilName = pProfil->GetFieldString(CProLibProfil::fldName);
    return profilName == name ? name : name + " (" + profilName + ")";
}

void CStalGeomKBRec::SetTreeImage(int nImage)
{
    // The view is only queried, so setting an image does not create a view for a record that has
    // none.
    if (CQvChangeView* pView = GetChangeView(0, TRUE))
        pView->SetImage(nImage);
}

CQvDialog* CStalGeomKBRec::CreateProfilDialog()
{
    CProLibProfil* pProfil = GetProfil();
    return pProfil ? pProfil->CreateGeometryDialog() : nullptr;
}

// ---- Clipboard ----

UINT CStalGeomKBRec::GetClipboardFormat()
{
    return RegisterClipboardFormat(kClipboardFormat);
}

// The geometry rows come before the profile rows, and ReadClipboard must keep that order. The kind
// is not written here but by CopyToClipboard.
void CStalGeomKBRec::WriteClipboard(CArchive& ar)
{
    CStalGeomKBInfo info;
    info.SetClipboardRecord(this);
    info.WriteRows(ar);
    WriteProfilRows(ar);
}

void CStalGeomKBRec::ReadClipboard(CArchive& ar)
{
    CStalGeomKBInfo info;
    // The same column layout as for writing, otherwise the rows would land in the wrong fields.
    info.SetClipboardRecord(this);
    info.ReadRowsInPlace(ar);
    ReadProfilRows(ar, TRUE);
    // The section values come from the profile's rows in other units.
    CQvSpreadInfo::CheckDerivedNumbers(this);
}

COleDataSource* CStalGeomKBRec::CopyToClipboard()
{
    // The kind goes first, since the paste needs it to create the record before ReadClipboard can
    // run on it. The release hands the data source over to the caller.
    return CQvRecordClipboard::CopyArchive(GetClipboardFormat(), [this](CArchive& ar) {
               ar << int32_t(GetFieldInt(fldKind));
               WriteClipboard(ar);
           }).release();
}

void CStalGeomKBRec::PasteFromClipboard(COleDataObject* pDataObject)
{
    // The pasted geometry is appended to the list and this record keeps its values. In a list of
    // another class nothing happens.
    if (auto* pList = dynamic_cast<CStaalGeomKBList*>(GetList()))
        pList->PasteGeometry(pDataObject);
}

// ---- Record ----

CQvChangeView* CStalGeomKBRec::GetChangeView(int nKind, BOOL bQueryOnly)
{
    // The query tells an existing view from a new one. Only a view created by this call, and only
    // of kind 0, gets the setup below, so later calls do not reset its image or add the format
    // again.
    CQvChangeView* pView = CStalGeomQvRec::GetChangeView(nKind, TRUE);
    if (pView || bQueryOnly)
        return pView;
    pView = CStalGeomQvRec::GetChangeView(nKind, FALSE);
    if (!pView || nKind != 0)
        return pView;
    // Both view classes are looked up by name at run time, so the name constants must follow if a
    // class is renamed.
    pView->SetAlfaView(CRuntimeClass::FromName(kGeometryView), 0);
    pView->SetGraphicFrame(CRuntimeClass::FromName(kProfileGraphic), 0);
    pView->AddClipboardFormat(GetClipboardFormat());
    pView->SetLabelEditable(FALSE);
    pView->SetImage(TreeImageOf(GetClassKind()));
    return pView;
}

CQmtTreeNode* CStalGeomKBRec::CreateTreeNode(void* /*pArgument*/)
{
    return new CQmtListItemNode;
}

// The type behind pValue depends on the field: an int for the standard flag, a CString for the
// name. A branch that returns here keeps the base from seeing the change.
BOOL CStalGeomKBRec::ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId)
{
    const BOOL bBefore = (dwFlags & QVP_VALIDATEBEFORE) != 0;
    const BOOL bAfter = (dwFlags & QVP_VALIDATEAFTER) != 0;
    CBeamRunLink* pRun = CBeamRunLink::Of(GetRootRecord());
    if (nFieldId == fldStandard) {
        // One standard geometry in the list.
        if (CQvRecordList* pList = bAfter && *static_cast<const int*>(pValue) ? GetList() : nullptr)
            for (int i = 0; i < pList->GetCount(); ++i)
                if (auto* pOther = dynamic_cast<CTGeomQvRec*>(pList->GetAt(i)); pOther && pOther != this && pOther->IsStandard())
                    pOther->SetStandard(FALSE);
        return TRUE;
    }
    // The run recalculates once the new area is in the record. The call before the change falls
    // through to the base.
    if (nFieldId == fldArea && bAfter) {
        if (pRun)
            pRun->RecalcEgenvektForGeometri(this);
        return TRUE;
    }
    // Only a name the user typed is checked: one the program sets (a profile
    // taken over, the design cycle, a paste) stands without a question.
    if (nFieldId == fldName && (dwFlags & QVP_USERENTRY) && (bBefore || bAfter)) {
        // A record outside a list has no names to clash with. Before the change a duplicate name
        // returns FALSE and so refuses it.
        CQvRecordList* pList = GetList();
        const BOOL bUnique = !pList || pList->CheckUniqueName(this, fldName, *static_cast<const CString*>(pValue));
        // After the change the check only tells; the change stands.
        return bUnique || bAfter;
    }
    return CStalGeomQvRec::ValidateFieldChange(pValue, dwFlags, pOrigin, nFieldId);
}

void CStalGeomKBRec::FormatField(CString& rText, int nFieldId, DWORD dwFormatFlags, UINT nStringBase)
{
    // Only printed output gets the name with the profile; elsewhere the plain field is formatted,
    // so an edit does not pick up the added text.
    if (nFieldId == fldName && (dwFormatFlags & QVFMT_PRINTED))
        rText = GetShownName();
    else
        CStalGeomQvRec::FormatField(rText, nFieldId, dwFormatFlags, nStringBase);
}

void CStalGeomKBRec::CopyFrom(CQvRecord* pRecord)
{
    // The base copies first, and a source that is not a geometry ends there. The standard flag and
    // the orientation are then set explicitly from the source.
    CStalGeomQvRec::CopyFrom(pRecord);
    auto* pSource = dynamic_cast<CTGeomQvRec*>(pRecord);
    if (!pSource)
        return;
    SetFieldInt(pSource->GetFieldInt(fldStandard), fldStandard);
    SetFieldInt(pSource->GetFieldInt(fldOrientation), fldOrientation);
    // The image is set on the source's view but follows this record's shape, so the source's tree
    // entry changes when the two shapes differ.
    if (CQvChangeView* pView = pSource->GetChangeView(0, TRUE))
        pView->SetImage(TreeImageOf(GetClassKind()));
    // Sent last, so that views handling the message find the copied fields in place.
    if (CQmtDocument* pDocument = GetDocument())
        pDocument->SendMessageToViews(QVM_GEOMETRYSHOWN, 0, reinterpret_cast<LPARAM>(this));
}

void CStalGeomKBRec::OnInitNew()
{
    // Calls CQvRecord directly, so any initialisation in the classes between is passed over.
    CQvRecord::OnInitNew();
}
