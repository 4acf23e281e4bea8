#pragma once
// CKnuteOpplKBAlfaView: the main geometry of the continuous beam in one
// form: the supports (grid 2000, one row per node) at the left and the
// spans (grid 2001, one row per member) at the right. The two grids
// scroll together; the row the user is on goes to the beam graphic, and a
// record the graphic selects is selected in its grid.

#include "beamviews/lists/GenGeomListInfo.h"
#include "beamviews/lists/SoyleGeomListInfo.h"
#include "beamviews/lists/TBasKBListAlfaView.h"
#include "statics/beam/spans/KnuteOpplVKBInfo.h"

#include <memory>

class CKnuteOpplKBSpreadControl;
class CStavKBInfo;
class CStavKBSpreadControl;

class CKnuteOpplKBAlfaView : public CTBasKBListAlfaView {
    DECLARE_DYNCREATE(CKnuteOpplKBAlfaView)
public:
    static const SKBForm kForm;

    CKnuteOpplKBAlfaView();
    ~CKnuteOpplKBAlfaView() override;

    // The span info is made, then the form.
    void OnInitialUpdate() override;
    void InitControls() override;
    CQvSpreadInfo* GetSpreadInfo() override;
    // The span grid is the form's list.
    CWnd* GetSpreadControl() const override;
    // The steel beam program's main geometry has no navigation bar.
    int GetNavButtonCount() const override;
    CKnuteOpplKBSpreadControl* GetSupportGrid() const;
    CStavKBSpreadControl* GetSpanGrid() const;
    CKnuteOpplVKBInfo& GetSupportInfo() { return m_supportInfo; }
    // The grid the user works in, told by each grid as one of its cells
    // becomes current.
    void SetCurrentGrid(const CWnd* pGrid);
    // The navigation bar's delete removes the span that the current row
    // names: a row of the span grid its span; a row of the support grid
    // the span to the right of its support, the member the node names as
    // its right one (the first support names the first span). The last
    // support has no span to its right, and there delete is off.
    void OnUpdateObjectCommand(CCmdUI* pCmdUI) override;
    // The span goes, its loads in every load case after one question, as
    // one step to undo.
    void OnObjectDelete() override;
    // The row becomes the top row of the support or the span grid.
    void SetSupportGridRow(long nRow);
    void SetSpanGridRow(long nRow);

    // A changed cross-section or column list renews the items of the
    // names; TRUE for those lists.
    BOOL OnRecordNotify(CWnd* pSpreadControl, CQvRecordList* pList) override;
    LRESULT OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // For the node tables of the programs, with their own help.
    explicit CKnuteOpplKBAlfaView(const SKBForm& form);
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    // The columns of the span grid when it is made.
    virtual long GetSpanColumnCount() const;
    // The span info of the program (its columns are those of the beam).
    virtual std::unique_ptr<CStavKBInfo> CreateSpanInfo();
    // The columns of the span grid: headers, widths, cell kinds and items.
    virtual void FormatSpanGrid(CStavKBSpreadControl* pGrid);

private:
    CWnd* CreateGrid(UINT nID);
    void FormatSupportGrid(CKnuteOpplKBSpreadControl* pGrid);
    // The names of the column geometries in "idU" and "idO", of the
    // cross-sections in "id".
    void FillColumnItems();
    void FillGeometryItems();
    // Every cell and the items again.
    void ShowAll();

    bool m_bSupportGridCurrent = false;
    // The span that the navigation bar's delete removes; -1 for none.
    int GetSpanToDelete() const;

    CKnuteOpplVKBInfo m_supportInfo;
    CSoyleGeomListInfo m_columnListInfo;
    CGenGeomListInfo m_geometryListInfo;
    std::unique_ptr<CStavKBInfo> m_pSpanInfo;
};
