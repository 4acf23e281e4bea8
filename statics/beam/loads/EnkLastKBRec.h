#pragma once
// CEnkLastKBRec: the common part of the continuous beam's single loads
// (uniform, point, moment, trapezoid, normal force): each owns one 2 x 7
// end-force and one 1 x 8 section work matrix, zeroed before every use, and
// adds its closed-form terms (see BeamLoadTerms) to the end-force and
// section records.

#include "statics/engine/BeamLoadTerms.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "statics/matrix/QvMatrise.h"

class CEnkLastKBRec : public CEnkLastQvRec {
    DECLARE_SERIAL(CEnkLastKBRec)
public:
    int AddFixedEndForces(int nHingeCode, float length, CQvEndKreftRec* pEndForces) override;
    int AddSectionTerms(int nHingeCode, float length, float x, CTLastSnittRec* pSection) override;

    // A new load (not one read or replayed) writes its kind and, where the
    // kind has one, its direction; a load that already holds a kind of its
    // class keeps its fields.
    void OnAttach(BOOL bLoadingOrReplaying) override;
    // Refuses direction X (along the member) for every kind but the normal
    // force.
    BOOL ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId) override;
    // 1810 without a member; 1811 for a position outside the member (or
    // not a number); a trapezoid also 1810 without the member's start node
    // and 1812 when it ends beyond the beam's last node.
    UINT CheckLoad() override;
    // A load of the sibling planar program acts in its plane: a trapezoid
    // downwards (direction 2), a moment about Y (direction 3).
    void Serialize(CArchive& ar) override;
    // Kind conversion: the old load's fields, then the fields this kind does
    // not use cleared and the direction made one that this kind can take.
    void CopyFrom(CQvRecord* pRecord) override;

    // The load in formula units: intensities in N/mm as entered (kN/m),
    // forces in N (entered kN), moments in Nmm (entered kNm).
    SBeamLoad GetBeamLoad();

protected:
    // The kind whose formulas apply (kinds 4 and 5 load as uniform loads).
    virtual int GetLoadKind() const { return kindUniform; }
    // The direction a new load of this kind takes; 0 keeps the direction.
    virtual int GetCreatedDirection() const { return 0; }
    // The factor from the entered value to the formula unit.
    virtual double GetValueScale() const { return 1.0; }

    CQvMatrise m_endForces{2, beamEndForceColumns};
    CQvMatrise m_section{1, beamSectionColumns};
};
