#pragma once
// CStalProfilTabellHolder: the holder of one steel profile table. Its code
// names the table (number and name from the table code list) and its two
// flags tell the sections how the profiles are made: rolled (else welded)
// and, for rolled ones, hot-finished (else cold-formed). The shape of the
// group decides the table class and the profile class of each table; this
// class is the holder of groups of no known shape, and the base of every
// shape's holder.

#include "steel/tables/ProLibProfilTabellHolder.h"

struct SStalProfilShape;

class CStalProfilTabellHolder : public CProLibProfilTabellHolder {
    DECLARE_SERIAL(CStalProfilTabellHolder)
public:
    enum : int { fldRolled = 3, fldHotRolled = 4 };

    CStalProfilTabellHolder() : CStalProfilTabellHolder(-1) {}

    const SStalProfilShape& GetShape() const { return *m_pShape; }
    BOOL IsRolled() { return GetFieldInt(fldRolled) != 0; }
    BOOL IsHotRolled() { return GetFieldInt(fldHotRolled) != 0; }
    // The hot-finished hollow sections' table.
    BOOL IsHotRolledTable() { return GetFieldInt(fldNumber) == 6; }

    // Number, code and name from the table code list; the cold-formed
    // hollow tables are not hot-rolled. TRUE when the code is in the list.
    BOOL SetCode(const char* pszCode) override;
    int GetTableListId() const override;

    void DoFieldExchange(CQvDataExchange* pDX) override;
    // A profile of the class of the holder's table.
    CQvRecord* CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId) override;
    // A table that is no longer rolled is not hot-rolled either.
    BOOL ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId) override;
    // Kind 0, and kind 1 for single-angle tables; a new view is set up by
    // the holder's table.
    CQvChangeView* GetChangeView(int nKind, BOOL bQueryOnly = FALSE) override;
    // A steel table node.
    CQmtTreeNode* CreateTreeNode(void* pArgument) override;

protected:
    // The holder of a shape group's tables.
    explicit CStalProfilTabellHolder(int nGroup);

private:
    const SStalProfilShape* m_pShape;
    BOOL m_bRolled = TRUE;
    BOOL m_bHotRolled = TRUE;
};
