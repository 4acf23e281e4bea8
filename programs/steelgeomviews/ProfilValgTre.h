#pragma once
// CProfilValgTre: what a geometry form does with its tree of the open
// profile tables (CGeomValgTreeCtrl), where the user picks the profile of
// the form's geometry. It puts the tree in the place of the template's
// tree control, follows the tables that are shown or close, and carries
// the table commands of the tree's menu: a new welded profile, a new
// profile in the picked table, edit or remove the picked profile. A
// profile made or edited while the tables are hidden is handed to the
// form's use. It also carries the form's commands "use this profile" (the
// one picked) and "edit" (the geometry dialog of the profile the form's
// geometry links), and the answer to a double click in the tree. The form
// routes its commands here first.

#include "platform/ui/CmdTarget.h"
#include "platform/ui/tree/TreeCtrl.h"

#include <functional>

class CCmdUI;
class CDocument;
class CGeomValgTreeCtrl;
class CProLibProfil;
class CQvProLibProfilDoc;
class CQvRecordList;
class CStlProfil;
class CView;

class CProfilValgTre : public CCmdTarget {
public:
    // What the form does with a profile: links it; TRUE when linked.
    using CUse = std::function<BOOL(CProLibProfil*)>;
    // The profile that the form's geometry links now; none without.
    using CLinked = std::function<CStlProfil*()>;

    CProfilValgTre(CView& rForm, int nTreeId, CUse use, CLinked linked);

    // The form's tree control (its place given) replaced by the
    // profile-choice tree; the new control, owned by the form's controls,
    // or 0.
    LRESULT CreateTree(HWND hPlace);
    // The image list, the root and every open table.
    void Fill();
    // A table shown (kHintProfilShown) adds its tables, one closing
    // (kHintProfilClosing) takes them away and the choice with them; FALSE
    // for any other hint.
    BOOL OnTablesHint(LPARAM lHint, CObject* pHint);
    // The state images of all items.
    void RefreshStateImages();

    // Selects the item of the open tables' profile that equals the linked
    // one; FALSE when no open table holds it.
    BOOL SelectProfil(CProLibProfil* pLinked);

    CGeomValgTreeCtrl* GetTree() const { return m_pTree; }
    // The profile and the table picked in the tree; none without.
    CProLibProfil* GetSelectedProfil() const;
    CQvRecordList* GetSelectedTable() const;
    // The application shows the profile-table windows.
    static BOOL IsProfilTableShown();

    // A link made by apply as one undo step "Skrive data", the document's
    // views told before and after; TRUE when linked.
    static BOOL LinkAsOneStep(CDocument* pDocument, const std::function<BOOL()>& apply);
    // The answer to the tree's double click: the picked profile is used;
    // the tree's own handling is suppressed (1) when it links none.
    LRESULT OnDoubleClick();

protected:
    void OnUseProfil();
    void OnEditProfil();
    void OnUpdateUseOrEdit(CCmdUI* pCmdUI);
    void OnNewWeldedProfil();
    void OnNewProfilInTable();
    void OnChangeProfil();
    void OnRemoveProfil();
    void OnUpdateNewProfilInTable(CCmdUI* pCmdUI);
    void OnUpdateChangeProfil(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    // The document of the picked table when it may be changed.
    CQvProLibProfilDoc* GetSelectedTableDoc() const;
    void UseIfTablesHidden(CProLibProfil* pProfil);
    // The linked profile when it is of a concrete shape (the general shape
    // has no geometry dialog); none else.
    CStlProfil* GetEditableProfil() const;

    CView& m_rForm;
    int m_nTreeId;
    CUse m_use;
    CLinked m_linked;
    CGeomValgTreeCtrl* m_pTree = nullptr; // owned by the form's controls
};
