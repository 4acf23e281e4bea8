// CStaalBjelkeQvRec: the records and lists of a steel run, its views, its
// clipboard formats and the geometry kinds it offers.
#include "programs/kelvra/model/StaalBjelkeQvRec.h"

#include "framework/grid/SpreadControl.h"
#include "framework/records/QvRecordList.h"
#include "framework/tree/QvChangeView.h"
#include "framework/tree/QvRecordClipboard.h"
#include "platform/ui/ole/OleDataSource.h"
#include "programs/kelvra/model/KelvraClipboard.h"
#include "programs/kelvra/model/KnuteOpplStlBList.h"
#include "programs/kelvra/model/KombStlBjRec.h"
#include "programs/kelvra/model/KombinDimensKBList.h"
#include "programs/kelvra/model/SoylOpplSlbjElem.h"
#include "programs/kelvra/model/StaalFireState.h"
#include "programs/kelvra/model/StaalMatKBRec.h"
#include "programs/kelvra/model/StavStlBList.h"
#include "programs/kelvra/model/VuraDeUtsRec.h"
#include "programs/kelvra/model/VuraDeeBerRec.h"
#include "programs/kelvra/model/VuraDeelkStavElem.h"
#include "steel/geometry/AppAdmKStalTverr.h"
#include "steel/geometry/StaalGeomKBList.h"
#include "steel/geometry/StalGeomKBRec.h"
#include "steel/geometry/StalGeomShapes.h"
#include "resources/kelvramodel_resourcesIds.h"
#include "statics/beam/geometry/TGeomKBRec.h"
#include "statics/beam/common/BeamChangeViews.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TGeomQvRec.h"

// Decides which lists, records, views and clipboard formats a run works with, mostly by asking
// IsSteelModel() on each call. In the steel model the steel classes are made here, and what is not
// handled goes on to the base class. Outside it the base class answers, except that the clipboard
// methods offer nothing unless the program kind is statics. The lists are the exception: they are
// the same for every kind, and CreateChildRecord later uses the id of the list to pick the record
// class.
IMPLEMENT_SERIAL(CStaalBjelkeQvRec, CProLibKjorQvRec, VERSIONABLE_SCHEMA | 520)

namespace {

using Clip = CKelvraClipboard;

// Geometries made by their shape code: the kind field's id.
constexpr int kByShapeCode = CTGeomQvRec::fldKind;

// The items of the geometry-kind column in the steel model (codes 19 and 20
// are made but not offered).
struct SKindItem {
    int nCode;
    UINT nStringId;
};
// AddGeometriKindItems adds the items in this order, so the order here is the order they reach the
// column.
constexpr SKindItem kSteelKinds[] = {
    {CStalGeomShapes::shapeNone, IDS_GEOMKIND_STEEL}, {CStalGeomShapes::shapeI, IDS_GEOMKIND_I},
    {CStalGeomShapes::shapeRor, IDS_GEOMKIND_ROR},    {CStalGeomShapes::shapeHUP, IDS_GEOMKIND_HUP},
    {CStalGeomShapes::shapeU, IDS_GEOMKIND_U},        {CStalGeomShapes::shapeL, IDS_GEOMKIND_L},
    {CStalGeomShapes::shapeT, IDS_GEOMKIND_T},
};

// The run's own views: the node table (0), the summary of the checks (5),
// the empty view (6 and up).
constexpr DWORD kSelectionFlag = 2;
// GetChangeView passes on the addresses of these three setups, so they are kept as constants that
// last as long as the program and not as locals.
const SBeamChangeView kNodeTable{"CKnuteOpplStlBAlfaView", "CKnuteOpplKBGrafFrame", kSelectionFlag, 0};
const SBeamChangeView kChecks{"CStalStavResView", "CStalKBResultGrafFrame", 0, kSelectionFlag};
const SBeamChangeView kEmpty{"CEmptyView", "CEmptyView", kSelectionFlag, 0, {0, 0}, 0};

// The block of the format of all when the data offers one, else of one.
std::optional<std::vector<BYTE>> AllOrOne(COleDataObject* pData, Clip::EFormat all, Clip::EFormat one, BOOL& rbAll)
{
    std::vector<BYTE> bytes;
    // Settles which format is read below and tells the caller which one it got. Without a data
    // object it is FALSE and the format of one is tried.
    rbAll = pData && pData->IsDataAvailable(Clip::Format(all));
    // A block of all that cannot be read is not retried as one. The flag is taken back so that a
    // caller never sees TRUE together with no data.
    if (!CQvRecordClipboard::GetBlock(pData, Clip::Format(rbAll ? all : one), bytes)) {
        rbAll = FALSE;
        return std::nullopt;
    }
    return bytes;
}

} // namespace

// Both are defined here, where StaalFireState.h is included, so that the class behind m_pFireState
// is complete when the compiler writes them.
CStaalBjelkeQvRec::CStaalBjelkeQvRec() = default;
CStaalBjelkeQvRec::~CStaalBjelkeQvRec() = default;

// Gives null for a null object and for an object of another class, so callers can use it as a
// test.
CStaalBjelkeQvRec* ToStaalBjelkeQvRec(CObject* pObject)
{
    return dynamic_cast<CStaalBjelkeQvRec*>(pObject);
}

// ---- Records and lists ----

CQvRecordList* CStaalBjelkeQvRec::CreateRecordList(int nListId)
{
    // The list classes do not depend on the kind: the lists are made with
    // the run, and each behaves as the beam's outside the steel model.
    switch (nListId) {
    case QVL_MEMBERS:
        return new CStavStlBList;
    case QVL_GEOMETRIES:
        return new CStaalGeomKBList;
    case QVL_NODES:
        return new CKnuteOpplStlBList;
    case QVL_COMBINATIONS:
        return new CKombinDimensKBList;
    // These lists need no behaviour of their own, but they are named here so that the base class
    // is not asked for their ids.
    case listSectionCapacities:
    case listMemberCapacities:
    case listSectionResults:
    case listMemberResults:
    case listMemberLoads:
    case listMemberSummary:
    case listSectionSummary:
        return new CQvRecordList;
    default:
        return CProLibKjorQvRec::CreateRecordList(nListId);
    }
}

CAppAdministrator* CStaalBjelkeQvRec::CreateAppAdministrator(int nElemTypeId)
{
    // Only the sections get the steel administrator, and a new one is made on each call. Other
    // element types go to the base class in the steel model too.
    if (IsSteelModel() && nElemTypeId == QVL_SECTIONS)
        return new CAppAdmKStalTverr;
    return CProLibKjorQvRec::CreateAppAdministrator(nElemTypeId);
}

// Picks the steel record by the id of the list. The check relies on these classes: CheckMembers
// refuses a member that is not a CVuraDeelkStavElem, SetFireState looks for a CStaalMatKBRec, and
// TemperatureOf takes 20 degrees for a combination that is not a CKombStlBjRec.
CQvRecord* CStaalBjelkeQvRec::CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId)
{
    if (!IsSteelModel())
        return CProLibKjorQvRec::CreateChildRecord(pList, nKindValue, nFieldId);
    switch (GetChildListId(pList)) {
    case QVL_MEMBERS:
        return new CVuraDeelkStavElem;
    case QVL_GEOMETRIES:
        // The kind value is a shape code only when the field is the kind field. With another field
        // the base class decides.
        if (nFieldId == kByShapeCode) {
            if (nKindValue == 0)
                return new CTGeomKBRec;
            // A null answer is not returned: the code falls through to the base class with the
            // same arguments.
            if (CStalGeomKBRec* pGeometry = CStalGeomKBRec::CreateByShape(nKindValue))
                return pGeometry;
        }
        break;
    case QVL_MATERIALS:
        return new CStaalMatKBRec;
    case QVL_COMBINATIONS:
        return new CKombStlBjRec;
    case QVL_COLUMNS:
        return new CSoylOpplSlbjElem;
    case QVL_CALCSETTINGS:
        return new CVuraDeeBerRec;
    case QVL_PRINTSETTINGS:
        return new CVuraDeUtsRec;
    default:
        break;
    }
    return CProLibKjorQvRec::CreateChildRecord(pList, nKindValue, nFieldId);
}

// A missing list, member or geometry gives 0, which is also the kind CreateChildRecord answers
// with a plain CTGeomKBRec. A caller cannot tell the two apart by the value.
int CStaalBjelkeQvRec::GetMemberGeometryKind(int nMember)
{
    CQvRecordList* pMembers = GetChildListById(QVL_MEMBERS);
    auto* pMember = pMembers && nMember >= 0 ? dynamic_cast<CStavQvElem*>(pMembers->GetAt(nMember)) : nullptr;
    // The geometry is asked for at 0.0 only, so one kind stands for the whole member.
    CTGeomQvRec* pGeometry = pMember ? pMember->GetAvsnittGeometri(0.0f, FALSE) : nullptr;
    return pGeometry ? pGeometry->GetFieldInt(CTGeomQvRec::fldKind) : 0;
}

// ---- Views ----

CQvChangeView* CStaalBjelkeQvRec::GetChangeView(int nKind, BOOL bQueryOnly)
{
    // Negative kinds and those between 0 and viewChecks stay with the base class. With viewChecks
    // at 5, kinds 1 to 4 go there, 0 gives the node table, 5 the checks, and 6 and up the empty
    // view.
    if (!IsSteelModel() || (nKind > 0 && nKind < viewChecks) || nKind < 0)
        return CProLibKjorQvRec::GetChangeView(nKind, bQueryOnly);
    const SBeamChangeView* pSetup = nKind == 0 ? &kNodeTable : nKind == viewChecks ? &kChecks : &kEmpty;
    return GetBeamChangeView(this, nKind, bQueryOnly, pSetup);
}

BOOL CStaalBjelkeQvRec::IsViewAvailable(CQvChangeView* pView)
{
    // The empty view is available in the steel model without asking the base class. A null view is
    // passed on to it.
    if (IsSteelModel() && pView && pView->GetViewKind() == viewEmpty)
        return TRUE;
    return CProLibKjorQvRec::IsViewAvailable(pView);
}

// ---- Clipboard ----

UINT CStaalBjelkeQvRec::GetTverrGeomClipFormat()
{
    if (IsSteelModel())
        return Clip::Format(Clip::allGeometries);
    // A run that is neither the steel model nor statics has no format to offer, which is told by
    // 0.
    return GetProgramKind() == EProgramKind::statics ? CProLibKjorQvRec::GetTverrGeomClipFormat() : 0;
}

UINT CStaalBjelkeQvRec::GetSoyleGeomClipFormat()
{
    if (IsSteelModel())
        return Clip::Format(Clip::allColumns);
    return GetProgramKind() == EProgramKind::statics ? CProLibKjorQvRec::GetSoyleGeomClipFormat() : 0;
}

void CStaalBjelkeQvRec::AddTverrGeomClipFormats(CQvChangeView* pView)
{
    if (!IsSteelModel()) {
        if (GetProgramKind() == EProgramKind::statics)
            CProLibKjorQvRec::AddTverrGeomClipFormats(pView);
    } else if (pView) {
        // Both formats are registered because GetTverrGeomClipData can read either, and it takes
        // the one for all first.
        pView->AddClipboardFormat(Clip::Format(Clip::allGeometries));
        pView->AddClipboardFormat(Clip::Format(Clip::oneGeometry));
    }
}

void CStaalBjelkeQvRec::AddSoyleGeomClipFormats(CQvChangeView* pView)
{
    if (!IsSteelModel()) {
        if (GetProgramKind() == EProgramKind::statics)
            CProLibKjorQvRec::AddSoyleGeomClipFormats(pView);
    } else if (pView) {
        // The same pair for columns, matching what GetSoyleGeomClipData looks for.
        pView->AddClipboardFormat(Clip::Format(Clip::allColumns));
        pView->AddClipboardFormat(Clip::Format(Clip::oneColumn));
    }
}

std::optional<std::vector<BYTE>> CStaalBjelkeQvRec::GetTverrGeomClipData(COleDataObject* pData, BOOL& rbAll)
{
    // Set before the branches, so that the last return, which reads nothing, also leaves the
    // caller a defined FALSE.
    rbAll = FALSE;
    if (IsSteelModel())
        return AllOrOne(pData, Clip::allGeometries, Clip::oneGeometry, rbAll);
    if (GetProgramKind() == EProgramKind::statics)
        return CProLibKjorQvRec::GetTverrGeomClipData(pData, rbAll);
    return std::nullopt;
}

std::optional<std::vector<BYTE>> CStaalBjelkeQvRec::GetSoyleGeomClipData(COleDataObject* pData, BOOL& rbAll)
{
    rbAll = FALSE;
    if (IsSteelModel())
        return AllOrOne(pData, Clip::allColumns, Clip::oneColumn, rbAll);
    if (GetProgramKind() == EProgramKind::statics)
        return CProLibKjorQvRec::GetSoyleGeomClipData(pData, rbAll);
    return std::nullopt;
}

void CStaalBjelkeQvRec::AddGeometriKindItems(CSpreadControl* pGrid, int nColumn)
{
    if (!IsSteelModel()) {
        CProLibKjorQvRec::AddGeometriKindItems(pGrid, nColumn);
        return;
    }
    // Without a grid nothing is added in the steel model. The item's value is the shape code
    // itself, not its place in the table.
    if (pGrid)
        for (const SKindItem& item : kSteelKinds)
            pGrid->AddColumnItemResource(nColumn, item.nCode, item.nStringId);
}
