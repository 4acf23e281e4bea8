#pragma once
// CGenGeomListView: the list of the run's cross-section geometries, their
// names and types. "Ny" adds a geometry of the kind the program settles
// (or the user chooses) and shows it in its own form.

#include "beamviews/lists/GenGeomListInfo.h"
#include "beamviews/lists/KBFormView.h"

class CGenGeomListView : public CKBFormView<CObjectListView> {
    DECLARE_DYNCREATE(CGenGeomListView)
public:
    static const SKBForm kForm;

    CGenGeomListView();

    CQvSpreadInfo* GetSpreadInfo() override { return &m_info; }
    // The type column offers the geometry kinds of the program.
    void InitControls() override;
    void OnObjectNew() override;

private:
    CGenGeomListInfo m_info;
};
