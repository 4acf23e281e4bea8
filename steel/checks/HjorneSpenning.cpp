#include "steel/checks/HjorneSpenning.h"

#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "statics/model/FormatVersion.h"

#include <cmath>

IMPLEMENT_SERIAL(CHjorneSpenning, CQvRecord, VERSIONABLE_SCHEMA | 510)

double CHjorneSpenning::Sigma()
{
    return Component(fldSigmaN) + Component(fldSigmaMy) + Component(fldSigmaMz);
}

double CHjorneSpenning::SigmaNy()
{
    return Component(fldSigmaN) + Component(fldSigmaMy);
}

double CHjorneSpenning::SigmaNz()
{
    return Component(fldSigmaN) + Component(fldSigmaMz);
}

double CHjorneSpenning::Tau()
{
    return std::hypot(Component(fldTauVy), Component(fldTauVz)) + std::fabs(Component(fldTauT));
}

double CHjorneSpenning::VonMises()
{
    const double sigma = Sigma();
    const double tau = Tau();
    return std::sqrt(sigma * sigma + 3.0 * tau * tau);
}

double CHjorneSpenning::ShearZWithTorsion()
{
    return Component(fldTauVz) + Component(fldTauT);
}

void CHjorneSpenning::DoFieldExchange(CQvDataExchange* pDX)
{
    ExchangeInt(pDX, &CHjorneSpenning::m_nCorner, fldCorner, 0, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &CHjorneSpenning::m_fSigmaN, fldSigmaN, 0, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &CHjorneSpenning::m_fSigmaMy, fldSigmaMy, 0, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &CHjorneSpenning::m_fSigmaMz, fldSigmaMz, 0, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &CHjorneSpenning::m_fTauVy, fldTauVy, 0, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &CHjorneSpenning::m_fTauVz, fldTauVz, 0, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &CHjorneSpenning::m_fTauT, fldTauT, 0, 0, nullptr, 0, 0, 0, 0, 0);
}

BOOL CHjorneSpenning::GetFormatFlags(DWORD& rFlags)
{
    return CQvRecord::GetFormatFlags(rFlags)
           && ApplyFileVersion(GetFileVersion(), rFlags, kFirstVersionWithTorsion, QVFF_OPTIONALFIELDS);
}

BOOL CHjorneSpenning::IsFieldInFile(int nFieldId)
{
    if (nFieldId == fldTauT && GetFileVersion() < kFirstVersionWithTorsion)
        return FALSE;
    return CQvRecord::IsFieldInFile(nFieldId);
}
