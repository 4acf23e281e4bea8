#pragma once
// CKnuteOpplStlBAlfaView: the main geometry of a steel run: the beam's
// support and span grids, the span grid with a fifth column "Llt(mm)", the
// lateral-torsional buckling length of each span.

#include "beamviews/tables/KnuteOpplKBAlfaView.h"

class CKnuteOpplStlBAlfaView : public CKnuteOpplKBAlfaView {
    DECLARE_DYNCREATE(CKnuteOpplStlBAlfaView)
public:
    static const SKBForm kSteelForm;

    CKnuteOpplStlBAlfaView();

    void InitControls() override;

protected:
    std::unique_ptr<CStavKBInfo> CreateSpanInfo() override;
    void FormatSpanGrid(CStavKBSpreadControl* pGrid) override;
    long GetSpanColumnCount() const override;
};
