/*
 * Reaches the private CBeamProgram::Get, which admits this function as a friend.
 */
#include "statics/model/BeamFieldRegistration.h"

#include "statics/model/BeamProgram.h"

const CBeamProgram& FieldRegistrationProgram()
{
    return CBeamProgram::Get();
}
