#pragma once
// CKonsentrertGrafView: the sketch of the run's concentrated load in the
// graphic pane: a length of the I-profile's flanges, the load on the top
// flange (and the bottom one when it acts on both), the stiffeners around
// it or the member's end, with h, tf, Ss and a or c dimensioned. Every
// change of the load draws it again; without an I-profile it stays empty.

#include "drawing/graphics/QvOutputView.h"

class CQvDrawing;
class CStalAnalKonsentrertLast;

class CKonsentrertGrafView : public CQvOutputView {
    DECLARE_DYNCREATE(CKonsentrertGrafView)
public:
    CStalAnalKonsentrertLast* GetLoad() const { return m_pLoad; }
    // The sketch of the load; FALSE (nothing drawn) without an I-profile.
    static BOOL DrawLoadSketch(CQvDrawing& rDrawing, CStalAnalKonsentrertLast& rLoad);

    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;
    // A new profile of the section draws the sketch again.
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

private:
    CStalAnalKonsentrertLast* m_pLoad = nullptr; // not owned
};
