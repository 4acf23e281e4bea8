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
// geometry links), the answer to a double click in the tree, the link of a
// profile as one undo step, the selection of the linked profile and the
// U/V choice of the form. The form routes its commands and its form
// messages here first.

#include "platform/ui/CmdTarget.h"
#include "platform/ui/tree/TreeCtrl.h"

#include <functional>

class CCmdUI;
class CDocument;
class CGeomValgTreeCtrl;
class CProLibProfil;
class CQvProLibProfilDoc;
class CQvRecordList;
class CStalGeomQvRec;
class CStlProfil;
class CView;

class CProfilValgTre : public CCmdTarget {
public:
    // What the form does with a profile: links it; TRUE when linked.
    using CUse = std::function<BOOL(CProLibProfil*)>;
    // The geometry the form shows now; none without.
    using CGeometry = std::function<CStalGeomQvRec*()>;

    // The profile a form without a geometry links; none without.
    using CLinked = std::function<CStlProfil*()>;

    // nTreeId: the template's tree control; nUVChoiceId: the form's check
    // box "Bruk U og V".
    CProfilValgTre(CView& rForm, int nTreeId, int nUVChoiceId, CUse use, CGeometry geometry);
    // A form that links a profile without a geometry (a column): no U/V
    // choice.
    CProfilValgTre(CView& rForm, int nTreeId, CUse use, CLinked linked);

    // The form messages of the tree: the form's tree control (its place
    // given) is replaced by the profile-choice tree, owned by the form's
    // controls (QVM_CREATECONTROL answers it, or 0); the calculation's
    // begin and end are noted; a refresh of the object tree outside a
    // calculation renews the state images. TRUE when the message is
    // answered.
    BOOL OnFormMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // While a calculation runs the tree is not refreshed.
    BOOL IsCalculating() const { return m_bCalculating; }
    // The image list, the root and every open table.
    void Fill();
    // The tree as the form's initial update shows it: filled, its state
    // images, the linked profile selected, and a profile table to choose
    // from (its tables come in with its notice).
    void Start();
    // A table shown (kHintProfilShown) adds its tables, one closing
    // (kHintProfilClosing) takes them away and the choice with them; FALSE
    // for any other hint.
    BOOL OnTablesHint(LPARAM lHint, CObject* pHint);
    // The state images of all items.
    void RefreshStateImages();

    // Selects the item of the open tables' profile that equals the linked
    // one; FALSE when no open table holds it.
    BOOL SelectProfil(CProLibProfil* pLinked);
    // Selects the open tables' profile that equals the one the form's
    // geometry links, then shows the U/V choice; TRUE when selected.
    BOOL SelectLinkedProfil();
    // "Bruk U og V" is shown only for a profile with principal axes.
    void ShowUVChoice();
    // The profile the form's geometry links; none without.
    CStlProfil* GetLinkedProfil() const;
    // A link made by apply as one undo step "Skrive data", then the U/V
    // choice shown; TRUE when linked.
    BOOL LinkProfil(const std::function<BOOL()>& apply);

    CGeomValgTreeCtrl* GetTree() const { return m_pTree; }
    // The profile and the table picked in the tree; none without.
    CProLibProfil* GetSelectedProfil() const;
    CQvRecordList* GetSelectedTable() const;
    // The application shows the profile-table windows.
    static BOOL IsProfilTableShown();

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
    // The profile-choice tree in the place of the form's tree control; the
    // new control or 0.
    LRESULT CreateTree(HWND hPlace);
    // A link made by apply as one undo step, the document's views told
    // before and after; TRUE when linked.
    static BOOL LinkAsOneStep(CDocument* pDocument, const std::function<BOOL()>& apply);
    // The document of the picked table when it may be changed.
    CQvProLibProfilDoc* GetSelectedTableDoc() const;
    void UseIfTablesHidden(CProLibProfil* pProfil);
    // The linked profile when it is of a concrete shape (the general shape
    // has no geometry dialog); none else.
    CStlProfil* GetEditableProfil() const;

    CView& m_rForm;
    int m_nTreeId;
    int m_nUVChoiceId;
    CUse m_use;
    CGeometry m_geometry;
    CLinked m_linked;
    CGeomValgTreeCtrl* m_pTree = nullptr; // owned by the form's controls
    BOOL m_bCalculating = FALSE;
};
