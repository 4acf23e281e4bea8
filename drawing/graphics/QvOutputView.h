#pragma once
// CQvOutputView: a plain view bound to one spread info that paints itself
// again on every change of its data; the base of the profile and sketch
// views, which draw and give the binding the record to show.

#include "framework/tree/QvChangeViewPane.h"
#include "platform/ui/View.h"

#include <memory>

class CQvDataSource;
class CQvSpreadInfo;

class CQvOutputView : public CView, public CQvChangeViewPane {
    DECLARE_DYNAMIC(CQvOutputView)
public:
    CQvOutputView();
    ~CQvOutputView() override;

    // The tree selected a node whose record the view is to show.
    BOOL OnChangeView(CObject* pChangeView) override { return TRUE; }

    // A new binding of the view with its root and main source; its changes
    // come to this view.
    void SetSource(CQvDataSource* pRootSource, CQvDataSource* pMainSource);
    void SetColumn(int nFieldId, int nColumn);
    // None until SetSource has run.
    CQvSpreadInfo* GetSpreadInfo() const { return m_pSpreadInfo.get(); }

    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

protected:
    LRESULT OnDataChanged(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<CQvSpreadInfo> m_pSpreadInfo;
};
