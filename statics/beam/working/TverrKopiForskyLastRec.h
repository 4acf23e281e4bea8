#pragma once
// CTverrKopiForskyLastRec: the curvature and deflection of a working
// cross-section point for one load case (list 1265), per plane: field 2
// curvature, 3 second integral (the slope at an element end), 4 first
// integral (the deflection) of the vertical plane, 5-7 the same of the
// horizontal plane; field 1 refers to the load case. A plane selects its
// three fields for the operations that take none.

#include "framework/records/QvRecordPtr.h"
#include "statics/model/results/GenForskyRec.h"

class CTLastKBSnittRec;
class CTverrsnittKopiKBElem;

class CTverrKopiForskyLastRec : public CGenForskyRec {
    DECLARE_SERIAL(CTverrKopiForskyLastRec)
public:
    enum : int { fldLoadCase = 1 };
    // Kinds of value: the deflection, the slope, the curvature.
    enum : int { kindDeflection = 1, kindSlope = 2, kindCurvature = 3 };

    CQvRecord* GetLoadCase() { return GetFieldRecord(fldLoadCase); }

    // Plane 2 or 3; other values leave the plane.
    void SetPlane(int nPlane);
    virtual void ResetResult();
    virtual void AddValue(double value, int nKind);
    virtual double GetValue(int nKind);
    // The curvature M / (E I) of the plane, with the stored second-order
    // moment added when bSecondOrder; stored and returned.
    virtual double ComputeCurvature(double E, BOOL bSecondOrder, int& rStatus);
    // The moment-area terms of the curvature over a piece from b to c of
    // an element of length a: the term at the element end in rRight, the
    // one at its start returned.
    virtual double MomentAreaTerms(double& rRight, double a, double b, double c);
    // The deflection at d of the terms e (start) and f (end) of the piece
    // from b to c of an element of length a.
    virtual double UnitMomentTerm(double a, double b, double c, double d, double e, double f);
    // The section's second-order moment from the deflection less x; TRUE
    // when it moved too much for the iteration to stop.
    BOOL UpdateSecondOrder(double x, int nPlane);
    // The section's moment takes its second-order moment.
    void AddSecondOrder(int nPlane);

    void DoFieldExchange(CQvDataExchange* pDX) override;
    void OnDetach(BOOL bClosingOrReplaying) override;

private:
    CTverrsnittKopiKBElem* GetSection();
    CTLastKBSnittRec* GetSectionForces();
    // The field of the kind in the plane (2 or 3).
    float& Field(int nKind, int nPlane);
    static float CTverrKopiForskyLastRec::*FieldMember(std::size_t i);
    int Plane() const { return m_nOffset == 3 ? 3 : 2; }

    CQvRecordPtr m_loadCase;
    float m_f2 = 0, m_f3 = 0, m_f4 = 0, m_f5 = 0, m_f6 = 0, m_f7 = 0;
    int m_nOffset = 0;
};
