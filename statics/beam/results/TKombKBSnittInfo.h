#pragma once
// CTKombKBSnittInfo: the section forces of one span, one row per section
// of the member: column 0 the section's distance from the left support,
// columns 1 to 10 the fields 1 to 10 of the section's result of the
// combination shown, or, for the extremes, of its extreme record of the
// limit state (0 ultimate, 1 serviceability). In the steel beam program
// columns 1 to 8 are the envelope's fields 5, 4, 2, 1, 7, 8, 10 and 11.
// The section-force table on screen and in print shows the columns of
// the running program as described here, so that every value stands
// under the same header in both.

#include "framework/binding/QvSpreadInfo.h"
#include "resources/statics_resourcesIds.h"

#include <span>

class CBeamProgram;
class CKombQvRec;
class CBeamRunLink;

// A column of the section-force table: its header, its prompt (the legend
// of the printout), the info column it shows, and whether it belongs to
// the horizontal plane (printed only when that plane was calculated).
struct SSectionForceColumn {
    UINT nHeaderId;
    UINT nPromptId;
    int nInfoColumn;
    bool bHorizontal;
};

class CTKombKBSnittInfo : public CQvSpreadInfo {
public:
    static constexpr int kColumns = 11;
    // The columns of the program: 11, or 9 in the steel beam
    // program.
    static int ColumnCount(const CBeamProgram& program);

    // The beam/column program's table: x, the vertical moments and shears
    // largest first, the normal forces, then the horizontal plane.
    static constexpr SSectionForceColumn kBeamColumns[] = {
        {IDS_SNITT_X_SHORT, IDS_SNITT_X, 0, false},
        {IDS_SNITT_MY_MAX_SHORT, IDS_TILHOR_MAX_MOMENT, 2, false},
        {IDS_SNITT_MY_MIN_SHORT, IDS_TILHOR_MIN_MOMENT, 1, false},
        {IDS_SNITT_VZ_MAX_SHORT, IDS_TILHOR_MAX_SHEAR, 3, false},
        {IDS_SNITT_VZ_MIN_SHORT, IDS_TILHOR_MIN_SHEAR, 4, false},
        {IDS_SNITT_N_MAX_SHORT, IDS_TILHOR_MAX_AXIAL, 5, false},
        {IDS_SNITT_N_MIN_SHORT, IDS_TILHOR_MIN_AXIAL, 6, false},
        {IDS_SNITT_MZ_MAX_SHORT, IDS_TILHOR_MAX_HMOMENT, 7, true},
        {IDS_SNITT_MZ_MIN_SHORT, IDS_TILHOR_MIN_HMOMENT, 8, true},
        {IDS_SNITT_VY_MAX_SHORT, IDS_TILHOR_MAX_HSHEAR, 10, true},
        {IDS_SNITT_VY_MIN_SHORT, IDS_TILHOR_MIN_HSHEAR, 9, true},
    };
    // The steel beam program's envelope: x, then "V1" and "M1" to "V4"
    // and "M4".
    static constexpr SSectionForceColumn kEnvelopeColumns[] = {
        {IDS_ENV_SECTION_X_SHORT, IDS_ENV_SECTION_X, 0, false},
        {IDS_ENV_SECTION_V1_SHORT, IDS_ENV_SECTION_V1, 1, false},
        {IDS_ENV_SECTION_M1_SHORT, IDS_ENV_SECTION_M1, 2, false},
        {IDS_ENV_SECTION_V2_SHORT, IDS_ENV_SECTION_V2, 3, false},
        {IDS_ENV_SECTION_M2_SHORT, IDS_ENV_SECTION_M2, 4, false},
        {IDS_ENV_SECTION_V3_SHORT, IDS_ENV_SECTION_V3, 5, false},
        {IDS_ENV_SECTION_M3_SHORT, IDS_ENV_SECTION_M3, 6, false},
        {IDS_ENV_SECTION_V4_SHORT, IDS_ENV_SECTION_V4, 7, false},
        {IDS_ENV_SECTION_M4_SHORT, IDS_ENV_SECTION_M4, 8, false},
    };
    // The table of the running program.
    static std::span<const SSectionForceColumn> TableColumns(const CBeamProgram& program);

    // Member n of the run's members; nothing changes without one.
    void SetMemberByIndex(CBeamRunLink* pRun, int nIndex, CKombQvRec* pCombination, int nKind);
    // The member's sections with the combination (kind -1) or the extremes
    // of kind 0 or 1; the columns are mapped the first time.
    void SetMember(CBeamRunLink* pRun, CQvRecord* pMember, CKombQvRec* pCombination, int nKind);
    CQvRecord* GetMember() const { return m_pMember; }
    CKombQvRec* GetCombination() const { return m_pCombination; }
    int GetKind() const { return m_nKind; }

    CQvRecord* GetRowSource(int nColumn, CQvRecord* pRowRecord) override;

private:
    CQvRecord* m_pMember = nullptr;
    CKombQvRec* m_pCombination = nullptr;
    int m_nKind = -1;
    bool m_bMapped = false;
};
