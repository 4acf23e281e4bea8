#pragma once
// CQmtProfilGruppeHolder: a group of steel profile tables. Its code gives
// its number and name from the group code list; the number decides the
// holder class (and so the table and profile classes) of its tables.

#include "steel/tables/ProLibProfilGruppeHolder.h"

class CQmtProfilGruppeHolder : public CProLibProfilGruppeHolder {
    DECLARE_SERIAL(CQmtProfilGruppeHolder)
public:
    // TRUE when the code's path is in the group code list.
    BOOL SetCode(const char* pszCode) override;
    // The holder class of the group's shape.
    CQvRecord* CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId) override;
    // View kind 1 is there for every group but the angles', whose tables
    // decide.
    BOOL IsViewAvailable(CQvChangeView* pView) override;
    // Kind 1 only in the angles' group; a new view is set up for the group.
    CQvChangeView* GetChangeView(int nKind, BOOL bQueryOnly = FALSE) override;
    BOOL ConfigureChangeView(int nKind, CQvChangeView* pView) override;
    // A steel group node.
    CQmtTreeNode* CreateTreeNode(void* pArgument) override;
};
