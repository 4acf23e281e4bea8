#pragma once
// The steel beam program Dunmar (program type 11) builds the record classes
// of the steel beam/column program Kelvra under the same archive names, but
// some of them hold other fields and calculate otherwise: the results of
// sections, nodes, supports and spans, the section deflections, the
// calculation options and the printout's choice per combination. Each such
// class registers its fields and runs its operations after the program that
// runs: Dunmar's in a program of type 11, Kelvra's in any other. A class
// registers its fields once per process, so a process keeps to one
// program's layouts (Dunmar's tests run in a test program of type 11).

#include "platform/core/WinTypes.h"

constexpr int kDunmarProgramType = 11;

// TRUE in Dunmar: its fields and operations.
BOOL IsDunmarLayout();
