#pragma once
// CStavAvsVariabView: the segments of one span as a table: where each
// begins and ends, its cross-section by name and the hinges at its end,
// with the span's number and length above. The names offered follow the
// cross-section list as it changes.

#include "beamviews/lists/GenGeomListInfo.h"
#include "beamviews/lists/TBasKBSnittAlfaView.h"
#include "beamviews/segments/StavAvsVariabInfo.h"

class CStavAvsSpreadControl;

class CStavAvsVariabView : public CTBasKBSnittAlfaView {
    DECLARE_DYNCREATE(CStavAvsVariabView)
public:
    static const SKBForm kForm;

    CStavAvsVariabView();
    ~CStavAvsVariabView() override;

    CQvSpreadInfo* GetGridInfo() override { return &m_segmentInfo; }
    CStavAvsVariabInfo& GetSegmentInfo() { return m_segmentInfo; }
    CStavAvsSpreadControl* GetSegmentGrid() const;

    void InitControls() override;
    // The span n of the run in the table.
    void ShowMemberByIndex(int nIndex);
    // A changed cross-section list renews the names offered.
    BOOL OnRecordNotify(CWnd* pSpreadControl, CQvRecordList* pList) override;
    // The main geometry.
    void OnObjectOverview() override;

protected:
    void BindRecord(CQvRecord* pRecord) override;

private:
    // The names of the cross-sections as the items of "id G".
    void FillGeometryItems();
    // The span's number and the grid's rows.
    void ShowMember();

    CStavAvsVariabInfo m_segmentInfo;
    CGenGeomListInfo m_geometryListInfo;
};
