#pragma once
// What the records of the cross-section program show when the tree
// selects them: the form and the graphic view, found by class name so that
// the records need not know the views' library (a view that the program
// does not link is simply not shown), and the clipboard format the node
// accepts.

#include "platform/core/WinTypes.h"

class CQvChangeView;

class CStanalChangeViews {
public:
    // The classes of the record forms and sketches.
    static constexpr const char* kMaterialView = "CMatAnalAlfaView";
    static constexpr const char* kKonsLastView = "CStalKonsLastView";
    static constexpr const char* kKonsLastGraphic = "CKonsentrertGrafView";
    static constexpr const char* kForceSetsView = "CTKapStalAnalSnittView";
    static constexpr const char* kProfileGraphic = "CProfilGeomGrafView";
    static constexpr const char* kGeometryView = "CStalGeometriView";
    static constexpr const char* kEmptyView = "CEmptyView";

    // The form and the graphic view of a change view just made, with the
    // clipboard format of the program (-1: none).
    static void Setup(CQvChangeView& rView, const char* pszAlfaView, const char* pszGraphicView, int nFormat);
    // The record's change view of the kind as its base gives it
    // (baseView(bQueryOnly)); one just made of a shown kind gets the views.
    template <class TBaseView>
    static CQvChangeView* Provide(TBaseView&& baseView, BOOL bQueryOnly, bool bShownKind, const char* pszAlfaView,
                                  const char* pszGraphicView, int nFormat)
    {
        CQvChangeView* pView = baseView(TRUE);
        if (pView || bQueryOnly)
            return pView;
        pView = baseView(FALSE);
        if (pView && bShownKind)
            Setup(*pView, pszAlfaView, pszGraphicView, nFormat);
        return pView;
    }
};
