#pragma once
// CStalanaInputTree: the document tree of a cross-section run, its twelve
// nodes and the sources they show, and the sources of the frame's view
// commands. The document's tree build calls Build; the first build links
// the nodes' change views below the run's so that the object navigation
// follows the tree, and the document keeps the run's change view (and
// with it the others) as its tree root.

#include "platform/core/WinTypes.h"

class CQmtDocument;
class CQvChangeView;
class CQvDataSource;
class CStalAnalyseQvRec;
class CTreeViewEx;

class CStalanaInputTree {
public:
    // What a node or a view command shows.
    enum class ESource { run, material, geometry, forceSets, konsLast, memberResults, sectionResults };

    // The source of the run; null when the run lacks it.
    static CQvDataSource* SourceOf(CStalAnalyseQvRec& rRun, ESource source);
    // The source's change view of the kind, with its form and graphic views
    // named when the source named none.
    static CQvChangeView* ChangeViewOf(CStalAnalyseQvRec& rRun, ESource source, int nKind);
    // Inserts the nodes of the document's run at the tree's root; FALSE
    // without a run or when a source is missing (nothing is inserted then).
    static BOOL Build(CTreeViewEx& rTree, CQmtDocument& rDocument);
    // The image of the geometry node: 3 times the shape code minus 22.
    static int GeometryImage(CStalAnalyseQvRec& rRun);
    // The geometry node of the tree takes the image of the run's shape now.
    static void UpdateGeometryImage(CTreeViewEx& rTree, CQmtDocument& rDocument);
};
