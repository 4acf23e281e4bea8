#pragma once
// CStalGeometriKBView: the form of one steel cross-section geometry of the
// beam programs. The user names the geometry, turns the profile about the
// member's axis, marks the geometry as the standard one and, for an angle,
// chooses its principal axes U and V; beside them the tree of the open
// profile tables, where the profile is picked and used (one undo step
// "Skrive data", which may give the record another shape). The tree's menu
// makes, edits and removes profiles of the tables.

#include "framework/help/TegneInfo.h"
#include "steel/geometry/StalGeomKBInfo.h"
#include "steel/geometryviews/BasGeomView.h"
#include "steel/geometryviews/ProfilValgTre.h"

class CGeomValgTreeCtrl;
class CProLibProfil;
class CStalGeomKBRec;

class CStalGeometriKBView : public CBasGeomView {
    DECLARE_DYNCREATE(CStalGeometriKBView)
public:
    CStalGeometriKBView();

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    // The shown geometry becomes the change view's; FALSE without a source.
    BOOL OnChangeView(CQvChangeView* pChangeView) override;
    void InitControls() override;
    CQvSpreadInfo* GetSpreadInfo() override { return &m_info; }
    // The seventh button uses the profile picked in the tree; the tree
    // takes "use" and "edit" (the linked profile's geometry dialog).
    int GetNavButtonCount() const override { return 7; }
    LRESULT OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The commands of the profile tree first.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // Links the profile to the shown geometry as one undo step "Skrive
    // data", then shows the U/V choice; TRUE when linked.
    BOOL UseProfil(CProLibProfil* pProfil);
    // A name typed into the name field that a profile of the open tables
    // carries links that profile as UseProfil does; FALSE for any other
    // name (the geometry is renamed) and for the name of the profile the
    // geometry links and carries already.
    BOOL UseProfilNamed(const CString& name);

    CStalGeomKBRec* GetGeometry() const { return m_info.GetGeometry(); }
    CGeomValgTreeCtrl* GetProfilTree() const { return m_tree.GetTree(); }
    CProLibProfil* GetSelectedProfil() const { return m_tree.GetSelectedProfil(); }

protected:
    // A double click in the tree uses the profile picked; the tree's own
    // handling is suppressed when it links none.
    void OnTreeDoubleClick(NMHDR* pHeader, LRESULT* pResult);
    // The name field in the place of the template's edit control; none
    // when it cannot take it over.
    CWnd* CreateNameField(HWND hPlace);

    DECLARE_MESSAGE_MAP()

private:
    CStalGeomKBInfo m_info;
    CTegneInfo m_helpInfo;
    CProfilValgTre m_tree;
};
