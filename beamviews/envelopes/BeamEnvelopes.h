#pragma once
// The resources of the beam's result curves (the section dialog and the
// titles of the utilisation figures). A program of the beam loads them
// with the views' resources.

#include "platform/core/ResourceModule.h"

const CResourceModule& QvBeamEnvelopesResources();
