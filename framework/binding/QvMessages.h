#pragma once
// The framework's private window messages (WM_APP + n) and the view masks
// of the change bracket. The numbers are fixed: every layer and every view
// names them, and update hints share the same numbers.

#include "platform/core/WinTypes.h"

enum : UINT {
    QVM_ATTACHSOURCE = 0x8000,
    QVM_DETACHSOURCE = 0x8001,
    QVM_RECONNECT = 0x8002,
    QVM_REFRESH = 0x8003,
    QVM_CELLCHANGED = 0x8004,
    QVM_STORE = 0x8005,
    // 0x8006 is not used.
    QVM_ROWINSERTED = 0x8007,
    QVM_ROWSREMOVED = 0x8008,
    QVM_SELECTION = 0x8009,
    QVM_FORMSIZE = 0x800a,
    QVM_CREATECONTROL = 0x800b,
    QVM_VALIDATE = 0x800c,
    QVM_ISVALIDATING = 0x800d,
    QVM_ISSTOREDEFERRED = 0x800e,
    QVM_ISSAVING = 0x800f,
    QVM_ISMODIFIED = 0x8010,
    QVM_VALUECHANGED = 0x8011,
    QVM_INPUTREFUSED = 0x8012,
    QVM_CONTROLFOCUS = 0x8013,
    QVM_REPAINT = 0x8014,
    QVM_COLOURSCHANGED = 0x8015,
    QVM_CALCSTATUS = 0x8016,
    QVM_ADDCALCMASK = 0x8017,
    QVM_CANUNDO = 0x8018,
    QVM_CANCUT = 0x8019,
    QVM_CANCOPY = 0x801a,
    QVM_CANPASTE = 0x801b,
    QVM_CANINSERTROW = 0x801c,
    QVM_CANDELETEROWS = 0x801d,
    QVM_CANCHANGELIMITS = 0x801e,
    // 0x801f is not used.
    QVM_ROWENTER = 0x8020,
    QVM_ROWLEAVE = 0x8021,
    QVM_CALCBEGIN = 0x8022,
    QVM_CALCEND = 0x8023,
    QVM_MAINSOURCEREPLACED = 0x8024,
    QVM_SOURCEDISCONNECTED = 0x8025,
    QVM_LINKEDINFO = 0x8026,
    QVM_VALUESTORED = 0x8027,
    // 0x8028 is not used.
    QVM_MODELCHANGED = 0x8029,
    QVM_HINT_802A = 0x802a, // an update hint only; nothing handles it
    QVM_ENDCHANGE = 0x802b,
    QVM_BEGINCHANGE = 0x802c,
    QVM_REFRESHTREE = 0x802d,
    QVM_NODESHOWN = 0x802e,
    QVM_DEFERREDLBUTTONDOWN = 0x802f,
    QVM_SELECTNODE = 0x8030,
    QVM_UNDOHINT = 0x8031,
    QVM_PASTEHINT = 0x8032,
    QVM_GEOMETRYSHOWN = 0x8033,
    QVM_UNDO = 0x8034,
    QVM_REDO = 0x8035,
    QVM_CELLSHOWN = 0x8036,
    QVM_SELECTRECORD = 0x8037,
};

// The lparam of QVM_BEGINCHANGE and QVM_ENDCHANGE: which views take part.
enum : LPARAM {
    QV_VIEWMASK_ALL = 0,
    QV_VIEWMASK_GRIDS = 1,
    QV_VIEWMASK_GRAPHICS = 4,
    QV_VIEWMASK_TREE = 8,
};
