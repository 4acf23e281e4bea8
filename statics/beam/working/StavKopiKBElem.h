#pragma once
// CStavKopiKBElem: a calculation element, the working copy of the part of a
// span between two calculation nodes, which lives in the run record's list
// 1263 during a calculation only. It has one prismatic segment with the
// span's cross-section geometry at its start, and the span's
// cross-section points that lie on it (CTverrsnittKopiKBElem), with a
// point added at an end that has none. Fields 8 and 9 are the moment
// releases at its end in the vertical and the horizontal plane.

#include "statics/model/StavQvElem.h"

#include <vector>

class CKnuteKopiKBElem;
class CTverrsnittKopiKBElem;

class CStavKopiKBElem : public CStavQvElem {
    DECLARE_SERIAL(CStavKopiKBElem)
public:
    enum : int { fldHingeV = 8, fldHingeH = 9 };
    // An element end closer than this to a point of the span gets no point
    // of its own, mm.
    static constexpr float kEndPointGap = 0.2f;

    int GetElemTypeId() const override { return QVL_WORKMEMBERS; }

    // Links the element between the two nodes (the start node's span to the
    // right is this element), gives it the span's geometry at the start
    // offset and the span's points on it. FALSE when the element has no
    // length, no geometry, or a point could not be linked.
    BOOL InitFromSpan(CStavQvElem* pSpan, CKnuteKopiKBElem* pStart, CKnuteKopiKBElem* pEnd, float start);
    CStavQvElem* GetModelSpan() const { return m_pSpan; }
    // The element's start from the start of its span, mm.
    float GetStartInSpan() const { return m_fStartInSpan; }
    BOOL HasHinge(int nPlane) const { return nPlane == 2 ? m_bHingeV : nPlane == 3 ? m_bHingeH : FALSE; }
    void SetHinges(BOOL bVertical, BOOL bHorizontal);
    // The element's cross-section points in order.
    std::vector<CTverrsnittKopiKBElem*> GetPoints();

    void DoFieldExchange(CQvDataExchange* pDX) override;
    CQvRecord* CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId) override;
    void OnAttach(BOOL bLoadingOrReplaying) override;

private:
    CTverrsnittKopiKBElem* AddPoint(float x, CQvTverrElem* pModelPoint, CTGeomQvRec* pGeometry);

    CStavQvElem* m_pSpan = nullptr;
    float m_fStartInSpan = 0;
    BOOL m_bHingeV = FALSE;
    BOOL m_bHingeH = FALSE;
};
