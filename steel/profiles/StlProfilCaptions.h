#pragma once
// String ids of the captions of the steel profile fields. Each field has a
// group of four entries: the description at the id below, the symbol
// (column caption) at id + 2 and the unit at id + 3. The profile forms use
// the description id as the id of the control that shows the field.

#include "platform/core/WinTypes.h"

#include <span>

enum : UINT {
    IDS_PROFIL_NAME = 21100,
    IDS_PROFIL_FLATE = 21104,
    IDS_PROFIL_ATOT = 21108,
    IDS_PROFIL_ALIV = 21112,
    IDS_PROFIL_G = 21116,
    IDS_PROFIL_H = 21120,
    IDS_PROFIL_B = 21124,
    IDS_PROFIL_RD = 21136,
    IDS_PROFIL_IY = 21140,
    IDS_PROFIL_IZ = 21144,
    IDS_PROFIL_WY = 21148,
    IDS_PROFIL_WZ = 21152,
    IDS_PROFIL_WPY = 21156,
    IDS_PROFIL_WPZ = 21160,
    IDS_PROFIL_IT = 21164,
    IDS_PROFIL_IW = 21168,
    IDS_PROFIL_D = 21180,
    IDS_PROFIL_T = 21184,
    IDS_PROFIL_TW = 21132,
    IDS_PROFIL_WY2 = 21192,
    IDS_PROFIL_CY = 21200,
    IDS_PROFIL_CS = 21208,
    IDS_PROFIL_BU = 21236,
    IDS_PROFIL_BO = 21240,
    IDS_PROFIL_TFU = 21244,
    IDS_PROFIL_TFO = 21248,
    IDS_PROFIL_CURVE = 21256,
};

// The symbol and unit entries of a caption group.
constexpr UINT ProfilSymbolId(UINT nDescriptionId) { return nDescriptionId + 2; }
constexpr UINT ProfilUnitId(UINT nDescriptionId) { return nDescriptionId + 3; }

// The description id of a profile field: the name's for field 0, else entry
// nFieldId - 3 of the shape's table of its fields from 3 on; 0 for a field
// without a caption.
constexpr UINT ProfilCaptionId(std::span<const UINT> shapeFields, int nFieldId)
{
    if (nFieldId == 0)
        return IDS_PROFIL_NAME;
    const int i = nFieldId - 3;
    return i >= 0 && i < int(shapeFields.size()) ? shapeFields[i] : 0;
}
