#pragma once
// The change views that the continuous-beam records offer the object tree.
// The form views and graphic frames belong to the views of the beam, a
// layer above the records: they are named here and found by class name, so
// a program without them still builds its tree (its items show no view).

#include "platform/core/WinTypes.h"
#include "statics/beam/common/BeamChangeView.h"

struct CRuntimeClass;
class CQmtTreeNode;
class CQvChangeView;
class CQvDataSource;

struct SBeamChangeView {
    const char* pszAlfaView;
    const char* pszGraphicFrame;
    DWORD dwAlfaFlags = 0;
    DWORD dwNodeFlags = 0;
    // Clipboard formats the view takes, 0 for none.
    UINT nFormats[2] = {0, 0};
    // Layers and editing of the graphic.
    DWORD dwGraphicFlags = kBeamGraphicFlags;
};

// The source's change view of the kind: an existing one as it is; a new
// one set up from the table entry of the kind (none for a kind without an
// entry, or for bQueryOnly).
CQvChangeView* GetBeamChangeView(CQvDataSource* pSource, int nKind, BOOL bQueryOnly, const SBeamChangeView* pSetup);

// The view kind a tree node is made for: the kind of the change view given
// as the argument of CreateTreeNode; -1 without one.
int TreeNodeViewKind(CQvDataSource* pSource, void* pArgument);

// A new tree node of the class of that name; one of the fallback class (a
// plain node without one) when the class is not linked into the program.
CQmtTreeNode* CreateTreeNodeNamed(const char* pszClass, const CRuntimeClass* pFallback = nullptr);
