#pragma once
// The templates and texts of the segments of a span and of the column
// geometries.

class CResourceModule;

const CResourceModule& QvBeamSegmentsResources();
