#pragma once
// The resources of the beam's figures and help sketches (the ids of the
// inputs they explain, their help texts and labels). A program of the beam
// loads them with the views' resources.

#include "platform/core/ResourceModule.h"

const CResourceModule& QvBeamFiguresResources();
