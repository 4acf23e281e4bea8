#include "beamviews/dialogs/BeamDialogs.h"

#include "beamviews/dialogs/StaBjeBerDial.h"
#include "beamviews/dialogs/VelgGeomDial.h"

int RegisterBeamDialogs()
{
    // Naming the classes keeps their registration in the program; looking
    // them up keeps the names from being optimised away.
    const CRuntimeClass* classes[] = {RUNTIME_CLASS(CStaBjeBerDial), RUNTIME_CLASS(CVelgGeomDial)};
    int nFound = 0;
    for (const CRuntimeClass* pClass : classes)
        nFound += CRuntimeClass::FromName(pClass->m_lpszClassName) == pClass ? 1 : 0;
    return nFound;
}
