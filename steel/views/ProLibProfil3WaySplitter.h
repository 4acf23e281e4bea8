#pragma once
// CProLibProfil3WaySplitter: the frame of a profile-table document: the
// tree of groups, tables and profiles on the left, the list or item view of
// the selected node above, the profile drawing below. Its placement is kept
// as that of frame 2; the first such frame shown after the start takes it.
// The object commands new and delete go to the form pane whichever pane
// has the focus, and the form says when they apply.

#include "framework/frame/3WaySplitterFrame.h"

class CProLibProfil3WaySplitter : public C3WaySplitterFrame {
    DECLARE_DYNCREATE(CProLibProfil3WaySplitter)
public:
    // The settings number of the frame's placement and panes.
    static constexpr int kPlacementId = 2;

    CProLibProfil3WaySplitter();

    const CRuntimeClass* GetAlfaViewClass() const override;
    const CRuntimeClass* GetGraphicViewClass() const override;

protected:
    void OnObjectCommand(UINT nID);
    void OnUpdateObjectCommand(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()
};
