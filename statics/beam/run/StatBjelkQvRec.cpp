/*
 * Holds the run of a beam: its child lists, its file handling and the questions the rest of the
 * program asks about the model. OnInitNew fills m_lists, and nearly everything after that looks a
 * list up there by its id, often testing for null before use. The factories choose a class by list
 * id, the file methods decide what a given file version or sibling document contains, and the
 * remaining methods keep settings, print choices, geometry and self-weight in step with the model.
 * SetProgram has to come before any use of the solver, since it is what creates it.
 */
#include "statics/beam/run/StatBjelkQvRec.h"

#include "framework/document/QmtDocument.h"
#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordAt.h"
#include "framework/records/QvRecordList.h"
#include "framework/tree/QvChangeView.h"
#include "platform/core/Archive.h"
#include "platform/core/Exception.h"
#include "resources/statics_resourcesIds.h"
#include "statics/beam/spans/AppAdmKBStav.h"
#include "statics/beam/spans/AppAdmKBTverr.h"
#include "statics/beam/loads/EgenLastKBRec.h"
#include "statics/beam/loads/EnkLastKBList.h"
#include "statics/beam/geometry/GenMatKBRec.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"
#include "statics/beam/loads/LasterKBList.h"
#include "statics/beam/geometry/SoylOpplQvElem.h"
#include "statics/beam/geometry/SoyleGeomKBList.h"
#include "statics/beam/spans/StavAvsVariabRec.h"
#include "statics/beam/spans/StavKBList.h"
#include "statics/beam/geometry/TGeomKBRec.h"
#include "statics/beam/geometry/TverrGeomKBList.h"
#include "statics/beam/spans/KnuteOpplKBList.h"
#include "statics/beam/combinations/KombKBRec.h"
#include "statics/beam/combinations/KombinasjonerKBList.h"
#include "statics/engine/BeamEngine.h"
#include "statics/model/SectionChangedHint.h"
#include "statics/planar/PlanarModelCheck.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/matrix/NearlyEqual.h"
#include "statics/model/FormatVersion.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/results/ResultLists.h"
#include "statics/beam/settings/StaBjeBerRec.h"
#include "statics/beam/settings/KombValgRec.h"
#include "statics/beam/settings/StaBjeUtsRec.h"
#include "statics/beam/run/BeamRun.h"
#include "statics/beam/topology/BeamTopology.h"
#include "statics/model/BeamFieldRegistration.h"
#include "statics/model/BeamProgram.h"

#include <cassert>

// The schema number is 510. With VERSIONABLE_SCHEMA the archive hands an object stored under
// another schema number on to Serialize instead of throwing, so files with a different number can
// still be read.
IMPLEMENT_SERIAL(CStatBjelkQvRec, CTekKjoringRec, VERSIONABLE_SCHEMA | 510)

namespace {

// Positions along a span, mm.
constexpr float kMaxPosition = 100000.0f;
// Status bits of a calculation (statics, displacements, horizontal plane,
// second order), and those the result views need.
constexpr DWORD kResultStatus = CQmtDocument::kStaticsResults | CQmtDocument::kDisplacementResults |
                                CQmtDocument::kHorizontalPlane | CQmtDocument::kSecondOrder;
constexpr DWORD kDisplayedResults = CQmtDocument::kStaticsResults | CQmtDocument::kDisplacementResults;

} // namespace

// The topology is given this record by reference while the record is still being constructed, and
// it lives exactly as long as the record does.
CStatBjelkQvRec::CStatBjelkQvRec() : m_pTopology(std::make_unique<CBeamTopology>(*this)) {}
// Defaulted here and not in the class, because the unique_ptr needs the complete topology type to
// delete it, and this file includes that header.
CStatBjelkQvRec::~CStatBjelkQvRec() = default;

const CBeamProgram& CStatBjelkQvRec::Program() const
{
    assert(m_pProgram && "the run is asked its program before its document's template handed it one");
    // A release build that meets a run without its program keeps to the
    // one program of the process.
    return m_pProgram ? *m_pProgram : FieldRegistrationProgram();
}

// Keeps the address and not a copy, so the program must outlive the run. The pointer is set before
// the solver is made: CBeamRun::Make receives this run and may already ask it for Program().
// Calling it again replaces the solver with one for the new program.
void CStatBjelkQvRec::SetProgram(const CBeamProgram& program)
{
    m_pProgram = &program;
    m_pSolver = CBeamRun::Make(*this);
}

CBeamTopologyLink& CStatBjelkQvRec::Topology()
{
    return *m_pTopology;
}

// Gives null both for a null pointer and for an object of another class, so the result must be
// tested before use.
CStatBjelkQvRec* CStatBjelkQvRec::ToStatBjelkRec(CObject* pObject)
{
    return dynamic_cast<CStatBjelkQvRec*>(pObject);
}

void CStatBjelkQvRec::DoFieldExchange(CQvDataExchange* pDX)
{
    CTekKjoringRec::DoFieldExchange(pDX);
    using R = CStatBjelkQvRec;
    ExchangeInt(pDX, &R::m_nProgramKind, fldProgramKind, QVF_DEFAULT | QVF_KIND, 0, nullptr, 0, 0, 4, 0, 4);
    // Files from before kReliabilityClassVersion do not hold this field; IsFieldInFile leaves it
    // out for them.
    ExchangeInt(pDX, &R::m_nReliabilityClass, fldReliabilityClass, QVF_ALLLIMITS, 0, nullptr, 3, 1, 4, 1, 4);
}

// Adds this program's formats and limits to fields the child records already have. The list id
// alone decides, pChild is not looked at, and a list not named here gets nothing extra.
void CStatBjelkQvRec::DoChildFieldExchange(CQvDataExchange* pDX, CQvRecord* pChild, int nListId)
{
    switch (nListId) {
    case QVL_SINGLELOADS:
        for (const int nFieldId : {CEnkLastQvRec::fldPosition, CEnkLastQvRec::fldExtent})
            ExchangeInheritedFloat(pDX, nFieldId, QVF_ALLLIMITS, 0, "%.0f", 0.0f, 0.0f, kMaxPosition, 0.0f, kMaxPosition);
        // Load values carry a sign, unlike the positions above, so their range runs from -9000 to
        // 9000. One decimal is shown: 12.34 appears as 12.3.
        for (const int nFieldId : {CEnkLastQvRec::fldValue, CEnkLastQvRec::fldValue2})
            ExchangeInheritedFloat(pDX, nFieldId, QVF_ALLLIMITS, 0, "%.1f", 0.0f, -9000.0f, 9000.0f, -9000.0f, 9000.0f);
        ExchangeInheritedInt(pDX, CEnkLastQvRec::fldDirection, QVF_DEFAULT, 0, nullptr, 2, 0, 0, 0, 0);
        ExchangeInheritedInt(pDX, CEnkLastQvRec::fldValue3, QVF_DEFAULT, 0, nullptr, 1, 0, 0, 0, 0);
        break;
    case QVL_SEGMENTS:
        for (const int nFieldId : {CStavAvsVariabRec::fldStart, CStavAvsVariabRec::fldEnd})
            ExchangeInheritedFloat(pDX, nFieldId, QVF_ALLLIMITS, 0, "%.0f", 0.0f, 0.0f, kMaxPosition, 0.0f, kMaxPosition);
        break;
    // The %.2e format keeps three significant digits whatever the size of the value: 19430000
    // appears as 1.94e+07.
    case QVL_GEOMETRIES:
        // The section values as every geometry of the beam shows and prints
        // them; a geometry the user types in adds its limits, a profile's
        // values are its table's.
        for (const int nFieldId : {CTGeomQvRec::fldArea, CTGeomQvRec::fldInertiaZ, CTGeomQvRec::fldInertia})
            ExchangeInheritedFloat(pDX, nFieldId, 0, 0, "%.2e", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
        break;
    default:
        break;
    }
}

// Lists and factories.

void CStatBjelkQvRec::OnInitNew()
{
    // The base class runs first, so a list it has put into m_lists is seen by the Contains test
    // below and is not made twice.
    CTekKjoringRec::OnInitNew();
    // The table holds plain function pointers, which captureless lambdas convert to only when the
    // return type matches exactly. That is why the lambdas that create a derived list spell out
    // CQvRecordList* as their return type.
    const std::pair<int, CQvRecordList* (*)()> lists[] = {
        {QVL_CALCSETTINGS, [] { return new CQvRecordList; }},
        {QVL_PRINTSETTINGS, [] { return new CQvRecordList; }},
        {QVL_MATERIALS, [] { return new CQvRecordList; }},
        {QVL_GEOMETRIES, []() -> CQvRecordList* { return new CTverrGeomKBList; }},
        {QVL_MEMBERS, []() -> CQvRecordList* { return new CStavKBList; }},
        {QVL_NODES, []() -> CQvRecordList* { return new CKnuteOpplKBList; }},
        {QVL_COLUMNS, []() -> CQvRecordList* { return new CSoyleGeomKBList; }},
        {QVL_LOADCASES, []() -> CQvRecordList* { return new CLasterKBList; }},
        {QVL_COMBINATIONS, []() -> CQvRecordList* { return new CKombinasjonerKBList; }},
        {QVL_WORKLOADCASES, [] { return new CQvRecordList; }},
        {QVL_WORKCOMBINATIONS, [] { return new CQvRecordList; }},
        {QVL_WORKMEMBERS, []() -> CQvRecordList* { return new CStavKBList; }},
        {QVL_WORKNODES, [] { return new CQvRecordList; }},
    };
    // A program layer may give a list a class of its own.
    for (const auto& [nListId, make] : lists)
        if (!m_lists.Contains(nListId)) {
            // CreateRecordList of this class answers null for every id in the table, so make()
            // supplies the list unless an override returns one of its own.
            CQvRecordList* pList = CreateRecordList(nListId);
            m_lists.Add(this, nListId, pList ? pList : make());
        }
}

// Covers lists that sit below the run's own records, such as the loads of a load case or the
// entries of a combination. Null means that no class is chosen here, and OnInitNew then falls back
// on its table. The list is newly allocated on each call and passes to the caller.
CQvRecordList* CStatBjelkQvRec::CreateRecordList(int nListId)
{
    switch (nListId) {
    case QVL_SINGLELOADS:
    case QVL_SUBLOADS:
        return new CEnkLastKBList;
    case QVL_ENTRIES:
    case QVL_SUPPORTLOADFORCES:
    case QVL_SUPPORTCOMBFORCES:
    case QVL_NODELOADDISPL:
    case QVL_NODECOMBDISPL:
    case QVL_SUPPORTEXTREMES:
    case QVL_NODEEXTREMES:
    case QVL_RELEASES:
    case QVL_SPANCHOICES:
    case QVL_COMBCHOICES:
    case QVL_ACCOMPANYING:
        return new CQvRecordList;
    default:
        return nullptr;
    }
}

// Working spans get the same administrator as the spans of the model. Null means that this class
// has none for the element type.
CAppAdministrator* CStatBjelkQvRec::CreateAppAdministrator(int nElemTypeId)
{
    switch (nElemTypeId) {
    case QVL_MEMBERS:
    case QVL_WORKMEMBERS:
        return new CAppAdmKBStav;
    case QVL_SECTIONS:
        return new CAppAdmKBTverr;
    default:
        return nullptr;
    }
}

// The class of the new record follows from which of the run's lists pList is; nKindValue and
// nFieldId matter only to the base class. The working lists are not among the cases, so a request
// for one of them goes to the base class, and the planar calculation allocates its working load
// case and combinations itself.
CQvRecord* CStatBjelkQvRec::CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId)
{
    switch (m_lists.IdOf(pList)) {
    case QVL_MATERIALS:
        return new CGenMatKBRec;
    case QVL_GEOMETRIES:
        return new CTGeomKBRec;
    case QVL_MEMBERS:
        return new CStavQvElem;
    case QVL_NODES:
        return new CKnuteOpplKBElem;
    case QVL_COLUMNS:
        return new CSoylOpplQvElem;
    case QVL_LOADCASES:
        return new CLastKBRec;
    case QVL_COMBINATIONS:
        return new CKombKBRec;
    case QVL_CALCSETTINGS:
        return new CStaBjeBerRec;
    case QVL_PRINTSETTINGS:
        return new CStaBjeUtsRec;
    default:
        return CTekKjoringRec::CreateChildRecord(pList, nKindValue, nFieldId);
    }
}

// Null when the list is missing or is of another class; the self-weight methods and
// ConfirmDeleteFromLoadCases test for that.
CLasterKBList* CStatBjelkQvRec::GetLoadCaseList()
{
    return dynamic_cast<CLasterKBList*>(m_lists.Find(QVL_LOADCASES));
}

// Files.

BOOL CStatBjelkQvRec::GetFormatFlags(DWORD& rFlags)
{
    if (!CTekKjoringRec::GetFormatFlags(rFlags))
        return FALSE;
    if (IsSiblingDocument())
        rFlags |= 0x10;
    // The same version constant is the bound in IsFieldInFile. The two must change together, or
    // the flags and the field test would disagree about the same file.
    return ApplyFileVersion(GetFileVersion(), rFlags, kReliabilityClassVersion, QVFF_OPTIONALFIELDS);
}

// The comparison is strict: a file of exactly kReliabilityClassVersion has the field, and one a
// version older does not.
BOOL CStatBjelkQvRec::IsFieldInFile(int nFieldId)
{
    if (nFieldId == fldReliabilityClass && GetFileVersion() < kReliabilityClassVersion)
        return FALSE;
    return CTekKjoringRec::IsFieldInFile(nFieldId);
}

// A sibling document has no lists for working members and working nodes, so reading them would
// take the data that follows for their content. The other two working lists are left to the base
// class.
BOOL CStatBjelkQvRec::IsChildListInFile(CQvDataSource* pList)
{
    if (IsSiblingDocument()
        && (pList == m_lists.Find(QVL_WORKMEMBERS) || pList == m_lists.Find(QVL_WORKNODES)))
        return FALSE;
    return CTekKjoringRec::IsChildListInFile(pList);
}

void CStatBjelkQvRec::Serialize(CArchive& ar)
{
    // Documents never hold the working copies of a calculation.
    if (ar.IsStoring())
        ClearWorkingLists();
    // This test stands before the base class reads, so a file the program cannot open fails with
    // badSchema before any data of the run has been taken from the archive.
    if (ar.IsLoading())
        if (CQmtDocument* pDocument = DocumentOf(ar); pDocument && !pDocument->CanOpenProgramFile())
            AfxThrowArchiveException(CArchiveException::badSchema);
    CTekKjoringRec::Serialize(ar);
    // The sibling program's results are not this program's.
    if (ar.IsLoading() && IsSiblingDocument())
        if (CQmtDocument* pDocument = GetDocument())
            pDocument->MaskCalcStatus(~kResultStatus);
}

// Empties the working lists but keeps the list objects, so the next calculation can fill them
// again. RunPlanarCalculation calls it once the last combination is built; a run that stops
// earlier returns without it, which is one reason why Serialize calls it before storing.
void CStatBjelkQvRec::ClearWorkingLists()
{
    for (const int nListId : {QVL_WORKLOADCASES, QVL_WORKCOMBINATIONS, QVL_WORKMEMBERS, QVL_WORKNODES})
        if (CQvRecordList* pList = m_lists.Find(nListId); pList && pList->GetCount() > 0)
            pList->RemoveAll();
}

// The model.

void CStatBjelkQvRec::SetProgramKind(EProgramKind kind)
{
    // The kind is stored first, so the records added below are created with the new kind already
    // in place.
    PutFieldInt(int(kind), QVP_VALIDATEAFTER, nullptr, fldProgramKind);
    // Fresh calculation and printout settings.
    for (const int nListId : {QVL_CALCSETTINGS, QVL_PRINTSETTINGS})
        if (CQvRecordList* pSettings = m_lists.Find(nListId)) {
            // Removing all and adding one leaves a single record at index 0, which is where
            // GetPrintSettings and HasRequiredRecords look. Earlier settings, including the print
            // choices, are lost.
            pSettings->RemoveAll();
            pSettings->AddTail();
        }
    // Materials are replaced in the same way, and GetMaterial reads the first one. Changing the
    // kind therefore discards the material the user had entered.
    if (CQvRecordList* pMaterials = m_lists.Find(QVL_MATERIALS)) {
        pMaterials->RemoveAll();
        pMaterials->AddTail();
    }
    // Nodes are treated differently: existing ones stay, and only an empty list is given its first
    // node.
    if (CQvRecordList* pNodes = m_lists.Find(QVL_NODES); pNodes && pNodes->GetCount() == 0)
        pNodes->AddTail();
}

CStaBjeUtsRec* CStatBjelkQvRec::GetPrintSettings()
{
    CQvRecordList* pSettings = m_lists.Find(QVL_PRINTSETTINGS);
    return dynamic_cast<CStaBjeUtsRec*>(pSettings ? pSettings->GetAt(0) : nullptr);
}

// Looks at the first record of three lists: calculation settings, print settings and material. A
// missing list, or a first record of an unexpected class, gives FALSE.
BOOL CStatBjelkQvRec::HasRequiredRecords()
{
    CQvRecordList* pSettings = m_lists.Find(QVL_CALCSETTINGS);
    return dynamic_cast<CStaBjeBerRec*>(pSettings ? pSettings->GetAt(0) : nullptr) && GetPrintSettings()
           && GetMaterial();
}

// The combination must already be in the list of combinations, because its index there is passed
// on as the place of the choice.
void CStatBjelkQvRec::AddCombinationChoice(CKombQvRec* pCombination)
{
    CQvRecordList* pCombinations = m_lists.Find(QVL_COMBINATIONS);
    CStaBjeUtsRec* pPrint = GetPrintSettings();
    // Working copies of a calculation have no choice.
    if (pPrint && pCombinations && pCombination->GetList() == pCombinations)
        if (CKombValgRec* pChoice = pPrint->AddCombinationChoice(pCombination, pCombinations->IndexOf(pCombination)))
            pChoice->ChooseForNewCombination();
}

void CStatBjelkQvRec::RemoveCombinationChoice(CKombQvRec* pCombination)
{
    if (CStaBjeUtsRec* pPrint = GetPrintSettings())
        pPrint->RemoveCombinationChoice(pCombination, -1);
}

void CStatBjelkQvRec::ClearCombinationChoices()
{
    if (CStaBjeUtsRec* pPrint = GetPrintSettings())
        pPrint->ClearCombinationChoices();
}

// Expects the span to be in the member list already. With four spans after the insertion, index 3
// gives 3 + 1 == 4 and the choice is appended, while index 1 inserts it before the choice that
// stood there.
void CStatBjelkQvRec::AddSpanChoice(int nIndex)
{
    if (CStaBjeUtsRec* pPrint = GetPrintSettings()) {
        if (nIndex + 1 == List(QVL_MEMBERS)->GetCount())
            pPrint->AddSpan();
        else
            pPrint->InsertSpan(nIndex);
    }
}

// A negative index, as IndexOf gives for a record that is not in the list, is ignored.
void CStatBjelkQvRec::RemoveSpanChoice(int nIndex)
{
    if (CStaBjeUtsRec* pPrint = GetPrintSettings(); pPrint && nIndex >= 0)
        pPrint->RemoveSpan(nIndex);
}

CGenMatQvRec* CStatBjelkQvRec::GetMaterial()
{
    CQvRecordList* pMaterials = m_lists.Find(QVL_MATERIALS);
    return dynamic_cast<CGenMatQvRec*>(pMaterials ? pMaterials->GetAt(0) : nullptr);
}

BOOL CStatBjelkQvRec::HasBruddKombinasjon()
{
    for (CQvRecord* pRecord : RecordsOf(m_lists.Find(QVL_COMBINATIONS)))
        if (pRecord->GetFieldInt(CKombQvRec::fldType) == QV_COMB_ULTIMATE)
            return TRUE;
    return FALSE;
}

// Both tests must hold: a serviceability combination whose kind has no displacements does not
// count. An empty list gives FALSE.
BOOL CStatBjelkQvRec::HasBrukKombinasjon()
{
    // The steel beam program's serviceability kinds with deflections count
    // too (limit states 1 and 8).
    const CBeamProgram& program = Program();
    for (CQvRecord* pRecord : RecordsOf(m_lists.Find(QVL_COMBINATIONS))) {
        const int nType = pRecord->GetFieldInt(CKombQvRec::fldType);
        if (program.IsServiceability(nType) && QvHasDisplacements(nType))
            return TRUE;
    }
    return FALSE;
}

// Takes the first geometry marked as standard and otherwise the first in the list. With A, B and C
// where B is marked, the answer is B; with none marked it is A. Callers must allow for null, when
// there is no geometry at all.
CTGeomQvRec* CStatBjelkQvRec::GetStandardGeometri()
{
    CQvRecordList* pGeometries = m_lists.Find(QVL_GEOMETRIES);
    for (CQvRecord* pRecord : RecordsOf(pGeometries))
        if (auto* pGeometry = dynamic_cast<CTGeomQvRec*>(pRecord); pGeometry && pGeometry->IsStandard())
            return pGeometry;
    return dynamic_cast<CTGeomQvRec*>(pGeometries ? pGeometries->GetAt(0) : nullptr);
}

// Removes the mark from the others but does not set it on pExcept. With null, every geometry loses
// its mark, and GetStandardGeometri then falls back on the first one.
void CStatBjelkQvRec::ClearStandardGeometri(CTGeomQvRec* pExcept)
{
    for (CQvRecord* pRecord : RecordsOf(m_lists.Find(QVL_GEOMETRIES)))
        if (auto* pGeometry = dynamic_cast<CTGeomQvRec*>(pRecord); pGeometry && pGeometry != pExcept && pGeometry->IsStandard())
            pGeometry->SetStandard(FALSE);
}

// The views are told only after the section has changed, so that they redraw with the new
// geometry. Without a member or a geometry nothing changes and no view is told.
void CStatBjelkQvRec::ApplyStandardGeometri(int nMemberIndex)
{
    CStavQvElem* pMember = MemberAt(nMemberIndex);
    CTGeomQvRec* pGeometry = GetStandardGeometri();
    if (!pMember || !pGeometry)
        return;
    pMember->SetAvsnittGeometri(pGeometry, FALSE);
    if (CQmtDocument* pDocument = GetDocument())
        pDocument->UpdateAllViews(nullptr, kSectionChangedHint);
}

// Returns 0 without calculating while self-weight is suspended or when there is no list of load
// cases, so changes made during a suspension need a new call afterwards.
int CStatBjelkQvRec::RecalcEgenvekt()
{
    CLasterKBList* pLoadCases = GetLoadCaseList();
    return IsSelfWeightSuspended() || !pLoadCases ? 0 : pLoadCases->RecalcSelfWeight();
}

int CStatBjelkQvRec::RecalcEgenvektForGeometri(CTGeomQvRec* pGeometry)
{
    CLasterKBList* pLoadCases = GetLoadCaseList();
    return IsSelfWeightSuspended() || !pLoadCases ? 0 : pLoadCases->RecalcSelfWeightForGeometry(pGeometry);
}

int CStatBjelkQvRec::RecalcEgenvektForMember(CStavQvElem* pMember)
{
    // Only the model's spans carry a self-weight: a calculation element
    // built from a span would leave loads on an element that goes when the
    // calculation ends.
    if (!pMember || pMember->GetList() != GetChildListById(QVL_MEMBERS))
        return 0;
    CLasterKBList* pLoadCases = GetLoadCaseList();
    return IsSelfWeightSuspended() || !pLoadCases ? 0 : pLoadCases->RecalcSelfWeightForMember(pMember);
}

// Finds the span that contains x and the distance from its start node, in the model's spans or,
// when bModel is FALSE, in the working ones. Both ends of a span count as inside, and the first
// match in list order wins. Spans that lack a node are passed over. When nothing matches, the
// result is null and rOffset is 0.
CStavQvElem* CStatBjelkQvRec::FindMemberAt(float x, float side, float& rOffset, BOOL bModel)
{
    rOffset = 0.0f;
    // Written as a negated comparison so that a NaN is turned away along with negative positions.
    if (!(x >= 0.0f))
        return nullptr;
    const std::vector<CQvRecord*> members = RecordsOf(List(bModel ? QVL_MEMBERS : QVL_WORKMEMBERS));
    for (std::size_t i = 0; i < members.size(); ++i) {
        auto* pMember = dynamic_cast<CStavQvElem*>(members[i]);
        CKnuteQvElem* pStart = pMember ? pMember->GetStartNode() : nullptr;
        CKnuteQvElem* pEnd = pMember ? pMember->GetEndNode() : nullptr;
        if (!pStart || !pEnd)
            continue;
        const float xStart = pStart->GetFieldFloat(CKnuteQvElem::fldX);
        const float xEnd = pEnd->GetFieldFloat(CKnuteQvElem::fldX);
        if (!(xStart <= x && x <= xEnd))
            continue;
        // At a joint, side picks the span. With spans 0 to 5000 and 5000 to 9000 and x = 5000, a
        // side of zero or below gives the second span, with rOffset still 0 from the top of the
        // method; a positive side gives the first span with offset 5000. The last span has no
        // successor, so its end always belongs to itself.
        if (side < 1e-19f && IsNearlyEqual(x, xEnd) && i + 1 < members.size())
            if (auto* pNext = dynamic_cast<CStavQvElem*>(members[i + 1]))
                return pNext;
        rOffset = x - xStart;
        return pMember;
    }
    return nullptr;
}

// The reverse of FindMemberAt: a span starting at 5000 with offset 1200 gives 6200. The sum is
// made in double. A missing member or start node gives 0.0, which cannot be told from a true
// position at the origin.
double CStatBjelkQvRec::GetMemberStart(CStavQvElem* pMember, float offset)
{
    CKnuteQvElem* pStart = pMember ? pMember->GetStartNode() : nullptr;
    return pStart ? double(pStart->GetFieldFloat(CKnuteQvElem::fldX)) + offset : 0.0;
}

CKnuteOpplKBElem* CStatBjelkQvRec::NodeAt(int nIndex)
{
    return RecordAt<CKnuteOpplKBElem>(m_lists.Find(QVL_NODES), nIndex);
}

CStavQvElem* CStatBjelkQvRec::MemberAt(int nIndex)
{
    return RecordAt<CStavQvElem>(m_lists.Find(QVL_MEMBERS), nIndex);
}

// A null view is given kind -1 and so goes to the base class. Kinds 0 and 1 depend on the input
// check; for kind 1 the combinations are checked only when the load cases pass.
BOOL CStatBjelkQvRec::IsViewAvailable(CQvChangeView* pView)
{
    switch (pView ? pView->GetViewKind() : -1) {
    case 0:
        return CheckInput(checkAll, 0);
    case 1:
        return CheckInput(checkLoadCases, 0) && CheckInput(checkCombinations, 0);
    // Both bits must be set: with statics results alone, the masked status differs from
    // kDisplayedResults and the view stays unavailable.
    case 2: {
        CQmtDocument* pDocument = GetDocument();
        return pDocument && (pDocument->GetCalcStatus() & kDisplayedResults) == kDisplayedResults;
    }
    default:
        return CTekKjoringRec::IsViewAvailable(pView);
    }
}

// A negative nSegment draws every segment, otherwise only the one with that index. Each is drawn
// with its start geometry at its middle: with x = 1000, a segment from 2000 to 4000 lands at 1000
// + 3000 = 4000. Segments without a start geometry are skipped, and a missing member draws
// nothing.
void CStatBjelkQvRec::DrawAvsnittGeometri(int nMemberIndex, CQvDrawing* pDrawing, float x, float a, float b, float c,
                                          int nSegment)
{
    CStavQvElem* pMember = MemberAt(nMemberIndex);
    const std::vector<CQvRecord*> segments = RecordsOf(pMember ? pMember->GetChildListById(QVL_SEGMENTS) : nullptr);
    for (int i = 0; i < int(segments.size()); ++i) {
        auto* pSegment = dynamic_cast<CStavAvsVariabRec*>(segments[std::size_t(i)]);
        if (!pSegment || (nSegment >= 0 && i != nSegment))
            continue;
        if (CTGeomQvRec* pGeometry = pSegment->GetStartGeometry())
            pGeometry->DrawSegment(pDrawing, x + (pSegment->GetStart() + pSegment->GetEnd()) / 2, a, b, c);
    }
}

// TRUE lets the deletion go on. That is also the answer for a record that is not a span and when
// there are no load cases; otherwise RemoveMemberLoads decides.
BOOL CStatBjelkQvRec::ConfirmDeleteFromLoadCases(CQvRecord* pRecord)
{
    auto* pMember = dynamic_cast<CStavQvElem*>(pRecord);
    CLasterKBList* pLoadCases = GetLoadCaseList();
    return !pMember || !pLoadCases || pLoadCases->RemoveMemberLoads(pMember);
}

// Solver errors.

UINT CStatBjelkQvRec::SolverErrorMessage(int nCode) const
{
    // Needs the solver that SetProgram makes, so it must not be called on a run that has not been
    // given its program.
    return m_pSolver->ErrorMessage(nCode);
}

// The message box is modal, so the caller waits until the user closes it. RunPlanarCalculation
// shows a nonzero solver code this way and then gives up with 0.
void CStatBjelkQvRec::ShowSolverError(int nCode)
{
    MessageBox(SolverErrorMessage(nCode), MB_OK | MB_ICONERROR);
}
