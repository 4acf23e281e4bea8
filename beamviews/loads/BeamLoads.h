#pragma once
// The templates and texts of the beam's load-case form and load dialog.

class CResourceModule;

const CResourceModule& QvBeamLoadsResources();
