#pragma once
// CKombinasjonerKBList: the load combinations of the continuous beam (list
// 119 of the run record): their views, tree and printout, their clipboard
// (all combinations, or one appended), the removal of a load case from
// every combination, the counting of a combination among those of a limit
// state, and the generation of the combinations of the ultimate and the
// serviceability limit state after NS 3490 from the load cases' categories
// and dominant flags and the run's reliability class.

#include "framework/records/QvRecordList.h"

#include <vector>

class CKombKBRec;
class CKombQvRec;
class CLastKBRec;
class CLastQvRec;
class CQmtPrintFile;

class CKombinasjonerKBList : public CQvRecordList {
    DECLARE_SERIAL(CKombinasjonerKBList)
public:
    CQvChangeView* GetChangeView(int nKind, BOOL bQueryOnly = FALSE) override;
    BOOL CanCopy(CQvChangeView* pView) override;
    CQmtTreeNode* CreateTreeNode(void* pArgument) override;
    // The int32 count, then every combination's clipboard row.
    COleDataSource* CopyToClipboard() override;
    // "Alle Kombinasjoner" replaces the list, else "En Kombinasjon" appends
    // one; neither does nothing.
    void PasteFromClipboard(COleDataObject* pDataObject) override;
    BOOL HasViewData() override;

    // Reads the block of the format inside one undo action: all
    // combinations replace the list, one is appended. A block that does not
    // read is rolled back and told to the user; FALSE then, and FALSE
    // without a message when there is no block of the format.
    BOOL PasteFromClipboard(COleDataObject* pDataObject, UINT nFormat);
    // Appends one combination read from the block of an "En Kombinasjon".
    BOOL PasteOneCombination(const std::vector<BYTE>& block);

    // Every combination drops the load case's entries after one question;
    // FALSE when the user cancelled.
    BOOL RemoveLoadCaseFromCombinations(CLastQvRec* pLoadCase);

    // The heading, then every combination's table.
    void PrintCombinations(CQmtPrintFile* pFile);

    // The combination's place when only the calculated ones (type not -2),
    // the serviceability ones (1) or the ultimate ones (0 and fire, 6) are
    // counted; -1 when it is absent or of another group.
    int IndexAmongActive(CKombQvRec* pCombination);
    int IndexAmongBruk(CKombQvRec* pCombination);
    int IndexAmongBrudd(CKombQvRec* pCombination);

    // The generation after NS 3490: the combinations an earlier run of the
    // same generator made are replaced, every other combination stays.
    // Answers the number made. A self-weight case marked dominant is
    // skipped and told to the user, unless bTellSelfWeight is FALSE (the
    // caller that runs both generators tells it once).
    int GenerateBruddKombinasjoner(BOOL bTellSelfWeight = TRUE);
    int GenerateBrukKombinasjoner(BOOL bTellSelfWeight = TRUE);

private:
    BOOL ReadBlock(const std::vector<BYTE>& block, BOOL bAll);
    // The list without the combinations of the type that a generator made.
    void RemoveGenerated(int nType);
    // A new generated combination at the end of the list.
    CKombKBRec* AppendGenerated(const CString& name, int nType);
    // The load cases of the run in order; those flagged dominant.
    std::vector<CLastKBRec*> LoadCases();
    // TRUE for a self-weight case, which cannot be dominant (the user is
    // told when bTell is set), and for a case without category, which takes
    // part in no combination and so is never made dominant (nothing told).
    BOOL RefusesDominance(CLastKBRec* pLoadCase, BOOL bTell);
};
