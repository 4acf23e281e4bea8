/*
 * Spreads member loads over the calculation elements and sums their effects at factor 1. Build
 * finds the elements a load touches, rewrites its position relative to the element and passes the
 * pieces to Add. Add computes end forces and section terms and sums them in entries that are
 * created on first use and found through slot tables. These tables exist only while Build runs, so
 * Add cannot be called afterwards.
 */
#include "statics/engine/BeamLoadSet.h"

#include "statics/engine/BeamMesh.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "statics/matrix/QvMatrise.h"

namespace {

using Load = CEnkLastQvRec;

bool ActsInHorizontalPlane(const SBeamLoad& load)
{
    // Its direction is not looked at, so a normal force also stays in a vertical-only run.
    if (load.kind == Load::kindNormalForce)
        return false;
    return load.kind == Load::kindMoment ? load.direction == 2 : load.direction == 3;
}

} // namespace

void CBeamLoadSet::Build(const CBeamMesh& mesh, const std::vector<int>& sectionOffset,
                         const std::vector<SBeamCaseLoad>& loads, bool bHorizontal)
{
    *this = CBeamLoadSet{};
    m_pMesh = &mesh;
    m_pSectionOffset = &sectionOffset;
    m_bHorizontal = bHorizontal;
    const auto& elements = mesh.Elements();
    m_endSlot.assign(elements.size(), -1);
    // The last offset must be the total number of points, since Add indexes this table by global
    // point index.
    m_termSlot.assign(std::size_t(sectionOffset.back()), -1);

    for (const SBeamCaseLoad& l : loads) {
        if (l.span < 0 || l.span >= mesh.SpanCount())
            continue;
        const SBeamLoad& load = l.load;
        if (load.kind == Load::kindUniform) {
            // The load goes to the elements unchanged, as the uniform formulas use neither
            // position nor extent.
            for (int k = mesh.FirstElement(l.span); k < mesh.FirstElement(l.span) + mesh.ElementCount(l.span); ++k)
                Add(k, load);
            continue;
        }
        const double spanStart = mesh.SpanStart(l.span);
        double offset = 0;
        const int k0 = mesh.FindElement(spanStart + load.position, false, offset);
        if (k0 < 0)
            continue;
        if (load.kind != Load::kindTrapezoid) {
            SBeamLoad piece = load;
            piece.position = offset;
            Add(k0, piece);
            continue;
        }
        // Written as a negation so that a NaN extent is skipped too.
        if (!(load.extent >= kMinTrapezoidExtent))
            continue;
        double endOffset = 0;
        int k1 = mesh.FindElement(spanStart + load.position + load.extent, true, endOffset);
        // With no element found for its end, the trapezoid runs to the end of the last element.
        if (k1 < 0) {
            k1 = int(elements.size()) - 1;
            endOffset = elements.back().length;
        }
        const double slope = (load.value2 - load.value) / load.extent;
        double covered = 0; // of the extent
        for (int k = k0; k <= k1; ++k) {
            const double from = k == k0 ? offset : 0.0;
            const double to = k == k1 ? endOffset : elements[std::size_t(k)].length;
            const double c = to - from;
            if (!(c >= kMinTrapezoidExtent))
                continue;
            SBeamLoad piece = load;
            piece.position = from;
            piece.extent = c;
            // A load from 2 to 6 over 4000, cut at 1000, has slope 0.001 and gives pieces from 2
            // to 3 and from 3 to 6.
            piece.value = load.value + slope * covered;
            // The last piece takes value2 itself, which avoids rounding from the slope.
            piece.value2 = k == k1 ? load.value2 : load.value + slope * (covered + c);
            covered += c;
            Add(k, piece);
        }
    }
    // Given back: a run keeps a set per load case and member.
    std::vector<int>().swap(m_endSlot);
    std::vector<int>().swap(m_termSlot);
}

void CBeamLoadSet::Add(int k, const SBeamLoad& load)
{
    const auto& element = m_pMesh->Elements()[std::size_t(k)];
    CQvMatrise E, S;
    // Set before the plane test, so a set whose loads were all left out is still not empty.
    m_bEmpty = false;
    if (load.kind == Load::kindNormalForce) {
        const bool bAtStart = NormalEndForces(load, element.length, E);
        // Normal forces are listed per load, not summed per element, and are listed with zeros
        // when they stand inside the element.
        m_normals.push_back({k, E.Element(0, beamColAxial), E.Element(1, beamColAxial), bAtStart ? load.value : 0.0});
    } else {
        if (ActsInHorizontalPlane(load) && !m_bHorizontal) {
            m_bHorizontalLeftOut = true;
            return;
        }
        BeamLoadEndForces(load, element.length, E);
        int& slot = m_endSlot[std::size_t(k)];
        if (slot < 0) {
            slot = int(m_ends.size());
            m_ends.push_back({k, {}});
        }
        // Row-major: i = 9 is row 1, column 2.
        for (int i = 0; i < 14; ++i)
            m_ends[std::size_t(slot)].e[std::size_t(i)] += E.Element(i / 7, i % 7);
    }
    for (std::size_t j = 0; j < element.sections.size(); ++j) {
        BeamLoadSectionTerms(load, element.length, element.sections[j].x, S);
        const int g = (*m_pSectionOffset)[std::size_t(k)] + int(j);
        int& slot = m_termSlot[std::size_t(g)];
        if (slot < 0) {
            slot = int(m_terms.size());
            m_terms.push_back({g, {}});
        }
        // Matrix columns count from 0, the values from 1.
        for (int i = 1; i <= 8; ++i)
            m_terms[std::size_t(slot)].s[std::size_t(i)] += S.Element(0, i - 1);
    }
}
