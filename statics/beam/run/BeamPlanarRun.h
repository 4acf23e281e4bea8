#pragma once
// CBeamPlanarRun: the calculation run of the steel beam program: the
// vertical plane alone, by the slope-deflection solution, with the
// solution's own check of the model. Every load case is solved once; a
// combination is then built from its entries by superposition into the
// result records, a "Variabel feltvis" entry through a working combination
// of its own that holds its load case span by span.

#include "statics/beam/run/BeamRun.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class CEnkKombQvRec;
class CKombQvRec;
class CLastQvRec;
class CRunResultRecords;
class CQvRecord;
struct SPlanarCaseResult;
struct SPlanarLoadCase;
struct SPlanarModel;

class CBeamPlanarRun : public CBeamRun {
public:
    using CBeamRun::CBeamRun;

    // The planar model's check asks for the second moment itself.
    bool ChecksSectionInertia() const override { return false; }
    // The solution's own refusal of the model.
    SInputMessage CheckModel(const CBeamRunInput& input) const override;
    bool ResetsWhereItWrites() const override { return true; }
    // Every load case solved once, the combinations built from their
    // entries into the result records, then the extremes and the span
    // forces. It takes the pending resets as it comes to them.
    int Run(const CBeamRunInput& input, CPendingResultResets& pending) override;
    UINT ErrorMessage(int nCode) const override;

    // The model in the solution's terms.
    static SPlanarModel MakeModel(const CBeamRunInput& input);

private:
    // What a run works on from step to step.
    struct SPass;
    // A load case's or working combination's result records, found once
    // in a run.
    struct SPlanarRecords {
        CQvRecord* pLoadSet;
        std::shared_ptr<const CRunResultRecords> pRecords;
    };
    // The working records of a span-wise entry, with what they hold: the
    // load case by the factors of the working entry, none before they were
    // filled (or after a fill that failed).
    struct SPlanarWorking {
        struct SHeld {
            const CLastQvRec* pLoadCase = nullptr;
            // The factor fields bit for bit: 0 and -0 may add differently.
            std::array<std::uint32_t, 5> factors{};
            bool operator==(const SHeld&) const = default;
        };
        std::shared_ptr<const CRunResultRecords> pRecords;
        SHeld held;
    };
    // The working records of the span-wise entries of a run, by their
    // number in a combination.
    using PlanarRecordsKept = std::vector<SPlanarWorking>;

    static SPlanarLoadCase MakeLoadCase(const CBeamRunInput& input, CLastQvRec* pLoadCase, const SPlanarModel& model);
    // Each load case solved and written into its records, which hold
    // their values for the combinations.
    bool SolveLoadCases(SPass& pass);
    // Each combination (one skipped is reset) from its entries.
    bool CalculateCombinations(SPass& pass, CPendingResultResets& pending);
    // The working combination of each span-wise entry of the combination,
    // its load case solved span by span when first asked for.
    bool SolveSpanwiseEntries(SPass& pass, CKombQvRec* pCombination, std::vector<SPlanarRecords>& rSpanwise);
    // The combinations merged into the extremes of their limit state.
    bool MergeExtremes(SPass& pass);
    // Each member's span forces, of the extremes and of every combination.
    bool UpdateSpanForces(SPass& pass);
    // The working combination (list 1262) of a "Variabel feltvis" entry,
    // with its result records: the load case span by span (spans, its
    // solution member by member) with the entry's factors, chosen by sign;
    // nWorking counts the span-wise entries of the combination before it.
    // Working records that hold the load case by the same factors from an
    // earlier combination are not filled again. The records are looked up
    // at the points and nodes of layout. None when it could not be made.
    std::shared_ptr<const CRunResultRecords> SolveSpanwise(const CBeamRunInput& input, CLastQvRec* pLoadCase,
                                                           CEnkKombQvRec* pEntry,
                                                           const std::vector<SPlanarCaseResult>& spans, int nWorking,
                                                           const CRunResultRecords& layout, PlanarRecordsKept& rKept);
    // The combination (into its records) from its entries: a load case
    // through its records (those of loadCases), a span-wise entry through
    // its working combination's (pLoadSet the entry). 0 at the first
    // refusal.
    int CalculateEntries(const CBeamRunInput& input, CKombQvRec* pCombination, CRunResultRecords& records,
                         const std::vector<SPlanarRecords>& loadCases, const std::vector<SPlanarRecords>& spanwise);
    // Names the combination in work; a requested cancel throws.
    void ShowCombinationProgress(CKombQvRec* pCombination, int nNumber);
};
