#pragma once
// CStlUsymm_I_Profil: the welded monosymmetric I. An upper flange bo x tfo
// (the I's b and tf), a lower flange bu x tfu of its own, a web tw and the
// root radius r. It adds the lower flange, the centroid and shear-centre
// distances cy and cs (measured down from the upper edge) and the elastic
// modulus to the upper edge, and answers the section queries of a section
// that is symmetric about the vertical axis only.
//
// Corner points, (y, z) from the centroid: 0 (bo/2, cy), 1 (0, cy),
// 2 (-bo/2, cy), 3 (0, 0), 4 (bu/2, cy - h), 5 (0, cy - h), 6 (-bu/2, cy - h).

#include "steel/profiles/StlProfil_I.h"

#include <algorithm>

class CStlUsymm_I_Profil : public CStlProfil_I {
    DECLARE_SERIAL(CStlUsymm_I_Profil)
public:
    enum : int { fldLowerWidth = 20, fldLowerFlange = 21, fldCy = 22, fldWy2 = 23, fldCs = 24, kUsymmFieldCount = 25 };

    // The sketch in millimetres in the hat's picture, over the wider flange.
    void SetDrawingExtents(CQvDrawing* pDrawing, int nFlag) override;
    void DrawSection(CQvDrawing* pDrawing, int nFlag) override;

    // The shear centre is stored, never compared.
    std::vector<SSectionValue> ComputedSectionValues() override;

    // ---- Section interface ----
    // Welded: curves b and c, c and d above an upper flange of 40 mm;
    // rolled: none.
    int GetBucklingCurve(int nAxis, double dFy) override;
    double GetShearArea(int nAxis, int nClass) override;
    double GetShearThickness(int nAxis, int nClass) override;
    // About y: the shear-centre term of the lateral-torsional buckling,
    // from the share of the compressed flange in Io + Iu.
    double GetSignedOffset(int nAxis, BOOL bUpperCompressed) override;

protected:
    const SShape& GetShape() override;
    // About y the smaller flange carries what the shear leaves.
    BOOL GetInteraction(int nAxis, SInteraction& rTerms) override;
    SFlange GetFlange(bool bUpper) const override { return bUpper ? SFlange{m_fB, m_fTf} : SFlange{m_fBu, m_fTfu}; }
    // The clear web less the web thickness.
    double WebClearLength() const override { return WebHeight() - m_fTw; }

    float m_fBu = 0, m_fTfu = 0, m_fCy = 0, m_fWy2 = 0, m_fCs = 0;

private:
    // Clear web height h - tfo - tfu and the wider flange.
    double WebHeight() const { return double(m_fH) - m_fTf - m_fTfu; }
    double MaxWidth() const { return std::max(m_fB, m_fBu); }
};
