#pragma once
// Debug assertions of the class library's kind: checked in debug builds only.

#include <cassert>

#define ASSERT(expr) assert(expr)
#ifdef NDEBUG
#define VERIFY(expr) ((void)(expr))
#else
#define VERIFY(expr) assert(expr)
#endif
