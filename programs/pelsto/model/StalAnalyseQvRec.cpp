/*
 * Builds, hands out and checks the records of one cross-section run. OnInitNew creates the lists,
 * after which InitNewRun puts records in them and links the material, the section and the geometry
 * to the member. The getters look the parts up afresh, through the run's lists or on through the
 * member and its section, and answer null at a missing link. CheckInput turns the messages
 * gathered by CollectInputMessages into a yes or no. The create methods choose a class by list id,
 * and the casts in the getters depend on those choices.
 */
#include "programs/pelsto/model/StalAnalyseQvRec.h"

#include "framework/app/QvAppInfo.h"
#include "framework/document/QmtDocument.h"
#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "framework/tree/QvChangeView.h"
#include "platform/core/MessageResponder.h"
#include "programs/pelsto/model/AppAdmStanalTverr.h"
#include "programs/pelsto/model/StaalMatAnalRec.h"
#include "programs/pelsto/model/StalAnalKonsentrertLast.h"
#include "programs/pelsto/model/StalAnalStavElem.h"
#include "programs/pelsto/model/StalGeomAnalList.h"
#include "programs/pelsto/model/StalGeomAnalRec.h"
#include "programs/pelsto/model/StanalBerRec.h"
#include "programs/pelsto/model/StanalChangeViews.h"
#include "programs/pelsto/model/StanalFieldSettings.h"
#include "programs/pelsto/model/StanalUtsRec.h"
#include "programs/pelsto/model/TKapStalAnalSnittList.h"
#include "programs/pelsto/model/results/TResStalAnalSnittList.h"
#include "steel/geometry/StalGeomShapes.h"
#include "resources/framework_resourcesIds.h"
#include "resources/pelsto_resourcesIds.h"
#include "statics/model/StatikkIds.h"
#include "steel/checks/StaalKapSnittRec.h"
#include "steel/checks/StalKapTverrResult.h"
#include "steel/member/StalTverrsnitt.h"

IMPLEMENT_SERIAL(CStalAnalyseQvRec, CTekKjoringRec, VERSIONABLE_SCHEMA | 520)

namespace {

// The lists of the run, in the order the file holds them.
constexpr int kRunLists[] = {CStalAnalyseQvRec::listProfilCopies, CStalAnalyseQvRec::listCalculation,
                             CStalAnalyseQvRec::listPrintout,     CStalAnalyseQvRec::listMaterial,
                             CStalAnalyseQvRec::listGeometry,     CStalAnalyseQvRec::listMember};

// The kinds a member list creates its member for.
constexpr int kFirstMemberKind = 12;
constexpr int kLastMemberKind = 18;

CQvRecord* FirstOf(CQvRecordList* pList)
{
    return pList && pList->GetCount() > 0 ? pList->GetAt(0) : nullptr;
}

} // namespace

CStalAnalyseQvRec* CStalAnalyseQvRec::ToStalAnalyseRec(CObject* pObject)
{
    return dynamic_cast<CStalAnalyseQvRec*>(pObject);
}

CStalAnalyseQvRec* CStalAnalyseQvRec::Of(CQvRecord* pRecord)
{
    CQmtDocument* pDocument = pRecord ? pRecord->GetDocument() : nullptr;
    return pDocument ? ToStalAnalyseRec(pDocument->GetRootRecord()) : nullptr;
}

// ---- A new run ----

void CStalAnalyseQvRec::EnsureOne(int nListId, int nKind)
{
    CQvRecordList* pList = m_lists.Find(nListId);
    if (!pList)
        return;
    if (pList->GetCount() == 0) {
        // The kind field's id goes along because CreateChildRecord answers null for the geometry
        // and the member without it. For a negative kind no record is made here and the list is
        // handed null.
        CQvRecord* pRecord = nKind < 0 ? nullptr : CreateChildRecord(pList, nKind, CTGeomQvRec::fldKind);
        pList->AddTail(pRecord);
    } else if (nKind >= 0) {
        // Filling a run a second time changes the kind of the geometry and the member instead of
        // appending another of each.
        pList->GetAt(0)->ChangeKind(nKind, CTGeomQvRec::fldKind);
    }
}

void CStalAnalyseQvRec::InitNewRun(int nKind)
{
    PutFieldInt(nKind, QVP_VALIDATEAFTER, nullptr, fldKind);
    EnsureOne(listCalculation, -1);
    EnsureOne(listPrintout, -1);
    EnsureOne(listGeometry, CStalGeomShapes::shapeNone);
    EnsureOne(listMaterial, -1);
    EnsureOne(listMember, CStalGeomShapes::shapeNone);
    // Fetched after the lists are filled, since a change of kind can put another record in the
    // place of the first.
    CStalAnalStavElem* pMember = GetMember();
    CStalGeomAnalRec* pGeometry = GetGeometry();
    if (!pMember || !pGeometry)
        return;
    pMember->SetFieldRecord(GetMaterial(), CStavQvElem::fldMaterial);
    // The section links the geometry before the segment does, in the order
    // a read run links them, so that a new run and the same run read back
    // store the same bytes.
    if (!GetSection())
        pMember->AddSnitt(0.0f, pGeometry);
    pMember->SetAvsnittGeometri(pGeometry, TRUE);
}

// ---- The parts of the run ----

CQvRecord* CStalAnalyseQvRec::First(int nListId)
{
    return FirstOf(m_lists.Find(nListId));
}

CStanalBerRec* CStalAnalyseQvRec::GetCalculationChoices()
{
    // This cast and those of the getters below make a record of another class read as missing, so
    // callers need only test for null.
    return dynamic_cast<CStanalBerRec*>(First(listCalculation));
}

CStaalMatAnalRec* CStalAnalyseQvRec::GetMaterial()
{
    return dynamic_cast<CStaalMatAnalRec*>(First(listMaterial));
}

CStalGeomAnalRec* CStalAnalyseQvRec::GetGeometry()
{
    return dynamic_cast<CStalGeomAnalRec*>(First(listGeometry));
}

CStalAnalStavElem* CStalAnalyseQvRec::GetMember()
{
    return dynamic_cast<CStalAnalStavElem*>(First(listMember));
}

BOOL CStalAnalyseQvRec::HasRequiredRecords()
{
    // The library profile copies are not asked for, nor the section and the load beneath the
    // member.
    return GetCalculationChoices() && dynamic_cast<CStanalUtsRec*>(First(listPrintout)) && GetMaterial()
           && GetGeometry() && GetMember();
}

CStalAnalKonsentrertLast* CStalAnalyseQvRec::GetKonsLast()
{
    CStalAnalStavElem* pMember = GetMember();
    return pMember ? dynamic_cast<CStalAnalKonsentrertLast*>(
                         FirstOf(pMember->GetChildListById(CStalStavQvElem::kLoadListId)))
                   : nullptr;
}

CStalTverrsnitt* CStalAnalyseQvRec::GetSection()
{
    CStalAnalStavElem* pMember = GetMember();
    return pMember ? dynamic_cast<CStalTverrsnitt*>(FirstOf(pMember->GetChildListById(QVL_SECTIONS))) : nullptr;
}

CQvRecordList* CStalAnalyseQvRec::GetForceSets()
{
    // The sets belong to the section, not directly to the member, so a run without a section has
    // no list of sets either.
    CStalTverrsnitt* pSection = GetSection();
    return pSection ? pSection->GetChildListById(QVL_CAPACITYRESULTS) : nullptr;
}

CQvRecordList* CStalAnalyseQvRec::GetMemberCapacities()
{
    CStalAnalStavElem* pMember = GetMember();
    return pMember ? pMember->GetChildListById(CStalStavQvElem::kCapacityListId) : nullptr;
}

CQvRecordList* CStalAnalyseQvRec::GetMemberResults()
{
    CStalAnalStavElem* pMember = GetMember();
    return pMember ? pMember->GetChildListById(CStalStavQvElem::kResultListId) : nullptr;
}

CQvRecordList* CStalAnalyseQvRec::GetSectionResults()
{
    CStalTverrsnitt* pSection = GetSection();
    return pSection ? pSection->GetChildListById(CStalTverrsnitt::kResultListId) : nullptr;
}

// ---- The input check ----

std::vector<UINT> CStalAnalyseQvRec::CollectInputMessages(int nPart)
{
    // A run can miss several things at once, so the branches add to the list and none returns
    // early. A part without a branch, such as checkMaterial, gives an empty list and passes.
    std::vector<UINT> ids;
    int nFieldId = -1;
    // What no file could bring in is never calculated on either.
    if (nPart == checkAll && FindUnreadableInput(nFieldId, {CStalStavQvElem::kResultListId, CStalTverrsnitt::kResultListId,
                                                            CStalKapTverrResult::kCornerListId}))
        ids.push_back(IDS_INPUT_VALUE_REFUSED);
    if (nPart == checkAll || nPart == checkGeometry) {
        CStalGeomAnalRec* pGeometry = GetGeometry();
        if (const UINT nId = pGeometry ? pGeometry->CheckOwnInput() : IDS_STANAL_NO_PROFILE)
            ids.push_back(nId);
        // A buckling check asked for needs its length: 0 is no restraint.
        if (CStalAnalStavElem* pMember = GetMember()) {
            // Each check returned adds one message. Braced buckling gives the LKY text, free
            // buckling the LKZ text, and whatever else comes gives LLT, so a further kind of check
            // would need its own case here.
            for (const int nCheck : pMember->ChecksWithoutLength()) {
                ids.push_back(nCheck == CStalStavQvElem::fldBracedBuckling ? IDS_STANAL_ZERO_LKY
                              : nCheck == CStalStavQvElem::fldFreeBuckling ? IDS_STANAL_ZERO_LKZ
                                                                           : IDS_STANAL_ZERO_LLT);
            }
        }
    }
    if (nPart == checkAll || nPart == checkForces) {
        // A list of another class counts as having no sets, which is why CreateRecordList has to
        // supply this class for QVL_CAPACITYRESULTS.
        auto* pSets = dynamic_cast<CTKapStalAnalSnittList*>(GetForceSets());
        const bool bNoSets = !pSets || pSets->CheckOwnInput() != 0;
        CStalAnalKonsentrertLast* pLoad = GetKonsLast();
        // A run whose only load is a concentrated force passes the full check.
        const bool bNoLoad = nPart == checkForces || !pLoad || pLoad->CheckForces() != 0;
        // With no sets but a load that has forces, the full check adds nothing, while checkForces,
        // where bNoLoad is true from the start, still reports missing forces.
        if (bNoSets && bNoLoad)
            ids.push_back(IDS_STANAL_NO_FORCES);
    }
    // Not part of the full check, which is made before a calculation, when there need be no
    // results yet. A calculation status of 0, or no document, counts as having no valid results.
    if (nPart == checkResults) {
        CQmtDocument* pDocument = GetDocument();
        if (!pDocument || pDocument->GetCalcStatus() == 0)
            ids.push_back(IDS_STANAL_RESULTS_INVALID);
    }
    return ids;
}

int CStalAnalyseQvRec::CheckInput(int nPart)
{
    // Only the full check speaks to the user. The others just answer, so
    // CStalGeomAnalList::IsViewAvailable can ask without a message box appearing.
    const std::vector<UINT> ids = CollectInputMessages(nPart);
    if (nPart == checkAll)
        for (const UINT nId : ids)
            AfxMessageBox(nId, MB_OK | MB_ICONSTOP);
    return ids.empty() ? 1 : 0;
}

// ---- Record ----

CQvChangeView* CStalAnalyseQvRec::GetChangeView(int nKind, BOOL bQueryOnly)
{
    // The run's node: its flags and image, as the tree shows every run.
    constexpr DWORD kRunAlfaFlags = 2;
    constexpr int kRunImage = 2;
    // Asked as a query first: a view that exists already is returned as it stands, and the setup
    // below is done once, on a newly made one.
    CQvChangeView* pView = CTekKjoringRec::GetChangeView(nKind, TRUE);
    if (pView || bQueryOnly)
        return pView;
    pView = CTekKjoringRec::GetChangeView(nKind, FALSE);
    if (!pView || (nKind != 0 && nKind != 1))
        return pView;
    const char* pszClass = nKind == 0 ? CStanalChangeViews::kMaterialView : CStanalChangeViews::kEmptyView;
    CStanalChangeViews::Setup(*pView, pszClass, pszClass, -1);
    pView->SetAlfaFlags(kRunAlfaFlags, TRUE);
    pView->SetImage(kRunImage);
    return pView;
}

BOOL CStalAnalyseQvRec::IsViewAvailable(CQvChangeView* pView)
{
    if (pView && pView->GetViewKind() == 1)
        return TRUE;
    return HasViewData();
}

void CStalAnalyseQvRec::DoFieldExchange(CQvDataExchange* pDX)
{
    CTekKjoringRec::DoFieldExchange(pDX);
    ExchangeInfoFlags(pDX, 0);
    ExchangeInt(pDX, &CStalAnalyseQvRec::m_nKind, fldKind, QVF_KIND, 0, nullptr, 0, 0, 0, 0, 0);
}

void CStalAnalyseQvRec::OnInitNew()
{
    CTekKjoringRec::OnInitNew();
    // Lists already there are kept, so a repeated call does not drop their records. The geometry
    // needs its own list class, which adds the clipboard, the view setup and the refresh after
    // undo.
    for (const int nListId : kRunLists)
        if (!m_lists.Contains(nListId))
            m_lists.Add(this, nListId, nListId == listGeometry ? new CStalGeomAnalList : new CQvRecordList);
}

CQvRecord* CStalAnalyseQvRec::CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId)
{
    // A negative field id means that no kind was given. The geometry and the member then come out
    // as null, while the other three lists need no kind.
    const bool bByKind = nFieldId >= 0;
    switch (m_lists.IdOf(pList)) {
    case listCalculation:
        return new CStanalBerRec;
    case listPrintout:
        return new CStanalUtsRec;
    case listMaterial:
        return new CStaalMatAnalRec;
    case listGeometry:
        return bByKind ? CStalGeomAnalRec::CreateByShape(nKindValue) : nullptr;
    case listMember:
        // Kind 12 and kind 18 both make a member; 11, 19 or a call without a kind gives null.
        return bByKind && nKindValue >= kFirstMemberKind && nKindValue <= kLastMemberKind ? new CStalAnalStavElem
                                                                                          : nullptr;
    // The profile copies, list 710, have no case and are left to the base class, as are lists the
    // run does not own.
    default:
        return CTekKjoringRec::CreateChildRecord(pList, nKindValue, nFieldId);
    }
}

CQvRecordList* CStalAnalyseQvRec::GetChildListById(int nListId)
{
    if (CQvRecordList* pList = m_lists.Find(nListId))
        return pList;
    return CTekKjoringRec::GetChildListById(nListId);
}

int CStalAnalyseQvRec::GetChildListId(CQvRecordList* pList)
{
    // IdOf answers 0 for a list the run does not own, which works since no list of the run has
    // that id.
    if (const int nId = m_lists.IdOf(pList))
        return nId;
    return CTekKjoringRec::GetChildListId(pList);
}

BOOL CStalAnalyseQvRec::GetFormatFlags(DWORD& rFlags)
{
    // A file version equal to the program's format passes and a higher one does not, even when the
    // base class agrees. The base class is asked first, so the flags are its work in either case.
    return CTekKjoringRec::GetFormatFlags(rFlags) && GetFileVersion() <= CQvAppInfo::Get().GetFormatVersion();
}

void CStalAnalyseQvRec::DoChildFieldExchange(CQvDataExchange* pDX, CQvRecord* /*pChild*/, int nRecordType)
{
    CStanalFieldSettings::Apply(pDX, nRecordType);
}

CQvRecordList* CStalAnalyseQvRec::CreateRecordList(int nListId)
{
    switch (nListId) {
    case QVL_CAPACITYRESULTS:
        return new CTKapStalAnalSnittList;
    case CStalStavQvElem::kResultListId:
        return new CTResStalAnalSnittList;
    case CStalTverrsnitt::kResultListId:
        return new CTResStalAnalTverrSnittList;
    default:
        return new CQvRecordList;
    }
}

CAppAdministrator* CStalAnalyseQvRec::CreateAppAdministrator(int nElemTypeId)
{
    return nElemTypeId == QVL_SECTIONS ? new CAppAdmStanalTverr : nullptr;
}
