// Every clipboard format of the beam, in the steel and in the statics
// model, pasted, undone and redone: the undo gives back the document as it
// was and the redo the document the paste made, record by record (a
// support that the paste made comes back with its one releases record).
#include "tests/programs/kelvra/model/BeamPasteTestSupport.h"

#include <gtest/gtest.h>

namespace {

using PasteUndoRedoTest = KelvraModelTest;

} // namespace

TEST_F(PasteUndoRedoTest, RedoGivesBackWhatThePasteMade)
{
    ExpectUndoAndRedoOfEveryPaste([this] { return Open(nullptr); }, AddIpe("IPE 300"), AddIpe("IPE 400"));
}
