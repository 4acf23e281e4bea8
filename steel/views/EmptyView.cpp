/*
 * Gives the form IDD_PROLIB_EMPTY a class that can be created at run time.
 */
#include "steel/views/EmptyView.h"

#include "resources/prolib_resourcesIds.h"

IMPLEMENT_DYNCREATE(CEmptyView, CQmtAlfaFormView)

CEmptyView::CEmptyView() : CQmtAlfaFormView(IDD_PROLIB_EMPTY) {}
