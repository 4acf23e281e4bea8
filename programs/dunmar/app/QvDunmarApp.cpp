#include "programs/dunmar/app/QvDunmarApp.h"

#include "framework/help/QvHelpTopics.h"

#include "platform/core/RuntimeClass.h"
#include "statics/model/DunmarBeamProgram.h"

#include <memory>

const CResourceModule& QvDunmarResources();

IMPLEMENT_DYNAMIC(CQvDunmarApp, CQvVuradeelkApp)

CQvDunmarApp::CQvDunmarApp()
    : CBeamProgramInstall(std::make_unique<CDunmarBeamProgram>()), CQvVuradeelkApp(kDunmarProgramType)
{
    // Over Kelvra's texts: the program's name, settings key and menus.
    AddResources(QvDunmarResources());
    QvHelpTopics::SetProgramName("dunmar"); // its manual: dunmar.qch
}

CQvDunmarApp::~CQvDunmarApp() = default;
