// The division of the spans into sections: the dialog shows the first
// span's division; a choice stored on OK holds for every span; Cancel
// leaves them.

#include "tests/beamviews/dialogs/BeamDialogsTestSupport.h"

#include "beamviews/dialogs/KSnittDelKBDial.h"
#include "framework/undo/QvUndoList.h"
#include "resources/beamdialogs_resourcesIds.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/beam/spans/KSnittDelKBRec.h"
#include "statics/model/StatikkIds.h"

// Drives the modal section-division dialog by script and compares what its radio buttons show with
// what the run's spans store. Each test hands a step to Run, which queues it and opens the dialog;
// the step reads or clicks controls and returns the button that ends it. Divisions then reads the
// stored modes back, and the undo count tells whether anything was recorded.
class KSnittDelKBDialTest : public BeamDialogsFixture {
protected:
    void SetUp() override
    {
        BeamDialogsFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        pDocument->GetUndoList()->Clear();
    }
    // The division of each span.
    std::vector<int> Divisions()
    {
        std::vector<int> values;
        CQvRecordList* pMembers = pDocument->GetRun()->List(QVL_MEMBERS);
        // Reads the first division record of each span, so every span must have one; a run without
        // spans gives an empty vector.
        for (int i = 0; i < pMembers->GetCount(); ++i)
            values.push_back(
                pMembers->GetAt(i)->GetChildListById(QVL_SECTIONDIVISION)->GetAt(0)->GetFieldInt(CKSnittDelKBRec::fldMode));
        return values;
    }
    // The dialog, answered by the step.
    int Run(CScriptedDialogResponder::Step step)
    {
        // The step must be queued before DoModal, which returns only once the dialog has ended.
        dialogs.Script(std::move(step));
        CKSnittDelKBDial dialog(pDocument->GetRun());
        return dialog.DoModal();
    }
};

TEST_F(KSnittDelKBDialTest, OkDividesEverySpanAndCancelNone)
{
    CBeamBuilder(*pDocument).Spans({4000.0f, 5000.0f, 3000.0f});
    // Clears the list again after the spans are built, so the count of 1 below is the dialog's
    // alone.
    pDocument->GetUndoList()->Clear();
    const std::initializer_list<int> radios = {IDC_KSNITTDEL_ALL, IDC_KSNITTDEL_EVERY_OTHER, IDC_KSNITTDEL_EXTRA};
    std::vector<bool> shown;
    EXPECT_EQ(Run([&](CDialog& dialog) {
                  // Read before the click, so it holds the state the dialog opened with.
                  shown = Checked(dialog, radios);
                  CUiTest::Click(dialog.GetDlgItem(IDC_KSNITTDEL_EVERY_OTHER));
                  return IDOK;
              }),
              IDOK);
    EXPECT_EQ(dialogs.GetDialogs(), std::vector<UINT>{IDD_KSNITT_DEL});
    EXPECT_EQ(shown, (std::vector<bool>{true, false, false}));
    // The stored mode matches the radio's place in the list above: the second button gives 1, the
    // first 0.
    EXPECT_EQ(Divisions(), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(pDocument->GetUndoList()->GetUndoCount(), 1) << "one step, which undo takes back";

    EXPECT_EQ(Run([&](CDialog& dialog) {
                  shown = Checked(dialog, radios);
                  CUiTest::Click(dialog.GetDlgItem(IDC_KSNITTDEL_EXTRA));
                  return IDCANCEL;
              }),
              IDCANCEL);
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(Divisions(), (std::vector<int>{1, 1, 1}));

    // This takes back the OK; had Cancel recorded a step, the modes would still be 1 here.
    pDocument->GetUndoList()->Undo();
    EXPECT_EQ(Divisions(), (std::vector<int>{0, 0, 0}));
}

// A run without spans has no division to show: the dialog opens and
// stores nothing.
TEST_F(KSnittDelKBDialTest, WithoutSpansNothingIsStored)
{
    EXPECT_EQ(Run([](CDialog& dialog) {
                  CUiTest::Click(dialog.GetDlgItem(IDC_KSNITTDEL_EXTRA));
                  return IDOK;
              }),
              IDOK);
    EXPECT_EQ(pDocument->GetUndoList()->GetUndoCount(), 0);
}
