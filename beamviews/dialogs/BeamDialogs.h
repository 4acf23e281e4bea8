#pragma once
// The dialogs of the continuous-beam views that the beam layer creates by
// class name ("CStaBjeBerDial", "CVelgGeomDial"). A static library leaves
// out what nothing names, so a program that links the dialogs calls
// RegisterBeamDialogs once; it also gives their resources.

class CResourceModule;

// Keeps the dialogs' classes in the program; answers how many of them
// are found by name.
int RegisterBeamDialogs();

// The templates of the dialogs.
const CResourceModule& QvBeamDialogsResources();
