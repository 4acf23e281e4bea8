#pragma once
// CHjorneSpenning: the stress components at one numbered corner point of a
// profile (record type 784, list 784 of a point result), in MPa: normal
// stresses from N, My and Mz, shear stresses from Vy, Vz and the torsional
// moment. Files before version 616 have no torsion component.

#include "framework/records/QvRecord.h"

#include <array>
#include <cmath>

class CHjorneSpenning : public CQvRecord {
    DECLARE_SERIAL(CHjorneSpenning)
public:
    enum : int {
        fldCorner = 0,
        fldSigmaN = 1,
        fldSigmaMy = 2,
        fldSigmaMz = 3,
        fldTauVy = 4,
        fldTauVz = 5,
        fldTauT = 6,
    };
    static constexpr int kRecordType = 784;
    static constexpr int kFirstVersionWithTorsion = 616;

    int GetCorner() const { return m_nCorner; }
    // A stress component by its field (0 for another field). The checks
    // read every component of every corner: straight from the members, and
    // inline.
    double Component(int nFieldId) const
    {
        switch (nFieldId) {
        case fldSigmaN: return m_fSigmaN;
        case fldSigmaMy: return m_fSigmaMy;
        case fldSigmaMz: return m_fSigmaMz;
        case fldTauVy: return m_fTauVy;
        case fldTauVz: return m_fTauVz;
        case fldTauT: return m_fTauT;
        default: return 0.0;
        }
    }
    // The components of fields fldSigmaN to fldTauT, in that order.
    using ComponentValues = std::array<double, fldTauT - fldSigmaN + 1>;
    ComponentValues GetComponents() const
    {
        return {m_fSigmaN, m_fSigmaMy, m_fSigmaMz, m_fTauVy, m_fTauVz, m_fTauT};
    }
    // Normal stress: the sum of the three normal components.
    double Sigma() const { return Component(fldSigmaN) + Component(fldSigmaMy) + Component(fldSigmaMz); }
    double SigmaNy() const { return Component(fldSigmaN) + Component(fldSigmaMy); }
    double SigmaNz() const { return Component(fldSigmaN) + Component(fldSigmaMz); }
    // Shear: the resultant of the two shear forces plus the torsion.
    double Tau() const { return std::hypot(Component(fldTauVy), Component(fldTauVz)) + std::fabs(Component(fldTauT)); }
    double VonMises() const { return std::sqrt(VonMisesSquare()); }
    double VonMisesSquare() const
    {
        const double sigma = Sigma();
        const double tau = Tau();
        return sigma * sigma + 3.0 * tau * tau;
    }
    double ShearZWithTorsion() const { return Component(fldTauVz) + Component(fldTauT); }
    double ShearZ() const { return Component(fldTauVz); }

    void DoFieldExchange(CQvDataExchange* pDX) override;
    BOOL GetFormatFlags(DWORD& rFlags) override;
    BOOL IsFieldInFile(int nFieldId) override;

protected:
    int m_nCorner = 0;
    float m_fSigmaN = 0;
    float m_fSigmaMy = 0;
    float m_fSigmaMz = 0;
    float m_fTauVy = 0;
    float m_fTauVz = 0;
    float m_fTauT = 0;
};
