#pragma once
// The beam and slab sections of the section sketches: a rectangular beam,
// a T-beam, a beam with one sloped side and a slab strip. Registered and
// creatable; they draw the structure only, without parts.

#include "beamviews/figures/BetbjTegneInfo.h"

class CBetbjTegneInfoDB : public CBetbjTegneInfo {
    DECLARE_DYNCREATE(CBetbjTegneInfoDB)
public:
    CBetbjTegneInfoDB() = default;

protected:
    explicit CBetbjTegneInfoDB(std::span<const SSkisseFigur> structure) : CBetbjTegneInfo(structure, {}) {}
};

class CBetbjTegneInfoRB : public CBetbjTegneInfoDB {
    DECLARE_DYNCREATE(CBetbjTegneInfoRB)
public:
    CBetbjTegneInfoRB();
};

class CBetbjTegneInfoTB : public CBetbjTegneInfoDB {
    DECLARE_DYNCREATE(CBetbjTegneInfoTB)
public:
    CBetbjTegneInfoTB();
};

class CBetbjTegneInfoVB : public CBetbjTegneInfoDB {
    DECLARE_DYNCREATE(CBetbjTegneInfoVB)
public:
    CBetbjTegneInfoVB();
};

class CBetbjTegneInfoDek : public CBetbjTegneInfoDB {
    DECLARE_DYNCREATE(CBetbjTegneInfoDek)
public:
    CBetbjTegneInfoDek();
};
