#pragma once
// CMinMaxFigure: result curves along the continuous beam. At every
// calculation section of every member it reads one record of a result
// list of the section (the run's list of that id when the section has
// none) and draws up to two of its fields as curves over the members:
// section forces, displacements or capacity utilisations per combination
// or as envelopes. It labels the start, the end and every peak and valley
// of each curve, scales the largest value to 1000 world units from the
// axis, and in utilisation mode fills what lies above 1.0. A click on it
// (the min/max tool) opens its view's dialog about the nearest section.

#include "beamviews/envelopes/MinMaxPoint.h"
#include "beamviews/figures/BjelkeFigure.h"

#include <vector>

class CBeamProgram;
class CQvRecord;
class CQvRecordList;
class CQvTverrElem;

class CMinMaxFigure : public CBjelkeFigure {
    DECLARE_DYNAMIC(CMinMaxFigure)
public:
    // Below this largest magnitude a figure draws no curves; in the steel
    // beam program only a figure of nothing but zeros (EmptyBelow: the
    // running program's).
    static constexpr float kEmptyBelow = 0.005f;
    static constexpr float kEnvelopeEmptyBelow = 1e-20f;
    static float EmptyBelow(const CBeamProgram& program);
    // The largest value lies this far from the axis.
    static constexpr float kCurveHeight = 1000.0f;
    // Field id of a curve that is not drawn.
    static constexpr int kNoField = -1;

    // nFieldB kNoField: one curve, and only the upper half of the band.
    // nTitleId 0: no title.
    CMinMaxFigure(float fViewWidth, float fWorldWidth, float fWorldOriginX, int nListId, int nRecordIndex,
                  int nFieldA, int nFieldB, BOOL bSwap, BOOL bUtilisation, BOOL bNegate, UINT nTitleId);

    void Draw(CQvDrawing* pDrawing) override;
    void DrawMemberDiagram(CQvDrawing* pDrawing, CStavQvElem* pMember, int nIndex, const CQvRect& rect) override;
    // "%.2f" for utilisations, "%.1f" otherwise.
    virtual const char* GetValueFormat() const;
    // Opens the view's dialog about the section nearest to beam x, when a
    // member holds x.
    virtual void ShowSectionAt(float x);
    // Whether the figure has values over the member: where it has none it
    // draws nothing, and its curves end on either side.
    virtual bool HasValuesOver(CStavQvElem* pMember) const { return true; }

    // The section of the member nearest to the distance from its start;
    // none past its last section. Ties go to the later section.
    static CQvTverrElem* FindNearestSection(CStavQvElem* pMember, float fDistance);

    int GetListId() const { return m_nListId; }
    int GetRecordIndex() const { return m_nRecordIndex; }
    UINT GetTitleId() const { return m_nTitleId; }
    // As found by the last Draw.
    float GetLargest() const { return m_fLargest; }
    float GetScale() const { return m_fScale; }
    const std::vector<CMinMaxPoint>& GetLabelsA() const { return m_labelsA; }

protected:
    // The label states of a curve while the sections are walked.
    enum ELabelState : int { stateFirst = 0, stateLast = 1, stateLevel = 2, stateRising = 3, stateFalling = 4 };

    // The result list of the section; the run's list of the id when the
    // section has none; none when neither has one.
    CQvRecordList* ResultList(CQvTverrElem* pSection) const;
    // The section's result record; none (the section is skipped) when the
    // list has no record at the index.
    CQvRecord* ResultRecord(CQvTverrElem* pSection, BOOL& rbNoList) const;
    static void AddLabelPoint(int& rState, float x, float value, float fPreviousX, float& rPreviousValue,
                              std::vector<CMinMaxPoint>& rLabels);
    void DrawCurve(CQvDrawing* pDrawing, CStavQvElem* pMember, const CQvRect& rect, int nField);
    // The part of a segment above the value 1.0, filled.
    void FillExcess(CQvDrawing* pDrawing, float left, float fPreviousX, float fPreviousValue, float x,
                    float value);
    void DrawLabels(CQvDrawing* pDrawing, const std::vector<CMinMaxPoint>& labels);
    void DrawTitle(CQvDrawing* pDrawing);

private:
    int m_nListId;
    int m_nRecordIndex;
    int m_nFieldA;
    int m_nFieldB;
    BOOL m_bSwap;
    BOOL m_bUtilisation;
    BOOL m_bNegate;
    UINT m_nTitleId;
    std::vector<CMinMaxPoint> m_labelsA;
    std::vector<CMinMaxPoint> m_labelsB;
    float m_fLargest = 0.0f;
    float m_fScale = 0.0f;
};
