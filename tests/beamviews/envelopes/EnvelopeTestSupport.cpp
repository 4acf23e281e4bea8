/*
 * Sets up what the envelope tests share: a beam whose results are either calculated through the
 * menu or written by hand, and a real view window that shows one figure of it. The beam must exist
 * before its sections are replaced or a figure is shown, and painting or saving needs the view
 * that showing creates. The view answers a click on a section by noting it and building the
 * section dialog.
 */
#include "tests/beamviews/envelopes/EnvelopeTestSupport.h"

#include "beamviews/envelopes/MinMaxDialog.h"
#include "framework/records/QvRecordList.h"
#include "platform/gfx/ImageDC.h"
#include "platform/ui/CreateContext.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/QvTverrElem.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/results/ResultLists.h"

#include <filesystem>

std::unique_ptr<CDialog> CEnvelopeTestView::CreateMinMaxDialog(CQvTverrElem* pSection, int nSpan)
{
    // Noted before the dialog exists. Limit state and combination are read at this moment, so a
    // test may set them after the view is shown.
    asked.emplace_back(pSection, nSpan);
    return std::make_unique<CStaMinMaxDialog>(pSection, nSpan, nLimitState, pCombination, this);
}

void EnvelopeFixture::TearDown()
{
    // A test that closes the view itself must null pView, or it would be destroyed twice.
    if (pView)
        pView->DestroyWindow();
    FigureFixture::TearDown();
}

CKombQvRec* EnvelopeFixture::Calculate()
{
    Spans({4000.0f, 5000.0f, 6000.0f});
    LoadCase("Nyttelast", 5.0f);
    CKombQvRec* pUltimate = Combination("Brudd", QV_COMB_ULTIMATE, 1.5f);
    // The answer has to be queued before the menu command that opens the dialog.
    dialogs.Script(IDOK);
    Choose('d', "B&eregning...");
    EXPECT_NE(Document()->GetCalcStatus() & CQmtDocument::kStaticsResults, 0u);
    return pUltimate;
}

void EnvelopeFixture::Show(CMinMaxFigure* pShown)
{
    pView = new CEnvelopeTestView;
    CCreateContext context;
    context.m_pCurrentDoc = Document();
    pView->Create(nullptr, WS_OVERLAPPED | WS_VISIBLE, RECT{0, 0, 800, 300}, nullptr, 0, &context);
    pView->MoveWindow(0, 0, 800, 300);
    pFigure = pShown;
    pView->AddFigure(pFigure);
    pFigure->CreateSpreadInfos(Document());
    pView->OnInitialUpdate();
    pView->UpdateWindow();
    CUiTest::ProcessEvents();
}

CStavQvElem* EnvelopeFixture::Member(int n) const
{
    // The index counts from zero, so 1 is span 2; a record of another type gives null.
    return dynamic_cast<CStavQvElem*>(Document()->GetRun()->List(QVL_MEMBERS)->GetAt(n));
}

void EnvelopeFixture::Sections(int nMember, const std::vector<SSection>& sections)
{
    CStavQvElem* pMember = Member(nMember);
    ASSERT_NE(pMember, nullptr);
    pMember->GetChildListById(QVL_SECTIONS)->RemoveAll();
    for (const SSection& s : sections) {
        CQvTverrElem* pSection = pMember->AddSnitt(s.x, nullptr);
        ASSERT_NE(pSection, nullptr);
        CQvRecordList* pExtremes = pSection->GetChildListById(QVL_SECTIONEXTREMES);
        pExtremes->RemoveAll();
        // With {2000, 40, 0, false} only index 0 exists, holding 40 and 0, so a figure reading
        // index 1 finds no record at 2000.
        FillResultList(pExtremes, s.bSecond ? 2 : 1);
        for (int n = 0; n < pExtremes->GetCount(); ++n) {
            pExtremes->GetAt(n)->SetFieldFloat(s.a, 1);
            pExtremes->GetAt(n)->SetFieldFloat(s.b, 2);
        }
    }
}

void EnvelopeFixture::SaveImage(const std::string& name) const
{
    const std::filesystem::path folder(QV_TEST_OUTPUT_DIR);
    std::filesystem::create_directories(folder);
    RECT client;
    pView->GetClientRect(&client);
    CImageDC image(client.right, client.bottom);
    pView->OnDraw(&image);
    EXPECT_TRUE(image.SavePng((folder / name).string().c_str()));
}
