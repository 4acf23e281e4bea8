#pragma once
// CGenGeomView: the form of one general cross-section geometry of the
// continuous beam: its name, the two second moments, the area and whether
// it is the standard geometry. A geometry that still has its default name
// gets the focus in its name when its node is shown, so that a new one is
// named first.

#include "beamviews/lists/GenGeomInfo.h"
#include "beamviews/lists/KBFormView.h"

class CGenGeomView : public CKBFormView<CBasGeomView> {
    DECLARE_DYNCREATE(CGenGeomView)
public:
    static const SKBForm kForm;

    CGenGeomView();

    CQvSpreadInfo* GetSpreadInfo() override { return &m_info; }

protected:
    void BindRecord(CQvRecord* pRecord) override { m_info.SetRecord(pRecord); }

private:
    CGenGeomInfo m_info;
};
