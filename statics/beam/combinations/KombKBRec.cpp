/*
 * Gives a load combination its views, tree nodes, checks, printout and clipboard form. View kinds
 * are numbered by the program, so they are translated to result kinds before a view is set up or
 * its availability judged. Entries are reached through the child list QVL_ENTRIES; a change of
 * type resets their default factors, and CheckEntries both judges them and resets factors the run
 * does not use. Printing and the clipboard share the grid bindings, which live only for the
 * duration of the call.
 */
#include "statics/beam/combinations/KombKBRec.h"

#include "drawing/layout/QmtPrintFile.h"
#include "framework/document/QmtDocument.h"
#include "framework/records/QvDataExchange.h"
#include "framework/records/QvRecordList.h"
#include "framework/tree/QmtTreeNode.h"
#include "framework/tree/QvChangeView.h"
#include "framework/tree/QvRecordClipboard.h"
#include "framework/undo/QvUndoList.h"
#include "platform/core/Archive.h"
#include "platform/ui/ole/OleDataSource.h"
#include "resources/statics_resourcesIds.h"
#include "statics/beam/common/RunProgram.h"
#include "statics/model/AskOnceForAll.h"
#include "statics/beam/common/BeamChangeViews.h"
#include "statics/beam/combinations/EnkKombKBInfo.h"
#include "statics/beam/combinations/KombClipFormats.h"
#include "statics/beam/combinations/KombKBInfo.h"
#include "statics/beam/combinations/KombinasjonerKBList.h"
#include "statics/model/loads/EnkKombQvRec.h"
#include "statics/model/loads/LastQvRec.h"
#include "statics/model/FormatVersion.h"
#include "statics/model/TekKjoringRec.h"
#include "statics/model/results/ResultLists.h"
#include "statics/planar/PlanarModelCheck.h"
#include "statics/model/BeamProgram.h"

#include <optional>

IMPLEMENT_SERIAL(CKombKBRec, CKombQvRec, VERSIONABLE_SCHEMA | 510)

namespace {

// The status bits of calculated statics and displacements.
// Tells the views when the node is selected.
constexpr DWORD kTellViews = CQvChangeView::nodeTellViews;

// The change views by kind: 0 the combination, 1 and 3 the vertical span
// forces, 4 the horizontal ones, 5 the span displacements, 6 the support
// forces.
const SBeamChangeView* CombinationViewSetup(int nKind)
{
    // These are function statics because the format number comes from a call at run time, and
    // because callers receive their addresses.
    static const SBeamChangeView kCombination{"CKombKBAlfaView", "CKnuteOpplKBGrafFrame", 0, 0,
                                              {QvOneCombinationFormat(), 0}};
    static const SBeamChangeView kSpanForces{"CFeltKreftKBAlfaView", "CTKombKBSnittGrafFrame", 0, kTellViews};
    // Differs from kSpanForces only by alfaNoOwnView; kind 1 uses this one and kind 3 the other.
    static const SBeamChangeView kSpanForcesResult{"CFeltKreftKBAlfaView", "CTKombKBSnittGrafFrame",
                                                   CQvChangeView::alfaNoOwnView, kTellViews};
    static const SBeamChangeView kHorizontal{"CFeltKreftHorKBAlfaView", "CTKombKBSnittGrafFrame", 0, kTellViews};
    static const SBeamChangeView kDisplacements{"CForskyFeltKBAlfaView", "CTKombKBSnittGrafFrame", 0, kTellViews};
    static const SBeamChangeView kSupports{"COpplKKreftKBAlfaView", "CTKombKBSnittGrafFrame", 0, kTellViews};
    switch (nKind) {
    case 0:
        return &kCombination;
    case 1:
        return &kSpanForcesResult;
    case 3:
        return &kSpanForces;
    case 4:
        return &kHorizontal;
    case 5:
        return &kDisplacements;
    case 6:
        return &kSupports;
    default:
        // Kind 2 and the -1 of an untranslatable view kind end here.
        return nullptr;
    }
}

// The entry table of a printed combination: spread-info column, long
// title, short header.
struct SEntryColumn {
    int nColumn;
    UINT nTitle;
    UINT nHeader;
    UINT nTextBase;
};
// The printed order is not the grid's: the kind comes before the largest factor, although it is
// grid column 2 and the factor column 1.
constexpr SEntryColumn kEntryColumns[] = {
    {0, IDS_ENTRY_LOADCASE, IDS_ENTRY_LOADCASE_SHORT, 0},
    {CEnkKombQvRec::fldKind, IDS_ENTRY_KIND, IDS_ENTRY_KIND_SHORT, IDS_ENTRY_KIND_PERMANENT},
    {CEnkKombQvRec::fldMaxFactor, IDS_ENTRY_MAX_FACTOR, IDS_ENTRY_MAX_FACTOR_SHORT, 0},
    {CEnkKombQvRec::fldMinFactor, IDS_ENTRY_MIN_FACTOR, IDS_ENTRY_MIN_FACTOR_SHORT, 0},
    {CEnkKombQvRec::fldPsi, IDS_ENTRY_PSI, IDS_ENTRY_PSI_SHORT, 0},
};
constexpr SEntryColumn kLongTermEntryColumns[] = {
    {CEnkKombQvRec::fldLongTermShare, IDS_ENTRY_LONG_TERM, IDS_ENTRY_LONG_TERM_SHORT, 0},
    {CEnkKombQvRec::fldCrackCoefficient, IDS_ENTRY_CRACK, IDS_ENTRY_CRACK_SHORT, 0},
};
// A printed table with headings and the long titles as notes.
constexpr int kEntryTableStyle = 1;

} // namespace

void CKombKBRec::DoFieldExchange(CQvDataExchange* pDX)
{
    CKombQvRec::DoFieldExchange(pDX);
    ExchangeBool(pDX, &CKombKBRec::m_bGenerated, fldGenerated, QVF_DEFAULT, 0, FALSE);
    ExchangeInheritedString(pDX, fldName, QVF_DEFAULT, 0, AfxLoadString(IDS_COMBINATION_NAME));
}

BOOL CKombKBRec::GetFormatFlags(DWORD& rFlags)
{
    // Must agree with IsFieldInFile on the version limit: a file of version 616 has no generated
    // flag, one of version 617 may have it.
    return CKombQvRec::GetFormatFlags(rFlags)
           && ApplyFileVersion(GetFileVersion(), rFlags, kGeneratedFlagVersion, QVFF_OPTIONALFIELDS);
}

BOOL CKombKBRec::IsFieldInFile(int nFieldId)
{
    if (nFieldId == fldGenerated && GetFileVersion() < kGeneratedFlagVersion)
        return FALSE;
    return CKombQvRec::IsFieldInFile(nFieldId);
}

// Views and the tree.

int CKombKBRec::ResultViewKind(const CBeamProgram& program, int nResult)
{
    // With one plane there is no horizontal result and the later ones move down a place: 3 stays
    // 3, 4 gives -1, 5 gives 4 and 6 gives 5. ResultOfViewKind is the inverse and must change
    // along with it.
    if (program.GetPlaneCount() != 1 || nResult < viewHorizontal)
        return nResult;
    return nResult == viewHorizontal ? -1 : nResult - 1;
}

int CKombKBRec::ResultOfViewKind(const CBeamProgram& program, int nViewKind)
{
    if (program.GetPlaneCount() != 1 || nViewKind < viewHorizontal)
        return nViewKind;
    // Dunmar's kinds from 6 on are its own (the member checks).
    return nViewKind < viewSupports ? nViewKind + 1 : -1;
}

CQvChangeView* CKombKBRec::GetChangeView(int nKind, BOOL bQueryOnly)
{
    // Only the setup is chosen by the translated kind; the view itself keeps the program's number.
    // In a one-plane program kind 4 thus gets the displacement setup but is still passed on as 4.
    const SBeamChangeView* pSetup = CombinationViewSetup(ResultOfViewKind(ProgramOfRun(*this), nKind));
    return GetBeamChangeView(this, nKind, bQueryOnly, pSetup);
}

CQmtTreeNode* CKombKBRec::CreateTreeNode(void* pArgument)
{
    // The kind is not translated here. Kinds 4 to 6 share the plain node, so the shift in a
    // one-plane program makes no difference.
    switch (TreeNodeViewKind(this, pArgument)) {
    case 0:
        return new CQmtListItemNode;
    case 1:
        return CreateTreeNodeNamed("CStatKombItemNode");
    case 3:
        return CreateTreeNodeNamed("CQmtFeltNode");
    case 4:
    case 5:
    case 6:
        return new CQmtTreeNode;
    default:
        return nullptr;
    }
}

BOOL CKombKBRec::IsViewAvailable(CQvChangeView* pView)
{
    const CQmtDocument* pDocument = GetDocument();
    // Without a document no status bit is set, so none of the result views is available.
    const DWORD dwStatus = pDocument ? pDocument->GetCalcStatus() : 0;
    switch (pView ? ResultOfViewKind(ProgramOfRun(*this), pView->GetViewKind()) : -1) {
    case 0:
        // This query can write: CheckEntries resets the extra factors in a run that does not use
        // them.
        return CheckEntries() == 0;
    case 1:
    case 3:
    case 4:
    case 6:
        return (dwStatus & CQmtDocument::kStaticsResults) != 0;
    case 5:
        // The steel beam program's deflections come with limit state 8 too.
        return ProgramOfRun(*this).IsServiceability(GetType()) && QvHasDisplacements(GetType())
               && (dwStatus & CQmtDocument::kDisplacementResults) != 0;
    default:
        return FALSE;
    }
}

// Validation.

BOOL CKombKBRec::ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId)
{
    // A type change arrives in two passes: the one before stores the old type, the one after
    // compares it with the new. If the type is unchanged, the entries keep the factors the user
    // gave them.
    if (nFieldId == fldType && (dwFlags & QVP_VALIDATEAFTER)) {
        const int nType = GetType();
        if (nType != m_nRememberedType)
            for (CQvRecord* pRecord : RecordsOf(m_lists.Find(QVL_ENTRIES)))
                if (auto* pEntry = dynamic_cast<CEnkKombQvRec*>(pRecord)) {
                    const BOOL bVariable = pEntry->GetFieldInt(CEnkKombQvRec::fldKind) != CEnkKombQvRec::kindPermanent;
                    // The first argument is 1 only for a variable entry in a serviceability
                    // combination. Changing such a combination to ultimate therefore passes 0 for
                    // variable and permanent entries alike.
                    pEntry->SetDefaultFactors(nType == QV_COMB_SERVICEABILITY && bVariable ? 1 : 0, TRUE);
                }
        m_nRememberedType = -1;
        return CKombQvRec::ValidateFieldChange(pValue, dwFlags, pOrigin, nFieldId);
    }
    if (nFieldId == fldType && (dwFlags & QVP_VALIDATEBEFORE)) {
        m_nRememberedType = GetType();
        return CKombQvRec::ValidateFieldChange(pValue, dwFlags, pOrigin, nFieldId);
    }
    // Any other validation drops a pending type, so an old value cannot be compared with a later
    // change.
    m_nRememberedType = -1;
    // A name is unique among the combinations.
    if (nFieldId == fldName && pValue && (dwFlags & (QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER)) && (dwFlags & QVP_USERENTRY))
        if (CQvRecordList* pList = GetList()) {
            // Before the change the new name exists only in pValue, which must point to a CString;
            // afterwards it is read from the field.
            const CString name = (dwFlags & QVP_VALIDATEBEFORE) ? *static_cast<const CString*>(pValue)
                                                                 : GetFieldString(fldName);
            const BOOL bUnique = pList->CheckUniqueName(this, fldName, name);
            // In the pass before, uniqueness alone decides and the base class is not asked.
            if (dwFlags & QVP_VALIDATEBEFORE)
                return bUnique;
        }
    return CKombQvRec::ValidateFieldChange(pValue, dwFlags, pOrigin, nFieldId);
}

int CKombKBRec::CheckEntries()
{
    CTekKjoringRec* pRun = GetRunRecord();
    const bool bLongTermShares = pRun && pRun->UsesExtraEntryFactors();
    // The steel beam program tells a long-term share above psi apart.
    std::optional<UINT> planar;
    // The planar answers are collected before the reset below, so they judge the factors as they
    // stood on entry.
    if (ProgramOfRun(*this).GetSolver() == CBeamProgram::solverPlanar) {
        std::vector<int> answers;
        for (CEnkKombQvRec* pEntry : RecordsOfClass<CEnkKombQvRec>(m_lists.Find(QVL_ENTRIES)))
            answers.push_back(pEntry->CheckEntry());
        planar = CheckPlanarEntries(answers, GetType(), bLongTermShares);
    }
    // The long-term factors have no use in this run and are put back to their defaults. This
    // happens during a check, not as a user's edit, hence the undo lock, which lasts to the end of
    // this block. Without a document there is no lock, but the reset still takes place.
    if (pRun && !bLongTermShares) {
        CQmtDocument* pDocument = GetDocument();
        CQvUndoList* pUndo = pDocument ? pDocument->GetUndoList() : nullptr;
        std::optional<CQvUndoList::CItemLock> noUndo;
        if (pUndo)
            noUndo.emplace(*pUndo);
        for (CQvRecord* pRecord : RecordsOf(m_lists.Find(QVL_ENTRIES)))
            if (auto* pEntry = dynamic_cast<CEnkKombQvRec*>(pRecord))
                pEntry->SetDefaultFactors(0, FALSE);
    }
    // Tests whether the planar check ran, not whether it found something: its answer 0 is also
    // final, and the base check is then skipped.
    if (planar)
        return int(*planar);
    return CKombQvRec::CheckEntries() != 0 ? IDS_COMBINATION_TREE : 0;
}

// The printout.

CString CKombKBRec::GetLimitStateText()
{
    // The string ids must stay consecutive: a skipped combination takes the id just before
    // IDS_LIMIT_STATE_ULTIMATE, type 0 that id itself and type 1 the next.
    const int nType = GetType() == QV_COMB_SKIPPED ? -1 : GetType();
    return AfxLoadString(UINT(IDS_LIMIT_STATE_ULTIMATE + nType));
}

void CKombKBRec::Print(CQmtPrintFile* pFile, BOOL bFirst)
{
    if (!pFile)
        return;
    pFile->WriteHeading(GetFieldString(fldName) + " (" + GetLimitStateText() + ")", 2);
    pFile->NewLines(1);
    // Only the first combination's table opens a picture that waits.
    std::optional<CQmtPrintFile::CPictureHold> hold;
    if (!bFirst)
        hold.emplace(*pFile);
    // The table is given the address of this local binding, so PrintTables has to run before the
    // method returns. FALSE makes column 0 show load-case names instead of references.
    CEnkKombKBInfo info;
    info.SetCombination(GetRootRecord(), this, FALSE);
    const int nTable = pFile->AddTable(&info, 0, 0, 0, 0, 0, kEntryTableStyle);
    for (const SEntryColumn& column : kEntryColumns)
        pFile->AddTableColumn(nTable, column.nColumn, column.nTitle, column.nHeader, 0, 0, 0, column.nTextBase, 0);
    CTekKjoringRec* pRun = GetRunRecord();
    if (pRun && pRun->UsesExtraEntryFactors())
        for (const SEntryColumn& column : kLongTermEntryColumns)
            pFile->AddTableColumn(nTable, column.nColumn, column.nTitle, column.nHeader, 0, 0, 0, column.nTextBase, 0);
    pFile->PrintTables();
}

// The clipboard.

namespace {

// The bindings of a combination's clipboard row and its entries' rows.
struct SClipboardInfos {
    explicit SClipboardInfos(CKombKBRec* pCombination)
    {
        combination.SetRecord(pCombination);
        // TRUE selects the clipboard form, in which the load case is written as a reference and
        // not as its name.
        entries.SetCombination(pCombination->GetRootRecord(), pCombination, TRUE);
    }
    CKombKBInfo combination;
    CEnkKombKBInfo entries;
};

} // namespace

void CKombKBRec::WriteClipboard(CArchive& ar)
{
    SClipboardInfos infos(this);
    // ReadClipboard reads in this same order; the combination's row must stay ahead of the entries
    // in both.
    infos.combination.WriteRows(ar);
    infos.entries.WriteRows(ar);
}

void CKombKBRec::ReadClipboard(CArchive& ar)
{
    SClipboardInfos infos(this);
    infos.combination.ReadRows(ar);
    infos.entries.ReadRows(ar);
    // Called for its effect on the entries: pasted long-term factors go back to their defaults in
    // a run that does not use them. The answer itself is not used.
    CheckEntries();
}

BOOL CKombKBRec::CanCopy(CQvChangeView* pView)
{
    return pView && pView->GetViewKind() == 0;
}

COleDataSource* CKombKBRec::CopyToClipboard()
{
    // The release passes ownership of the data source to the caller.
    return CQvRecordClipboard::CopyArchive(QvOneCombinationFormat(), [this](CArchive& ar) { WriteClipboard(ar); })
        .release();
}

void CKombKBRec::PasteFromClipboard(COleDataObject* pDataObject)
{
    // The paste goes to the owning list and leaves this combination's own fields alone; without a
    // list of that class nothing happens.
    if (auto* pList = dynamic_cast<CKombinasjonerKBList*>(GetList()))
        pList->PasteFromClipboard(pDataObject, QvOneCombinationFormat());
}

// Load cases leaving the combinations.

BOOL CKombKBRec::RemoveLoadCaseFromCombination(CLastQvRec* pLoadCase, BOOL& rAsked, BOOL& rRemove)
{
    CQvRecordList* pEntries = m_lists.Find(QVL_ENTRIES);
    // The test for a null load case matters: the comparison below would otherwise match entries
    // that have no load case set.
    if (!pEntries || !pLoadCase)
        return TRUE;
    // Runs backwards so that a removal does not move entries still to be visited: with entries 0
    // to 2, removing 1 shifts only the old 2, which has been seen already.
    for (int i = pEntries->GetCount() - 1; i >= 0; --i) {
        if (pEntries->GetAt(i)->GetFieldRecord(CEnkKombQvRec::fldLoadCase) != pLoadCase)
            continue;
        // The caller passes the same rAsked and rRemove for each combination, which carries one
        // answer through them all. A refusal to remove keeps the entry and still ends in TRUE;
        // only a cancel gives FALSE.
        if (!AskOnceForAll(IDS_QUESTION_REMOVE_FROM_COMBINATIONS, rAsked, rRemove))
            return FALSE;
        if (rRemove)
            pEntries->RemoveAtIndex(i);
    }
    return TRUE;
}
