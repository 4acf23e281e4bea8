/*
 * Finds the member record behind a span's rectangle and has the member's segment list draw itself
 * into it. The record is looked up through the owning figure at every call and not kept, so
 * drawing follows the binding as it stands. Without a span object, beam figure or member binding
 * there is no record, and just the rectangle is drawn.
 */
#include "beamviews/editor/BeamDrawObject.h"

#include "beamviews/editor/BeamFigObj.h"
#include "beamviews/editor/BeamFigure.h"
#include "framework/records/QvRecord.h"
#include "statics/beam/spans/StavAvsVariabList.h"
#include "statics/beam/spans/StavKBInfo.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"

IMPLEMENT_DYNAMIC(CBeamDrawObject, CRectDrawObject)

CQvRecord* CBeamDrawObject::GetSourceRecord() const
{
    auto* pSpan = dynamic_cast<CBeamFigObj*>(GetFigureObject());
    CBeamFigure* pFigure = pSpan ? pSpan->GetBeamFigure() : nullptr;
    if (!pFigure || !pFigure->GetMemberInfo())
        return nullptr;
    // The span's index in the figure is used as the row in the member binding, so the two must
    // have the same order.
    return pFigure->GetMemberInfo()->GetRecordAt(CStavKBInfo::colLength, pFigure->GetSpanIndex(pSpan));
}

CStavAvsVariabList* CBeamDrawObject::GetSegments() const
{
    auto* pMember = dynamic_cast<CStavQvElem*>(GetSourceRecord());
    return pMember ? dynamic_cast<CStavAvsVariabList*>(pMember->GetChildListById(QVL_SEGMENTS)) : nullptr;
}

void CBeamDrawObject::Draw(CQvDrawing* pDrawing)
{
    // The rectangle goes first, as its fill would otherwise cover the segments. They get its lower
    // edge, p2.y, and scale 1 when there is no beam figure.
    CRectDrawObject::Draw(pDrawing);
    auto* pSpan = dynamic_cast<CBeamFigObj*>(GetFigureObject());
    CBeamFigure* pFigure = pSpan ? pSpan->GetBeamFigure() : nullptr;
    if (CStavAvsVariabList* pSegments = GetSegments())
        pSegments->DrawSegments(pDrawing, m_rect.p2.y, pFigure ? pFigure->GetSymbolScale() : 1.0f);
}

void CBeamDrawObject::DrawSegmentDimensions(CQvDrawing* pDrawing, float y)
{
    if (CStavAvsVariabList* pSegments = GetSegments())
        pSegments->DrawDimensions(pDrawing, y);
}
