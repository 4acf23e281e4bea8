#pragma once
// The column sections of the section sketches: a rectangular and a
// circular (possibly hollow) column, and the two that the column support
// view shows, with the column's dimensions as parts.

#include "beamviews/figures/BetbjTegneInfo.h"

class CBetbjTegneInfoS : public CBetbjTegneInfo {
    DECLARE_DYNCREATE(CBetbjTegneInfoS)
public:
    CBetbjTegneInfoS() = default;

protected:
    CBetbjTegneInfoS(std::span<const SSkisseFigur> structure, std::span<const SSkisseDel> parts)
        : CBetbjTegneInfo(structure, parts)
    {
    }
};

class CBetbjTegneInfoRS : public CBetbjTegneInfoS {
    DECLARE_DYNCREATE(CBetbjTegneInfoRS)
public:
    CBetbjTegneInfoRS() : CBetbjTegneInfoRS(std::span<const SSkisseDel>()) {}

protected:
    explicit CBetbjTegneInfoRS(std::span<const SSkisseDel> parts);
};

class CBetbjTegneInfoSS : public CBetbjTegneInfoS {
    DECLARE_DYNCREATE(CBetbjTegneInfoSS)
public:
    CBetbjTegneInfoSS() : CBetbjTegneInfoSS(std::span<const SSkisseDel>()) {}

protected:
    explicit CBetbjTegneInfoSS(std::span<const SSkisseDel> parts);
};

// A rectangular column: the width b and the height h.
class CBetbjTegneInfoRSGeom : public CBetbjTegneInfoRS {
    DECLARE_DYNCREATE(CBetbjTegneInfoRSGeom)
public:
    CBetbjTegneInfoRSGeom();
};

// A circular column: the outer diameter dy and the inner di.
class CBetbjTegneInfoSSGeom : public CBetbjTegneInfoSS {
    DECLARE_DYNCREATE(CBetbjTegneInfoSSGeom)
public:
    CBetbjTegneInfoSSGeom();
};
