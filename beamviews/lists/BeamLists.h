#pragma once
// The templates and texts of the beam's list views and geometry form.

class CResourceModule;

const CResourceModule& QvBeamListsResources();
