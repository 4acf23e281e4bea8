/*
 * Gives a list of load combinations its views and carries the combinations over the clipboard in
 * the steel run's own formats, falling back on the base list outside a steel run. Copying writes a
 * count and then each combination with its factors. Pasting fetches a block and hands it to
 * ReadSteelBlock, which PasteOne also uses for a single combination. Writer and reader must keep
 * the same order, since the block is a plain sequence of values.
 */
#include "programs/kelvra/model/KombinDimensKBList.h"

#include "framework/binding/QvSpreadInfo.h"
#include "framework/tree/QmtTreeNode.h"
#include "framework/tree/QvChangeView.h"
#include "framework/tree/QvRecordClipboard.h"
#include "platform/core/Archive.h"
#include "platform/core/Exception.h"
#include "platform/ui/ole/OleDataSource.h"
#include "programs/kelvra/model/KelvraClipboard.h"
#include "programs/kelvra/model/KelvraSteelRun.h"
#include "programs/kelvra/model/KombStlBjRec.h"
#include "statics/beam/combinations/KombClipFormats.h"
#include "statics/beam/common/BeamChangeViews.h"
#include "statics/model/results/ResultLists.h"

#include <cstdint>

IMPLEMENT_SERIAL(CKombinDimensKBList, CKombinasjonerKBList, VERSIONABLE_SCHEMA | 510)

CQvChangeView* CKombinDimensKBList::GetChangeView(int nKind, BOOL bQueryOnly)
{
    static const SBeamChangeView kResults{"CKombDimensKBListView", "CStalKBResultGrafFrame"};
    if (nKind == kResultsKind)
        return GetBeamChangeView(this, nKind, bQueryOnly, &kResults);
    // The first call asks only for a view that is already there. Such a view is returned as it is,
    // so the steel formats are added once, when the second call makes the view, and not again at
    // each request.
    CQvChangeView* pView = CKombinasjonerKBList::GetChangeView(nKind, TRUE);
    if (pView || bQueryOnly)
        return pView;
    pView = CKombinasjonerKBList::GetChangeView(nKind, FALSE);
    if (pView && nKind == 0 && SteelRunOf(this)) {
        pView->AddClipboardFormat(CKelvraClipboard::Format(CKelvraClipboard::allCombinations));
        pView->AddClipboardFormat(CKelvraClipboard::Format(CKelvraClipboard::oneCombination));
    }
    return pView;
}

CQmtTreeNode* CKombinDimensKBList::CreateTreeNode(void* pArgument)
{
    if (TreeNodeViewKind(this, pArgument) == kResultsKind)
        return new CQmtListNode;
    return CKombinasjonerKBList::CreateTreeNode(pArgument);
}

COleDataSource* CKombinDimensKBList::CopyToClipboard()
{
    if (!SteelRunOf(this))
        return CKombinasjonerKBList::CopyToClipboard();
    return CKelvraClipboard::Copy(CKelvraClipboard::allCombinations, [this](CArchive& ar) {
        const auto combinations = RecordsOfClass<CKombStlBjRec>(this);
        // RecordsOfClass collects the steel combinations, so a size that differs from the list's
        // count means that some record is of another class. The copy then stops, as the block
        // would otherwise hold fewer combinations than the list.
        if (int(combinations.size()) != GetCount())
            AfxThrowArchiveException(CArchiveException::badClass);
        ar << std::int32_t(combinations.size());
        for (CKombStlBjRec* pCombination : combinations)
            pCombination->WriteClipboardWithFactors(ar);
    });
}

void CKombinDimensKBList::PasteFromClipboard(COleDataObject* pDataObject)
{
    if (!pDataObject)
        return;
    // The beam's formats come first: a data object that offers both a beam and a steel format is
    // pasted as the beam's.
    if (pDataObject->IsDataAvailable(QvAllCombinationsFormat()) || pDataObject->IsDataAvailable(QvOneCombinationFormat())) {
        CKombinasjonerKBList::PasteFromClipboard(pDataObject);
        return;
    }
    if (!SteelRunOf(this))
        return;
    std::vector<BYTE> block;
    if (CQvRecordClipboard::GetBlock(pDataObject, CKelvraClipboard::Format(CKelvraClipboard::allCombinations), block))
        ReadSteelBlock(block, TRUE);
    else if (CQvRecordClipboard::GetBlock(pDataObject, CKelvraClipboard::Format(CKelvraClipboard::oneCombination),
                                          block))
        ReadSteelBlock(block, FALSE);
}

BOOL CKombinDimensKBList::PasteOne(const std::vector<BYTE>& block)
{
    return ReadSteelBlock(block, FALSE);
}

BOOL CKombinDimensKBList::ReadSteelBlock(const std::vector<BYTE>& block, BOOL bAll)
{
    return CQvRecordClipboard::PasteArchive(block, GetDocument(), [this, bAll](CArchive& ar) {
        // A block of one combination carries no count, so 1 is assumed and the list is kept: three
        // combinations become four. With the format for all, a count of 2 replaces those three by
        // two.
        const int nCount = bAll ? CQvSpreadInfo::ReadCount(ar) : 1;
        if (bAll && GetCount() > 0)
            RemoveRangeAtIndex(0, GetCount());
        for (int i = 0; i < nCount; ++i) {
            // The record joins the list before it is read, so that its rows are read into a
            // combination that already belongs to the run. The cast turns both a failed insertion
            // and a record of another class into null, and the throw then ends the paste.
            const POSITION position = AddTail();
            auto* pCombination = dynamic_cast<CKombStlBjRec*>(position ? GetRecordAt(position) : nullptr);
            if (!pCombination)
                AfxThrowArchiveException(CArchiveException::badClass);
            pCombination->ReadClipboardWithFactors(ar);
        }
    });
}
