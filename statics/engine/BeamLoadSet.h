#pragma once
// CBeamLoadSet: the loads of a load case (or of a load case on one member)
// at factor 1, moved onto the calculation elements that hold them, with
// their fixed-end forces summed per element and their section terms summed
// per cross-section point. An alternative adds each set times its factor.
//
// A uniform load covers the elements of its own member; a trapezoid is cut
// at the element ends it crosses (its start on a boundary goes to the
// following element, its end to the element ending there); other loads go
// to the element of their position. Loads of the horizontal plane are left
// out of a vertical-only run (and noted).

#include "statics/engine/BeamEngineInput.h"
#include "statics/engine/BeamEnvelopes.h"

#include <array>
#include <vector>

class CBeamMesh;

class CBeamLoadSet {
public:
    // The axial end forces of a normal force: E(0, 3), E(1, 3), and the
    // force when it stands on the element start.
    struct SNormal {
        int element;
        double start, end, startForce;
    };
    // Fixed-end forces of the element (2 x 7, row-major).
    struct SEnd {
        int element;
        std::array<double, 14> e;
    };
    // Section terms of a cross-section point (global index).
    struct STerms {
        int section;
        SSectionValues s;
    };

    // sectionOffset[k] is the global index of element k's first point.
    void Build(const CBeamMesh& mesh, const std::vector<int>& sectionOffset, const std::vector<SBeamCaseLoad>& loads,
               bool bHorizontal);

    const std::vector<SNormal>& Normals() const { return m_normals; }
    const std::vector<SEnd>& Ends() const { return m_ends; }
    const std::vector<STerms>& Terms() const { return m_terms; }
    bool IsEmpty() const { return m_bEmpty; }
    // A load of the horizontal plane was left out.
    bool HasLeftOutHorizontal() const { return m_bHorizontalLeftOut; }

private:
    void Add(int k, const SBeamLoad& load);

    const CBeamMesh* m_pMesh = nullptr;
    const std::vector<int>* m_pSectionOffset = nullptr;
    bool m_bHorizontal = false;
    std::vector<int> m_endSlot;  // per element, its entry in m_ends
    std::vector<int> m_termSlot; // per point, its entry in m_terms

    std::vector<SNormal> m_normals;
    std::vector<SEnd> m_ends;
    std::vector<STerms> m_terms;
    bool m_bEmpty = true;
    bool m_bHorizontalLeftOut = false;
};
