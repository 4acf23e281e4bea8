#pragma once
// CStlDobbel_L_Profil: a pair of equal angles acting together, in the
// double-angle tables. It keeps the dimensions of one angle; the pair is
// the angle and its mirror image about the angle's own vertical centroidal
// axis, so area, weight and the second moments are twice the angle's, the
// product of inertia cancels and there are no principal axes. Its fields
// hold the pair's values; the text line of a table holds the single
// angle's, and reading the line doubles them once.

#include "steel/profiles/StlProfil_L.h"

class CStlDobbel_L_Profil : public CStlProfil_L {
    DECLARE_SERIAL(CStlDobbel_L_Profil)
public:
    enum : int { fldRolled = 32 };
    static constexpr int kFieldCount = 33;

    // Makes the pair of the angle: its name "2 * " + the angle's name, its
    // dimensions and rolled flag, then the derived values; one undo action
    // when the profile belongs to a document. FALSE, with nothing changed,
    // when the profile refuses a value.
    BOOL TakeAngle(CStlProfil_L* pAngle);
    // Takes the name, the dimensions and the rolled flag of a pair that
    // is not stored (what the input dialog made), then the derived
    // values; one undo action as above.
    BOOL TakePair(CStlDobbel_L_Profil& rPair);

    void DoFieldExchange(CQvDataExchange* pDX) override;
    CString WriteTableLine() override;
    BOOL ReadTableLine(const char* pszValues) override;

    std::vector<SSectionValue> ComputedSectionValues() override;
    // A computed table stores the pair's values; a standard table doubles
    // only the single angle's values of a text line just read. While the
    // pair takes an angle, every table stores them.
    void ComputeSectionValues() override;
    int GetSectionClass(CQvRecord* pForce, CStaalMatQvRec* pMaterial, CQvRecord* pGeometry) override;
    BOOL GetOutstandPart(CQvRecordList* pCorners, int nPart, double& rRootStress, double& rTipStress,
                         double& rLength) override;
    double GetShearArea(int nAxis, int nClass) override;
    BOOL HasPrincipalAxes() override { return FALSE; }
    BOOL HasGeometry() override { return TRUE; }
    // The two angles back to back, their heels on the vertical axis of
    // symmetry; the dimensions of one angle.
    void SetDrawingExtents(CQvDrawing* pDrawing, int nFlag) override;
    void DrawSection(CQvDrawing* pDrawing, int nFlag) override;
    BOOL IsRolled() override { return m_bRolled; }

    SPoint GetCorner(int nCorner) override;
protected:
    const SShape& GetShape() override;
    double DerivedShearArea() override;
    double DerivedSurface() override;

private:
    // A field that a text line carries differently from the pair.
    struct SLineField {
        float CStlProfil_L::*pMember;
        int nFieldId;
    };
    // The fields that the pair holds doubled, and those that the pair does
    // not have (0 in the line; the second modulus about z goes into Wz).
    static const SLineField kDoubled[8];
    static const SLineField kPairless[10];
    class CSingleAngleValues;
    static bool IsLineField(std::span<const SLineField> fields, int nFieldId);

    // The name, the angle's dimensions and the rolled flag, then the
    // derived values, as one undo action; nothing changed when a value is
    // refused (FALSE) or after a failure.
    BOOL Take(const CString& strName, CStlProfil_L& rDimensions, BOOL bRolled);
    // The section values of the pair of its angle and the derived values,
    // whatever the table.
    void StorePairValues();

    // The area of the pair, also while the fields still hold the single
    // angle's values of a text line.
    double PairArea();
    // Doubles the single angle's values that a text line has just given.
    void DoubleLineValues();

    BOOL m_bRolled = FALSE;
    // Not stored: a text line's single-angle values wait to be doubled.
    bool m_bLineValuesPending = false;
    // Not stored: the pair is taking an angle, whose values it stores in
    // every table.
    bool m_bTakingAngle = false;
};
