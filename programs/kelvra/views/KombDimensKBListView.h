#pragma once
// CKombDimensKBListView: the combinations of a steel run where the tree
// shows the checks of the members; a double click shows the member checks
// of a combination.

#include "beamviews/combinations/KombinasjonerKBListView.h"

class CKombDimensKBListView : public CKombinasjonerKBListView {
    DECLARE_DYNCREATE(CKombDimensKBListView)
public:
    // The view kind of a combination's member checks.
    static constexpr int kMemberChecksKind = 2;

    CKombDimensKBListView();
};
