#pragma once
// CBasGeomView: the base of the forms of one cross-section geometry of the
// continuous beam. The overview shows the node of the run's geometry list;
// a new geometry is added at the end of the list and its node is shown in
// this form.

#include "framework/forms/ObjectItemView.h"

class CTverrGeomKBList;

class CBasGeomView : public CObjectItemView {
    DECLARE_DYNAMIC(CBasGeomView)
public:
    using CObjectItemView::CObjectItemView;

    void OnObjectOverview() override;
    void OnObjectNew() override;

protected:
    // The run's geometry list; none without a run.
    CTverrGeomKBList* GetGeometryList() const;
};
