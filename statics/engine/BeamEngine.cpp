/*
 * Runs the whole beam calculation: it builds the mesh, prepares load sets and solvers, solves
 * every load-factor alternative of each combination and merges the results into envelopes. For an
 * alternative the axial system comes first, then the bending planes, section values, support
 * values and deflections, since each step reads what the earlier ones left in the shared member
 * arrays. Those arrays hold one alternative at a time and are overwritten by the next. Finish then
 * gathers the extremes across the combinations. A failure anywhere is thrown as CFailure and
 * caught in Run.
 */
#include "statics/engine/BeamEngine.h"

#include "resources/statics_resourcesIds.h"
#include "statics/engine/BeamMemberStatics.h"
#include "statics/engine/PlaneIndex.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "statics/matrix/QvMatrise.h"

#include <algorithm>
#include <cmath>

namespace {

// Load factors smaller than this in magnitude leave their load set out of the alternative.
constexpr double kZeroFactor = 1e-19;
// An axial force below this (compression, N) gets the bow imperfection.
constexpr double kImperfectionForce = -1;

} // namespace

// A run ends at the first failure with its code and message.
class CBeamEngine::CFailure {
public:
    CFailure(int nCode, unsigned nMessageId) : code(nCode), message(nMessageId) {}
    int code;
    unsigned message;
};

// What one bending plane keeps between alternatives, so that a new load vector need not mean a new
// factorization. The flag ready says that pSolver holds the factor of matrix for the axial forces
// in axial.
struct CBeamEngine::SPlaneSystem {
    CBandMatrix matrix;
    std::unique_ptr<CBeamSystemSolver> pSolver;
    // Kept after assembly because the element end forces are computed from them once the
    // displacements are known.
    std::vector<CBeamColumn::Matrix4> elements;
    std::vector<double> axial; // the element axial forces of the assembly
    bool ready = false;
};

CBeamEngine::CBeamEngine()
{
    // The bending systems have half bandwidth 3 and the axial system 1, which is the only width
    // CTridiagonalSystem handles.
    m_factory = [](bool bBending) -> std::unique_ptr<CBeamSystemSolver> {
        if (bBending)
            return std::make_unique<CBandCholesky>();
        return std::make_unique<CTridiagonalSystem>();
    };
}

CBeamEngine::~CBeamEngine() = default;

void CBeamEngine::SetSolverFactory(SolverFactory factory)
{
    // Takes effect at the next Run, because Prepare creates the solvers once for each run.
    m_factory = std::move(factory);
}

unsigned CBeamEngine::SolverErrorMessage(int nCode)
{
    switch (nCode) {
    case CQvMatrise::errZeroPivot:
        return IDS_SOLVER_ZERO_PIVOT;
    case CQvMatrise::errNearlySingular:
        return IDS_SOLVER_NEARLY_SINGULAR;
    case CQvMatrise::errNegativePivot:
        return IDS_SOLVER_BUCKLING;
    case errNegativePivotBuckling:
        return IDS_SOLVER_NEGATIVE_PIVOT;
    case errTooManyNodes:
        return IDS_SOLVER_TOO_MANY_NODES;
    default:
        return IDS_SOLVER_ERROR;
    }
}

bool CBeamEngine::Run(const SBeamEngineInput& input, const Progress& progress)
{
    // The old results go first, so a run that fails early cannot leave those of the run before.
    m_results = SBeamEngineResults{};
    m_nError = 0;
    m_nMessageId = 0;
    // Only the address is kept, and the later steps read the input through it, so the input must
    // stay unchanged during the run.
    m_pInput = &input;
    try {
        if (!m_mesh.Build(input, input.secondOrder))
            throw CFailure(errBadModel, 0);
        // The limit is tested before Prepare sizes its arrays by the number of nodes and sections.
        if (int(m_mesh.Nodes().size()) > kMaxNodes)
            throw CFailure(errTooManyNodes, SolverErrorMessage(errTooManyNodes));
        if (m_meshHook && !m_meshHook(m_mesh))
            throw CFailure(errBadModel, 0);
        Prepare(input);
        for (int i = 0; i < int(input.combinations.size()); ++i) {
            // A skipped combination is not calculated and not bracketed.
            const bool bHook
                = m_combinationHook && input.combinations[std::size_t(i)].type != SBeamCombination::typeSkipped;
            // A failure inside the combination leaves by exception, so the hook then gets its
            // opening call but not the closing one.
            if (bHook)
                m_combinationHook(i, true);
            CalculateCombination(i, progress);
            if (bHook)
                m_combinationHook(i, false);
        }
        // Needs the sealed envelopes of the combinations, so it can only run after the loop.
        Finish();
    } catch (const CFailure& failure) {
        m_nError = failure.code;
        m_nMessageId = failure.message;
        // Combinations finished before the failure stay in the results, so readers must look at
        // valid first.
        m_results.valid = false;
        return false;
    }
    m_results.valid = true;
    return true;
}

void CBeamEngine::Prepare(const SBeamEngineInput& input)
{
    const auto& elements = m_mesh.Elements();
    const auto& nodes = m_mesh.Nodes();
    const std::size_t nElements = elements.size();
    // Running totals give each section one index for the whole beam. Elements with 3 and 2
    // sections give offsets 0, 3 and 5, and the last entry is the total.
    m_sectionOffset.assign(nElements + 1, 0);
    for (std::size_t e = 0; e < nElements; ++e)
        m_sectionOffset[e + 1] = m_sectionOffset[e] + int(elements[e].sections.size());
    // A model node without a calculation node keeps -1, and SupportResults then leaves its values
    // at zero.
    m_calcNodeOfModel.assign(input.nodes.size(), -1);
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].modelNode >= 0)
            m_calcNodeOfModel[std::size_t(nodes[i].modelNode)] = int(i);

    // Both are cleared together because m_spanSets holds indices into m_loadSets.
    m_loadSets.clear();
    m_spanSets.clear();
    // The first sets stand at the index of their load case, so a load case number can be used
    // directly as a set number. LoadSetFor appends its sets after them.
    m_loadSets.resize(input.loadCases.size());
    for (std::size_t c = 0; c < input.loadCases.size(); ++c)
        m_loadSets[c].Build(m_mesh, m_sectionOffset, input.loadCases[c].loads, input.horizontal);

    // The factor of an earlier run belongs to another mesh, so the axial matrix must be built
    // anew.
    m_bAxialReady = false;
    m_pAxialSolver = m_factory(false);
    for (auto& pPlane : m_planes) {
        pPlane = std::make_unique<SPlaneSystem>();
        pPlane->pSolver = m_factory(true);
    }
    const int nSections = m_sectionOffset.back();
    // Fourteen values for each element: seven for its start and seven for its end.
    m_end.assign(nElements * 14, 0.0);
    m_startAxial.assign(nElements, 0.0);
    m_nodeValues.assign(nodes.size(), SNodeValues{});
    m_sectionValues.assign(std::size_t(nSections), SSectionValues{});
    m_secondOrder.assign(std::size_t(nSections), {0.0, 0.0});
    m_deflections.assign(std::size_t(nSections), SDeflectionValues{});
    m_supportValues.assign(input.nodes.size(), SSupportValues{});
    std::size_t nPoints = 0;
    for (const SBeamSpan& span : input.spans)
        nPoints += span.sections.size();
    // The calculation section of each model point, found once for the run.
    m_pointSection.assign(nPoints, -1);
    // The points are numbered straight through all members. MergeAlternative and FinishCombination
    // count in the same order, so a change here must be made there too.
    std::size_t p = 0;
    for (std::size_t s = 0; s < input.spans.size(); ++s)
        for (std::size_t j = 0; j < input.spans[s].sections.size(); ++j, ++p) {
            const auto& owner = m_mesh.SectionOwner(int(s), int(j));
            // A point that no element owns keeps -1 as its section index.
            if (owner.element >= 0)
                m_pointSection[p] = m_sectionOffset[std::size_t(owner.element)] + owner.index;
        }
    m_sectionWork.resize(nPoints);
    m_supportWork.resize(input.nodes.size());
    // These gather across the combinations and are set up once for the run, whereas m_sectionWork
    // and m_supportWork start afresh in every combination.
    for (SExtremeWork& work : m_extremeWork) {
        work.sections.resize(nPoints);
        for (auto& e : work.sections)
            e.Init();
        work.supports.resize(input.nodes.size());
        for (auto& e : work.supports)
            e.Init();
    }
}

// Answers the index of the load set with the part of one load case that lies on one member,
// building it on first request. The set is appended to m_loadSets, which may move the others in
// memory, so callers should hold indices and not references.
int CBeamEngine::LoadSetFor(int nCase, int nSpan)
{
    const auto key = std::make_pair(nCase, nSpan);
    const auto it = m_spanSets.find(key);
    if (it != m_spanSets.end())
        return it->second;
    // The loads of the case on this member; of a trapezoid that runs on
    // over member ends, the part that lies on this one.
    const double spanStart = m_mesh.SpanStart(nSpan);
    const double spanEnd = spanStart + m_pInput->spans[std::size_t(nSpan)].length;
    std::vector<SBeamCaseLoad> loads;
    for (const SBeamCaseLoad& l : m_pInput->loadCases[std::size_t(nCase)].loads) {
        const SBeamLoad& load = l.load;
        // Loads other than trapezoids belong wholly to their own member. A trapezoid with a member
        // index out of range ends here as well and matches no member.
        if (load.kind != CEnkLastQvRec::kindTrapezoid || l.span < 0 || l.span >= int(m_pInput->spans.size())) {
            if (l.span == nSpan)
                loads.push_back(l);
            continue;
        }
        // The negated comparison also drops an extent that is NaN.
        if (!(load.extent >= kMinTrapezoidExtent))
            continue;
        const double from = m_mesh.SpanStart(l.span) + load.position;
        // The overlap is found in coordinates along the whole beam; a load that does not reach
        // this member gives b below a and is dropped by the next test.
        const double a = std::max(from, spanStart), b = std::min(from + load.extent, spanEnd);
        if (!(b - a >= kMinTrapezoidExtent))
            continue;
        const double slope = (load.value2 - load.value) / load.extent;
        SBeamLoad piece = load;
        piece.position = a - spanStart;
        piece.extent = b - a;
        // A load from 10 to 20 over 4 m that starts at 4 m, on a member from 6 m to 12 m, leaves a
        // piece of 2 m from 10 + 2.5 * 2 = 15 to 20. An end that is not cut keeps its given value,
        // without rounding from the interpolation.
        piece.value = a == from ? load.value : load.value + slope * (a - from);
        piece.value2 = b == from + load.extent ? load.value2 : load.value + slope * (b - from);
        loads.push_back({nSpan, piece});
    }
    m_loadSets.emplace_back();
    m_loadSets.back().Build(m_mesh, m_sectionOffset, loads, m_pInput->horizontal);
    const int nIndex = int(m_loadSets.size()) - 1;
    m_spanSets.emplace(key, nIndex);
    return nIndex;
}

// Turns the entries of a combination into the list that the enumeration varies. A spanwise entry
// becomes one variable entry for each loaded member, so the members can be loaded independently: a
// case that loads three members gives three entries. Entries with an unknown load case are left
// out.
std::vector<CLoadFactorAlternatives::SEntry> CBeamEngine::ExpandEntries(const SBeamCombination& comb)
{
    std::vector<CLoadFactorAlternatives::SEntry> entries;
    for (const SBeamEntry& entry : comb.entries) {
        if (entry.loadCase < 0 || entry.loadCase >= int(m_pInput->loadCases.size()))
            continue;
        const double a = entry.psi * entry.factorMax;
        const double b = entry.psi * entry.factorMin;
        if (entry.kind != SBeamEntry::kindSpanwise) {
            // The load case number serves as the set number, as Prepare builds these sets in load
            // case order.
            entries.push_back({entry.loadCase, entry.kind, a, b});
            continue;
        }
        // One variable entry per member that the load case loads.
        for (int s = 0; s < int(m_pInput->spans.size()); ++s) {
            const int nSet = LoadSetFor(entry.loadCase, s);
            // An empty set stays in the cache but adds no entry, so it does not multiply the
            // alternatives.
            if (!m_loadSets[std::size_t(nSet)].IsEmpty())
                entries.push_back({nSet, SBeamEntry::kindVariable, a, b});
        }
    }
    return entries;
}

void CBeamEngine::CalculateCombination(int nIndex, const Progress& progress)
{
    const SBeamCombination& comb = m_pInput->combinations[std::size_t(nIndex)];
    // A result is added for skipped combinations too, which keeps the result index equal to the
    // input index. The reference r holds because nothing more is appended until the next
    // combination.
    m_results.combinations.emplace_back();
    SBeamCombinationResults& r = m_results.combinations.back();
    r.type = comb.type;
    const std::size_t nSpans = m_pInput->spans.size();
    r.spanForces.resize(nSpans);
    if (comb.type == SBeamCombination::typeSkipped) {
        for (auto& f : r.spanForces)
            f.Reset(false);
        return;
    }
    r.calculated = true;
    r.sections.resize(nSpans);
    for (auto& e : m_sectionWork)
        e.Init();
    // Displacement envelopes are made only for these types; for the others the list stays empty,
    // and MergeAlternative uses that as its test.
    const bool bDisplacements = comb.type == SBeamCombination::typeServiceability || comb.type == 8;
    if (bDisplacements)
        r.displacements.resize(nSpans);
    for (std::size_t s = 0; s < nSpans; ++s) {
        r.sections[s].resize(m_pInput->spans[s].sections.size());
        if (bDisplacements) {
            r.displacements[s].resize(m_pInput->spans[s].sections.size());
            for (auto& d : r.displacements[s])
                d.Init();
        }
    }
    r.nodes.resize(m_pInput->nodes.size());
    r.supports.resize(m_pInput->nodes.size());
    for (auto& n : r.nodes)
        n.Init();
    for (auto& s : m_supportWork)
        s.Init();

    const std::vector<CLoadFactorAlternatives::SEntry> entries = ExpandEntries(comb);
    std::vector<std::pair<int, double>> active;
    CBeamPointForces forces;
    // The hook gets pointers into the working arrays, whose values the next alternative
    // overwrites, so it must copy what it wants to keep.
    forces.m_pValues = m_sectionValues.data();
    forces.m_pSection = m_pointSection.data();
    forces.m_nPoints = m_pointSection.size();
    CLoadFactorAlternatives::Enumerate(entries, [&](const std::vector<double>& factors, bool bAllMinimum) {
        if (progress)
            progress(nIndex, m_results.alternativesSolved);
        active.clear();
        // The factor at position i belongs to the entry at position i. The test uses the
        // magnitude, so negative factors stay in.
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (std::fabs(factors[i]) >= kZeroFactor) {
                active.emplace_back(entries[i].loadSet, factors[i]);
                // The flag is raised only by a load set that takes part in a solved alternative,
                // not by one whose factor is zero.
                if (m_loadSets[std::size_t(entries[i].loadSet)].HasLeftOutHorizontal())
                    m_results.horizontalLoadsLeftOut = true;
            }
        SolveAlternative(active);
        MergeAlternative(r, bAllMinimum);
        ++r.alternatives;
        ++m_results.alternativesSolved;
        // The hook runs after the merge, when the section values are complete. A refusal ends the
        // whole run, not just this combination.
        if (m_alternativeHook && !m_alternativeHook(nIndex, forces))
            throw CFailure(errAlternativeRefused, 0);
        return true;
    });
    FinishCombination(r);
}

void CBeamEngine::FinishCombination(SBeamCombinationResults& comb)
{
    // Must come before the extremes below: they read comb.sections, which MergeAlternative leaves
    // alone, as it merges into m_sectionWork.
    SealEnvelopes(m_sectionWork.data(), comb.sections, comb.accompanying);
    SealEnvelopes(m_supportWork.data(), comb.supports, comb.supportRecords);
    if (comb.type == SBeamCombination::typeUltimate || comb.type == SBeamCombination::typeServiceability) {
        // The type is used as an array index here, which is why only the two limit states get this
        // far.
        SExtremeWork& extremes = m_extremeWork[std::size_t(comb.type)];
        std::size_t p = 0;
        for (const auto& span : comb.sections)
            for (const SSectionEnvelope& e : span)
                extremes.sections[p++].UpdateExtremes(e);
        for (std::size_t i = 0; i < extremes.supports.size(); ++i)
            extremes.supports[i].UpdateExtremes(m_supportWork[i]);
    }
}

// Solves one set of load factors from start to finish. The order is fixed by what each step reads:
// bending needs the axial forces, section values need the final end forces, and deflections need
// the section values.
void CBeamEngine::SolveAlternative(const std::vector<std::pair<int, double>>& active)
{
    std::fill(m_end.begin(), m_end.end(), 0.0);
    std::fill(m_startAxial.begin(), m_startAxial.end(), 0.0);
    // The normal-force loads go in alone first, since the axial solution must exist before
    // AxialForce can be used for the bending stiffness and the bow.
    for (const auto& [nSet, f] : active)
        for (const CBeamLoadSet::SNormal& n : m_loadSets[std::size_t(nSet)].Normals()) {
            End(n.element, 0, beamColAxial) += f * n.start;
            End(n.element, 1, beamColAxial) += f * n.end;
            m_startAxial[std::size_t(n.element)] += f * n.startForce;
        }
    SolveAxial();
    // The other load sets are scaled and added on top of the solved axial values, so m_end must
    // not be cleared between the two steps.
    for (const auto& [nSet, f] : active)
        for (const CBeamLoadSet::SEnd& e : m_loadSets[std::size_t(nSet)].Ends())
            for (std::size_t i = 0; i < 14; ++i)
                m_end[std::size_t(e.element) * 14 + i] += f * e.e[i];
    SolveBending(2);
    if (m_pInput->horizontal)
        SolveBending(3);
    SectionResults(active);
    SupportResults();
    const int nElements = int(m_mesh.Elements().size());
    for (int e = 0; e < nElements; ++e)
        IterateDeflections(e, 2);
    if (m_pInput->horizontal)
        for (int e = 0; e < nElements; ++e)
            IterateDeflections(e, 3);
}

void CBeamEngine::SolveAxial()
{
    const auto& elements = m_mesh.Elements();
    const auto& nodes = m_mesh.Nodes();
    const int n = int(nodes.size());
    // The axial stiffness does not depend on the loads, so one factorization serves every
    // alternative of the run.
    if (!m_bAxialReady) {
        m_axialMatrix.Reset(n, 1);
        m_axialElements.resize(elements.size());
        for (std::size_t e = 0; e < elements.size(); ++e) {
            const auto& el = elements[e];
            m_axialElements[e] = CBeamColumn::AxialMatrix(el.length, el.area, m_pInput->modulus);
            const double k = m_axialElements[e][0];
            const int i = int(e);
            // Element e joins nodes e and e + 1. Two elements with k = 5 and 7 give the diagonal
            // 5, 12, 7 and the neighbours -5 and -7.
            m_axialMatrix.At(i, i) += k;
            m_axialMatrix.At(i, i + 1) -= k;
            m_axialMatrix.At(i + 1, i + 1) += k;
        }
        // Restraining waits until all elements are added, because stiffness added afterwards would
        // spoil the unit rows.
        for (int i = 0; i < n; ++i)
            if (nodes[std::size_t(i)].locked[1])
                m_axialMatrix.Restrain(i);
        const int nError = m_pAxialSolver->Factor(m_axialMatrix);
        if (nError != CQvMatrise::errNone)
            throw CFailure(nError, SolverErrorMessage(nError));
        m_bAxialReady = true;
    }
    m_b.assign(std::size_t(n), 0.0);
    m_x.assign(std::size_t(n), 0.0);
    for (int e = 0; e < int(elements.size()); ++e) {
        // The loads act on the nodes as the reversed end forces of elements held fixed.
        m_b[std::size_t(e)] -= End(e, 0, beamColAxial);
        m_b[std::size_t(e) + 1] -= End(e, 1, beamColAxial);
    }
    // A restrained row has only a 1 on its diagonal, so a zero load keeps the node in place.
    for (int i = 0; i < n; ++i)
        if (nodes[std::size_t(i)].locked[1])
            m_b[std::size_t(i)] = 0;
    m_pAxialSolver->Solve(m_b.data(), m_x.data());
    for (int i = 0; i < n; ++i)
        m_nodeValues[std::size_t(i)][3] = m_x[std::size_t(i)];
    for (int e = 0; e < int(elements.size()); ++e) {
        const auto& k = m_axialElements[std::size_t(e)];
        const double u0 = m_x[std::size_t(e)], u1 = m_x[std::size_t(e) + 1];
        // The final end force is the fixed-end force already in place plus the part from the node
        // displacements. This may be added only once in an alternative.
        End(e, 0, beamColAxial) += k[0] * u0 + k[1] * u1;
        End(e, 1, beamColAxial) += k[2] * u0 + k[3] * u1;
    }
}

// The axial force of an element with compression negative, the sign that AxialRatio expects. It is
// valid only after SolveAxial has completed the end forces of the current alternative.
double CBeamEngine::AxialForce(int nElement) const
{
    return -(m_startAxial[std::size_t(nElement)] + m_end[std::size_t(nElement) * 14 + beamColAxial]);
}

void CBeamEngine::SolveBending(int nPlane)
{
    SPlaneSystem& sys = *m_planes[PlaneIndex(nPlane)];
    // In first-order theory the stiffness stays the same, so the factor is reused for the whole
    // run. In second order it is reused only while every element has the same axial force as at
    // the last assembly.
    if (m_pInput->secondOrder) {
        // The axial forces enter the bending stiffness.
        const int nElements = int(m_mesh.Elements().size());
        bool bSame = sys.ready && int(sys.axial.size()) == nElements;
        // The comparison is exact on purpose of correctness: a tolerance would solve with the
        // stiffness of slightly different axial forces.
        for (int e = 0; bSame && e < nElements; ++e)
            bSame = sys.axial[std::size_t(e)] == AxialForce(e);
        if (!bSame)
            sys.ready = false;
    }
    if (!sys.ready)
        AssembleBending(sys, nPlane);
    ApplyBending(sys, nPlane);
}

void CBeamEngine::AssembleBending(SPlaneSystem& sys, int nPlane)
{
    const auto& elements = m_mesh.Elements();
    const auto& nodes = m_mesh.Nodes();
    const int n = int(nodes.size());
    const double E = m_pInput->modulus;
    // Each node has a displacement and a rotation. Element e uses the unknowns 2e to 2e + 3, so
    // the farthest two that are coupled lie 3 apart.
    sys.matrix.Reset(2 * n, 3);
    sys.elements.resize(elements.size());
    sys.axial.assign(elements.size(), 0.0);
    for (int e = 0; e < int(elements.size()); ++e) {
        const auto& el = elements[std::size_t(e)];
        const double I = nPlane == 2 ? el.inertiaV : el.inertiaH;
        const bool bHinge = nPlane == 2 ? el.hingeV : el.hingeH;
        // Zero in first-order theory makes the ratio 0 and both stability functions 1.
        const double N = m_pInput->secondOrder ? AxialForce(e) : 0.0;
        sys.axial[std::size_t(e)] = N;
        const double rho = CBeamColumn::AxialRatio(N, el.length, E, I);
        auto& k = sys.elements[std::size_t(e)];
        // An element that buckles on its own is found here, before the system is factored, and is
        // reported with the same code as a negative pivot.
        if (!CBeamColumn::BendingMatrix(el.length, E, I, rho, nPlane, bHinge, k))
            throw CFailure(CQvMatrise::errNegativePivot, SolverErrorMessage(CQvMatrise::errNegativePivot));
        const int d = 2 * e;
        for (int r = 0; r < 4; ++r)
            for (int c = r; c < 4; ++c)
                sys.matrix.At(d + r, d + c) += k[std::size_t(r * 4 + c)];
    }
    const int nTranslation = nPlane == 2 ? 2 : 3;
    const int nRotation = nPlane == 2 ? 6 : 5;
    for (int i = 0; i < n; ++i) {
        const auto& node = nodes[std::size_t(i)];
        const int d = 2 * i + 1;
        // The spring is added before the restraint, so a locked rotation overrides it.
        sys.matrix.At(d, d) += node.spring;
        if (node.locked[std::size_t(nRotation)])
            sys.matrix.Restrain(d);
        if (node.locked[std::size_t(nTranslation)])
            sys.matrix.Restrain(d - 1);
    }
    // Cleared before the factorization, so that a failure cannot leave the plane marked as usable.
    sys.ready = false;
    const int nError = sys.pSolver->Factor(sys.matrix);
    if (nError != CQvMatrise::errNone)
        throw CFailure(nError, SolverErrorMessage(nError));
    sys.ready = true;
}

void CBeamEngine::ApplyBending(SPlaneSystem& sys, int nPlane)
{
    const std::size_t nDofs = 2 * m_mesh.Nodes().size();
    m_b.assign(nDofs, 0.0);
    m_x.assign(nDofs, 0.0);
    // The three steps share m_b, m_x and m_end: the first finishes the fixed-end forces and fills
    // m_b, the second solves for m_x, and the third adds the resulting forces to m_end.
    LoadBendingEnds(nPlane);
    SolveBendingNodes(sys, nPlane);
    AddBendingEndForces(sys, nPlane);
}

// Finds how the bow imperfection of a member in compression is added to its lateral load: as a
// distributed load r, as a scale s on the existing end shears, or not at all. The choice compares
// the moment of the bow with the moment of the load.
CBeamEngine::SBow CBeamEngine::MemberBow(int nElement, int nPlane, double N)
{
    const auto& elements = m_mesh.Elements();
    const int v = nPlane == 2 ? beamColShearV : beamColShearH;
    const int nSpan = elements[std::size_t(nElement)].span;
    const double Lk = CBeamMemberStatics::BucklingLength(m_mesh, nElement, nPlane);
    const double L = m_pInput->spans[std::size_t(nSpan)].length;
    double t = 0, Q = 0, Dp = 0;
    for (int j = nElement; j < int(elements.size()) && elements[std::size_t(j)].span == nSpan; ++j) {
        t += elements[std::size_t(j)].length;
        const double a = std::min(t, L - t);
        const double q = End(j, 0, v) + End(j, 1, v);
        Q += q;
        // Weighting by half the distance to the nearer member end gives the midspan moment of a
        // simple beam. With L = 8 and four elements of 2 carrying 10 each, the distances 2, 4, 2
        // and 0 give 40, which equals 5 * 8^2 / 8.
        Dp += q * a / 2;
    }
    SBow bow;
    bow.nSpan = nSpan;
    // The bow acts the same way as the load, so that it adds to the load's effect.
    const double sign = Q / L < 0 ? -1.0 : 1.0;
    // N = -1000 and Lk = 4 give r = 1000 / 100 = 10. Over a length of 4 its midspan moment is 10 *
    // 16 / 8 = 20, the same as w below.
    bow.r = Lk > 0 ? -N / (25 * Lk) * sign : 0.0;
    const double w = -0.005 * N * Lk;
    const double D = std::fabs(Dp);
    // With w = 20 and D = 10 the shears are scaled by 2. Both conditions can hold only when D is
    // above 0, so the division by Dp is never by zero.
    if (w > D && w < 5 * D) {
        bow.r = 0;
        bow.s = std::fabs(w / Dp);
    } else if (w <= D || std::fabs(bow.r) < std::fabs(Q / L)) {
        bow.r = 0;
    }
    return bow;
}

void CBeamEngine::LoadBendingEnds(int nPlane)
{
    const auto& elements = m_mesh.Elements();
    const int m = nPlane == 2 ? beamColMomentV : beamColMomentH;
    const int v = nPlane == 2 ? beamColShearV : beamColShearH;
    const double E = m_pInput->modulus;
    const bool bSecond = m_pInput->secondOrder;
    const bool bBow = bSecond && m_pInput->imperfection;
    // The bow of the member last computed, within this call only.
    SBow bow;
    for (int e = 0; e < int(elements.size()); ++e) {
        const auto& el = elements[std::size_t(e)];
        const double I = nPlane == 2 ? el.inertiaV : el.inertiaH;
        // The carry-over factor without axial force, as CarryOverFactor gives for ratio 0.
        double c = 0.5;
        if (bSecond) {
            const double N = AxialForce(e);
            if (el.hingeV || el.hingeH) {
                c = CBeamColumn::CarryOverFactor(CBeamColumn::AxialRatio(N, el.length, E, I));
                if (c < 0)
                    throw CFailure(CQvMatrise::errNegativePivot, SolverErrorMessage(CQvMatrise::errNegativePivot));
            }
            if (bBow && N < kImperfectionForce) {
                // Computed once for a member, at its first element with enough compression. It
                // must come before the shears below are changed, because MemberBow sums them from
                // this element on.
                if (el.span != bow.nSpan)
                    bow = MemberBow(e, nPlane, N);
                // Each end takes half of the distributed load on the element: a length of 2 and r
                // = 10 give 10 at each end.
                const double g = el.length * bow.r / 2;
                for (int j = 0; j < 2; ++j) {
                    if (bow.s > 1)
                        End(e, j, v) *= bow.s;
                    else if (std::fabs(g) > std::fabs(End(e, j, v)))
                        End(e, j, v) = g;
                }
            }
        }
        if (nPlane == 2 ? el.hingeV : el.hingeH) {
            // The end moment is released; the start takes c times it.
            const double M1 = -End(e, 1, m);
            // With moments 10 and -10, length 5 and c = 0.5, M1 is 10 and dM0 is 5: the start
            // becomes 15, the end 0, and the shears change by 15 / 5 = 3 to keep the element in
            // equilibrium.
            const double dM0 = c * M1;
            const double V = (dM0 + M1) / el.length;
            const double sign = nPlane == 2 ? 1.0 : -1.0;
            End(e, 0, v) += sign * V;
            End(e, 0, m) += dM0;
            End(e, 1, v) -= sign * V;
            End(e, 1, m) += M1;
        }
        const std::size_t d = std::size_t(2 * e);
        // Taken after the bow and the hinge have changed the end forces, so the nodes carry the
        // same loads as the elements. Inner nodes collect from both neighbours.
        m_b[d] -= End(e, 0, v);
        m_b[d + 1] -= End(e, 0, m);
        m_b[d + 2] -= End(e, 1, v);
        m_b[d + 3] -= End(e, 1, m);
    }
}

void CBeamEngine::SolveBendingNodes(SPlaneSystem& sys, int nPlane)
{
    const auto& nodes = m_mesh.Nodes();
    const int n = int(nodes.size());
    const int nTranslation = nPlane == 2 ? 2 : 3;
    const int nRotation = nPlane == 2 ? 6 : 5;
    for (int i = 0; i < n; ++i) {
        const auto& node = nodes[std::size_t(i)];
        // Goes with Restrain in the assembly: the unit row returns its load as the displacement,
        // so the load must be 0.
        if (node.locked[std::size_t(nTranslation)])
            m_b[std::size_t(2 * i)] = 0;
        if (node.locked[std::size_t(nRotation)])
            m_b[std::size_t(2 * i) + 1] = 0;
    }
    sys.pSolver->Solve(m_b.data(), m_x.data());
    for (int i = 0; i < n; ++i) {
        SNodeValues& values = m_nodeValues[std::size_t(i)];
        // Vertical displacement and rotation go to slots 2 and 1, the horizontal ones to 5 and 4.
        // IterateDeflections reads slots 2 and 5.
        values[std::size_t(nPlane == 2 ? 2 : 5)] = m_x[std::size_t(2 * i)];
        values[std::size_t(nPlane == 2 ? 1 : 4)] = m_x[std::size_t(2 * i) + 1];
    }
}

void CBeamEngine::AddBendingEndForces(const SPlaneSystem& sys, int nPlane)
{
    const int m = nPlane == 2 ? beamColMomentV : beamColMomentH;
    const int v = nPlane == 2 ? beamColShearV : beamColShearH;
    const int nBeam = nPlane == 2 ? 2 : 6;
    for (int e = 0; e < int(m_mesh.Elements().size()); ++e) {
        const auto& k = sys.elements[std::size_t(e)];
        const double* x = m_x.data() + 2 * e;
        double f[4];
        // Uses the matrix from the assembly, in which a hinge has zeros in row 3, so the released
        // end moment stays 0.
        for (int row = 0; row < 4; ++row)
            f[row] = k[std::size_t(row * 4)] * x[0] + k[std::size_t(row * 4 + 1)] * x[1]
                + k[std::size_t(row * 4 + 2)] * x[2] + k[std::size_t(row * 4 + 3)] * x[3];
        End(e, 0, m) += f[1];
        End(e, 1, m) += f[3];
        End(e, 0, v) += f[0];
        End(e, 1, v) += f[2];
        // The end value changes sign so that both ends follow one section convention: an unloaded
        // element with end forces 5 and -5 gets 5 at both ends.
        End(e, 0, nBeam) = End(e, 0, v);
        End(e, 1, nBeam) = -End(e, 1, v);
    }
}

void CBeamEngine::SectionResults(const std::vector<std::pair<int, double>>& active)
{
    const auto& elements = m_mesh.Elements();
    for (int e = 0; e < int(elements.size()); ++e) {
        const auto& el = elements[std::size_t(e)];
        for (std::size_t j = 0; j < el.sections.size(); ++j) {
            const double x = el.sections[j].x;
            const std::size_t g = std::size_t(m_sectionOffset[std::size_t(e)]) + j;
            SSectionValues& s = m_sectionValues[g];
            s = {};
            // The values at a section follow from equilibrium with the element's start: 12 in
            // column 0 and 5 in column 1 give 12 - 5 * 2 = 2 at x = 2. Loads between the start and
            // the section are not in this yet; the loop below adds them.
            s[1] = End(e, 0, 0) - End(e, 0, 1) * x;
            s[2] = End(e, 0, 1);
            s[4] = -End(e, 0, 3);
            s[5] = End(e, 0, 4) + x * End(e, 0, 5);
            s[6] = End(e, 0, 5);
            // The second-order part of the last alternative must not carry over into the
            // deflection iteration of this one.
            m_secondOrder[g] = {0.0, 0.0};
        }
    }
    for (const auto& [nSet, f] : active)
        for (const CBeamLoadSet::STerms& t : m_loadSets[std::size_t(nSet)].Terms()) {
            // The section number in a term already counts through the whole beam, so no element
            // offset is added. Slot 0 is not touched.
            SSectionValues& s = m_sectionValues[std::size_t(t.section)];
            for (std::size_t i = 1; i <= 8; ++i)
                s[i] += f * t.s[i];
        }
}

void CBeamEngine::SupportResults()
{
    const int nElements = int(m_mesh.Elements().size());
    for (std::size_t i = 0; i < m_supportValues.size(); ++i) {
        SSupportValues& s = m_supportValues[i];
        s = {};
        // For a model node without a calculation node this is -1; both tests below then fail and
        // the values stay zero.
        const int c = m_calcNodeOfModel[i];
        const auto& shares = m_pInput->nodes[i].shares;
        const auto addRow = [&](int e, int row) {
            const double M = End(e, row, 0);
            s[1] += M;
            s[2] += End(e, row, 1);
            s[6] += End(e, row, 4);
            s[8] += End(e, row, 5);
            s[7] += End(e, row, 3);
            for (std::size_t k = 0; k < 3; ++k)
                s[3 + k] += M * shares[k];
        };
        // The element before node c ends there and gives its end row, and element c starts there
        // and gives its start row. The first and last nodes have only one of them.
        if (c > 0)
            addRow(c - 1, 1);
        if (c >= 0 && c < nElements)
            addRow(c, 0);
    }
}

void CBeamEngine::IterateDeflections(int nElement, int nPlane)
{
    const auto& el = m_mesh.Elements()[std::size_t(nElement)];
    const std::size_t g0 = std::size_t(m_sectionOffset[std::size_t(nElement)]);
    const std::size_t w = nPlane == 2 ? 2 : 5;
    // The points refer straight into the shared arrays, so the iteration works on the sections of
    // this element in place. The displacements of the two end nodes are passed as its boundary
    // values.
    const CBeamMemberStatics::SElementPoints points{
        &el,
        m_pInput->modulus * (nPlane == 2 ? el.inertiaV : el.inertiaH),
        m_nodeValues[std::size_t(nElement)][w],
        m_nodeValues[std::size_t(nElement) + 1][w],
        &m_sectionValues[g0],
        &m_secondOrder[g0],
        &m_deflections[g0]};
    // The number of passes is limited. This failure carries code 0 and only a message, so a caller
    // must rely on the answer of Run and not on the code.
    if (!CBeamMemberStatics::IterateDeflections(points, nPlane, m_pInput->secondOrder, m_nMaxPasses))
        throw CFailure(0, IDS_DEFLECTION_NOT_CONVERGING);
}

void CBeamEngine::MergeAlternative(SBeamCombinationResults& comb, bool bAllMinimum)
{
    std::size_t p = 0; // the point's working envelope
    // The point counter moves on in the loop header, so a point without an element is passed over
    // without shifting the envelopes of those after it.
    for (std::size_t s = 0; s < comb.sections.size(); ++s)
        for (std::size_t j = 0; j < comb.sections[s].size(); ++j, ++p) {
            const auto& owner = m_mesh.SectionOwner(int(s), int(j));
            if (owner.element < 0)
                continue;
            const std::size_t g = std::size_t(m_sectionOffset[std::size_t(owner.element)] + owner.index);
            m_sectionWork[p].Merge(m_sectionValues[g], bAllMinimum);
            // The list is empty for combinations that keep no displacements.
            if (!comb.displacements.empty())
                comb.displacements[s][j].Merge(m_deflections[g], bAllMinimum);
        }
    for (std::size_t i = 0; i < comb.nodes.size(); ++i) {
        comb.nodes[i].Merge(m_nodeValues[std::size_t(m_calcNodeOfModel[i])], bAllMinimum);
        m_supportWork[i].Merge(m_supportValues[i]);
    }
}

void CBeamEngine::Finish()
{
    const std::size_t nSpans = m_pInput->spans.size();
    const std::size_t nNodes = m_pInput->nodes.size();
    for (std::size_t l = 0; l < m_results.extremes.size(); ++l) {
        SBeamLimitStateExtremes& ext = m_results.extremes[l];
        ext.sections.resize(nSpans);
        for (std::size_t s = 0; s < nSpans; ++s)
            ext.sections[s].resize(m_pInput->spans[s].sections.size());
        // Sealed here because the last loop of this method reads ext.sections to find the span
        // forces.
        SealEnvelopes(m_extremeWork[l].sections.data(), ext.sections, ext.accompanying);
        ext.supports.resize(nNodes);
        SealEnvelopes(m_extremeWork[l].supports.data(), ext.supports, ext.supportRecords);
        ext.nodes.resize(nNodes);
        for (auto& n : ext.nodes)
            n.Init();
    }
    m_results.spanDisplacementExtremes.resize(nSpans);
    m_results.displacementExtremes.resize(nSpans);
    for (std::size_t s = 0; s < nSpans; ++s) {
        m_results.spanDisplacementExtremes[s].Reset();
        m_results.displacementExtremes[s].resize(m_pInput->spans[s].sections.size());
        for (auto& d : m_results.displacementExtremes[s])
            d.Init();
    }
    for (auto& comb : m_results.combinations) {
        // The type doubles as the index into the extremes, so other types must not get past this
        // test.
        if (comb.calculated && (comb.type == SBeamCombination::typeUltimate
                                || comb.type == SBeamCombination::typeServiceability)) {
            SBeamLimitStateExtremes& ext = m_results.extremes[std::size_t(comb.type)];
            for (std::size_t i = 0; i < nNodes; ++i)
                ext.nodes[i].UpdateExtremes(comb.nodes[i]);
        }
        if (comb.calculated) {
            for (std::size_t s = 0; s < nSpans; ++s) {
                const auto& sections = m_pInput->spans[s].sections;
                // Done only for calculated combinations; a skipped one keeps the state it got from
                // Reset(false).
                comb.spanForces[s].Reset(true);
                for (std::size_t j = 0; j < sections.size(); ++j)
                    comb.spanForces[s].UpdateFromSection(comb.sections[s][j], int(j), int(sections.size()),
                                                         sections[j]);
            }
        }
        // Combinations of type 8 also have displacements, but these do not enter the summaries or
        // extremes.
        if (comb.calculated && comb.type == SBeamCombination::typeServiceability) {
            comb.spanDisplacements.resize(nSpans);
            for (std::size_t s = 0; s < nSpans; ++s) {
                comb.spanDisplacements[s].Reset();
                for (std::size_t j = 0; j < comb.displacements[s].size(); ++j) {
                    const auto& d = comb.displacements[s][j];
                    // The same envelope goes to three places: the span within this combination,
                    // the span over the run, and the single point over the run.
                    comb.spanDisplacements[s].Merge(d);
                    m_results.spanDisplacementExtremes[s].Merge(d);
                    m_results.displacementExtremes[s][j].UpdatePairs(d);
                }
            }
        }
    }
    // The span forces of the extremes come from the sealed section extremes, not from the span
    // forces of the combinations.
    for (auto& ext : m_results.extremes) {
        ext.spanForces.resize(nSpans);
        for (std::size_t s = 0; s < nSpans; ++s) {
            const auto& sections = m_pInput->spans[s].sections;
            ext.spanForces[s].Reset(true);
            for (std::size_t j = 0; j < sections.size(); ++j)
                ext.spanForces[s].UpdateFromSection(ext.sections[s][j], int(j), int(sections.size()), sections[j]);
        }
    }
}
