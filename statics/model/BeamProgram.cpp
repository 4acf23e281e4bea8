/*
 * Keeps the current program in s_pCurrent as a chain: an install remembers its predecessor and
 * puts it back, so nested installs must end in reverse order.
 */
#include "statics/model/BeamProgram.h"

#include "statics/model/BeamColumnProgram.h"

#include <utility>

const CBeamProgram* CBeamProgram::s_pCurrent = nullptr;

CBeamProgram::~CBeamProgram() = default;

const CBeamProgram& CBeamProgram::Get()
{
    static const CBeamColumnProgram s_default;
    return s_pCurrent ? *s_pCurrent : s_default;
}

// m_pPrevious has to be read before the body overwrites s_pCurrent.
CBeamProgramInstall::CBeamProgramInstall(std::unique_ptr<const CBeamProgram> pProgram)
    : m_pProgram(std::move(pProgram)), m_pPrevious(CBeamProgram::s_pCurrent)
{
    CBeamProgram::s_pCurrent = m_pProgram.get();
}

CBeamProgramInstall::~CBeamProgramInstall()
{
    CBeamProgram::s_pCurrent = m_pPrevious;
}
