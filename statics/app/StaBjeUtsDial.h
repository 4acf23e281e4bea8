#pragma once
// CStaBjeUtsDial: the print-content dialog ("Utskrift"): the choices of the
// run's printout as a tree with check boxes, and four preset levels. OK
// stores every choice as one undoable action.

#include "framework/tree/TreeCtrlEx.h"
#include "statics/app/BjelkeDialog.h"
#include "statics/app/StaBjeUtsInfo.h"

#include <vector>

class CQvChangeView;
class CQvRecordList;

class CStaBjeUtsDial : public CBjelkeDialog {
    DECLARE_DYNAMIC(CStaBjeUtsDial)
public:
    explicit CStaBjeUtsDial(CQvRecord* pRunRecord, CWnd* pParentWnd = nullptr);

    CTreeCtrlEx& GetTree() { return m_tree; }
    // The level of a checkable item: 0 small, 1 full, 2 enormous print; -1
    // for a group item.
    int GetLevel(HTREEITEM hItem) const;

protected:
    // The bindings, then the tree of choices.
    void InitControls() override;
    // Stores the choices as one action; the dialog stays open when that
    // fails.
    void OnOK() override;

    // An item under the parent; with a level, its check box shows the cell.
    HTREEITEM AddItem(const CString& text, HTREEITEM hParent, int nImage, int nLevel = -1,
                      CQvSpreadInfo* pInfo = nullptr, int nColumn = 0, int nRow = 0);
    // A program's own items, after the beam's under the root item.
    virtual void AddProgramItems(HTREEITEM hRoot) {}
    // The item images come from the bitmap (images 16 pixels wide) from
    // the tree's creation on; without one the items show no images.
    void SetImageBitmap(UINT nIDBitmap) { m_nImageBitmap = nIDBitmap; }
    // The bound item stands for the change view: the view keeps its node,
    // and the item shows its image with data (two before its selected
    // image) while the view's data is there, else the one before.
    void ShowChangeView(HTREEITEM hItem, CQvChangeView* pView);

    void OnEnormousPrint() { CheckLevels(TRUE, TRUE, TRUE); }
    void OnFullPrint() { CheckLevels(TRUE, TRUE, FALSE); }
    void OnSmallPrint() { CheckLevels(TRUE, FALSE, FALSE); }
    void OnNoPrint() { CheckLevels(FALSE, FALSE, FALSE); }

    DECLARE_MESSAGE_MAP()

private:
    struct SLevelItem {
        HTREEITEM hItem;
        int nLevel;
    };
    void FillTree();
    // One item per span, as far as the span choices go.
    void AddSpanItems(HTREEITEM hParent, int nLevel, CQvSpreadInfo* pInfo, int nFirstColumn, int nRow,
                      CQvRecordList* pSpanChoices);
    void CheckLevels(BOOL bSmall, BOOL bFull, BOOL bEnormous);

    CStaBjeUtsInfo m_printInfo;
    CStaBjeKombUtsInfo m_combinationInfo;
    CTreeCtrlEx m_tree;
    std::vector<SLevelItem> m_levels;
    UINT m_nImageBitmap = 0;
};
