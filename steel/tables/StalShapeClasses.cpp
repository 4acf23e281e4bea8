/*
 * Expands the shape list once more to give each shape's table and holder class the serialization
 * support that DECLARE_SERIAL announced.
 */
#include "steel/tables/StalShapeClasses.h"

#define QV_STAL_SHAPE_IMPLEMENT(shape, group)                                                           \
    IMPLEMENT_SERIAL(C_##shape##_ProfilTabell, CStlProfilTabell, VERSIONABLE_SCHEMA | 510)              \
    IMPLEMENT_SERIAL(C_##shape##_ProfilTabellHolder, CStalProfilTabellHolder, VERSIONABLE_SCHEMA | 510)

QV_STAL_FOR_EACH_SHAPE(QV_STAL_SHAPE_IMPLEMENT)
#undef QV_STAL_SHAPE_IMPLEMENT
