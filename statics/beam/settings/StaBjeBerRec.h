#pragma once
// CStaBjeBerRec: the calculation settings of a continuous-beam run (the one
// record of list 1211): whether to calculate the statics (by first or
// second-order theory, with the initial curvature as a minimum, in the
// vertical plane only or in both planes) and the displacements. It runs the
// calculation and answers the run flags that become the document's
// calculation status. Dunmar's record holds field 0 (the statics) and field
// 1 (the displacements) only.

#include "framework/records/QvRecord.h"

class CBeamRunLink;

class CStaBjeBerRec : public CQvRecord {
    DECLARE_SERIAL(CStaBjeBerRec)
public:
    enum : int { fldStatics = 0, fldSecondOrder = 1, fldDisplacements = 2, fldImperfection = 3, fldPlanes = 4 };
    enum : int { fldDunmarDisplacements = 1 };
    // Values of the planes field.
    enum : int { planesVertical = 0, planesBoth = 1 };

    void DoFieldExchange(CQvDataExchange* pDX) override;
    // A document of the sibling program keeps the defaults of second order,
    // initial curvature and planes.
    BOOL IsFieldInFile(int nFieldId) override;

    // Checks the input, runs the statics and collects the displacements as
    // the fields ask; the run flags (bits of the document's calculation
    // status), 0 when the calculation failed. The
    // argument is not used.
    virtual DWORD GetRunFlags(int nUnused);
    // Whether the last GetRunFlags that answered 0 told the user why in a
    // message of its own, which then is the only one.
    virtual BOOL HasToldItsFailure() const { return FALSE; }

    BOOL CalculatesStatics() const { return m_bStatics; }
    BOOL CalculatesDisplacements() const { return m_bDisplacements; }
    void SetDisplacements(BOOL bOn) { m_bDisplacements = bOn; }

private:
    BOOL m_bStatics = TRUE;
    BOOL m_bSecondOrder = FALSE;
    BOOL m_bDisplacements = TRUE;
    BOOL m_bImperfection = FALSE;
    int m_nPlanes = planesVertical;
};
