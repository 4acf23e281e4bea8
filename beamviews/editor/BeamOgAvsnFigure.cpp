/*
 * Looks up the run, its node list and its member list afresh from the document's root record on
 * each call, so no list pointer kept here can go stale. CreateSpreadInfos makes the support
 * binding and AdoptNodeInfo later passes its ownership on, while m_pNodeInfo keeps pointing at it.
 * Without a document, or with a root record that gives no run, the lists are null, and callers
 * must expect that.
 */
#include "beamviews/editor/BeamOgAvsnFigure.h"

#include "beamviews/editor/SupportFigObj.h"
#include "drawing/graphics/QvDrawObject.h"
#include "drawing/graphics/QvDrawView.h"
#include "framework/document/QmtDocument.h"
#include "framework/records/QvRecordList.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/beam/spans/KnuteOpplVKBInfo.h"
#include "statics/model/StatikkIds.h"

IMPLEMENT_DYNAMIC(CBeamOgAvsnFigure, CQvFigure)

CBeamOgAvsnFigure::CBeamOgAvsnFigure() = default;

// The objects go before the bindings they read.
CBeamOgAvsnFigure::~CBeamOgAvsnFigure()
{
    m_selection.clear();
    m_pCurrent = nullptr;
    RemoveAllObjects();
}

CStatBjelkQvRec* CBeamOgAvsnFigure::GetRun() const
{
    CQmtDocument* pDocument = GetDocument();
    return pDocument ? CStatBjelkQvRec::ToStatBjelkRec(pDocument->GetRootRecord()) : nullptr;
}

CQvRecordList* CBeamOgAvsnFigure::GetNodes() const
{
    CStatBjelkQvRec* pRun = GetRun();
    return pRun ? pRun->List(QVL_NODES) : nullptr;
}

CQvRecordList* CBeamOgAvsnFigure::GetMembers() const
{
    CStatBjelkQvRec* pRun = GetRun();
    return pRun ? pRun->List(QVL_MEMBERS) : nullptr;
}

void CBeamOgAvsnFigure::CreateSpreadInfos()
{
    m_pOwnedNodeInfo = std::make_unique<CKnuteOpplVKBInfo>();
    m_pNodeInfo = m_pOwnedNodeInfo.get();
    if (CStatBjelkQvRec* pRun = GetRun())
        m_pNodeInfo->SetRootSource(pRun);
    if (m_pView)
        m_pNodeInfo->SetWindow(m_pView);
}

void CBeamOgAvsnFigure::AdoptNodeInfo()
{
    // After the release the unique_ptr is empty, so a second call hands over nothing.
    if (m_pOwnedNodeInfo)
        SetSpreadInfo(m_pOwnedNodeInfo.release());
}

int CBeamOgAvsnFigure::GetSupportIndex(const CQvFigureObject* pObject) const
{
    int n = 0;
    for (int i = 0; i < GetFigureObjectCount(); ++i) {
        const CQvFigureObject* pCandidate = FindFigureObject(i);
        // Spans are passed over, so in support, span, support the last one has index 1, not 2.
        if (!dynamic_cast<const CSupportFigObj*>(pCandidate))
            continue;
        if (pCandidate == pObject)
            return n;
        ++n;
    }
    return -1;
}
