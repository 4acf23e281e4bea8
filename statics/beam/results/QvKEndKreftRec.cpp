#include "statics/beam/results/QvKEndKreftRec.h"

#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CQvKEndKreftRec, CQvEndKreftRec, VERSIONABLE_SCHEMA | 510)

CQvKEndKreftRec::CQvKEndKreftRec() = default;

void CQvKEndKreftRec::ResetResult()
{
    m_forces.Resize(2, kColumns);
    m_startAxial = 0.0;
}

int CQvKEndKreftRec::AddEndForces(int nCount, const CQvMatrise& forces)
{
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
    if (ar.IsStoring() || GetDocumentProgramMatch() != 2) {
        m_forces.Serialize(ar);
        if (ar.IsLoading() && (m_forces.GetRows() != 2 || m_forces.GetColumns() != kColumns))
            AfxThrowArchiveException(CArchiveException::badIndex, CString());
        return;
    }
    CQvMatrise planar;
    planar.Serialize(ar);
    if (planar.GetRows() != 2 || planar.GetColumns() != 3)
        AfxThrowArchiveException(CArchiveException::badIndex, CString());
    m_forces.Resize(2, kColumns);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            m_forces.Element(r, c) = planar.Element(r, c);
}
