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
#include "programs/pelsto/views/StalAnalTegneinfoKraft.h"
#include "programs/pelsto/model/StalGeomQvInfo.h"
#include "steel/geometryviews/ProfilValgTre.h"

class CGeomValgTreeCtrl;
class CProLibProfil;
class CQvRecordList;
class CStalGeomQvRec;

class CStalGeometriView : public CQmtAlfaFormView {
    DECLARE_DYNCREATE(CStalGeometriView)
public:
    CStalGeometriView();

    void OnInitialUpdate() override;
    void InitControls() override;
    CQvSpreadInfo* GetSpreadInfo() override { return &m_info; }
    LRESULT OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // A table shown adds its tables to the tree; one closing takes them
    // away and the choice with them.
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    // The tree's commands go to the tree first: its menu, "use" of the
    // picked profile and "edit" of the linked one.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // Each length is open while its check is on; "Bruk U og V" is shown
    // only for a profile with principal axes; the linked profile is
    // selected in the tree.
    void SetControlStates();
    // Links the profile to the geometry as one undo step "Skrive data"
    // (the geometry may become one of another shape), then selects it in
    // the tree. TRUE when it was linked.
    BOOL UseProfil(CProLibProfil* pProfil);

    CGeomValgTreeCtrl* GetProfilTree() const { return m_tree.GetTree(); }
    CToolBar& GetToolBar() { return m_toolBar; }
    // The profile and the table chosen in the tree; none without.
    CProLibProfil* GetSelectedProfil() const { return m_tree.GetSelectedProfil(); }
    CQvRecordList* GetSelectedTable() const { return m_tree.GetSelectedTable(); }

protected:
    // A double click in the tree uses the profile chosen; the tree's own
    // handling of the click is suppressed when it links none.
    void OnTreeDoubleClick(NMHDR* pHeader, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()

private:
    // The run's geometry; none without.
    CStalGeomQvRec* GetGeometry();

    CStalGeomQvInfo m_info;
    CStalAnalTegneinfoKraft m_helpInfo;
    CToolBar m_toolBar;
    CProfilValgTre m_tree;
};
