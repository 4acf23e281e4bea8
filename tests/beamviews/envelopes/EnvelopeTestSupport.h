#pragma once
// Min/max figures in a graphics view of the test program's document: a
// beam whose sections and result values the test lays out itself, or a
// calculated beam; the view painted on a recording device or an image.

#include "tests/beamviews/figures/FigureTestSupport.h"

#include "beamviews/envelopes/MinMaxDialogHost.h"
#include "beamviews/envelopes/MinMaxFigure.h"
#include "drawing/graphics/QvDrawView.h"
#include "platform/ui/ScriptedDialogResponder.h"

#include <memory>
#include <string>
#include <vector>

class CKombQvRec;

// A graphics view that opens the section dialog of the statics programs
// for the combination it shows (or the extremes of the code), and keeps
// the sections it was asked about.
class CEnvelopeTestView : public CQvDrawView, public CMinMaxDialogHost {
public:
    std::unique_ptr<CDialog> CreateMinMaxDialog(CQvTverrElem* pSection, int nSpan) override;

    CKombQvRec* pCombination = nullptr;
    int nLimitState = -1;
    std::vector<std::pair<CQvTverrElem*, int>> asked;
};

class EnvelopeFixture : public FigureFixture {
protected:
    // A section of a span laid out by the test: its position and fields 1
    // and 2 of its first extreme record; the second record (index 1) holds
    // the same values, unless the section has only one.
    struct SSection {
        float x;
        float a;
        float b = 0.0f;
        bool bSecond = true;
    };

    void TearDown() override;
    // Three spans of 4000, 5000 and 6000 with a uniform load, one ultimate
    // combination of it, calculated through the menu; the combination.
    CKombQvRec* Calculate();
    // The figure in a view of 800 x 300 (the view owns it).
    void Show(CMinMaxFigure* pShown);
    // The span's sections replaced by these.
    void Sections(int nMember, const std::vector<SSection>& sections);
    // The view painted on the recording device.
    void Record(CRecordingDC& dc) const { pView->OnDraw(&dc); }
    // The view painted into an image saved in the screenshots folder.
    void SaveImage(const std::string& name) const;
    POINT Device(float x, float y) const { return pFigure->FigureToDevice(CQvPoint(x, y)); }
    CStavQvElem* Member(int n) const;

    CScriptedDialogResponder dialogs;
    CEnvelopeTestView* pView = nullptr;
    CMinMaxFigure* pFigure = nullptr;
};
