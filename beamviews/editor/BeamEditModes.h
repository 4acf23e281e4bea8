/*
 * Lists the command ids of the editor's modes once, so that code needing something for each mode
 * can generate it from the same list.
 */
#pragma once
// The edit modes of the editor of supports, spans, sections and loads, as
// QV_BEAM_EDITOR_MODES(X): X(id) for each mode's command.

#include "resources/beamviews_resourcesIds.h"

// The caller defines X before using the list: with X(id) as "case id:" it becomes sixteen case
// labels. The entries have no separator between them, so X must supply its own comma or semicolon.
// They expand in the order written, so a table built from them changes its positions when an entry
// is inserted or moved. Each line but the last needs its backslash, and a line comment cannot
// stand among them, because the joined lines after it would become part of the comment.
#define QV_BEAM_EDITOR_MODES(X)                                                                                        \
    X(ID_BEAM_MODE_SELECT)                                                                                             \
    X(ID_BEAM_MODE_CANTILEVER)                                                                                         \
    X(ID_BEAM_MODE_SIMPLE)                                                                                             \
    X(ID_BEAM_MODE_FIXED)                                                                                              \
    X(ID_BEAM_MODE_COLUMN_BELOW)                                                                                       \
    X(ID_BEAM_MODE_COLUMN_ABOVE)                                                                                       \
    X(ID_BEAM_MODE_COLUMN_BOTH)                                                                                        \
    X(ID_BEAM_MODE_SECTION)                                                                                            \
    X(ID_BEAM_MODE_POINT_LOAD)                                                                                         \
    X(ID_BEAM_MODE_MOMENT_LOAD)                                                                                        \
    X(ID_BEAM_MODE_UNIFORM_LOAD)                                                                                       \
    X(ID_BEAM_MODE_TRAPEZOID_LOAD)                                                                                     \
    X(ID_BEAM_MODE_NORMAL_FORCE)                                                                                       \
    X(ID_BEAM_MODE_ROLLER)                                                                                             \
    X(ID_BEAM_MODE_SIDE_SUPPORT)                                                                                       \
    X(ID_BEAM_MODE_USER_SUPPORT)
