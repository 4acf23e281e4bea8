#pragma once
// CPtrList: a list of untyped pointers with stable positions.

#include "platform/core/List.h"

class CPtrList : public CList<void*, void*> {
};
