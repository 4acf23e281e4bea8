#pragma once
// CStalProfilTegneinfo: the schematic sketch of a steel shape that the
// profile item views and dialogs hand to the help window: the section in a
// fixed 300 x 300 box (the same proportions whatever the profile's sizes),
// a side view of the member with its section mark, crosses for the
// centroid and shear centre, and the dimension lines labelled with their
// symbols. The dimension the user is editing is drawn highlighted.
//
// Each shape is a table (SSketch); the base draws every table alike.

#include "drawing/QvDrawing.h"
#include "drawing/QvGeometry.h"
#include "framework/help/TegneInfo.h"

#include <span>

class CStalProfilTegneinfo : public CTegneInfo {
    DECLARE_DYNAMIC(CStalProfilTegneinfo)
public:
    // A dimension line (or, with bLabel, a label with a leader) from
    // (x1, y1) to (x2, y2), relative to the section's corner; its text is
    // the symbol nText, its part the field's description nPart.
    struct SDimension {
        UINT nPart;
        UINT nText;
        float x1, y1, x2, y2;
        DWORD dwFlags;
        bool bLabel = false;
    };
    // How the side view is filled: a band in the second fill over the
    // section fill, the whole view in the second fill with dashed walls
    // (hollow box), or the tube's two passes.
    enum class ESideView { band, hollow, tube };
    struct SSketch {
        std::span<const CQvPoint> outline;   // relative to the corner
        std::span<const int> rings;          // points per ring; none: one ring
        bool bTube = false;                  // a circle with its hole
        ESideView sideView = ESideView::band;
        float fBandLow = 0, fBandHigh = 0;   // the band's y range
        std::span<const CQvPoint> crosses;   // relative to the corner
        std::span<const SDimension> dimensions;
    };

    // Landscape (the section left of the side view) when the window is at
    // least as wide as high, else portrait (the section above it).
    void Draw(CWnd* pWnd, CQvDrawing& rDrawing) override;
    // The section with its lower left corner at (x0, y0), the side view,
    // the section mark, the crosses, then the labels.
    virtual void DrawSketch(CQvDrawing* pDrawing, float x0, float y0);
    virtual void DrawSketchLabels(CQvDrawing* pDrawing, float x0, float y0);

    virtual const SSketch& GetSketch() const = 0;

    static constexpr DWORD kDimensionFlags = 35;
    // A filled closed arrow with its symbol at its end.
    static constexpr DWORD kLabelFlags = QV_ARROW_CLOSED | QV_ARROW_FILLED | QV_LABEL_AT_END | QV_LABEL_BASELINE;
    // A line without a head: one stroke of a cross.
    static constexpr DWORD kCrossFlags = QV_ARROW_NO_HEAD;
};

#define QV_STAL_PROFIL_TEGNEINFO(Name)                                                                        \
    class Name : public CStalProfilTegneinfo {                                                               \
        DECLARE_DYNCREATE(Name)                                                                              \
    public:                                                                                                  \
        const SSketch& GetSketch() const override;                                                           \
    };

QV_STAL_PROFIL_TEGNEINFO(CStalProfil_I_Tegneinfo)
QV_STAL_PROFIL_TEGNEINFO(CStalProfil_UsI_Tegneinfo)
QV_STAL_PROFIL_TEGNEINFO(CStalProfil_HUP_Tegneinfo)
QV_STAL_PROFIL_TEGNEINFO(CStalProfil_Ror_Tegneinfo)
QV_STAL_PROFIL_TEGNEINFO(CStalProfil_L_Tegneinfo)
QV_STAL_PROFIL_TEGNEINFO(CStalProfil_DobbL_Tegneinfo)
QV_STAL_PROFIL_TEGNEINFO(CStalProfil_HATT_Tegneinfo)
QV_STAL_PROFIL_TEGNEINFO(CStalProfil_U_Tegneinfo)
QV_STAL_PROFIL_TEGNEINFO(CStalProfil_T_Tegneinfo)

#undef QV_STAL_PROFIL_TEGNEINFO
