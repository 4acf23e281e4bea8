#pragma once
// The displacements of a continuous-beam section (serviceability
// combinations only). CTverrForskyExtKBRec, over the combinations (list
// 147): 1/2 max/min vertical, 3/4 max/min horizontal deflection.
// CTverrForskyKBRec, per combination (list 144): for each plane (2
// vertical, 3 horizontal) and kind (1 deflection, 2 its first integral, 3
// the curvature) a triple max, flagged, min.
//
// Dunmar's records: over the combinations 1/2 the largest and smallest
// deflection; per serviceability combination the deflections, curvatures
// and end slopes of three moment states: 1 deflection, 3 curvature, 4 end
// slope of the largest stored moments; 2, 8, 9 those of the smallest; 7,
// 5, 6 those of the permanent moments.

#include "statics/model/results/GenForskyRec.h"

class CTverrForskyExtKBRec : public CGenForskyRec {
    DECLARE_SERIAL(CTverrForskyExtKBRec)
public:
    // Maxima at -1e19, minima at +1e19.
    int ResetExtremes() override;
    // The larger maxima and smaller minima of the other record.
    void UpdatePairs(CTverrForskyExtKBRec* pOther);

    void DoFieldExchange(CQvDataExchange* pDX) override;
    BOOL GetFormatFlags(DWORD& rFlags) override;
    BOOL IsFieldInFile(int nFieldId) override;

protected:
    float m_f1 = 0, m_f2 = 0, m_f3 = 0, m_f4 = 0;
};

class CTverrForskyKBRec : public CTverrForskyExtKBRec {
    DECLARE_SERIAL(CTverrForskyKBRec)
public:
    enum : int { typeMax = 1, typeFlagged = 2, typeMin = 3 };

    // Maxima at -1e19, flagged values 0, minima at +1e19; the mark off.
    void InitExtremes();
    // The deflections of one alternative (a load case's deflection record:
    // fields 2-4 the vertical curvature, first and second integral, 5-7 the
    // horizontal ones) into the triples; with the flag also into the
    // flagged values (the larger magnitude).
    void MergeLoadCase(CQvRecord* pDeflections, BOOL bFlag);
    void AddValue(float value, int nType, int nPlane, int nKind);
    float GetValue(int nType, int nKind, int nPlane);
    BOOL IsMarked() const { return m_bMark; }
    void SetMarked(BOOL bMark) { m_bMark = bMark != FALSE; }
    // The field of a type, plane and kind; 0 for none.
    static int FieldOf(int nType, int nPlane, int nKind);

    // Dunmar's value kinds, as the deflection run asks for them: 1, 2, 3
    // the deflections of the largest, permanent and smallest moments
    // (fields 1, 7, 2); 257, 258, 259 their curvatures (3, 5, 8); -1, -2,
    // -3 their end slopes (4, 6, 9). kCurvature + j is the curvature of
    // deflection kind j, -j its slope.
    enum : int { kindLargest = 1, kindPermanent = 2, kindSmallest = 3, kCurvature = 256 };
    static constexpr int kDunmarKinds = 3;
    // The field of a kind; 0 for none.
    static int DunmarFieldOf(int nKind);
    // Fields 3, 5 and 8 from the section's moments of this record's
    // combination and EI (the section geometry's I x E): the largest and
    // smallest stored moments change places on a cantilever. Answers field
    // 3; the error code is always 0.
    double ComputeCurvatures(double E, int& rError);
    // The value of a kind; for a neighbour's record the largest and
    // smallest kinds change places. 0 for any other kind.
    double GetValue(int nKind, BOOL bNeighbour);
    void SetValue(int nKind, double value);
    void AddToValue(int nKind, double value);

    void DoFieldExchange(CQvDataExchange* pDX) override;
    BOOL IsFieldInFile(int nFieldId) override;

private:
    float m_f5 = 0, m_f6 = 0, m_f7 = 0, m_f8 = 0, m_f9 = 0, m_f10 = 0, m_f11 = 0;
    float m_f12 = 0, m_f13 = 0, m_f14 = 0, m_f15 = 0, m_f16 = 0, m_f17 = 0, m_f18 = 0;
    bool m_bMark = false;
};
