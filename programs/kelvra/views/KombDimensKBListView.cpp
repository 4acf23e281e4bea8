/*
 * Sets the base list up with the view kind of the member checks.
 */
#include "programs/kelvra/views/KombDimensKBListView.h"

IMPLEMENT_DYNCREATE(CKombDimensKBListView, CKombinasjonerKBListView)

CKombDimensKBListView::CKombDimensKBListView() : CKombinasjonerKBListView(kMemberChecksKind) {}
