/*
 * Sums the end forces of an element in a 2 x 7 matrix and stores them in the archive, either whole
 * or reduced to the three columns of the vertical plane. AddEndForces accumulates, so ResetResult
 * belongs before the first contribution of a load set.
 */
#include "statics/beam/results/QvKEndKreftRec.h"

#include "platform/core/Archive.h"
#include "statics/beam/common/RunProgram.h"
#include "statics/model/BeamProgram.h"

IMPLEMENT_SERIAL(CQvKEndKreftRec, CQvEndKreftRec, VERSIONABLE_SCHEMA | 510)

CQvKEndKreftRec::CQvKEndKreftRec() = default;

void CQvKEndKreftRec::ResetResult()
{
    m_forces.Resize(2, kColumns);
    m_startAxial = 0.0;
}

int CQvKEndKreftRec::AddEndForces(int nCount, const CQvMatrise& forces)
{
    // The shape is checked before anything is added, so a refused matrix leaves the sum unchanged.
    if (nCount != kColumns || forces.GetColumns() != kColumns || forces.GetRows() != 2)
        return 0;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < kColumns; ++c)
            m_forces.Element(r, c) += forces.Element(r, c);
    return 1;
}

void CQvKEndKreftRec::Serialize(CArchive& ar)
{
    CQvEndKreftRec::Serialize(ar);
    const bool bPlanar = ProgramOfRun(*this).HasVerticalLayouts() || IsSiblingDocument();
    if (ar.IsStoring()) {
        if (!bPlanar) {
            m_forces.Serialize(ar);
            return;
        }
        // Only columns 0 to 2 are written here; the axial and horizontal columns are not stored.
        CQvMatrise planar(2, kPlanarColumns);
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < kPlanarColumns; ++c)
                planar.Element(r, c) = m_forces.Element(r, c);
        planar.Serialize(ar);
        return;
    }
    // Reading into a temporary keeps m_forces untouched if the size is refused. Planar documents
    // may hold 3 or 7 columns, others only 7, and the loop below copies just the columns that were
    // read.
    CQvMatrise read;
    read.Serialize(ar);
    const int nColumns = read.GetColumns();
    if (read.GetRows() != 2 || !(nColumns == kColumns || (bPlanar && nColumns == kPlanarColumns)))
        AfxThrowArchiveException(CArchiveException::badIndex, CString());
    m_forces.Resize(2, kColumns);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < nColumns; ++c)
            m_forces.Element(r, c) = read.Element(r, c);
}
