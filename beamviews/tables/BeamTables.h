#pragma once
// The template and texts of the main geometry.

class CResourceModule;

const CResourceModule& QvBeamTablesResources();
