#pragma once
// CStatBjelk3WaySplitter: the document frame of the continuous beam: the
// object tree, the form of the selected node above its graphic (a view or
// an embedded graphics frame). It opens with the material form in both
// panes. The workflow commands of the menus "Data" and "Resultater" select
// the node of their record or list; the graphic edit modes go to the
// graphics frame in the graphic pane when it is of a class that has them,
// and are disabled otherwise. Without a document every command is
// disabled and does nothing.

#include "drawing/graphics/DrawSplitterFrame.h"

class CCmdUI;
class CQvDataSource;
class CStatBjelkQvRec;

class CStatBjelk3WaySplitter : public CDrawSplitterFrame {
    DECLARE_DYNCREATE(CStatBjelk3WaySplitter)
public:
    const CRuntimeClass* GetAlfaViewClass() const override;
    const CRuntimeClass* GetGraphicViewClass() const override;

    // The run of the frame's document; none without one.
    CStatBjelkQvRec* GetRunRecord() const;
    // The graphics frame in the graphic pane when it has the edit mode's
    // class; none otherwise.
    CFrameWnd* GetEditModeFrame(UINT nModeId) const;

    // The tree's commands (new records, delete the group) reach the tree
    // also while a form has the focus, as after a new record whose name
    // the form asks for first.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    void OnShowSource(UINT nID);
    void OnUpdateShowSource(CCmdUI* pCmdUI);
    void OnSectionDivision();
    void OnUpdateSectionDivision(CCmdUI* pCmdUI);
    void OnEditMode(UINT nID);
    void OnUpdateEditMode(CCmdUI* pCmdUI);
    void OnUpdateGraphicPane(CCmdUI* pCmdUI);
    void OnUpdateObjectCommand(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    // The source of a workflow command: the record or list it selects.
    CQvDataSource* SourceOf(int nSource) const;
};
