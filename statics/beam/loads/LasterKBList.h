#pragma once
// CLasterKBList: the load cases of the continuous beam (list 117), with at
// most one computed self-weight case.

#include "framework/records/QvRecordList.h"

#include <vector>

class CQmtPrintFile;
class CEgenLastKBRec;
class CStavQvElem;
class CTGeomQvRec;

class CLasterKBList : public CQvRecordList {
    DECLARE_SERIAL(CLasterKBList)
public:
    BOOL HasSelfWeight() { return FindSelfWeight() != nullptr; }
    CEgenLastKBRec* FindSelfWeight();
    // Appends the self-weight case with its loads, in one undo action;
    // FALSE (and nothing changed) when there is one already or its loads
    // cannot be computed.
    BOOL AddSelfWeight();
    BOOL RemoveSelfWeight();
    // The self-weight loads of every member anew; FALSE without a
    // self-weight case, a specific weight or a geometry.
    BOOL RecalcSelfWeight();
    BOOL RecalcSelfWeightForGeometry(CTGeomQvRec* pGeometry);
    BOOL RecalcSelfWeightForMember(CStavQvElem* pMember);
    BOOL SetSelfWeightOfMember(CStavQvElem* pMember, BOOL bAdd);
    // Every load case's loads on the member, after one question; FALSE when
    // the user cancelled.
    BOOL RemoveMemberLoads(CStavQvElem* pMember);
    // Over all load cases, the nearest normal-force position on the member
    // above from and below rBound; FALSE when there is none.
    BOOL NextLoadPosition(CStavQvElem* pMember, float from, float& rBound);
    // Views of the load cases need load cases that pass the check.
    BOOL HasViewData() override;
    CQvChangeView* GetChangeView(int nKind, BOOL bQueryOnly = FALSE) override;
    CQmtTreeNode* CreateTreeNode(void* pArgument) override;

    // The heading "Lasttilfeller", then every load case.
    void PrintLoadCases(CQmtPrintFile* pFile);
    // The clipboard rows of a single load: kind, span, direction,
    // position, extent and the two values.
    inline static const std::vector<int> kLoadFields{0, 1, 2, 4, 5, 6, 7};
    // The clipboard: the count, then each case's block (in the format of
    // all load cases). A paste of all replaces the cases, a paste of one
    // appends; a pasted self-weight case computes its loads anew, and is
    // left out when the list has one already.
    BOOL IsCopyable() override { return TRUE; }
    COleDataSource* CopyToClipboard() override;
    void PasteFromClipboard(COleDataObject* pDataObject) override;
    BOOL PasteOneLoadCase(const std::vector<BYTE>& block);
    // A load case goes only after the question on its combination entries.
    BOOL CanRemoveRecord(CQvRecord* pRecord) override;

private:
    void ReadLoadCase(CArchive& ar);
};
