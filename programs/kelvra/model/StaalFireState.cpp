/*
 * Construction puts the steel in fire mode and destruction takes it out; with null steel both do
 * nothing.
 */
#include "programs/kelvra/model/StaalFireState.h"

#include "programs/kelvra/model/StaalMatKBRec.h"

CStaalFireState::CStaalFireState(CStaalMatKBRec* pSteel, double dTemperature) : m_pSteel(pSteel)
{
    if (m_pSteel)
        m_pSteel->SetFire(dTemperature);
}

CStaalFireState::~CStaalFireState()
{
    if (m_pSteel)
        m_pSteel->ResetFire();
}
