#pragma once
// CStalana3WaySplitter: the document frame of the cross-section program:
// the document tree on the left, the form of the selected node above its
// drawing on the right. A new frame shows the material form until a node
// is selected. The commands of the menus "Data" and "Resultater" select
// the node of their record or list; without a run they do nothing and are
// disabled.

#include "framework/frame/3WaySplitterFrame.h"

class CStalAnalyseQvRec;

class CStalana3WaySplitter : public C3WaySplitterFrame {
    DECLARE_DYNCREATE(CStalana3WaySplitter)
public:
    const CRuntimeClass* GetAlfaViewClass() const override;
    const CRuntimeClass* GetGraphicViewClass() const override;

    // The root record of the frame's document; null without one.
    CStalAnalyseQvRec* GetRunRecord() const;

protected:
    void OnShowSource(UINT nID);
    void OnUpdateShowSource(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()
};
