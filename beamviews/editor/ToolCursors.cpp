/*
 * Picks the mouse pointer for the editor's tools. Supports and loads look their kind up in a
 * constant table of cursor resources, while the other tools name their resource directly; every
 * handle comes from LoadCursorResource. A kind without a row gives a null handle, which
 * ShowToolCursor reports as FALSE instead of setting a pointer.
 */
#include "beamviews/editor/ToolCursors.h"

#include "resources/beameditor_resourcesIds.h"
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
};

// Rows are found by key, not by position, so their order is free; a new support kind has no
// pointer until it gets a row.
constexpr SCursor kSupportCursors[] = {
    {Node::kindCantilever, IDC_KB_SUPPORT_CANTILEVER},
    {Node::kindSimple, IDC_KB_SUPPORT_SIMPLE},
    {Node::kindColumnBelow, IDC_KB_SUPPORT_COLUMN_BELOW},
    {Node::kindColumnAbove, IDC_KB_SUPPORT_COLUMN_ABOVE},
    {Node::kindColumns, IDC_KB_SUPPORT_COLUMNS},
    {Node::kindFixed, IDC_KB_SUPPORT_FIXED},
    {Node::kindRoller, IDC_KB_SUPPORT_ROLLER},
    {Node::kindLateral, IDC_KB_SUPPORT_LATERAL},
    {Node::kindUser, IDC_KB_SUPPORT_USER},
};

constexpr SCursor kLoadCursors[] = {
    {L::kindUniform, IDC_KB_LOAD_UNIFORM},
    {L::kindPoint, IDC_KB_LOAD_POINT},
    {L::kindMoment, IDC_KB_LOAD_MOMENT},
    {L::kindTrapezoid, IDC_KB_LOAD_TRAPEZOID},
    {L::kindNormalForce, IDC_KB_LOAD_NORMAL_FORCE},
};

template <std::size_t N>
HCURSOR CursorOf(const SCursor (&table)[N], int nKey)
{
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
    return LoadCursorResource(IDC_KB_STANDARD_SECTION);
}

HCURSOR LoadToolCursor(int nType)
{
    return CursorOf(kLoadCursors, nType);
}

HCURSOR SegmentToolCursor()
{
    return LoadCursorResource(IDC_KB_SEGMENT_TOOL);
}

HCURSOR HingeToolCursor()
{
    return LoadCursorResource(IDC_KB_HINGE_TOOL);
}

HCURSOR SharedToolCursor()
{
    return LoadCursorResource(IDC_QV_DRAW_TOOL);
}

BOOL ShowToolCursor(BOOL bServedFigure, HCURSOR hToolCursor)
{
    // A served figure whose tool has no picture does not fall back on the shared one: the null
    // handle stays and the result is FALSE.
    const HCURSOR hCursor = bServedFigure ? hToolCursor : SharedToolCursor();
    // SetCursor with a null handle would take the pointer off the screen.
    if (!hCursor)
        return FALSE;
    SetCursor(hCursor);
    return TRUE;
}
