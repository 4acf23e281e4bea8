#pragma once
// CKombValgRec: the printout's choice for one load combination: the
// combination (field 0), which of its result parts are printed (bool
// fields 1 to 5) and, in list 1213, for which spans (one CFeltValgRec per
// member).
//
// Files up to version 610 hold no span choices: each member gets one that
// is not chosen.

#include "framework/records/QvRecordPtr.h"
#include "framework/records/QvRecord.h"
#include "statics/model/QvOwnedLists.h"

class CKombValgRec : public CQvRecord {
    DECLARE_SERIAL(CKombValgRec)
public:
    enum : int { fldCombination = 0, fldFirstChoice = 1, fldLastChoice = 5 };
    static constexpr int kSpanChoicesVersion = 611;

    void OnInitNew() override;
    void DoFieldExchange(CQvDataExchange* pDX) override;
    CQvRecord* CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId) override;
    CQvRecordList* GetChildListById(int nListId) override { return m_lists.Find(nListId); }
    int GetChildListId(CQvRecordList* pList) override { return m_lists.IdOf(pList); }
    BOOL GetFormatFlags(DWORD& rFlags) override;
    // A new choice, or one of an old file, gets a span choice per member.
    void OnAttach(BOOL bLoadingOrReplaying) override;

    // What a combination the user adds prints, where it differs from what
    // a choice read from a file holds without its field: here nothing.
    virtual void ChooseForNewCombination() {}

    // A span choice that is not chosen at the end; one that is chosen at the
    // index; the one at the index removed.
    void AddSpanChoice();
    void InsertSpanChoice(int nIndex);
    void RemoveSpanChoice(int nIndex);

protected:
    CQvRecordPtr m_combination;
    BOOL m_bChoice1 = FALSE;
    BOOL m_bChoice2 = FALSE;
    BOOL m_bChoice3 = FALSE;
    BOOL m_bChoice4 = FALSE;
    BOOL m_bChoice5 = FALSE;
    CQvOwnedLists m_lists;
};
