#pragma once
// CBeamEngine: the calculation of a continuous beam by the direct stiffness
// method. It meshes the beam (CBeamMesh), enumerates the load-factor
// alternatives of every combination (CLoadFactorAlternatives), solves the
// axial system and the bending systems of plane 2 and, on request, plane 3
// for each alternative, with second-order stiffness, hinges, springs and
// the bow imperfection, iterates the deflections of every element, and
// merges the results into the envelopes of SBeamEngineResults.
//
// Each system is factored once per run and reused for every alternative;
// in a second-order run the bending systems are factored again only when
// an alternative changes the axial forces. The work per alternative grows
// linearly with the nodes, the cross-section points and the loads.
//
// A failed or cancelled run (the progress callback may throw the
// framework's cancel exception) leaves the results marked not valid.

#include "statics/engine/BandSystems.h"
#include "statics/engine/BeamColumn.h"
#include "statics/engine/BeamEngineInput.h"
#include "statics/engine/BeamEngineResults.h"
#include "statics/engine/BeamLoadSet.h"
#include "statics/engine/BeamMemberStatics.h"
#include "statics/engine/BeamMesh.h"
#include "statics/engine/LoadFactorAlternatives.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

// The section forces of the model's cross-section points for one
// load-factor alternative, read-only, in [span][point] order (the order of
// SBeamSpan::sections): per point the values of SSectionValues (1 vertical
// moment, 2 vertical shear, 4 axial force, 5 horizontal moment, 6
// horizontal shear; N and N mm, the calculation's signs). A point that no
// calculation section writes reads as zeros.
class CBeamPointForces {
public:
    std::size_t Count() const { return m_nPoints; }
    const SSectionValues& At(std::size_t nPoint) const
    {
        const int g = m_pSection[nPoint];
        return g < 0 ? kNone : m_pValues[std::size_t(g)];
    }

private:
    friend class CBeamEngine;
    static constexpr SSectionValues kNone{};
    const SSectionValues* m_pValues = nullptr;
    const int* m_pSection = nullptr;
    std::size_t m_nPoints = 0;
};

class CBeamEngine {
public:
    // Called before every alternative with the combination's index and
    // the number of alternatives solved in the run so far.
    using Progress = std::function<void(int nCombination, long long nSolved)>;
    // Called with a combination's index before (TRUE) and after (FALSE) it
    // is calculated; not for a skipped combination (type -2), not after a
    // combination that failed.
    using CombinationHook = std::function<void(int nCombination, bool bBefore)>;
    // Called after every load-factor alternative of a combination with the
    // combination's index and the forces of the model's points; FALSE
    // fails the run (errAlternativeRefused, no message of the engine).
    using AlternativeHook = std::function<bool(int nCombination, const CBeamPointForces& forces)>;
    // Called once the beam is cut into its calculation model; FALSE fails
    // the run as a model the mesh refuses.
    using MeshHook = std::function<bool(const CBeamMesh& mesh)>;
    // Makes the solver of the axial (false) or a bending system (true).
    using SolverFactory = std::function<std::unique_ptr<CBeamSystemSolver>(bool bBending)>;

    // Most calculation nodes of a model.
    static constexpr int kMaxNodes = 500;
    // Code of the message of a negative pivot that the system probably
    // buckles with; no solver of the calculation answers it.
    static constexpr int errNegativePivotBuckling = 4;
    // Solver error code of a model with too many calculation nodes.
    static constexpr int errTooManyNodes = 5;
    // Error code of a model the mesh refuses (the input checks report it).
    static constexpr int errBadModel = 7;
    // Error code of a run whose alternative hook refused an alternative;
    // whoever refused reports it.
    static constexpr int errAlternativeRefused = 8;

    CBeamEngine();
    ~CBeamEngine();
    CBeamEngine(const CBeamEngine&) = delete;
    CBeamEngine& operator=(const CBeamEngine&) = delete;

    void SetSolverFactory(SolverFactory factory);
    void SetCombinationHook(CombinationHook hook) { m_combinationHook = std::move(hook); }
    void SetMeshHook(MeshHook hook) { m_meshHook = std::move(hook); }
    void SetAlternativeHook(AlternativeHook hook) { m_alternativeHook = std::move(hook); }
    // The most passes of the deflection iteration of an element
    // (CBeamMemberStatics::kMaxPasses unless set).
    void SetMaxPasses(int nPasses) { m_nMaxPasses = nPasses; }

    // TRUE when every combination was calculated; the results are then
    // valid. On failure GetMessageId names the message to show.
    bool Run(const SBeamEngineInput& input, const Progress& progress = {});

    const SBeamEngineResults& GetResults() const { return m_results; }
    const CBeamMesh& GetMesh() const { return m_mesh; }
    // The solver error code of a failed run (0 for none).
    int GetSolverError() const { return m_nError; }
    // The message of a failed run: the solver error's or the deflection
    // iteration's; 0 when the run succeeded or the model was refused.
    unsigned GetMessageId() const { return m_nMessageId; }
    // The message that a solver error code shows.
    static unsigned SolverErrorMessage(int nCode);

private:
    struct SPlaneSystem;
    class CFailure;

    void Prepare(const SBeamEngineInput& input);
    int LoadSetFor(int nCase, int nSpan);
    void CalculateCombination(int nIndex, const Progress& progress);
    std::vector<CLoadFactorAlternatives::SEntry> ExpandEntries(const SBeamCombination& comb);
    void SolveAlternative(const std::vector<std::pair<int, double>>& active);
    void SolveAxial();
    void SolveBending(int nPlane);
    void AssembleBending(SPlaneSystem& sys, int nPlane);
    void ApplyBending(SPlaneSystem& sys, int nPlane);
    // The steps of ApplyBending: the element ends as loads (bow
    // imperfection and hinges applied), the solution at the nodes, and the
    // element end forces it adds.
    void LoadBendingEnds(int nPlane);
    void SolveBendingNodes(SPlaneSystem& sys, int nPlane);
    void AddBendingEndForces(const SPlaneSystem& sys, int nPlane);
    // The bow imperfection of a member: its end shear r (or scale s of the
    // end shears), from the elements of the member from nElement on.
    struct SBow {
        int nSpan = -1;
        double r = 0;
        double s = 0;
    };
    SBow MemberBow(int nElement, int nPlane, double N);
    void SectionResults(const std::vector<std::pair<int, double>>& active);
    void SupportResults();
    void IterateDeflections(int nElement, int nPlane);
    void MergeAlternative(SBeamCombinationResults& comb, bool bAllMinimum);
    void FinishCombination(SBeamCombinationResults& comb);
    void Finish();

    double AxialForce(int nElement) const;
    double& End(int nElement, int nRow, int nColumn) { return m_end[std::size_t(nElement) * 14 + std::size_t(nRow * 7 + nColumn)]; }

    SolverFactory m_factory;
    CombinationHook m_combinationHook;
    MeshHook m_meshHook;
    AlternativeHook m_alternativeHook;
    int m_nMaxPasses = CBeamMemberStatics::kMaxPasses;
    const SBeamEngineInput* m_pInput = nullptr;
    CBeamMesh m_mesh;
    SBeamEngineResults m_results;
    int m_nError = 0;
    unsigned m_nMessageId = 0;

    std::vector<CBeamLoadSet> m_loadSets;
    std::map<std::pair<int, int>, int> m_spanSets; // (load case, span) -> set
    std::vector<int> m_sectionOffset;              // per element, and the total
    std::vector<int> m_calcNodeOfModel;            // model node -> calculation node
    std::vector<int> m_pointSection;               // model point -> calculation section, -1 none

    // The systems: axial, plane 2, plane 3.
    CBandMatrix m_axialMatrix;
    std::unique_ptr<CBeamSystemSolver> m_pAxialSolver;
    std::vector<CBeamColumn::Matrix2> m_axialElements;
    bool m_bAxialReady = false;
    std::unique_ptr<SPlaneSystem> m_planes[2];

    // The current alternative.
    std::vector<double> m_end;        // 2 x 7 per element
    std::vector<double> m_startAxial; // normal forces at each element start
    std::vector<SNodeValues> m_nodeValues;
    std::vector<SSectionValues> m_sectionValues;
    std::vector<std::array<double, 2>> m_secondOrder; // per section and plane
    std::vector<SDeflectionValues> m_deflections;
    std::vector<SSupportValues> m_supportValues;      // per model node
    std::vector<double> m_b, m_x;

    // The envelopes of the combination being calculated and the extremes
    // of both limit states, per model point in [span][point] order and per
    // model node: each combination reuses them and keeps its envelopes
    // compact.
    struct SExtremeWork {
        std::vector<SSectionExtremesWork> sections;
        std::vector<SSupportEnvelopeWork> supports;
    };
    std::vector<SSectionEnvelopeWork> m_sectionWork;
    std::vector<SSupportEnvelopeWork> m_supportWork;
    std::array<SExtremeWork, 2> m_extremeWork;
};
