#pragma once
// CVuraDeeBerDial: the calculation options of a steel run, asked before
// every calculation: the beam's statics and displacements, and the steel
// design ("Stål"), elastic or plastic, with or without a larger profile
// where a member fails. The method and the increase apply only while
// "Stål" is ticked; a check mark beside "Stål" tells that the steel
// results exist.

#include "beamviews/dialogs/StaBjeBerDial.h"
#include "programs/kelvra/model/VuraDeeBerInfo.h"

class CVuraDeeBerDial : public CStaBjeBerDial {
    DECLARE_DYNCREATE(CVuraDeeBerDial)
public:
    CVuraDeeBerDial();

    BOOL OnInitDialog() override;

protected:
    void InitControls() override;
    // The method and the increase only while the steel is checked; they
    // keep their values while disabled.
    void UpdateSteelEnabling();

    CVuraDeeBerInfo m_steelInfo;

    DECLARE_MESSAGE_MAP()
};
