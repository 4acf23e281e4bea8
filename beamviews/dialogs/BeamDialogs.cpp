#include "beamviews/dialogs/BeamDialogs.h"

#include "beamviews/dialogs/StaBjeBerDial.h"
#include "beamviews/dialogs/VelgGeomDial.h"

#include <iterator>

int RegisterBeamDialogs()
{
    // Naming the classes keeps their registration in the program.
    const CRuntimeClass* classes[] = {RUNTIME_CLASS(CStaBjeBerDial), RUNTIME_CLASS(CVelgGeomDial)};
    return int(std::size(classes));
}
