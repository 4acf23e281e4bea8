#include "programs/dunmar/app/QvDunmarApp.h"

#include "platform/core/RuntimeClass.h"

const CResourceModule& QvDunmarResources();

IMPLEMENT_DYNAMIC(CQvDunmarApp, CQvVuradeelkApp)

CQvDunmarApp::CQvDunmarApp() : CQvVuradeelkApp(kProgramType)
{
    // Over Kelvra's texts: the program's name, settings key and menus.
    AddResources(QvDunmarResources());
}

CQvDunmarApp::~CQvDunmarApp() = default;
