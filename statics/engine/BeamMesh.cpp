/*
 * Cuts the spans of a beam into elements and finds the element at a given position. Build goes
 * along each span from cut to cut: the next segment end, brought forward by a normal force or by
 * the length limit, gives the next node, and AddElement makes the element before it. Element k
 * therefore lies between nodes k and k + 1, across span borders too. FindElement depends on the
 * ascending element starts that AddElement records. Positions are compared as floats with a
 * tolerance, so cuts that nearly coincide become one.
 */
#include "statics/engine/BeamMesh.h"

#include "statics/model/loads/EnkLastQvRec.h"
#include "statics/matrix/NearlyEqual.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMinSpanLength = 1.0;

bool Near(double a, double b)
{
    return IsNearlyEqual(float(a), float(b));
}

bool IsUsable(const SBeamSpan& span)
{
    // The comparisons are written as negated "greater than" tests so that NaN fails them as well.
    if (!(std::isfinite(span.length) && span.length >= kMinSpanLength) || span.segments.empty())
        return false;
    for (const SBeamSegment& s : span.segments)
        if (!(s.area > 0 && s.inertiaV > 0 && s.inertiaH > 0) || !std::isfinite(s.area * s.inertiaV * s.inertiaH))
            return false;
    return true;
}

// The segment at s; at a boundary the following one.
const SBeamSegment& SegmentAt(const SBeamSpan& span, double s)
{
    // The last segment in the list that starts at or before s wins, so the list has to be in order
    // along the span. A segment that starts at the span end is skipped, and the first one is the
    // fallback.
    const SBeamSegment* p = &span.segments.front();
    for (const SBeamSegment& seg : span.segments)
        if ((seg.x1 <= s || Near(seg.x1, s)) && seg.x1 < span.length && !Near(seg.x1, span.length))
            p = &seg;
    return *p;
}

} // namespace

bool CBeamMesh::Build(const SBeamEngineInput& input, bool bFine)
{
    // Everything is cleared before the checks, so a refused model leaves an empty mesh and not the
    // previous one.
    m_nodes.clear();
    m_elements.clear();
    m_elementStart.clear();
    m_firstElement.clear();
    m_spanStart.clear();
    m_owners.clear();
    if (input.spans.empty() || input.nodes.size() != input.spans.size() + 1)
        return false;
    if (!(input.modulus > 0 && std::isfinite(input.modulus)))
        return false;
    if (!std::all_of(input.spans.begin(), input.spans.end(), IsUsable))
        return false;

    const auto modelNode = [&](int i, double x) {
        const SBeamNode& n = input.nodes[std::size_t(i)];
        return SNode{x, i, n.locked, n.spring};
    };
    m_nodes.push_back(modelNode(0, 0));
    double globalX = 0;
    const int nSpans = int(input.spans.size());
    for (int m = 0; m < nSpans; ++m) {
        const SBeamSpan& span = input.spans[std::size_t(m)];
        m_firstElement.push_back(int(m_elements.size()));
        m_spanStart.push_back(globalX);
        // A cross-section point that falls on no element keeps the owner -1, -1.
        m_owners.emplace_back(span.sections.size(), SSectionOwner{-1, -1});
        const double L = span.length;
        const double maxLen = bFine ? kFineShare * L : L;
        const int nSegments = int(span.segments.size());
        double x = 0;
        int i = 0;
        // i moves on only when a cut reaches the end of segment i; a cut made earlier by a load or
        // the length limit leaves i in place, and the next turn continues in the same segment.
        while (x < L && !Near(x, L)) {
            bool a = false, b = false;
            double next = L;
            const bool bSegments = !span.singlePrismatic && i < nSegments;
            if (bSegments) {
                const SBeamSegment& seg = span.segments[std::size_t(i)];
                a = seg.hingeV;
                b = seg.hingeH;
                next = std::min(seg.x2, L);
                if (next <= x || Near(next, x)) {
                    ++i; // a segment that ends where the cut already is
                    continue;
                }
            }
            // The release belongs to the segment end, so an element cut short by a load must not
            // carry it.
            const bool bLoadCut = NextNormalForce(input, m, x, next);
            if (bLoadCut)
                a = b = false;
            double d = next - x;
            if (d > maxLen) {
                // Halving avoids a short remainder. With L = 1000 in a fine mesh the limit is 50:
                // a stretch of 60 becomes 30 + 30 instead of 50 + 10, while one of 200 first gives
                // off 50.
                d = std::min(d / 2, maxLen);
                a = b = false;
                next = x + d;
            } else if (bSegments && !bLoadCut) {
                ++i;
            }
            const bool bMemberEnd = !(next < L && !Near(next, L));
            if (bMemberEnd) {
                // Snapping to L makes the member's last element end exactly where the next member
                // starts.
                next = L;
                m_nodes.push_back(modelNode(m + 1, globalX + L));
                if (m + 1 == nSpans) {
                    // No element follows the last node of the beam, so a release there is kept
                    // only where the node itself is locked against that rotation.
                    a = a && m_nodes.back().locked[6];
                    b = b && m_nodes.back().locked[5];
                }
            } else {
                m_nodes.push_back(SNode{globalX + next, -1, {}, 0});
            }
            AddElement(input, m, x, next, a, b);
            x = next;
        }
        globalX += L;
    }
    // The closing entry lets ElementCount subtract neighbouring entries for the last span too.
    m_firstElement.push_back(int(m_elements.size()));
    return true;
}

void CBeamMesh::AddElement(const SBeamEngineInput& input, int span, double x, double next, bool hingeV, bool hingeH)
{
    const SBeamSpan& model = input.spans[std::size_t(span)];
    const SBeamSegment& seg = SegmentAt(model, x);
    SElement e;
    e.span = span;
    e.start = x;
    e.length = next - x;
    e.area = seg.area;
    e.inertiaV = seg.inertiaV;
    e.inertiaH = seg.inertiaH;
    e.hingeV = hingeV;
    e.hingeH = hingeH;
    const int k = int(m_elements.size());
    for (std::size_t j = 0; j < model.sections.size(); ++j) {
        const double s = model.sections[j];
        // A point on a cut passes this test for both neighbouring elements and is entered in each;
        // the later call overwrites the owner.
        const bool bIn = (s >= x || Near(s, x)) && (s <= next || Near(s, next));
        if (!bIn)
            continue;
        // An element from 0 to 1000 with one point at 500 gets the points 0, 500 and 1000; with a
        // point at 0.1 it gets no added start. Each element ends up with at least one point, which
        // the deflection code needs when it indexes the first and last.
        if (e.sections.empty() && s - x > kEndPointGap)
            e.sections.push_back(SSection{0, -1});
        e.sections.push_back(SSection{std::clamp(s - x, 0.0, e.length), int(j)});
        m_owners[std::size_t(span)][j] = SSectionOwner{k, int(e.sections.size()) - 1};
    }
    if (e.sections.empty())
        e.sections.push_back(SSection{0, -1});
    if (e.length - e.sections.back().x > kEndPointGap)
        e.sections.push_back(SSection{e.length, -1});
    m_elementStart.push_back(m_spanStart[std::size_t(span)] + x);
    m_elements.push_back(std::move(e));
}

// Lowers next step by step to the nearest normal force strictly inside the stretch. All load cases
// are searched, so one mesh serves them all.
bool CBeamMesh::NextNormalForce(const SBeamEngineInput& input, int span, double x, double& next) const
{
    bool bLowered = false;
    for (const SBeamLoadCase& lc : input.loadCases)
        for (const SBeamCaseLoad& l : lc.loads) {
            const double p = l.load.position;
            if (l.span != span || l.load.kind != CEnkLastQvRec::kindNormalForce)
                continue;
            if (p > x && p < next && !Near(p, x) && !Near(p, next)) {
                next = p;
                bLowered = true;
            }
        }
    return bLowered;
}

int CBeamMesh::FindElement(double x, bool bEndSide, double& offset) const
{
    offset = 0;
    const int n = int(m_elements.size());
    if (n == 0 || !std::isfinite(x))
        return -1;
    const double total = m_elementStart.back() + m_elements.back().length;
    if ((x < 0 && !Near(x, 0)) || (x > total && !Near(x, total)))
        return -1;
    // upper_bound gives the first element that starts after x, so the one before it holds x. The
    // clamp covers an x slightly below 0.
    int k = int(std::upper_bound(m_elementStart.begin(), m_elementStart.end(), x) - m_elementStart.begin()) - 1;
    k = std::clamp(k, 0, n - 1);
    // An x just short of a boundary is moved to the following element, so that both sides of the
    // tolerance are treated alike below.
    if (k + 1 < n && Near(x, m_elementStart[std::size_t(k) + 1]))
        ++k;
    const double start = m_elementStart[std::size_t(k)];
    const double length = m_elements[std::size_t(k)].length;
    if (Near(x, start) || x <= 0) {
        // With two elements of 3000, x = 3000 gives element 1 at offset 0, or with bEndSide
        // element 0 at offset 3000. At the beam start there is no earlier element, so element 0 is
        // returned either way.
        if (bEndSide && k > 0) {
            offset = m_elements[std::size_t(k) - 1].length;
            return k - 1;
        }
        return k;
    }
    offset = Near(x, start + length) ? length : std::clamp(x - start, 0.0, length);
    return k;
}
