#pragma once
// The holder and table classes of the steel shapes. Each is the generic
// steel holder or table under a class name of its own (the name a table
// file stores); what differs between shapes comes from the shape's entry
// (SStalProfilShape), found by the group number given here.

#include "steel/tables/StalProfilKoder.h"
#include "steel/tables/StalProfilTabellHolder.h"
#include "steel/tables/StlProfilTabell.h"

#define QV_STAL_SHAPE_CLASSES(shape, group)                                                           \
    class C_##shape##_ProfilTabell : public CStlProfilTabell {                                         \
        DECLARE_SERIAL(C_##shape##_ProfilTabell)                                                       \
        C_##shape##_ProfilTabell() : CStlProfilTabell(group) {}                                        \
    };                                                                                                 \
    class C_##shape##_ProfilTabellHolder : public CStalProfilTabellHolder {                            \
        DECLARE_SERIAL(C_##shape##_ProfilTabellHolder)                                                 \
        C_##shape##_ProfilTabellHolder() : CStalProfilTabellHolder(group) {}                           \
    };

QV_STAL_SHAPE_CLASSES(I, CStalProfilKoder::groupI)
QV_STAL_SHAPE_CLASSES(Ror, CStalProfilKoder::groupTube)
QV_STAL_SHAPE_CLASSES(HUP, CStalProfilKoder::groupHollow)
QV_STAL_SHAPE_CLASSES(U, CStalProfilKoder::groupChannel)
QV_STAL_SHAPE_CLASSES(L, CStalProfilKoder::groupAngle)
QV_STAL_SHAPE_CLASSES(T, CStalProfilKoder::groupTee)
QV_STAL_SHAPE_CLASSES(HATT, CStalProfilKoder::groupHat)
QV_STAL_SHAPE_CLASSES(GEN, CStalProfilKoder::groupGeneral)

#undef QV_STAL_SHAPE_CLASSES
