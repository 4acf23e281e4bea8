#pragma once
// CSoylOpplSlbjView: the form of one column at a support of a steel run:
// its name, type, length, Is, fixity and Es, and beside them the tree of
// the open profile tables. A general column ("Generell") takes Is as
// typed; a steel-profile column ("Stålprofil", offered in the steel model
// only) takes the profile picked in the tree (one undo step "Skrive
// data"), and with it its name and Is. Changing the type only changes what
// may be edited: the data of both types stay in the record.

#include "beamviews/lists/KBFormView.h"
#include "programs/kelvra/model/SoylOpplSlbjInfo.h"
#include "steel/geometryviews/ProfilValgTre.h"

class CGeomValgTreeCtrl;
class CProLibProfil;
class CSoylOpplSlbjElem;

class CSoylOpplSlbjView : public CKBFormView<CObjectItemView> {
    DECLARE_DYNCREATE(CSoylOpplSlbjView)
public:
    static const SKBForm kForm;

    CSoylOpplSlbjView();

    CQvSpreadInfo* GetSpreadInfo() override { return &m_info; }
    void InitControls() override;
    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    BOOL OnChangeView(CQvChangeView* pChangeView) override;
    LRESULT OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The seventh button uses the profile picked in the tree; "use" and
    // "edit" only for a steel-profile column.
    int GetNavButtonCount() const override { return 7; }
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    // The column list of the run.
    void OnObjectOverview() override;

    // Is for a general column, the tree for a steel-profile column.
    void UpdateEnabling();
    // Selects the tree's item of the profile the column links; TRUE when
    // an open table holds it.
    BOOL SelectLinkedProfil() { return m_tree.SelectLinkedProfil(); }
    // Links the run's copy of the profile to the column as one undo step
    // "Skrive data"; TRUE when linked.
    BOOL UseProfil(CProLibProfil* pProfil);

    CSoylOpplSlbjElem* GetColumn() const;
    CGeomValgTreeCtrl* GetProfilTree() const { return m_tree.GetTree(); }

protected:
    void BindRecord(CQvRecord* pRecord) override;
    // A double click in the tree uses the profile picked; the tree's own
    // handling is suppressed when it links none.
    void OnTreeDoubleClick(NMHDR* pHeader, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()

private:
    // The type the list shows ("Generell" while it shows none).
    int ShownType() const;
    void FillTypeList();

    CSoylOpplSlbjInfo m_info;
    CProfilValgTre m_tree;
};
