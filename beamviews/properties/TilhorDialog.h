#pragma once
// CTilhorDialog: the base of the read-only displays of the forces that
// belong to an extreme: one edit per field of the forces record, and the
// label of the chosen quantity replaced by the extreme's prompt text.

#include "framework/binding/QvSpreadInfo.h"
#include "statics/app/BjelkeDialog.h"

#include <span>

class CTilhorDialog : public CBjelkeDialog {
    DECLARE_DYNAMIC(CTilhorDialog)
public:
    // An edit and the field of the forces record it shows.
    struct SValue {
        int nEditId;
        int nField;
    };
    // The label that the prompt of an extreme replaces.
    struct SRelabel {
        int nPromptId;
        int nLabelId;
    };

    CTilhorDialog(UINT nIDTemplate, CQvRecord* pForces, int nPromptId, std::span<const SValue> values,
                  std::span<const SRelabel> relabels, CWnd* pParentWnd);

protected:
    void InitControls() override;

private:
    CQvRecord* m_pForces;
    int m_nPromptId;
    std::span<const SValue> m_values;
    std::span<const SRelabel> m_relabels;
    CQvSpreadInfo m_info;
};

// "Tilhørende snittkrefter": the section forces that belong to an extreme.
class CTilhorSnittDialog : public CTilhorDialog {
    DECLARE_DYNAMIC(CTilhorSnittDialog)
public:
    CTilhorSnittDialog(CQvRecord* pForces, int nPromptId, CWnd* pParentWnd = nullptr);
};

// "Tilhørende oppleggskrefter": the support forces that belong to an
// extreme.
class CTilhorOpplDialog : public CTilhorDialog {
    DECLARE_DYNAMIC(CTilhorOpplDialog)
public:
    CTilhorOpplDialog(CQvRecord* pForces, int nPromptId, CWnd* pParentWnd = nullptr);
};
