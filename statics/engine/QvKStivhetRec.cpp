/*
 * Holds an element's stiffness matrices, one 2 x 2 axial and one 4 x 4 bending matrix for each of
 * planes 2 and 3, and stores them in an archive. The numbers come from CBeamColumn; the methods
 * here choose the target matrix, copy the flat result into it row by row and report failure. A
 * matrix stays valid until the next successful computation or load replaces it.
 */
#include "statics/engine/QvKStivhetRec.h"

#include "platform/core/Archive.h"
#include "statics/engine/BeamColumn.h"

IMPLEMENT_SERIAL(CQvKStivhetRec, CQvStivhetRec, VERSIONABLE_SCHEMA | 510)

CQvKStivhetRec::CQvKStivhetRec() : m_axial(2, 2), m_bending2(4, 4), m_bending3(4, 4) {}

void CQvKStivhetRec::Serialize(CArchive& ar)
{
    CQvStivhetRec::Serialize(ar);
    m_axial.Serialize(ar);
    // This format has one 2 x 2 matrix in place of the two bending matrices, so the branch must
    // return before the normal reads, which would run past it in the archive.
    if (!ar.IsStoring() && IsSiblingDocument()) {
        // The planar program kept only the rotations of the vertical plane.
        CQvMatrise t;
        t.Serialize(ar);
        // The size comes from the archive and has to be checked before the four elements are read.
        if (t.GetRows() != 2 || t.GetColumns() != 2)
            AfxThrowArchiveException(CArchiveException::badIndex,
                                     ar.GetFile() ? ar.GetFile()->GetFilePath() : CString());
        VERIFY(m_bending2.Resize(4, 4));
        // Rows and columns 1 and 3 of the bending matrix are the rotations at the two ends, so
        // element (0, 1) of the small matrix lands at (1, 3).
        m_bending2.Element(1, 1) = t.Element(0, 0);
        m_bending2.Element(1, 3) = t.Element(0, 1);
        m_bending2.Element(3, 1) = t.Element(1, 0);
        m_bending2.Element(3, 3) = t.Element(1, 1);
        return;
    }
    m_bending2.Serialize(ar);
    m_bending3.Serialize(ar);
}

CQvMatrise* CQvKStivhetRec::GetBendingMatrix(int nPlane)
{
    if (nPlane == 2)
        return &m_bending2;
    if (nPlane == 3)
        return &m_bending3;
    return nullptr;
}

const CQvMatrise& CQvKStivhetRec::ComputeAxialMatrix(double L, double A, double E)
{
    const CBeamColumn::Matrix2 k = CBeamColumn::AxialMatrix(L, A, E);
    VERIFY(m_axial.Resize(2, 2));
    for (int i = 0; i < 4; ++i)
        m_axial.Element(i / 2, i % 2) = k[std::size_t(i)];
    return m_axial;
}

// The result goes into a local array first, so an unknown plane or a refused computation leaves
// the stored matrix as it was.
BOOL CQvKStivhetRec::Compute(double L, double E, double I, double rho, int nPlane, bool bHinged)
{
    CQvMatrise* pMatrix = GetBendingMatrix(nPlane);
    CBeamColumn::Matrix4 k{};
    if (!pMatrix || !CBeamColumn::BendingMatrix(L, E, I, rho, nPlane, bHinged, k))
        return FALSE;
    VERIFY(pMatrix->Resize(4, 4));
    for (int i = 0; i < 16; ++i)
        pMatrix->Element(i / 4, i % 4) = k[std::size_t(i)];
    return TRUE;
}

BOOL CQvKStivhetRec::ComputeBendingMatrix(double L, double E, double I, double rho, int nPlane)
{
    return Compute(L, E, I, rho, nPlane, false);
}

BOOL CQvKStivhetRec::ComputeBendingMatrixHinged(double L, double E, double I, double rho, int nPlane)
{
    return Compute(L, E, I, rho, nPlane, true);
}

// The four outputs are written only on success; on FALSE the caller's variables keep their values.
BOOL CQvKStivhetRec::BeamColumnTerms(double L, double E, double I, double rho, double& c2, double& c4, double& c6,
                                     double& c12)
{
    CBeamColumn::STerms t;
    if (!CBeamColumn::Terms(L, E, I, rho, t))
        return FALSE;
    c2 = t.c2;
    c4 = t.c4;
    c6 = t.c6;
    c12 = t.c12;
    return TRUE;
}

double CQvKStivhetRec::StabilityA(double rho)
{
    return CBeamColumn::StabilityA(rho);
}

double CQvKStivhetRec::StabilityB(double rho)
{
    return CBeamColumn::StabilityB(rho);
}
