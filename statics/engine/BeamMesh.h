#pragma once
// CBeamMesh: the calculation model of a continuous beam: every member cut
// into calculation elements at its segment ends, at its normal-force loads
// and, for a second-order run, into elements no longer than 0.05 x the
// member length; a calculation node between each pair of elements (the
// model nodes at the member ends keep their supports, the others are free);
// each element with the member's cross-section points that lie on it.

#include "statics/engine/BeamEngineInput.h"

#include <array>
#include <vector>

class CBeamMesh {
public:
    struct SNode {
        double x = 0;        // from the beam start
        int modelNode = -1;  // -1 for a node of the cutting
        std::array<bool, 7> locked{};
        double spring = 0;
    };
    // A cross-section point of an element; modelSection -1 for the points
    // the cutting adds at an element end.
    struct SSection {
        double x = 0; // from the element start
        int modelSection = -1;
    };
    struct SElement {
        int span = 0;
        double start = 0; // in the member
        double length = 0;
        double area = 0, inertiaV = 0, inertiaH = 0;
        bool hingeV = false, hingeH = false; // moment release at its end
        std::vector<SSection> sections;
    };
    // Which element writes a member's cross-section point: the last one
    // that holds it.
    struct SSectionOwner {
        int element = 0;
        int index = 0;
    };

    // Largest share of the member length of an element in a fine mesh.
    static constexpr double kFineShare = 0.05;
    // A point closer than this to an element end gets no added end point.
    static constexpr double kEndPointGap = 0.2;

    // FALSE for a model it cannot cut (spans and nodes that do not match,
    // a member shorter than 1 mm, a cross-section value or stiffness
    // modulus that is not positive).
    bool Build(const SBeamEngineInput& input, bool bFine);

    const std::vector<SNode>& Nodes() const { return m_nodes; }
    const std::vector<SElement>& Elements() const { return m_elements; }
    int SpanCount() const { return int(m_spanStart.size()); }
    int FirstElement(int span) const { return m_firstElement[std::size_t(span)]; }
    int ElementCount(int span) const
    {
        return m_firstElement[std::size_t(span) + 1] - m_firstElement[std::size_t(span)];
    }
    double SpanStart(int span) const { return m_spanStart[std::size_t(span)]; }
    const SSectionOwner& SectionOwner(int span, int section) const
    {
        return m_owners[std::size_t(span)][std::size_t(section)];
    }
    // The element that holds the position x (from the beam start) and the
    // offset in it: on a boundary the following element, or with bEndSide
    // the element that ends there; -1 outside the beam.
    int FindElement(double x, bool bEndSide, double& offset) const;

private:
    void AddElement(const SBeamEngineInput& input, int span, double x, double next, bool hingeV, bool hingeH);
    bool NextNormalForce(const SBeamEngineInput& input, int span, double x, double& next) const;

    std::vector<SNode> m_nodes;
    std::vector<SElement> m_elements;
    std::vector<double> m_elementStart; // from the beam start
    std::vector<int> m_firstElement;    // per span, and the total at the end
    std::vector<double> m_spanStart;
    std::vector<std::vector<SSectionOwner>> m_owners;
};
