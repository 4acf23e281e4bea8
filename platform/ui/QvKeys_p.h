#pragma once
// Private to the window layer (names Qt): virtual-key codes and Qt keys.

#include "platform/core/WinTypes.h"

#include <Qt>

class QKeyEvent;

// The virtual key of a Qt key; 0 for keys without one.
UINT QvVirtualKeyFromQt(int qtKey);
// The Qt key of a virtual key; 0 for codes without one.
int QvQtKeyFromVirtualKey(UINT vk);
// The key data of a key message: repeat count 1, the extended bit for the
// keys of the extended block (arrows, Insert, Delete, Home, End, PgUp, PgDn).
LPARAM QvKeyData(UINT vk, bool bRelease);
// The modifier flags of an accelerator (QV_ACCEL_*) from Qt's modifiers.
WORD QvAccelFlags(Qt::KeyboardModifiers modifiers);
