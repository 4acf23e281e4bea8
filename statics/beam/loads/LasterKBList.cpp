/*
 * Manages a beam's load cases and the computed self-weight case among them, which adding and
 * pasting insert only when the list has none. The self-weight methods look the case up afresh with
 * FindSelfWeight and leave a member's loads to the case itself, so it has to be in the list before
 * its loads are computed. Removing a member's loads, searching for load positions and printing go
 * through the cases in list order. Copying writes one block per case, and each paste reads its
 * blocks back through ReadLoadCase.
 */
#include "statics/beam/loads/LasterKBList.h"

#include <optional>
#include <vector>

#include "drawing/layout/QmtPrintFile.h"
#include "framework/document/QmtDocument.h"
#include "framework/tree/QmtTreeNode.h"
#include "framework/undo/QvUndoActionScope.h"
#include "platform/core/Archive.h"
#include "platform/core/Exception.h"
#include "platform/ui/ole/OleDataSource.h"
#include "resources/framework_resourcesIds.h"
#include "resources/statics_resourcesIds.h"
#include "statics/beam/common/BeamChangeView.h"
#include "statics/beam/common/BeamPrint.h"
#include "statics/beam/loads/EgenLastKBRec.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/beam/clipboard/BeamClipboard.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TekKjoringRec.h"
#include "statics/model/results/ResultLists.h"

#include <cstdint>
#include <memory>

IMPLEMENT_SERIAL(CLasterKBList, CQvRecordList, VERSIONABLE_SCHEMA | 510)

CEgenLastKBRec* CLasterKBList::FindSelfWeight()
{
    // The first case that reports itself as self-weight ends the search; if it is not a
    // CEgenLastKBRec, the answer is null.
    for (int i = 0; i < GetCount(); ++i)
        if (auto* pCase = dynamic_cast<CLastKBRec*>(GetAt(i)); pCase && pCase->IsSelfWeight())
            return dynamic_cast<CEgenLastKBRec*>(pCase);
    return nullptr;
}

BOOL CLasterKBList::AddSelfWeight()
{
    if (HasSelfWeight())
        return FALSE;
    // Opened before the append, so that the case, its name and its loads form one undo step;
    // leaving the scope without Commit rolls them back.
    CQvUndoActionScope action(GetDocument(), IDS_ACTION_INSERT);
    auto* pCase = new CEgenLastKBRec;
    // RecalcSelfWeight takes no case as argument but finds it in the list, so the append comes
    // first.
    AddTail(pCase);
    // Put, so that the grids and the tree that showed the new case show
    // its name.
    pCase->PutFieldString(AfxLoadString(IDS_SELF_WEIGHT_NAME), 0, nullptr, CLastKBRec::fldName);
    // One member whose loads fail is enough to give up the whole insertion.
    if (!RecalcSelfWeight()) {
        // The action (its own or the caller's) takes the case along when
        // the scope rolls back; without one the case goes here.
        if (!action.IsRecording())
            RemoveAtIndex(IndexOf(pCase));
        return FALSE;
    }
    action.Commit();
    return TRUE;
}

// The answer tells whether there was a self-weight case: when CanRemoveRecord refuses, the case
// stays and the answer is still TRUE.
BOOL CLasterKBList::RemoveSelfWeight()
{
    CEgenLastKBRec* pCase = FindSelfWeight();
    if (!pCase)
        return FALSE;
    CQvUndoActionScope action(GetDocument(), IDS_ACTION_DELETE);
    if (CanRemoveRecord(pCase))
        RemoveAtIndex(IndexOf(pCase));
    action.Commit();
    return TRUE;
}

BOOL CLasterKBList::RecalcSelfWeight()
{
    CEgenLastKBRec* pCase = FindSelfWeight();
    if (!pCase)
        return FALSE;
    // Cleared before the unit weight is looked up, so a missing unit weight leaves the case
    // without loads instead of with outdated ones.
    if (CQvRecordList* pLoads = pCase->GetChildListById(QVL_SINGLELOADS))
        pLoads->RemoveAll();
    // The value serves only as a test here; RecalcForMember is not given it.
    float rho = 0;
    if (!pCase->GetUnitWeight(rho))
        return FALSE;
    CTekKjoringRec* pRun = pCase->GetRunRecord();
    BOOL bAll = TRUE;
    // The call stands to the left of &&, so a member that fails does not keep the following ones
    // from getting their loads.
    for (CQvRecord* pRecord : RecordsOf(pRun ? pRun->GetChildListById(QVL_MEMBERS) : nullptr))
        if (auto* pMember = dynamic_cast<CStavQvElem*>(pRecord))
            bAll = pCase->RecalcForMember(pMember, TRUE) && bAll;
    return bAll;
}

BOOL CLasterKBList::RecalcSelfWeightForGeometry(CTGeomQvRec* pGeometry)
{
    CEgenLastKBRec* pCase = FindSelfWeight();
    return pCase ? pCase->RecalcForGeometry(pGeometry) : FALSE;
}

BOOL CLasterKBList::RecalcSelfWeightForMember(CStavQvElem* pMember)
{
    CEgenLastKBRec* pCase = FindSelfWeight();
    if (!pCase)
        return FALSE;
    // Takes the member's old loads off before the next call adds them anew, since adding alone
    // would count them twice. The result is ignored, so a failure here does not stop the adding.
    pCase->RecalcForMember(pMember, FALSE);
    return pCase->RecalcForMember(pMember, TRUE);
}

BOOL CLasterKBList::SetSelfWeightOfMember(CStavQvElem* pMember, BOOL bAdd)
{
    CEgenLastKBRec* pCase = FindSelfWeight();
    return pCase ? pCase->RecalcForMember(pMember, bAdd) : FALSE;
}

BOOL CLasterKBList::RemoveMemberLoads(CStavQvElem* pMember)
{
    // Both flags live outside the loop and pass from case to case, so the answer given for one
    // case holds for the later ones. The self-weight case is passed over without a question.
    BOOL bAsked = FALSE, bDelete = FALSE;
    for (CQvRecord* pRecord : RecordsOf(this))
        if (auto* pCase = dynamic_cast<CLastKBRec*>(pRecord); pCase && !pCase->IsSelfWeight())
            if (!pCase->DeleteLoadsOnSpan(pMember, bAsked, bDelete))
                return FALSE;
    return TRUE;
}

BOOL CLasterKBList::NextLoadPosition(CStavQvElem* pMember, float from, float& rBound)
{
    BOOL bFound = FALSE;
    // rBound is limit and result at once, and each case can only lower it. With from 0 and rBound
    // 6, a case with a force at 4 sets it to 4, and a later case with one at 5 changes nothing.
    // The call stands to the left of ||, so the search goes on after the first find.
    for (CQvRecord* pRecord : RecordsOf(this))
        if (auto* pCase = dynamic_cast<CLastKBRec*>(pRecord))
            bFound = pCase->FindNextNormalForce(pMember, from, rBound) || bFound;
    return bFound;
}

BOOL CLasterKBList::HasViewData()
{
    // A list whose owner gives no run link has no views.
    CBeamRunLink* pRun = CBeamRunLink::Of(GetOwnerRecord());
    return pRun && pRun->CheckInput(CBeamRunLink::checkLoadCases, 0);
}

CQvChangeView* CLasterKBList::GetChangeView(int nKind, BOOL bQueryOnly)
{
    const auto setup = [](CQvChangeView* pView) {
        SetupBeamChangeView(pView, "CLasterKBListView", 0, "CKnuteOpplKBGrafFrame", kBeamGraphicFlags,
                            {CBeamClipboard::Format(CBeamClipboard::allLoadCases),
                             CBeamClipboard::Format(CBeamClipboard::oneLoadCase)});
    };
    // The qualified call reaches the base class; an unqualified one would come back to this
    // override without end.
    const auto get = [&](BOOL bQuery) { return CQvRecordList::GetChangeView(nKind, bQuery); };
    return BeamChangeViewOf(get, bQueryOnly, setup);
}

CQmtTreeNode* CLasterKBList::CreateTreeNode(void* pArgument)
{
    return new CQmtListNode;
}

COleDataSource* CLasterKBList::CopyToClipboard()
{
    // Each block begins with the self-weight flag that ReadLoadCase reads first. The release
    // passes ownership of the data source to the caller.
    return CBeamClipboard::WriteList(CBeamClipboard::allLoadCases, this, [](CArchive& ar, CQvRecord* pRecord) {
               if (auto* pCase = dynamic_cast<CLastKBRec*>(pRecord))
                   pCase->WriteClipboardBlock(ar);
           })
        .release();
}

void CLasterKBList::ReadLoadCase(CArchive& ar)
{
    std::int32_t nSelfWeight = 0;
    ar >> nSelfWeight;
    // Another value means that the data is not a load case block; the exception comes before this
    // block has added anything to the list.
    if (nSelfWeight != 0 && nSelfWeight != 1)
        AfxThrowArchiveException(CArchiveException::genericException);
    if (nSelfWeight && HasSelfWeight()) {
        // There is one self-weight case; its row is read and left.
        const auto detach = [](CQvRecord* pRecord) {
            pRecord->Detach();
            delete pRecord;
        };
        // The row has to be read although it is dropped, otherwise the next block would start in
        // the middle of this one. The deleter also runs when reading throws.
        std::unique_ptr<CEgenLastKBRec, decltype(detach)> pSkipped(new CEgenLastKBRec, detach);
        pSkipped->ReadClipboard(ar);
        return;
    }
    CLastKBRec* pCase = nullptr;
    if (nSelfWeight) {
        pCase = new CEgenLastKBRec;
        AddTail(pCase);
    } else {
        // Here the list makes the record itself, so its class is checked before use.
        POSITION position = AddTail();
        pCase = dynamic_cast<CLastKBRec*>(position ? GetRecordAt(position) : nullptr);
    }
    if (!pCase)
        AfxThrowArchiveException(CArchiveException::badClass);
    pCase->ReadClipboard(ar);
    // A self-weight block carries no load rows, so the loads come from the present members. The
    // result is ignored: the pasted case stays even when they cannot be computed.
    if (nSelfWeight)
        RecalcSelfWeight();
}

void CLasterKBList::PasteFromClipboard(COleDataObject* pDataObject)
{
    const auto readOne = [this](CArchive& ar) { ReadLoadCase(ar); };
    // The format of all cases is tried first, so data that offers both replaces the list; with
    // neither, nothing happens.
    if (const auto block = CBeamClipboard::Block(pDataObject, CBeamClipboard::allLoadCases))
        CBeamClipboard::PasteList(this, *block, TRUE, readOne);
    else if (const auto one = CBeamClipboard::Block(pDataObject, CBeamClipboard::oneLoadCase))
        CBeamClipboard::PasteList(this, *one, FALSE, readOne);
}

BOOL CLasterKBList::PasteOneLoadCase(const std::vector<BYTE>& block)
{
    return CBeamClipboard::PasteList(this, block, FALSE, [this](CArchive& ar) { ReadLoadCase(ar); });
}

BOOL CLasterKBList::CanRemoveRecord(CQvRecord* pRecord)
{
    CBeamRunLink* pRun = CBeamRunLink::Of(GetOwnerRecord());
    // The base class is asked first, so the user gets no question about a removal that it refuses
    // anyway. Without a run link its answer alone counts.
    return CQvRecordList::CanRemoveRecord(pRecord) && (!pRun || pRun->ConfirmDeleteFromCombinations(pRecord));
}

void CLasterKBList::PrintLoadCases(CQmtPrintFile* pFile)
{
    // Collected beforehand, so that the last real load case is known and records of another class
    // do not count as the last.
    std::vector<CLastKBRec*> cases;
    for (CQvRecord* pRecord : RecordsOf(this))
        if (auto* pCase = dynamic_cast<CLastKBRec*>(pRecord))
            cases.push_back(pCase);
    {
        // A picture waiting to be printed goes with the last load case.
        std::optional<CQmtPrintFile::CPictureHold> hold;
        if (pFile)
            hold.emplace(*pFile);
        PrintListHeading(pFile, IDS_PRINT_LOADCASES);
        // Written as i + 1 < size because size - 1 would wrap round for an empty list. Of three
        // cases, 0 and 1 are printed here and 2 after the block, when the hold has ended.
        for (std::size_t i = 0; i + 1 < cases.size(); ++i)
            cases[i]->PrintLoadCase(pFile);
    }
    if (!cases.empty())
        cases.back()->PrintLoadCase(pFile);
}
