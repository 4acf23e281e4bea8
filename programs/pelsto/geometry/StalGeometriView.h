#pragma once
// CStalGeometriView: the form of the run's cross-section: the chosen
// profile's name, the span, and the buckling checks about y and z and the
// lateral-torsional check, each with its length, which can be typed only
// while its check is on; the choice of the principal axes U and V is
// offered only for a profile that has them. Beside them the tree of the
// open profile tables, where the user picks the profile; a small tool bar
// edits the linked profile, uses the picked one or makes a new welded
// profile. Every use of a profile is one undo step.

#include "framework/forms/QmtAlfaFormView.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/tree/TreeCtrl.h"
#include "programs/pelsto/views/StalAnalTegneinfoKraft.h"
#include "programs/pelsto/model/StalGeomQvInfo.h"

#include <utility>
#include <vector>

class CDocument;
class CGeomValgTreeCtrl;
class CProLibProfil;
class CQvRecordList;
class CStlProfil;

class CStalGeometriView : public CQmtAlfaFormView {
    DECLARE_DYNCREATE(CStalGeometriView)
public:
    // The message that the cross-section changed (wparam set: refresh).
    static constexpr UINT kSectionChanged = 0x8067;

    CStalGeometriView();

    void OnInitialUpdate() override;
    void InitControls() override;
    CQvSpreadInfo* GetSpreadInfo() override { return &m_info; }
    LRESULT OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // A table shown adds its tables to the tree; one closing takes them
    // away and the choice with them.
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnUpdateObjectCommand(CCmdUI* pCmdUI) override;

    // Each length is open while its check is on; "Bruk U og V" is shown
    // only for a profile with principal axes; the linked profile is
    // selected in the tree.
    void SetControlStates();
    void ShowUVChoice();
    // Links the profile to the geometry as one undo step "Skrive data"
    // (the geometry may become one of another shape), then selects it in
    // the tree. TRUE when it was linked.
    BOOL UseProfil(CProLibProfil* pProfil);
    // Selects the open table's profile that equals the linked one; nothing
    // when no open table holds it.
    void SelectLinkedProfil();
    BOOL IsProfilTableShown() const;

    CGeomValgTreeCtrl* GetProfilTree() const { return m_pTree; }
    CToolBar& GetToolBar() { return m_toolBar; }
    // The profile and the table chosen in the tree; none without.
    CProLibProfil* GetSelectedProfil() const { return m_pSelectedProfil; }
    CQvRecordList* GetSelectedTable() const { return m_pSelectedTable; }

protected:
    void OnEditProfil();
    void OnUseProfil();
    void OnNewWeldedProfil();
    void OnNewProfilInTable();
    void OnChangeProfil();
    void OnRemoveProfil();
    void OnUpdateNewProfilInTable(CCmdUI* pCmdUI);
    void OnUpdateChangeProfil(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    // The form's tree control replaced by the profile-choice tree.
    LRESULT CreateProfilTree(HWND hPlace);
    void FillProfilTree();
    void InsertTables(CDocument* pDocument);
    void RemoveTables(CDocument* pDocument);
    void OnTreeSelection(HTREEITEM hItem);
    // The document of the table that holds the chosen profile or table,
    // when it may be changed.
    class CQvProLibProfilDoc* GetSelectedTableDoc() const;
    // The linked profile when it is of a concrete shape; none else.
    CStlProfil* GetEditableProfil();
    // A profile the user made or edited with the tables hidden is used.
    void UseIfTablesHidden(CProLibProfil* pProfil);

    CStalGeomQvInfo m_info;
    CStalAnalTegneinfoKraft m_helpInfo;
    CToolBar m_toolBar;
    CGeomValgTreeCtrl* m_pTree = nullptr; // owned by the form's controls
    CProLibProfil* m_pSelectedProfil = nullptr;
    CQvRecordList* m_pSelectedTable = nullptr;
    BOOL m_bCalculating = FALSE;
};
