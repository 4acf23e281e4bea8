/*
 * Builds the utilisation diagrams of a steel run from two pieces of state: the combination
 * selected and the design-result bits last reported. A new selection or a change of those bits
 * goes through Rebuild, which clears the figures and calls BuildFigures; that picks a result list
 * and an index in it and adds one figure per check. When no list and index fit, the view is left
 * without figures.
 */
#include "programs/kelvra/views/StalKBResultGrafView.h"

#include "beamviews/envelopes/MaxUtnyttFigures.h"
#include "framework/binding/QvMessages.h"
#include "framework/document/QmtDocument.h"
#include "framework/records/QvRecordList.h"
#include "framework/tree/QvChangeView.h"
#include "programs/kelvra/model/KombStlBjRec.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "programs/kelvra/model/VuraDeelkKapStavRec.h"
#include "programs/kelvra/model/results/SteelResultIndex.h"
#include "statics/model/BeamProgram.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/loads/KombQvRec.h"

#include <memory>
#include <vector>

IMPLEMENT_DYNCREATE(CStalKBResultGrafView, CTKombKBSnittGrafView)

BEGIN_MESSAGE_MAP(CStalKBResultGrafView, CTKombKBSnittGrafView)
    ON_MESSAGE(QVM_CALCSTATUS, OnCalcStatusChanged)
END_MESSAGE_MAP()

namespace {

// The section results of a combination, and the extremes over the
// ultimate combinations.
constexpr int kCombinationList = CStaalBjelkeQvRec::listSectionResults;
constexpr int kExtremesList = CStaalBjelkeQvRec::listSectionSummary;

template <class TFigure>
std::unique_ptr<CMinMaxFigure> Make(int nListId, int nIndex)
{
    using V = CTKombKBSnittGrafView;
    return std::make_unique<TFigure>(V::kViewWidth, V::kWorldWidth, V::kOriginX, nListId, nIndex);
}

// A null or empty list counts as having no ultimate combination, and then no extremes are drawn.
bool HasUltimate(CQvRecordList* pCombinations)
{
    for (int i = 0; pCombinations && i < pCombinations->GetCount(); ++i)
        if (auto* pCombination = dynamic_cast<CKombQvRec*>(pCombinations->GetAt(i));
            pCombination && pCombination->GetType() == QV_COMB_ULTIMATE)
            return true;
    return false;
}

} // namespace

void CStalKBResultGrafView::OnInitialUpdate()
{
    m_nDesignMode = kModeUnknown;
    BuildFigures();
}

void CStalKBResultGrafView::BuildFigures()
{
    ResetViewSettings();
    CQmtDocument* pDocument = GetQmtDocument();
    CStaalBjelkeQvRec* pRun = pDocument ? ToStaalBjelkeQvRec(pDocument->GetRootRecord()) : nullptr;
    // Until a status message comes, the document's status tells.
    const int nMode = m_nDesignMode != kModeUnknown || !pDocument
                          ? m_nDesignMode
                          : int(pDocument->GetCalcStatus() & CQmtDocument::kDesignResults);
    // The index stays -1, and nothing is drawn, without the steel model or design results, for a
    // selected combination whose type is no steel type, and for the extremes when no ultimate
    // combination exists.
    int nListId = -1, nIndex = -1;
    if (pRun && pRun->IsSteelModel() && nMode > 0) {
        if (m_pShown) {
            if (CKombStlBjRec::IsSteelType(m_pShown->GetType())) {
                nListId = kCombinationList;
                nIndex = SteelResultIndex(pRun, m_pShown);
            }
        } else if (HasUltimate(pRun->List(QVL_COMBINATIONS))) {
            nListId = kExtremesList;
            nIndex = 0;
        }
    }
    if (nIndex >= 0) {
        // Dunmar checks no flexural buckling: its diagrams start with the
        // lateral-torsional buckling.
        std::vector<std::unique_ptr<CMinMaxFigure>> figures;
        // With the flexural buckling checks the view gets five figures, without them three.
        if (pRun->Program().ChecksFlexuralBuckling()) {
            figures.push_back(Make<CMaxFriKnekkUtnyttFigure>(nListId, nIndex));
            figures.push_back(Make<CMaxBundetKnekkUtnyttFigure>(nListId, nIndex));
        }
        figures.push_back(Make<CMaxVippUtnyttFigure>(nListId, nIndex));
        figures.push_back(Make<CMaxSpennUtnyttFigure>(nListId, nIndex));
        figures.push_back(Make<CMaxvonMisesFigure>(nListId, nIndex));
        for (std::unique_ptr<CMinMaxFigure>& pFigure : figures) {
            CMinMaxFigure* pAdded = pFigure.release();
            if (AddFigure(pAdded))
                pAdded->CreateSpreadInfos(pDocument);
        }
    }
    // Called by its class name on purpose: this class's own OnInitialUpdate calls BuildFigures, so
    // a plain virtual call here would recurse without end.
    CBjelkeGraphicsView::OnInitialUpdate();
}

// The old figures must go first because BuildFigures only adds; otherwise each rebuild would put
// another set on top of the last.
void CStalKBResultGrafView::Rebuild()
{
    CUpdateScope update(this);
    RemoveAllFigures();
    BuildFigures();
    Invalidate(FALSE);
}

// The old selection is dropped before the source is looked at. A capacity record gives its
// combination through field 0; if that holds none, the extremes are shown. A source of another
// kind goes to the base class with the selection already cleared.
BOOL CStalKBResultGrafView::OnChangeView(CObject* pChangeView)
{
    auto* pView = dynamic_cast<CQvChangeView*>(pChangeView);
    CQvDataSource* pSource = pView ? pView->GetDataSource() : nullptr;
    m_pShown = nullptr;
    if (auto* pCombination = dynamic_cast<CKombQvRec*>(pSource))
        m_pShown = pCombination;
    else if (auto* pCapacity = dynamic_cast<CVuraDeelkKapStavRec*>(pSource))
        m_pShown = dynamic_cast<CKombQvRec*>(pCapacity->GetFieldRecord(0));
    else if (pSource && !ToStaalBjelkeQvRec(pSource))
        return CTKombKBSnittGrafView::OnChangeView(pChangeView);
    Rebuild();
    return TRUE;
}

// Only the design-result bits are compared, so a message that leaves them unchanged causes no
// rebuild here; the base class gets the message either way.
LRESULT CStalKBResultGrafView::OnCalcStatusChanged(WPARAM wParam, LPARAM lParam)
{
    const int nMode = int(DWORD(wParam) & CQmtDocument::kDesignResults);
    if (nMode != m_nDesignMode) {
        m_nDesignMode = nMode;
        Rebuild();
    }
    return CTKombKBSnittGrafView::OnCalcStatus(wParam, lParam);
}
