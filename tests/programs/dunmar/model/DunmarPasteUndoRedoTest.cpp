// Every clipboard format of the beam in the planar steel beam program, in
// the steel and in the statics model (its own main-geometry layout
// included), pasted, undone and redone: the undo gives back the document
// as it was and the redo the document the paste made, record by record.
#include "tests/programs/dunmar/model/DunmarModelTestSupport.h"
#include "tests/programs/kelvra/model/BeamPasteTestSupport.h"

#include <gtest/gtest.h>

namespace {

using DunmarPasteUndoRedoTest = DunmarModelTest;

} // namespace

TEST_F(DunmarPasteUndoRedoTest, RedoGivesBackWhatThePasteMade)
{
    ExpectUndoAndRedoOfEveryPaste([this] { return Open(nullptr); }, AddIpe("IPE 300"), AddIpe("IPE 400"));
}
