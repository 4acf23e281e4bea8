#pragma once
// CEmptyView: the pane of a node that has nothing to show: a form whose
// only control says so.

#include "framework/forms/QmtAlfaFormView.h"

class CEmptyView : public CQmtAlfaFormView {
    DECLARE_DYNCREATE(CEmptyView)
public:
    CEmptyView();
};
