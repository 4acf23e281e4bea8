#pragma once
// The change views of the continuous-beam model name their form views and
// graphic frames, which belong to the views of the beam: the classes are
// found by name when the views are part of the program, and stay empty
// where they are not.

#include "platform/core/WinTypes.h"

#include <initializer_list>

class CQvChangeView;

// The command mask of the graphic frames of the model.
constexpr DWORD kBeamGraphicFlags = 63;
// What the graphic lets the user do: edit the geometry, edit the loads,
// or show the loads without editing them.
constexpr DWORD kBeamGeometryEditable = 0x80000;
constexpr DWORD kBeamLoadsEditable = 0x40000;
constexpr DWORD kBeamLoadsShown = 0x20000;

void SetupBeamChangeView(CQvChangeView* pView, const char* pszAlfaView, DWORD dwAlfaFlags, const char* pszFrame,
                         DWORD dwGraphicFlags, std::initializer_list<UINT> formats = {});

// The change view of a kind: get (with the query-only flag) is the base
// class's GetChangeView, and setup readies a view when it is made.
template <class Get, class Setup>
CQvChangeView* BeamChangeViewOf(Get get, BOOL bQueryOnly, Setup setup)
{
    CQvChangeView* pView = get(TRUE);
    if (pView || bQueryOnly)
        return pView;
    pView = get(FALSE);
    setup(pView);
    return pView;
}
