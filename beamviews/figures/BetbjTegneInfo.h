#pragma once
// CBetbjTegneInfo: the family of help sketches that draw a section beside a
// second view of the same member (the column support view shows those of a
// rectangular and of a circular column). The pane's shape decides the
// layout: the second view above the section in a pane narrower than tall,
// to its left otherwise.

#include "beamviews/figures/SkisseTegneInfo.h"

class CBetbjTegneInfo : public CSkisseTegneInfo {
    DECLARE_DYNCREATE(CBetbjTegneInfo)
public:
    CBetbjTegneInfo() = default;

    void Draw(CWnd* pWnd, CQvDrawing& rDrawing) override;

    // The two layouts: the offset of the second view and the picture.
    static constexpr int kMargin = 40;
    static constexpr float kSecondViewOffset = 400.0f;

protected:
    CBetbjTegneInfo(std::span<const SSkisseFigur> structure, std::span<const SSkisseDel> parts)
        : CSkisseTegneInfo(structure, parts)
    {
    }
};
