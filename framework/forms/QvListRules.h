#pragma once
// What the list combo box and the list box share: how a field's value is
// shown as the selected item and how the selected item is stored, by the
// field's type. Index binding: the field holds the selected position (the
// key at that position for a keyed list); else the item's text is the
// value.

#include "framework/binding/QvDataCell.h"
#include "platform/core/String.h"

class CQvControlSource;
class CQvStringMap;
class CWnd;

// The items of the control as the rules need them.
class CQvItemAccess {
public:
    virtual ~CQvItemAccess() = default;
    virtual int GetCurSel() const = 0;
    virtual int SetCurSel(int nIndex) = 0;
    virtual int FindExact(const char* pszText) const = 0;
    virtual int Add(const char* pszText) = 0;
    virtual CString GetItem(int nIndex) const = 0;
};

// A list control as the rules see it: its items, its source, its binding.
struct CQvListBinding {
    CQvItemAccess& items;
    CQvControlSource* pSource; // none before the control is bound
    BOOL bIndexBinding;
    const CQvStringMap* pMap; // the keyed list's items, else none
};

namespace QvListRules {

// QVM_REFRESH: the cell's value as the selection; 0 when unbound.
LRESULT Refresh(const CQvListBinding& list);
// QVM_CELLCHANGED (the protocol of the bound controls); a cell without a
// record shows no selection.
LRESULT CellChanged(const CQvListBinding& list, LPARAM lParam);

// Selects the item that shows the cell's value; nothing without a record.
void ShowCell(CQvItemAccess& items, const CQvDataCell& cell, BOOL bIndexBinding, const CQvStringMap* pMap);
// Stores the selection through the source inside one "Skrive data" action;
// a selection that does not make a value of the field's type stores
// nothing.
void Store(CQvItemAccess& items, CQvControlSource* pSource, BOOL bIndexBinding, const CQvStringMap* pMap,
           DWORD dwKindFlag);
// The selected item's text to the clipboard (Copy).
void CopySelection(const CQvItemAccess& items);
// The clipboard's first cell, when it is an item, becomes the selection;
// TRUE when it was selected.
BOOL PasteSelection(CQvItemAccess& items);

} // namespace QvListRules
