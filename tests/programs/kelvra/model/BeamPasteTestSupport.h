#pragma once
// The check that a paste undone and redone leaves the document, record by
// record, as the paste made it, for every clipboard format of the beam in
// the steel and in the statics model of the running program: the steel
// program and the planar steel beam program (type 11) run it on the same
// records.

#include "tests/programs/kelvra/model/KelvraModelTestSupport.h"

#include <functional>

// For each format a source of three spans and a target of one, opened
// anew: the source's block pasted into the target as the tree pastes it
// (one undo action "Lim inn"), then undo and redo. The undo gives back the
// document before the paste and the redo the document the paste made. The
// steel model's geometries are IPE 300 and IPE 400.
void ExpectUndoAndRedoOfEveryPaste(const std::function<DocumentPtr<CKelvraTestDocument>()>& open, CStlProfil* pIpe300,
                                   CStlProfil* pIpe400);
