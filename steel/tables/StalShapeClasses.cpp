#include "steel/tables/StalShapeClasses.h"

#define QV_STAL_SHAPE_IMPLEMENT(shape)                                                                  \
    IMPLEMENT_SERIAL(C_##shape##_ProfilTabell, CStlProfilTabell, VERSIONABLE_SCHEMA | 510)              \
    IMPLEMENT_SERIAL(C_##shape##_ProfilTabellHolder, CStalProfilTabellHolder, VERSIONABLE_SCHEMA | 510)

QV_STAL_SHAPE_IMPLEMENT(I)
QV_STAL_SHAPE_IMPLEMENT(Ror)
QV_STAL_SHAPE_IMPLEMENT(HUP)
QV_STAL_SHAPE_IMPLEMENT(U)
QV_STAL_SHAPE_IMPLEMENT(L)
QV_STAL_SHAPE_IMPLEMENT(T)
QV_STAL_SHAPE_IMPLEMENT(HATT)
QV_STAL_SHAPE_IMPLEMENT(GEN)
