/*
 * Serves a list of combinations to the tree, the clipboard and the printout, and finds a
 * combination's place within a limit state. Copying writes a count and then the records, and both
 * paste routes go through ReadBlock, which reads them back in that order, so the two sides must
 * change together. View kinds 0 and 1 are the ones with a setup and a tree node; a further kind
 * needs an entry in both places.
 */
#include "statics/beam/combinations/KombinasjonerKBList.h"

#include "drawing/layout/QmtPrintFile.h"
#include "framework/binding/QvSpreadInfo.h"
#include "framework/document/QmtDocument.h"
#include "framework/tree/QmtTreeNode.h"
#include "framework/tree/QvRecordClipboard.h"
#include "framework/tree/QvChangeView.h"
#include "platform/core/Archive.h"
#include "platform/ui/ole/OleDataSource.h"
#include "resources/statics_resourcesIds.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/beam/common/BeamChangeViews.h"
#include "statics/beam/combinations/KombClipFormats.h"
#include "statics/beam/combinations/KombKBRec.h"
#include "statics/model/results/ResultLists.h"

#include <cstdint>
#include <functional>

IMPLEMENT_SERIAL(CKombinasjonerKBList, CQvRecordList, VERSIONABLE_SCHEMA | 510)

namespace {

const SBeamChangeView* CombinationListViewSetup(int nKind)
{
    // The zeros are the form view flags and the node flags. The graphic flags are left out and so
    // take their default, kBeamGraphicFlags. As function statics the entries ask for the format
    // numbers on the first call, and the returned pointers stay valid.
    static const SBeamChangeView kList{"CKombinasjonerKBListView", "CKnuteOpplKBGrafFrame", 0, 0,
                                       {QvAllCombinationsFormat(), QvOneCombinationFormat()}};
    static const SBeamChangeView kResults{"CKombResultKBListView", "CKnuteOpplKBGrafFrame"};
    switch (nKind) {
    case 0:
        return &kList;
    case 1:
        return &kResults;
    default:
        return nullptr;
    }
}

} // namespace

// Views and the tree.

CQvChangeView* CKombinasjonerKBList::GetChangeView(int nKind, BOOL bQueryOnly)
{
    return GetBeamChangeView(this, nKind, bQueryOnly, CombinationListViewSetup(nKind));
}

BOOL CKombinasjonerKBList::CanCopy(CQvChangeView* pView)
{
    // Kind 0 is the kind whose setup names clipboard formats.
    return pView && pView->GetViewKind() == 0;
}

CQmtTreeNode* CKombinasjonerKBList::CreateTreeNode(void* pArgument)
{
    // An argument that is not one of this list's change views gives -1, and so no node.
    const int nKind = TreeNodeViewKind(this, pArgument);
    return nKind == 0 || nKind == 1 ? new CQmtListNode : nullptr;
}

BOOL CKombinasjonerKBList::HasViewData()
{
    CBeamRunLink* pRun = CBeamRunLink::Of(GetOwnerRecord());
    return pRun && pRun->CheckInput(CBeamRunLink::checkCombinations, 0);
}

// The clipboard.

COleDataSource* CKombinasjonerKBList::CopyToClipboard()
{
    return CQvRecordClipboard::CopyArchive(QvAllCombinationsFormat(), [this](CArchive& ar) {
               const std::vector<CKombKBRec*> combinations = RecordsOfClass<CKombKBRec>(this);
               // The count is taken from the filtered records, not from the list, so it matches
               // the rows that follow.
               ar << std::int32_t(combinations.size());
               for (CKombKBRec* pCombination : combinations)
                   pCombination->WriteClipboard(ar);
           }).release();
}

void CKombinasjonerKBList::PasteFromClipboard(COleDataObject* pDataObject)
{
    // The single format is tried only when the full one is not on offer. A full block that was
    // there but failed to read must not be followed by an appended combination.
    if (!PasteFromClipboard(pDataObject, QvAllCombinationsFormat()) && pDataObject
        && !pDataObject->IsDataAvailable(QvAllCombinationsFormat()))
        PasteFromClipboard(pDataObject, QvOneCombinationFormat());
}

BOOL CKombinasjonerKBList::PasteFromClipboard(COleDataObject* pDataObject, UINT nFormat)
{
    std::vector<BYTE> block;
    if (!CQvRecordClipboard::GetBlock(pDataObject, nFormat, block))
        return FALSE;
    return ReadBlock(block, nFormat == QvAllCombinationsFormat());
}

BOOL CKombinasjonerKBList::PasteOneCombination(const std::vector<BYTE>& block)
{
    return ReadBlock(block, FALSE);
}

BOOL CKombinasjonerKBList::ReadBlock(const std::vector<BYTE>& block, BOOL bAll)
{
    return CQvRecordClipboard::PasteArchive(block, GetDocument(), [this, bAll](CArchive& ar) {
        // The count is read before the list is emptied, so a block that ends here has removed
        // nothing yet. With 4 combinations in the list, a full block of 2 leaves 2, and a single
        // one leaves 5.
        const int nCount = bAll ? CQvSpreadInfo::ReadCount(ar) : 1;
        if (bAll && GetCount() > 0)
            RemoveRangeAtIndex(0, GetCount());
        for (int i = 0; i < nCount; ++i) {
            // The record joins the list first and is filled afterwards. One of another class ends
            // the reading by an exception, which leaves the undoing to PasteArchive.
            auto* pCombination = dynamic_cast<CKombKBRec*>(GetRecordAt(AddTail()));
            if (!pCombination)
                AfxThrowArchiveException(CArchiveException::badClass);
            pCombination->ReadClipboard(ar);
        }
    });
}

// Load cases leaving the combinations.

BOOL CKombinasjonerKBList::RemoveLoadCaseFromCombinations(CLastQvRec* pLoadCase)
{
    // Both flags outlive the loop, so the answer given at one combination holds for those after
    // it.
    BOOL bAsked = FALSE, bRemove = FALSE;
    for (CKombKBRec* pCombination : RecordsOfClass<CKombKBRec>(this))
        if (!pCombination->RemoveLoadCaseFromCombination(pLoadCase, bAsked, bRemove))
            return FALSE;
    return TRUE;
}

// The printout.

void CKombinasjonerKBList::PrintCombinations(CQmtPrintFile* pFile)
{
    if (!pFile)
        return;
    pFile->HeadingFromResource(IDS_COMBINATIONS_HEADING, 1);
    pFile->NewLines(1);
    BOOL bFirst = TRUE;
    for (CKombKBRec* pCombination : RecordsOfClass<CKombKBRec>(this)) {
        pCombination->Print(pFile, bFirst);
        bFirst = FALSE;
    }
}

// Counting by limit state.

namespace {

// Counts the accepted records ahead of the combination, which gives an index from 0. With the
// types 0, -2, 1, 6 in list order, the last is number 1 among the ultimate ones and 2 among the
// active ones, while the third gives -1 among the ultimate ones.
int IndexAmong(CQvRecordList* pList, CKombQvRec* pCombination, const std::function<bool(int)>& counts)
{
    int n = 0;
    for (CQvRecord* pRecord : RecordsOf(pList)) {
        const int nType = pRecord->GetFieldInt(CKombQvRec::fldType);
        // Tested before counting, so that the combination does not count itself.
        if (pRecord == pCombination)
            return counts(nType) ? n : -1;
        if (counts(nType))
            ++n;
    }
    return -1;
}

} // namespace

int CKombinasjonerKBList::IndexAmongActive(CKombQvRec* pCombination)
{
    return IndexAmong(this, pCombination, [](int nType) { return nType != QV_COMB_SKIPPED; });
}

int CKombinasjonerKBList::IndexAmongBruk(CKombQvRec* pCombination)
{
    return IndexAmong(this, pCombination, [](int nType) { return nType == QV_COMB_SERVICEABILITY; });
}

int CKombinasjonerKBList::IndexAmongBrudd(CKombQvRec* pCombination)
{
    // Fire combinations share one numbering with the ultimate ones.
    return IndexAmong(this, pCombination, [](int nType) { return nType == QV_COMB_ULTIMATE || nType == QV_COMB_FIRE; });
}
