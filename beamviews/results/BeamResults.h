#pragma once
// The templates and texts of the beam's result views.

class CResourceModule;

const CResourceModule& QvBeamResultsResources();
