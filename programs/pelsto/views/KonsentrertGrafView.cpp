/*
 * Draws the concentrated load to scale as a side view of the member. OnInitialUpdate finds the
 * run's load and links its fields to the view, OnUpdate adds changes of the section, and OnDraw
 * paints through DrawLoadSketch. That function first copies the load into an SSketch, then works
 * in millimetres with x along the member and y upwards from the underside of the bottom flange.
 */
#include "programs/pelsto/views/KonsentrertGrafView.h"

#include "drawing/ClientDCDrawing.h"
#include "drawing/QvDrawingStateScope.h"
#include "framework/forms/QvFormView.h"
#include "platform/gfx/GdiDefs.h"
#include "programs/pelsto/model/StalAnalKonsentrertLast.h"
#include "programs/pelsto/model/StalAnalyseQvRec.h"
#include "programs/pelsto/views/StalKonsLastView.h"
#include "programs/pelsto/views/StanalColours.h"
#include "statics/model/SectionChangedHint.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CKonsentrertGrafView, CQvOutputView)

namespace {

constexpr DWORD kGraphLayoutFlags = QV_PICTURE_LEFT | QV_PICTURE_HOLD | QV_PICTURE_TEXT_BELOW;
constexpr DWORD kGraphDimensionFlags = 35;
constexpr DWORD kGraphArrowFlags = QV_LABEL_AT_TIP;
constexpr const char* kFormat = "%.0f";

// The load as the sketch shows it (mm): what does not apply is off or 0.
struct SSketch {
    double h = 0, b = 0, tw = 0, tf = 0;
    bool bAtEnd = false, bBetween = false, bBoth = false;
    double c = 0, a = 0, Ss = 0;
};

// The end of the member outranks the other choices: with fldAtEnd set, the stiffeners and the
// second side read as off even if their fields are still set. CStalKonsLastView::SetControlStates
// closes its controls by the same rule.
BOOL ReadSketch(CStalAnalKonsentrertLast& rLoad, SSketch& s)
{
    if (!rLoad.GetProfileDimensions(s.h, s.b, s.tw, s.tf))
        return FALSE;
    s.bAtEnd = rLoad.GetFieldInt(CStalKonsentrertLast::fldAtEnd) != 0;
    s.bBetween = !s.bAtEnd && rLoad.GetFieldInt(CStalKonsentrertLast::fldBetweenStiffeners) != 0;
    s.bBoth = !s.bAtEnd && rLoad.GetFieldInt(CStalKonsentrertLast::fldBothSides) != 0;
    s.c = s.bAtEnd ? rLoad.GetFieldFloat(CStalAnalKonsentrertLast::fldC) : 0.0;
    s.a = s.bBetween ? rLoad.GetFieldFloat(CStalAnalKonsentrertLast::fldA) : 0.0;
    s.Ss = rLoad.GetFieldFloat(CStalAnalKonsentrertLast::fldSs);
    return TRUE;
}

void Line(CQvDrawing& d, float x1, float y1, float x2, float y2)
{
    d.MoveTo(x1, y1);
    d.LineTo(x2, y2);
}

} // namespace

BOOL CKonsentrertGrafView::DrawLoadSketch(CQvDrawing& d, CStalAnalKonsentrertLast& rLoad)
{
    SSketch s;
    // Reading comes before BeginPicture, so this return leaves no picture open.
    if (!ReadSketch(rLoad, s))
        return FALSE;
    const float h = float(s.h), tf = float(s.tf), a = float(s.a), Ss = float(s.Ss), c = float(s.c);
    // The drawn length is half as long again as the larger of h and a, which leaves flange outside
    // the stiffeners: h = 300 and a = 600 give 900. At the end a is 0, and c = 400 with Ss = 100
    // raises L from 450 to 750.
    float L = 1.5f * std::max(h, a);
    if (s.bAtEnd)
        L = std::max(L, 1.5f * (Ss + c));
    // At the end the load starts c from x = 0, otherwise it is centred: L = 900 and Ss = 100 give
    // a start of 400 and a middle of 450.
    const float start = s.bAtEnd ? c : (L - Ss) / 2;
    const float middle = start + Ss / 2;
    // The left edges of the stiffeners, each tf thick. With L = 900, tf = 10 and a = 600 they are
    // 145 and 745, so the centres 150 and 750 are a apart and lie evenly about the load.
    const float stiffener1 = (L - tf - a) / 2, stiffener2 = stiffener1 + a;
    // The unit for everything around the profile; the outermost dimensions stand 2 * m to the left
    // and 2 * m above, within the 4 * m added to the picture both ways.
    const float m = std::max(h, L) / 10;
    d.BeginPicture(1500, 1000, 40, 40, 3 * m, m, L + 4 * m, h + 4 * m, kGraphLayoutFlags);

    // The flanges, the cut at the far side and the end or the near cut.
    const COLORREF outline = CStanalColours::Get(CStanalColours::colOutline);
    {
        CQvDrawingStateScope solid(&d);
        solid.Pen(int(PS_SOLID), 1, outline);
        for (const float y : {0.0f, tf, h - tf, h})
            Line(d, 0, y, L, y);
        {
            // A dashed line marks a cut through a member that runs on. At the end, x = 0 gets a
            // solid line instead, drawn after this scope with the solid pen.
            CQvDrawingStateScope dashed(&d);
            dashed.Pen(int(PS_DASH), 1, outline);
            Line(d, L, -m / 2, L, h + m / 2);
            if (!s.bAtEnd)
                Line(d, 0, -m / 2, 0, h + m / 2);
        }
        if (s.bAtEnd)
            Line(d, 0, 0, 0, h);

        // The load, the stiffeners.
        d.Rectangle(start, h + tf, start + Ss, h);
        d.DrawLabel(middle, h + m, middle, h + tf, "", kGraphArrowFlags);
        if (s.bBoth) {
            d.Rectangle(start, 0, start + Ss, -tf);
            d.DrawLabel(middle, -m, middle, -tf, "", kGraphArrowFlags);
        }
        if (s.bBetween)
            for (const float x : {stiffener1, stiffener2})
                d.Rectangle(x, h - tf, x + tf, tf);
    }

    // Dimensions.
    {
        CQvDrawingStateScope dimensions(&d);
        dimensions.Pen(int(PS_SOLID), 1, CStanalColours::Get(CStanalColours::colDimensionLines))
            .TextColor(CStanalColours::Get(CStanalColours::colDimensionText));
        d.DrawDimension(-2 * m, 0, -2 * m, h, h, kFormat, kGraphDimensionFlags);
        d.DrawDimension(-m, 0, -m, tf, tf, kFormat, kGraphDimensionFlags);
        d.DrawDimension(-m, h - tf, -m, h, tf, kFormat, kGraphDimensionFlags);
        d.DrawDimension(start, h + m, start + Ss, h + m, Ss, kFormat, kGraphDimensionFlags);
        // The distance a is measured between stiffener centres, hence tf / 2, and stands one m
        // above Ss, whose span it would otherwise cross. The dimension c can share the height of
        // Ss because it ends where Ss starts.
        if (s.bBetween)
            d.DrawDimension(stiffener1 + tf / 2, h + 2 * m, stiffener2 + tf / 2, h + 2 * m, a, kFormat,
                            kGraphDimensionFlags);
        else if (s.bAtEnd)
            d.DrawDimension(0, h + m, c, h + m, c, kFormat, kGraphDimensionFlags);
    }
    d.EndPicture();
    return TRUE;
}

void CKonsentrertGrafView::OnInitialUpdate()
{
    CQvOutputView::OnInitialUpdate();
    CQvRecord* pRoot = GetViewRootRecord(this);
    CStalAnalyseQvRec* pRun = CStalAnalyseQvRec::ToStalAnalyseRec(pRoot);
    // Stays null when the root is not a run or the run has no load; OnDraw tests for it.
    m_pLoad = pRun ? pRun->GetKonsLast() : nullptr;
    if (!m_pLoad)
        return;
    // The loop below needs the ids from fldAtEnd in the base class to fldSs in the derived one to
    // be consecutive. A field numbered outside that range would not redraw the sketch.
    SetSource(pRoot, m_pLoad);
    // Every field of the load: any change draws the sketch again.
    for (int nFieldId = CStalKonsentrertLast::fldAtEnd; nFieldId <= CStalAnalKonsentrertLast::fldSs; ++nFieldId)
        SetColumn(nFieldId, nFieldId);
}

void CKonsentrertGrafView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // The profile is not among the load's fields linked in OnInitialUpdate, so its change comes as
    // a hint. The background must be erased too: if the new profile is not an I-profile, nothing
    // is drawn over the old sketch.
    if (UINT(lHint) == kSectionChangedHint) {
        Invalidate(TRUE);
        return;
    }
    CQvOutputView::OnUpdate(pSender, lHint, pHint);
}

void CKonsentrertGrafView::OnDraw(CDC* pDC)
{
    if (!m_pLoad)
        return;
    RECT client{};
    GetClientRect(&client);
    CClientDCDrawing drawing(pDC, FALSE, client.right - client.left, client.bottom - client.top);
    DrawLoadSketch(drawing, *m_pLoad);
}
