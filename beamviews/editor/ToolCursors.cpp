#include "beamviews/editor/ToolCursors.h"

#include "resources/beamloadfigure_resourcesIds.h"
#include "resources/framework_resourcesIds.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"
#include "statics/model/loads/EnkLastQvRec.h"

namespace {

using Node = CKnuteOpplKBElem;
using L = CEnkLastQvRec;

struct SCursor {
    int nKey;
    UINT nResource;
    int nShape;
};

constexpr SCursor kSupportCursors[] = {
    {Node::kindCantilever, IDC_KB_SUPPORT_CANTILEVER, IDC_CROSS},
    {Node::kindSimple, IDC_KB_SUPPORT_SIMPLE, IDC_CROSS},
    {Node::kindColumnBelow, IDC_KB_SUPPORT_COLUMN_BELOW, IDC_CROSS},
    {Node::kindColumnAbove, IDC_KB_SUPPORT_COLUMN_ABOVE, IDC_CROSS},
    {Node::kindColumns, IDC_KB_SUPPORT_COLUMNS, IDC_CROSS},
    {Node::kindFixed, IDC_KB_SUPPORT_FIXED, IDC_CROSS},
    {Node::kindRoller, IDC_KB_SUPPORT_ROLLER, IDC_CROSS},
    {Node::kindLateral, IDC_KB_SUPPORT_LATERAL, IDC_CROSS},
    {Node::kindUser, IDC_KB_SUPPORT_USER, IDC_CROSS},
};

constexpr SCursor kLoadCursors[] = {
    {L::kindUniform, IDC_KB_LOAD_UNIFORM, IDC_SIZENS},
    {L::kindPoint, IDC_KB_LOAD_POINT, IDC_SIZENS},
    {L::kindMoment, IDC_KB_LOAD_MOMENT, IDC_SIZEALL},
    {L::kindTrapezoid, IDC_KB_LOAD_TRAPEZOID, IDC_SIZENS},
    {L::kindNormalForce, IDC_KB_LOAD_NORMAL_FORCE, IDC_SIZEWE},
};

constexpr SCursor kSectionCursor{0, IDC_KB_STANDARD_SECTION, IDC_IBEAM};

void RegisterToolCursors()
{
    static const bool registered = [] {
        for (const SCursor& c : kSupportCursors)
            RegisterCursorResource(c.nResource, c.nShape);
        for (const SCursor& c : kLoadCursors)
            RegisterCursorResource(c.nResource, c.nShape);
        RegisterCursorResource(kSectionCursor.nResource, kSectionCursor.nShape);
        return true;
    }();
    (void)registered;
}

template <std::size_t N>
HCURSOR CursorOf(const SCursor (&table)[N], int nKey)
{
    RegisterToolCursors();
    for (const SCursor& c : table)
        if (c.nKey == nKey)
            return LoadCursorResource(c.nResource);
    return nullptr;
}

} // namespace

HCURSOR SupportToolCursor(int nKind)
{
    return CursorOf(kSupportCursors, nKind);
}

HCURSOR SectionToolCursor()
{
    RegisterToolCursors();
    return LoadCursorResource(kSectionCursor.nResource);
}

HCURSOR LoadToolCursor(int nType)
{
    return CursorOf(kLoadCursors, nType);
}

HCURSOR SharedToolCursor()
{
    return LoadCursorResource(IDC_QV_DRAW_TOOL);
}

BOOL ShowToolCursor(BOOL bServedFigure, HCURSOR hToolCursor)
{
    const HCURSOR hCursor = bServedFigure ? hToolCursor : SharedToolCursor();
    if (!hCursor)
        return FALSE;
    SetCursor(hCursor);
    return TRUE;
}
