/*
 * Finds the deflection line of one beam element and the buckling length of the stretch around it,
 * each for plane 2 or plane 3. The deflection part runs in passes: moments give curvature,
 * curvature gives deflections and end rotations, then UpdateChord adds the end displacements and
 * derives new second-order moments, which feed the curvature of the next pass. Its results go into
 * the caller's arrays. The buckling part reads the mesh, walks from the element to the restraints
 * on both sides and turns the two end kinds into a length factor.
 */
#include "statics/engine/BeamMemberStatics.h"

#include "statics/engine/PlaneIndex.h"
#include "statics/engine/StoredThird.h"

#include <algorithm>
#include <cmath>

namespace {

// A second-order moment that changes by more than 1/50 needs another pass.
constexpr double kConvergence = 50;

// The fields of a plane in the deflection values: curvature o + 2, end
// rotation (second integral) o + 3, deflection (first integral) o + 4.
std::size_t Offset(int nPlane)
{
    // Plane 2 thus fills fields 2 to 4 and plane 3 fields 5 to 7 of the same record.
    return nPlane == 2 ? 0 : 3;
}

enum class EEnd { free, pinned, rotationFixed, clamped };

// The table is symmetric, so swapping the ends gives the same factor. Weakly held pairs, such as
// pinned and free, still get a finite 4.0.
double BucklingFactor(EEnd a, EEnd b)
{
    using E = EEnd;
    if (a == E::clamped)
        return b == E::clamped ? 0.5 : b == E::free ? 2.0 : 0.7;
    if (a == E::pinned)
        return b == E::clamped ? 0.7 : b == E::pinned ? 1.0 : b == E::rotationFixed ? 2.0 : 4.0;
    if (a == E::rotationFixed)
        return b == E::pinned ? 2.0 : b == E::clamped ? 0.7 : b == E::rotationFixed ? 1.0 : 4.0;
    return b == E::clamped ? 2.0 : 4.0;
}

} // namespace

// With second order the moments must come in without that part: it is added to them on success, so
// a second run on the same values would count it twice. On FALSE the moments are unchanged.
bool CBeamMemberStatics::IterateDeflections(const SElementPoints& points, int nPlane, bool bSecondOrder,
                                            int nMaxPasses)
{
    const auto& el = *points.pElement;
    const double L = el.length;
    const std::size_t nPoints = el.sections.size();
    const std::size_t o = Offset(nPlane);
    const std::size_t p = PlaneIndex(nPlane);
    for (int nPass = 0; nPass < nMaxPasses; ++nPass) {
        for (std::size_t j = 0; j < nPoints; ++j) {
            const SSectionValues& s = points.pValues[j];
            const double M = nPlane == 2 ? s[1] : -s[5];
            const double M2 = nPlane == 2 ? points.pSecondOrder[j][p] : -points.pSecondOrder[j][p];
            SDeflectionValues& d = points.pDeflections[j];
            d[o + 2] = (M + (bSecondOrder ? M2 : 0.0)) / points.EI;
            // Both fields are summed with += below, so every pass has to start them from zero.
            d[o + 3] = 0;
            d[o + 4] = 0;
        }
        double theta0 = 0, theta1 = 0;
        for (std::size_t j = 0; j + 1 < nPoints; ++j) {
            const double x0 = el.sections[j].x, x1 = el.sections[j + 1].x;
            const double k0 = points.pDeflections[j][o + 2], k1 = points.pDeflections[j + 1][o + 2];
            // Each triangle of curvature acts at its centroid, a third of
            // the pair from its peak.
            double P0 = 0, P1 = 0;
            // b is the peak of the triangle and c its zero end; f is the centroid's distance from
            // the element start. With L = 3000, points at 0 and 3000 and a constant curvature of
            // 1e-6, each area is 0.0015, the centroids lie near 1000 and 2000, and P0 and P1 both
            // come to about 0.0015.
            for (const auto& [k, b, c] : {std::array<double, 3>{k0, x0, x1}, std::array<double, 3>{k1, x1, x0}}) {
                const double area = k * std::fabs(b - c) / 2;
                const double f = (2 * b + c) * kStoredThird;
                P1 += area * f / L;
                P0 += area * (L - f) / L;
            }
            theta0 += P0;
            theta1 += P1;
            // The deflection is the moment of this load in the simply supported beam: x * P0
            // before the pair, (L - x) * P1 behind it. The points are in order and x0 and x1 are
            // neighbours, so none lies strictly between them.
            for (std::size_t i = 0; i < nPoints; ++i) {
                const double x = el.sections[i].x;
                if (x <= x0)
                    points.pDeflections[i][o + 4] += x * P0;
                else if (x >= x1)
                    points.pDeflections[i][o + 4] += (L - x) * P1;
            }
        }
        if (nPlane == 3) {
            theta0 = -theta0;
            theta1 = -theta1;
        }
        points.pDeflections[0][o + 3] += theta0;
        points.pDeflections[nPoints - 1][o + 3] += theta1;
        if (!UpdateChord(points, nPlane, bSecondOrder))
            return true;
    }
    return false;
}

bool CBeamMemberStatics::UpdateChord(const SElementPoints& points, int nPlane, bool bSecondOrder)
{
    const auto& el = *points.pElement;
    const std::size_t nPoints = el.sections.size();
    const std::size_t o = Offset(nPlane);
    const std::size_t p = PlaneIndex(nPlane);
    double g = (points.w1 - points.w0) / el.length;
    // The chord in every pass, also when both ends moved alike.
    for (std::size_t j = 0; j < nPoints; ++j)
        points.pDeflections[j][o + 4] += points.w0 + g * el.sections[j].x;
    bool bChanged = false;
    if (bSecondOrder) {
        for (std::size_t j = 0; j < nPoints; ++j) {
            const double a = points.pValues[j][4] * (points.pDeflections[j][o + 4] - points.w0);
            double& stored = points.pSecondOrder[j][p];
            const double value = nPlane == 2 ? -a : a;
            // A change of up to 2 % of the larger value counts as settled: 100 to 102 gives 50 * 2
            // = 100, not above 102, but 100 to 103 gives 150 and asks for another pass. Two zeros
            // are settled because the comparison is strict.
            if (kConvergence * std::fabs(value - stored) > std::max(std::fabs(a), std::fabs(stored)))
                bChanged = true;
            stored = value;
        }
        // One unsettled point holds back the whole element, so the moments take their second-order
        // part in a single step.
        if (!bChanged)
            for (std::size_t j = 0; j < nPoints; ++j)
                points.pValues[j][nPlane == 2 ? 1 : 5] += points.pSecondOrder[j][p];
    }
    if (nPlane == 3)
        g = -g;
    // The rotation at the far end is stored with the opposite sign to the slope, so the chord is
    // added at the start and subtracted at the end.
    points.pDeflections[0][o + 3] += g;
    points.pDeflections[nPoints - 1][o + 3] -= g;
    return bChanged;
}
double CBeamMemberStatics::BucklingLength(const CBeamMesh& mesh, int nElement, int nPlane)
{
    const auto& nodes = mesh.Nodes();
    const auto& elements = mesh.Elements();
    const std::size_t t = nPlane == 2 ? 2 : 3;
    const std::size_t r = nPlane == 2 ? 6 : 5;
    const auto released = [&](int e) {
        const auto& el = elements[std::size_t(e)];
        return nPlane == 2 ? el.hingeV : el.hingeH;
    };
    // Leaves kind untouched when the node has no restraint in this plane, so a walk that finds
    // none keeps its initial free end.
    const auto restraint = [&](int i, EEnd& kind) {
        const auto& n = nodes[std::size_t(i)];
        if (n.locked[t] && n.locked[r])
            kind = EEnd::clamped;
        else if (n.locked[r])
            kind = EEnd::rotationFixed;
        else if (n.locked[t])
            kind = EEnd::pinned;
        else
            return false;
        return true;
    };

    // Towards the beam start.
    int i = nElement;
    EEnd start = EEnd::free;
    bool bStartRelease = false;
    const auto& startNode = nodes[std::size_t(i)];
    if (!startNode.locked[t] && !startNode.locked[r])
        bStartRelease = released(nElement);
    // Element i lies between nodes i and i + 1, so stepping back to node i also passes element i
    // and picks up its release.
    while (!restraint(i, start) && i > 0) {
        --i;
        bStartRelease = bStartRelease || released(i);
    }
    double startX = nodes[std::size_t(i)].x;

    // Towards the beam end.
    const int nLast = int(nodes.size()) - 1;
    int j = nElement + 1;
    EEnd end = EEnd::free;
    bool bEndRelease = false;
    double releaseX = 0;
    for (;;) {
        // The first release met is the one that counts. The last node has no element after it,
        // hence the bound on j.
        if (!bEndRelease && j < int(elements.size()) && released(j)) {
            bEndRelease = true;
            releaseX = nodes[std::size_t(j)].x;
        }
        EEnd kind = EEnd::free;
        if (restraint(j, kind)) {
            if (kind == EEnd::clamped) {
                end = bEndRelease ? EEnd::pinned : EEnd::clamped;
                bEndRelease = false;
                break;
            }
            // A release cancels a support that holds rotation alone: the release is used up and
            // the walk goes on to the next restraint.
            if (kind == EEnd::rotationFixed && bEndRelease) {
                bEndRelease = false;
            } else {
                end = kind;
                break;
            }
        }
        if (j == nLast) {
            end = EEnd::free;
            break;
        }
        ++j;
    }
    double endX = nodes[std::size_t(j)].x;

    // Seen from a clamped start, the member is a cantilever up to the release: a start at 0 and
    // releaseX = 4000 give 4000 * 2.0 = 8000.
    if (start == EEnd::clamped && bEndRelease) {
        end = EEnd::free;
        endX = releaseX;
    } else if (end == EEnd::clamped && bStartRelease) {
        start = EEnd::free; // its position stays where the walk stopped
    }
    return (endX - startX) * BucklingFactor(start, end);
}
