#pragma once
// CStaBjeBerDial: the calculation options of the continuous beam, asked
// before every calculation: statics (with the planes, second-order theory
// and the initial curvature as a minimum) and displacements, bound to the
// run's calculation settings. The check marks beside "Statikk" and
// "Forskyvning" tell which results exist.

#include "beamviews/dialogs/BjeBerDial.h"
#include "statics/beam/settings/StaBjeBerInfo.h"

class CStaBjeBerDial : public CBjeBerDial {
    DECLARE_DYNCREATE(CStaBjeBerDial)
public:
    CStaBjeBerDial();
    // For the dialogs of the programs that add their own controls.
    explicit CStaBjeBerDial(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;

protected:
    void InitControls() override;
    // Attaches the info to the run of the document and binds the statics
    // controls to its columns 0 to 4.
    void AttachStaticsControls(CStaBjeBerInfo& info);
    // The options of the statics only while it is calculated; the initial
    // curvature only with second-order theory, where it acts.
    void UpdateEnabling();
    // The marks of the results that the document holds.
    void UpdateCheckMarks();

    CStaBjeBerInfo m_info;

    DECLARE_MESSAGE_MAP()
};
