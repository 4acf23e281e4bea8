// The program belongs to the document's run: the document template hands
// its program to the run of every document it makes, and the run's records
// ask it there. A run, a record or a view that asks before its run knows
// its program fails the assertion.

#include "framework/records/QvRecordList.h"
#include "statics/app/BjelkeDocTemplate.h"
#include "statics/app/BjelkeDocument.h"
#include "statics/app/ViewProgram.h"
#include "statics/beam/common/RunProgram.h"
#include "statics/model/BeamFieldRegistration.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/beam/settings/StaBjeBerRec.h"
#include "statics/model/BeamColumnProgram.h"
#include "statics/model/StatikkIds.h"

#include <gtest/gtest.h>

#include <memory>

// Two program objects of the same answers: each document's run keeps the
// one of the template that made it.
TEST(BjelkeDocTemplateTest, HandsItsProgramToTheRunOfEveryDocumentItMakes)
{
    const CBeamColumnProgram first;
    const CBeamColumnProgram second;
    const CBeamProgram* const programs[] = {&first, &second};
    for (const CBeamProgram* pProgram : programs) {
        CBjelkeDocTemplate docTemplate(*pProgram, 0, RUNTIME_CLASS(CBjelkeDocument), nullptr, nullptr);
        EXPECT_EQ(&docTemplate.Program(), pProgram);
        std::unique_ptr<CQvDocument> pDocument(docTemplate.CreateNewDocument());
        auto* pBeam = dynamic_cast<CBjelkeDocument*>(pDocument.get());
        ASSERT_NE(pBeam, nullptr);
        CStatBjelkQvRec* pRun = pBeam->GetRun();
        ASSERT_NE(pRun, nullptr);
        EXPECT_EQ(&pRun->Program(), pProgram);
        pRun->OnInitNew();
        CQvRecordList* pMembers = pRun->List(QVL_MEMBERS);
        ASSERT_NE(pMembers, nullptr);
        EXPECT_EQ(&ProgramOfRun(*pMembers), pProgram) << "a list of the run";
        EXPECT_EQ(&ProgramOfRun(*pRun), pProgram) << "the run itself";
        EXPECT_EQ(&ProgramOfDocument(pBeam), pProgram);
    }
}

// A record made apart from any run has the layout its class registered:
// the program of the process.
TEST(BjelkeDocTemplateTest, ARecordApartFromAnyRunAnswersTheProgramItsFieldsWereRegisteredUnder)
{
    CStaBjeBerRec settings;
    EXPECT_EQ(&ProgramOfRun(settings), &FieldRegistrationProgram());
}

TEST(BjelkeDocTemplateDeathTest, AskingBeforeTheRunKnowsItsProgramFails)
{
#ifdef NDEBUG
    GTEST_SKIP() << "assertions are compiled out";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A document made without its template: its run knows no program.
    const std::unique_ptr<CBjelkeDocument> pDocument = std::make_unique<CBjelkeDocument>();
    EXPECT_DEATH(pDocument->GetRun()->Program(), "before its document's template handed it one");
    EXPECT_DEATH(ProgramOfDocument(pDocument.get()), "before its document's template handed it one");
    EXPECT_DEATH(ProgramOfRun(*pDocument->GetRun()), "before its document's template handed it one");
    // A view without its document.
    EXPECT_DEATH(ProgramOfView(nullptr), "before it has its document");
    EXPECT_DEATH(ProgramOfDocument(nullptr), "before it has its document");
#endif
}
