/*
 * Registers each clipboard format on the first call and keeps its number in a static for later
 * calls.
 */
#include "statics/beam/combinations/KombClipFormats.h"

#include "platform/ui/ClipboardFormat.h"

UINT QvAllCombinationsFormat()
{
    static const UINT nFormat = RegisterClipboardFormat("QMTW VezuRiduz Alle Kombinasjoner");
    return nFormat;
}

UINT QvOneCombinationFormat()
{
    static const UINT nFormat = RegisterClipboardFormat("QMTW VezuRiduz En Kombinasjon");
    return nFormat;
}
