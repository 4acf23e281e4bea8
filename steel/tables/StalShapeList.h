#pragma once
// The steel shapes, each with its profile group: X(shape, group) is given
// once per shape, in the order the tables know them. The shapes' own classes
// (tables, holders, geometry records) are declared from this one list.

#define QV_STAL_FOR_EACH_SHAPE(X)                                                                      \
    X(I, groupI)                                                                                       \
    X(Ror, groupTube)                                                                                  \
    X(HUP, groupHollow)                                                                                \
    X(U, groupChannel)                                                                                 \
    X(L, groupAngle)                                                                                   \
    X(T, groupTee)                                                                                     \
    X(HATT, groupHat)                                                                                  \
    X(GEN, groupGeneral)
