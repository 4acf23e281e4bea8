/*
 * Solves the beam by the displacement method, with the rotations of the supported nodes as
 * unknowns. RunCalculation numbers these nodes, assembles their stiffness matrix and keeps its
 * inverse; it must have returned 0 before load cases are solved. Each load case then starts from
 * fixed-end forces, finds the rotations that balance the nodes, corrects the spans and fills
 * sections and supports. The load case methods only read the stored state, so one run serves many
 * load cases.
 */
#include "statics/planar/PlanarSolution.h"

#include "statics/planar/PlanarSupportForces.h"

// Inverting the end flexibilities L / (3EI) and -L / (6EI) gives the familiar stiffness of 4EI / L
// on the diagonal and 2EI / L beside it. The return value is the inversion's error code, 0 for
// success.
int BuildFlexibility(double L, double I, double E, CQvMatrise& stiffness)
{
    const double f = L / (3 * I * E);
    CQvMatrise flexibility(2, 2);
    flexibility.Element(0, 0) = f;
    flexibility.Element(0, 1) = -f / 2;
    flexibility.Element(1, 0) = -f / 2;
    flexibility.Element(1, 1) = f;
    return flexibility.InvertGaussJordan(stiffness);
}

int CPlanarSolution::RunCalculation(const SPlanarModel& model)
{
    m_model = model;
    const std::size_t nNodes = model.nodes.size(), nMembers = model.members.size();
    m_supported.assign(nNodes, -1);
    m_nSupported = 0;
    for (std::size_t j = 0; j < nNodes; ++j)
        if (model.nodes[j].kind != SPlanarNode::kindCantilever)
            m_supported[j] = m_nSupported++;
    m_hinges.assign(nMembers, 0);
    m_stiffness.assign(nMembers, {0, 0, 0, 0});
    m_faces.assign(nMembers, SPlanarFaces{});
    m_inverse = CQvMatrise();
    if (nNodes != nMembers + 1 || m_nSupported == 0)
        return CQvMatrise::errZeroPivot;

    CQvMatrise K(m_nSupported, m_nSupported);
    CQvMatrise k;
    for (std::size_t m = 0; m < nMembers; ++m) {
        const SPlanarMember& member = model.members[m];
        const SPlanarNode &start = model.nodes[m], &end = model.nodes[m + 1];
        m_hinges[m] = PlanarHingeCode(start.kind, end.kind);
        m_faces[m] = {StartFaceOffset(start.face, faceNearSupport), EndFaceOffset(start.face, end.face, faceNearSupport),
                      2 * member.depth};
        if (const int nError = BuildFlexibility(member.length, member.inertia, member.modulus, k))
            return nError;
        const int i = m_supported[m], j = m_supported[m + 1];
        // A cantilever is statically determinate and its free end has no equation, so it adds no
        // stiffness and its stored values stay 0.
        if (i < 0 || j < 0)
            continue;
        m_stiffness[m] = {k.Element(0, 0), k.Element(0, 1), k.Element(1, 0), k.Element(1, 1)};
        K.Element(i, i) += k.Element(0, 0);
        K.Element(i, j) += k.Element(0, 1);
        K.Element(j, i) += k.Element(1, 0);
        K.Element(j, j) += k.Element(1, 1);
    }
    for (std::size_t node = 0; node < nNodes; ++node) {
        const int j = m_supported[node];
        if (j < 0)
            continue;
        K.Element(j, j) += model.nodes[node].stiffness;
        if (model.nodes[node].kind == SPlanarNode::kindFixed) {
            // Replaces the node's equation by rotation = 0, together with the zero that
            // SolveRotations puts in the load vector. It must follow the assembly of all members,
            // or their stiffness would be added back; clearing the column keeps the matrix
            // symmetric.
            K.ZeroRow(j);
            K.ZeroColumn(j);
            K.Element(j, j) = 1;
        }
    }
    return K.InvertGaussJordan(m_inverse);
}

void CPlanarSolution::SolveLoadCase(const SPlanarLoadCase& loadCase, SPlanarCaseResult& result) const
{
    const std::size_t nMembers = m_model.members.size();
    // The pointers refer into loadCase, which must stay unchanged during the call. Loads with a
    // member index outside the model are dropped.
    std::vector<std::vector<const SPlanarLoad*>> byMember(nMembers);
    for (const SPlanarCaseLoad& load : loadCase.loads)
        if (load.member >= 0 && std::size_t(load.member) < nMembers)
            byMember[std::size_t(load.member)].push_back(&load.load);
    result.members.assign(nMembers, SPlanarMemberResult{});
    for (std::size_t m = 0; m < nMembers; ++m)
        for (const SPlanarLoad* pLoad : byMember[m])
            AddFixedEndForces(*pLoad, m_hinges[m], m_model.members[m].length, result.members[m].endForces);
    // Needs the uncorrected fixed-end moments, so it has to run before CorrectSpan changes them.
    const std::vector<double> theta = SolveRotations(result);
    result.rotations.assign(m_model.nodes.size(), 0.0);
    for (std::size_t node = 0; node < m_model.nodes.size(); ++node)
        if (m_supported[node] >= 0)
            result.rotations[node] = theta[std::size_t(m_supported[node])];
    for (std::size_t m = 0; m < nMembers; ++m) {
        CorrectSpan(m, theta, result.members[m].endForces);
        // Starts from the corrected end forces, hence after CorrectSpan.
        FillSections(m, byMember[m], result.members[m]);
    }
    CollectSupportForces(m_model, result);
}

std::vector<double> CPlanarSolution::SolveRotations(const SPlanarCaseResult& result) const
{
    // The load vector: the fixed-end moments at the supported nodes, none
    // at a fixed end.
    const std::size_t n = std::size_t(m_nSupported);
    std::vector<double> d(n, 0.0), theta(n, 0.0);
    for (std::size_t m = 0; m < result.members.size(); ++m) {
        const PlanarEndForces& f = result.members[m].endForces;
        // Each member adds its end moments to the nodes it joins. Two equal spans under the same
        // uniform load cancel at their common support, which then has no load term.
        if (const int i = m_supported[m]; i >= 0)
            d[std::size_t(i)] += f[0][planarMoment];
        if (const int j = m_supported[m + 1]; j >= 0)
            d[std::size_t(j)] += f[1][planarMoment];
    }
    for (std::size_t node = 0; node < m_model.nodes.size(); ++node)
        if (m_supported[node] >= 0 && m_model.nodes[node].kind == SPlanarNode::kindFixed)
            d[std::size_t(m_supported[node])] = 0;
    const double* pInverse = m_inverse.GetData();
    for (std::size_t r = 0; r < n; ++r) {
        double sum = 0;
        for (std::size_t c = 0; c < n; ++c)
            sum += pInverse[r * n + c] * d[c];
        theta[r] = sum;
    }
    return theta;
}

// Subtracts the moments caused by the end rotations and shifts the shears by their sum over L to
// keep the span in equilibrium. With a fixed start, a hinged end without spring stiffness and
// uniform q, the start moment grows from qL^2 / 12 to qL^2 / 8, the end moment vanishes, and the
// shears become 5qL / 8 and 3qL / 8.
void CPlanarSolution::CorrectSpan(std::size_t m, const std::vector<double>& theta, PlanarEndForces& f) const
{
    const int i = m_supported[m], j = m_supported[m + 1];
    // Cantilevers keep their determinate end forces.
    if (i < 0 || j < 0)
        return;
    const std::array<double, 4>& k = m_stiffness[m];
    const double ti = theta[std::size_t(i)], tj = theta[std::size_t(j)];
    const double b0 = k[0] * ti + k[1] * tj, b1 = k[2] * ti + k[3] * tj;
    const double shear = (b0 + b1) / m_model.members[m].length;
    f[0][planarMoment] -= b0;
    f[1][planarMoment] -= b1;
    f[0][planarShear] -= shear;
    f[1][planarShear] += shear;
    f[0][planarReaction] = f[0][planarShear];
    f[1][planarReaction] = -f[1][planarShear];
}

void CPlanarSolution::FillSections(std::size_t m, const std::vector<const SPlanarLoad*>& loads,
                                   SPlanarMemberResult& member) const
{
    const std::vector<double>& positions = m_model.members[m].sections;
    const PlanarRow& start = member.endForces[0];
    member.sections.resize(positions.size());
    for (std::size_t s = 0; s < positions.size(); ++s) {
        const double x = positions[s];
        PlanarSectionValues& values = member.sections[s];
        // Equilibrium of the piece left of x, before its loads are added. For a simply supported
        // span with q = 10 and L = 6000, the start shear is 30000 and the midspan moment -90000000
        // + 45000000 = -45000000, so sagging moments are negative.
        values = {start[planarMoment] - start[planarShear] * x, start[planarShear], 0};
        for (const SPlanarLoad* pLoad : loads) {
            AddSectionValues(*pLoad, x, values);
            AddNearSupportShear(*pLoad, m_hinges[m], x, m_faces[m], values);
        }
    }
}

// Result m holds the response of the whole beam to the loads on member m alone. The solution is
// linear, so the moments and shears of the results add up to those of the full load case.
void CPlanarSolution::SolveSpanwise(const SPlanarLoadCase& loadCase, std::vector<SPlanarCaseResult>& results) const
{
    results.resize(m_model.members.size());
    SPlanarLoadCase spanCase;
    for (std::size_t m = 0; m < m_model.members.size(); ++m) {
        spanCase.loads.clear();
        for (const SPlanarCaseLoad& load : loadCase.loads)
            if (load.member == int(m))
                spanCase.loads.push_back(load);
        SolveLoadCase(spanCase, results[m]);
    }
}
