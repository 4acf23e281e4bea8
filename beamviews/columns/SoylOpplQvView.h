#pragma once
// CSoylOpplQvView: the form of one column geometry of the run: its name,
// kind, length, second moment, fixity, modulus and the dimensions of its
// kind. The kinds offered depend on the run; the form shows the
// dimensions that the chosen kind uses, with the section sketch of a
// rectangular or circular column as its help picture, and lets the second
// moment be typed only for a general column (the others compute it).

#include "beamviews/columns/SoylOpplQvInfo.h"
#include "beamviews/figures/BetbjTegneInfoS.h"
#include "beamviews/lists/KBFormView.h"

class CSoylOpplQvView : public CKBFormView<CObjectItemView> {
    DECLARE_DYNCREATE(CSoylOpplQvView)
public:
    static const SKBForm kForm;

    CSoylOpplQvView();
    ~CSoylOpplQvView() override;

    CQvSpreadInfo* GetSpreadInfo() override { return &m_info; }
    // The help picture of the kind shown.
    CTegneInfo* GetHelpSketch() const { return m_pHelpInfo; }

    void InitControls() override;
    void OnInitialUpdate() override;
    BOOL OnChangeView(CQvChangeView* pChangeView) override;
    LRESULT OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The column list of the run.
    void OnObjectOverview() override;

    // The controls and the sketch of the kind that the kind list shows
    // (a text that names no kind counts as a general column).
    void UpdateKindControls();

protected:
    void BindRecord(CQvRecord* pRecord) override { m_info.SetRecord(pRecord); }

private:
    // The kinds that the run offers.
    void FillKindCombo();

    CSoylOpplQvInfo m_info;
    CBetbjTegneInfoRSGeom m_rectangularSketch;
    CBetbjTegneInfoSSGeom m_circularSketch;
    // The form's plain help (title and texts), for the kinds without a
    // sketch.
    CTegneInfo* m_pPlainHelp;
};
