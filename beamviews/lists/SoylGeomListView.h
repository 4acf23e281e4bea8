#pragma once
// CSoylGeomListView: the list of the run's column geometries by name.

#include "beamviews/lists/KBFormView.h"
#include "beamviews/lists/SoyleGeomListInfo.h"

class CSoylGeomListView : public CKBFormView<CObjectListView> {
    DECLARE_DYNCREATE(CSoylGeomListView)
public:
    static const SKBForm kForm;

    CSoylGeomListView();

    CQvSpreadInfo* GetSpreadInfo() override { return &m_info; }

private:
    CSoyleGeomListInfo m_info;
};
