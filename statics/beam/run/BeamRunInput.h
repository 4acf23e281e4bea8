#pragma once
// CBeamRunInput: what a solver's run reads of its run record, in one
// read-only view: the model's lists (members, nodes, load cases,
// combinations) and the working lists of a calculation, the material and
// the options of the calculation, and the engine's input made of them. The
// view changes nothing of the record; a run writes into the records it
// names (their results, the working copies) as the record's calculation
// asks of it.

#include <vector>

class CGenMatQvRec;
class CKombQvRec;
class CQvOwnedLists;
class CQvRecordList;
struct SBeamEngineInput;

class CBeamRunInput {
public:
    // The options of a calculation.
    struct SOptions {
        bool bSecondOrder = false;
        bool bImperfection = false;
        bool bHorizontal = false;
    };

    CBeamRunInput(const CQvOwnedLists& lists, CGenMatQvRec* pMaterial, const SOptions& options)
        : m_lists(lists), m_pMaterial(pMaterial), m_options(options)
    {
    }

    // The record's list of the id (the model's and the working lists), or
    // none.
    CQvRecordList* List(int nListId) const;
    // The combinations of the model, in their order.
    std::vector<CKombQvRec*> Combinations() const;
    CGenMatQvRec* Material() const { return m_pMaterial; }
    const SOptions& Options() const { return m_options; }
    // The model in the engine's units.
    SBeamEngineInput MakeEngineInput() const;

private:
    const CQvOwnedLists& m_lists;
    CGenMatQvRec* const m_pMaterial;
    const SOptions m_options;
};
