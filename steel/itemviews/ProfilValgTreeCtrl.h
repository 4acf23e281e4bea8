#pragma once
// CProfilValgTreeCtrl: the tree of the open profile tables in which the
// user picks a profile for another one (the angle of a double angle): under
// the root "Tilgjenglige stålprofiler" every open table document inserts
// its own tree, and takes it away again when it closes. The choice is the
// selected node: a profile with its table, or a table alone. The window
// that holds the tree is told of each new choice and of a double click.

#include "framework/tree/TreeCtrlEx.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class CDocument;
class CProLibProfil;
class CQvChangeView;
class CQvRecordList;
class CStlProfil;
class CStlProfil_L;

class CProfilValgTreeCtrl : public CTreeCtrlEx {
    DECLARE_DYNAMIC(CProfilValgTreeCtrl)
public:
    static constexpr int kImageWidth = 16;
    // The kind of change view of the steel root that the tree's root is
    // bound to: the one that is always there.
    static constexpr int kRootViewKind = 2;

    // A new tree (of the class given) in the place of the form's control
    // (which is hidden and loses its id); none when it cannot be made. The
    // form's controls own it from then on.
    template <class TTree = CProfilValgTreeCtrl>
    static TTree* CreateOver(CWnd* pForm, CWnd* pPlace, UINT nID)
    {
        auto pTree = std::make_unique<TTree>();
        return CreateIn(*pTree, pForm, pPlace, nID) ? pTree.release() : nullptr;
    }

    // The root bound to the change view, and below it the trees of every
    // open table; the root is expanded.
    void Fill(CQvChangeView* pRootView);
    // The tree of a table document shown (again) or closing; FALSE from
    // RemoveTables when the tree did not hold it.
    void InsertTables(CDocument* pTable);
    BOOL RemoveTables(CDocument* pTable);

    // The chosen profile (none for a table or nothing), and its table or
    // the chosen table.
    CStlProfil* GetProfil() const;
    CQvRecordList* GetTable() const;
    // The chosen profile when it is a single angle; none otherwise.
    CStlProfil_L* GetAngle() const;
    // The table document whose tree holds the choice; none without one.
    CDocument* GetChosenTableDoc() const;
    // Selects the profile's node, opening its table's branch; FALSE when
    // no open table shown here holds it.
    BOOL SelectProfil(CProLibProfil* pProfil);

    void SetChoiceHandler(std::function<void()> handler) { m_onChoice = std::move(handler); }
    void SetDoubleClickHandler(std::function<void()> handler) { m_onDoubleClick = std::move(handler); }

protected:
    void OnSelChanged(HTREEITEM hOld, HTREEITEM hNew) override;
    void OnItemDoubleClick(HTREEITEM hItem) override;

private:
    static BOOL CreateIn(CProfilValgTreeCtrl& tree, CWnd* pForm, CWnd* pPlace, UINT nID);
    CQvChangeView* GetChosenView() const;
    HTREEITEM FindProfilItem(CProLibProfil* pProfil);

    HTREEITEM m_hRoot = nullptr;
    std::vector<std::pair<CDocument*, HTREEITEM>> m_tables;
    std::function<void()> m_onChoice;
    std::function<void()> m_onDoubleClick;
};
