#pragma once
// The holder and table classes of the steel shapes. Each is the generic
// steel holder or table under a class name of its own (the name a table
// file stores); what differs between shapes comes from the shape's entry
// (SStalProfilShape), found by the group number given here.

#include "steel/tables/StalProfilKoder.h"
#include "steel/tables/StalProfilTabellHolder.h"
#include "steel/tables/StalShapeList.h"
#include "steel/tables/StlProfilTabell.h"

#define QV_STAL_SHAPE_CLASSES(shape, group)                                                           \
    class C_##shape##_ProfilTabell : public CStlProfilTabell {                                         \
        DECLARE_SERIAL(C_##shape##_ProfilTabell)                                                       \
        C_##shape##_ProfilTabell() : CStlProfilTabell(CStalProfilKoder::group) {}                      \
    };                                                                                                 \
    class C_##shape##_ProfilTabellHolder : public CStalProfilTabellHolder {                            \
        DECLARE_SERIAL(C_##shape##_ProfilTabellHolder)                                                 \
        C_##shape##_ProfilTabellHolder() : CStalProfilTabellHolder(CStalProfilKoder::group) {}         \
    };

QV_STAL_FOR_EACH_SHAPE(QV_STAL_SHAPE_CLASSES)

#undef QV_STAL_SHAPE_CLASSES
